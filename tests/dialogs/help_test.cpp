// The help viewer: files it refuses, and the picture view.
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "testkit.h"

namespace {

class Help : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScreen();
    InstallSkinHooks();
    char pattern[] = "/tmp/tikko-help-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    dir = pattern;
  }
  void TearDown() override {
    FeedDialogKeys({});
    std::string command = "rm -rf '" + dir + "'";
    ASSERT_EQ(0, system(command.c_str()));
  }
  std::string Write(const char* name, const std::vector<unsigned char>& bytes) {
    std::string path = dir + "/" + name;
    FILE* f = fopen(path.c_str(), "wb");
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    return path;
  }
  std::string Fifo(const char* name) {
    std::string path = dir + "/" + name;
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    return path;
  }
  std::string dir;
};

std::vector<unsigned char> PcxHeader(int xmin, int ymin, int xmax, int ymax, int bits, int planes) {
  std::vector<unsigned char> h(128, 0);
  h[0] = 10;
  h[1] = 5;
  h[2] = 1;
  h[3] = static_cast<unsigned char>(bits);
  const int corners[4] = {xmin, ymin, xmax, ymax};
  for (int i = 0; i < 4; i++) {
    h[4 + 2 * i] = corners[i] & 0xFF;
    h[5 + 2 * i] = (corners[i] >> 8) & 0xFF;
  }
  h[65] = static_cast<unsigned char>(planes);
  int bytesPerLine = xmax - xmin + 1;
  h[66] = bytesPerLine & 0xFF;
  h[67] = (bytesPerLine >> 8) & 0xFF;
  return h;
}

TEST_F(Help, UnreadablePicturesAnswerNonZeroAndShowNothing) {
  std::vector<unsigned char> text(300, 'x');
  std::vector<unsigned char> truncatedHeader = PcxHeader(0, 0, 159, 99, 8, 1);
  truncatedHeader.resize(60);
  const std::string files[] = {
      dir + "/missing.hlp",
      dir,  // a directory
      Write("empty.hlp", {}),
      Write("text.hlp", text),
      Write("short.hlp", truncatedHeader),
      Write("inverted.hlp", PcxHeader(200, 0, 10, 99, 8, 1)),
      Write("upside.hlp", PcxHeader(0, 500, 159, 2, 8, 1)),
      Write("huge.hlp", PcxHeader(0, 0, 65535, 65535, 8, 1)),
      Write("fourbit.hlp", PcxHeader(0, 0, 159, 99, 4, 1)),
      Write("planes.hlp", PcxHeader(0, 0, 159, 99, 8, 4)),
      Write("32mb.hlp", PcxHeader(0, 0, 4095, 8191, 8, 1)),  // within the sides, over 16 MB
      Fifo("fifo.hlp"),  // would block the loader
  };
  std::vector<int> before = Grab(0, 0, 639, 479);
  for (const std::string& file : files) {
    FeedDialogKeys({KeyCode(KEY_ESC, 27)});
    EXPECT_NE(0, ShowHelp(file.c_str(), "Mr. Tikko Help")) << file;
    EXPECT_EQ(before, Grab(0, 0, 639, 479)) << file;
  }
}

int At(const std::vector<int>& shot, int x, int y) { return shot[y * 640 + x]; }

// A picture 160 wide gives the 232 x 400 window, centred at (204, 40).
TEST_F(Help, ReadablePictureIsShownAndTheScreenComesBack) {
  struct Case {
    int width, height, windowX;
  };
  const Case cases[] = {{160, 30, 204}, {160, 500, 204}, {300, 40, 134}};
  for (const Case& c : cases) {
    ResetScreen();
    InstallSkinHooks();
    BITMAP* picture = create_bitmap(c.width, c.height);
    clear_to_color(picture, 44);
    PALETTE palette;
    get_palette(palette);
    std::string path = dir + "/gamehelp.hlp";
    ASSERT_EQ(0, save_pcx(path.c_str(), picture, palette));
    destroy_bitmap(picture);
    std::vector<int> before = Grab(0, 0, 639, 479);
    FeedDialogKeys({KeyCode(KEY_ESC, 27)});
    EXPECT_EQ(0, ShowHelp(path.c_str(), "Mr. Tikko Help"));
    EXPECT_EQ(before, Grab(0, 0, 639, 479));
    const std::vector<int>& shot = ScreenAtFirstKey();
    int x = c.windowX;
    int shownRows = c.height < 366 ? c.height : 366;
    EXPECT_EQ(230, At(shot, x, 40)) << c.width;
    EXPECT_EQ(230, At(shot, x + c.width + 72, 440)) << "window " << c.width + 72 << " x 400";
    EXPECT_EQ(230, At(shot, x + c.width + 72, 58)) << "title bar as wide as the window";
    EXPECT_EQ(44, At(shot, x + 64, 66));
    EXPECT_EQ(44, At(shot, x + 63 + c.width, 65 + shownRows));
    EXPECT_EQ(233, At(shot, x + 64 + c.width, 66)) << "face beside the view";
    if (shownRows < 366) {
      EXPECT_EQ(233, At(shot, x + 64, 66 + shownRows)) << "face below a short picture";
    }
    EXPECT_EQ(230, At(shot, x + 8, 66)) << "OK button";
    EXPECT_EQ(230, At(shot, x + 56, 84));
  }
}

TEST_F(Help, ShortPictureLeavesTheViewBelowItAlone) {
  BITMAP* picture = create_bitmap(20, 30);
  clear_to_color(picture, 44);
  DIALOG view = Item(HelpViewProc, 100, 50, 20, 366, 0, 25, 0, picture);
  object_message(&view, MSG_DRAW, 0);
  EXPECT_EQ(44, Px(100, 50));
  EXPECT_EQ(44, Px(119, 79));
  EXPECT_EQ(Backdrop, Px(100, 80));
  EXPECT_EQ(Backdrop, Px(120, 60));
  view.d1 = 10;  // the picture's rows 10..29 at the top of the view
  clear_to_color(screen, Backdrop);
  object_message(&view, MSG_DRAW, 0);
  EXPECT_EQ(44, Px(100, 69));
  EXPECT_EQ(Backdrop, Px(100, 70));
  EXPECT_EQ(D_O_K, object_message(&view, MSG_WANTFOCUS, 0));
  EXPECT_EQ(D_O_K, object_message(&view, MSG_CHAR, KeyCode(KEY_DOWN)));
  destroy_bitmap(picture);
}

}  // namespace
