// Pictures read through the game's checked path: a name is a file name and
// nothing else, only regular files are read, and the size limit holds at its
// edge.
#include "system/pcxcheck.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "system/globals.h"
#include "system/settings.h"
#include "test_support.h"

namespace {

// A PCX file of w x h pixels in the given planes, every byte value (below
// 0xC0, so stored without run-length coding), with a palette for one plane.
std::vector<unsigned char> PlainPcx(int w, int h, int planes, unsigned char value) {
  std::vector<unsigned char> bytes(128, 0);
  bytes[0] = 10, bytes[1] = 5, bytes[2] = 1, bytes[3] = 8;
  const int words[][2] = {{8, w - 1}, {10, h - 1}, {66, w}};
  for (const auto& word : words) bytes[word[0]] = word[1] & 255, bytes[word[0] + 1] = word[1] >> 8;
  bytes[65] = static_cast<unsigned char>(planes);
  bytes.resize(bytes.size() + static_cast<size_t>(w) * h * planes, value);
  if (planes == 1) {
    bytes.push_back(12);
    bytes.resize(bytes.size() + 768, 0);
  }
  return bytes;
}

class PictureFileTest : public ScratchFolderTest {
 protected:
  void TearDown() override {
    if (BoardBackdrop) destroy_bitmap(BoardBackdrop);
    BoardBackdrop = nullptr;
    ScratchFolderTest::TearDown();
  }
};

// A picture of 16 MB (4096 x 4096 pixels of one byte) loads; one line more,
// or a picture of three planes that would take more than 16 MB as a bitmap,
// is refused.
TEST_F(PictureFileTest, SixteenMegabytesLoadAndJustOverIsRefused) {
  WriteFileBytes("limit.pcx", PlainPcx(4096, 4096, 1, 77));
  BITMAP* picture = LoadCheckedPcx("limit.pcx", 8192, 8192, nullptr);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 4096);
  EXPECT_EQ(picture->h, 4096);
  EXPECT_EQ(getpixel(picture, 4095, 4095), 77);
  EXPECT_EQ(getpixel(picture, 0, 0), 77);
  destroy_bitmap(picture);
  WriteFileBytes("over.pcx", PlainPcx(4096, 4097, 1, 77));
  EXPECT_EQ(LoadCheckedPcx("over.pcx", 8192, 8192, nullptr), nullptr);
  struct Case {
    int w, h, planes, plausible;
  } cases[] = {
      {4096, 4096, 1, 1}, {4096, 4097, 1, 0}, {4097, 4096, 1, 0},
      {2048, 2048, 3, 1}, {2048, 2049, 3, 0}, {1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> header = PlainPcx(c.w, c.h, c.planes, 0);
    EXPECT_EQ(PcxHeaderPlausible(header.data(), header.size(), 8192, 8192), c.plausible)
        << c.w << " x " << c.h << " x " << c.planes;
  }
  // The backdrop takes the 16 MB picture too, stretched onto the board.
  ReplaceString(&Settings.BackgroundImage, "limit.pcx");
  Settings.UseColorBackground = 0;
  BoardBackdrop = create_bitmap(512, 448);
  PaintBoardBackdrop();
  EXPECT_EQ(getpixel(BoardBackdrop, 300, 300), 77);
}

// A file longer than any picture within the limit can be is not read at all.
TEST_F(PictureFileTest, AFileLargerThanAnyPictureIsRefused) {
  std::vector<unsigned char> bytes = PlainPcx(64, 64, 1, 5);
  WriteFileBytes("small.pcx", bytes);
  BITMAP* picture = LoadCheckedPcx("small.pcx", 640, 480, nullptr);
  ASSERT_NE(picture, nullptr);
  destroy_bitmap(picture);
  bytes.resize(128 + 2 * MaxPictureBytes + 770, 0);
  WriteFileBytes("padded.pcx", bytes);
  EXPECT_EQ(LoadCheckedPcx("padded.pcx", 640, 480, nullptr), nullptr);
}

// "#" is a letter of the name like any other: "pic#x" is the file of that
// name, never an object inside "pic"; with "pic" a FIFO nothing blocks. A
// FIFO or a device of its own as the picture gives the fallbacks.
TEST_F(PictureFileTest, ANameIsAFileNameAndNothingElse) {
  ASSERT_EQ(mkfifo("pic", 0600), 0);
  ASSERT_EQ(mknod("zero", S_IFCHR | 0666, makedev(1, 5)), 0);
  ASSERT_EQ(mkfifo("fifo.pcx", 0600), 0);
  for (const char* name : {"pic#x", "pic", "zero", "fifo.pcx", "zero#x", ""}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(LoadCheckedPcx(name, 640, 480, nullptr), nullptr);
    ReplaceString(&Settings.SkinImage, name);
    LoadBorderTile();
    ASSERT_NE(BorderTile, nullptr);
    EXPECT_EQ(BorderTile->w, 2);  // the fallback tile
  }
  EXPECT_EQ(LoadCheckedPcx(nullptr, 640, 480, nullptr), nullptr);
  WriteFileBytes("pic#x", PlainPcx(24, 16, 1, 9));
  ReplaceString(&Settings.SkinImage, "pic#x");
  LoadBorderTile();
  ASSERT_NE(BorderTile, nullptr);
  EXPECT_EQ(BorderTile->w, 24);
  EXPECT_EQ(getpixel(BorderTile, 23, 15), 9);
}

}  // namespace
