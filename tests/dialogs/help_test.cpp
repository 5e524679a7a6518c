// The help viewer: files it refuses, and the picture view.
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "testkit.h"

namespace {

// Runs ShowHelp on files written to a temporary folder, and HelpViewProc on pictures made in
// memory. The ShowHelp tests queue an Escape first, compare the screen before and after, and take
// the open window from ScreenAtFirstKey. The HelpViewProc tests build the item themselves, keep
// its first visible row in d1, and send drawing, key and wheel messages one at a time; each of
// them owns its bitmap and destroys it after the last message. SetUp makes the folder before a
// file can be written, and TearDown removes it with its contents.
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
    // An empty vector may have a null data pointer, so the write is skipped and the file keeps
    // zero length.
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    return path;
  }
  // Opening a FIFO for reading waits for a writer, and none comes here, so a plain blocking open
  // in ShowHelp would hang the test.
  std::string Fifo(const char* name) {
    std::string path = dir + "/" + name;
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    return path;
  }
  std::string dir;
};

// Builds the 128-byte header of a PCX file with no pixel data behind it. Sixteen-bit values are
// stored low byte first. The corners are inclusive, so 0..159 gives 160 bytes per line. Impossible
// corners are not refused but wrap: 200..10 gives -189, stored as 0x43 0xFF, and 0..65535 gives
// 65536, stored as 0.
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
  // Sixty bytes end before the plane count at offset 65, so the header cannot be read whole.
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
    // The Escape is there to close the viewer if a bad file does open it; the test then fails on
    // the result instead of waiting for a key.
    FeedDialogKeys({KeyCode(KEY_ESC, 27)});
    EXPECT_NE(0, ShowHelp(file.c_str(), "Mr. Tikko Help")) << file;
    EXPECT_EQ(before, Grab(0, 0, 639, 479)) << file;
  }
}

int At(const std::vector<int>& shot, int x, int y) { return shot[y * 640 + x]; }

// A picture 160 wide gives the 248 x 400 window (the picture, its scroll
// bar and the margins), centred at (196, 40).
TEST_F(Help, ReadablePictureIsShownAndTheScreenComesBack) {
  struct Case {
    int width, height, windowX;
  };
  // The window is 88 wider than the picture: 300 + 88 = 388, and (640 - 388) / 2 = 126. The
  // heights lie on both sides of the 366 rows the view can show.
  const Case cases[] = {{160, 30, 196}, {160, 500, 196}, {300, 40, 126}};
  for (const Case& c : cases) {
    ResetScreen();
    InstallSkinHooks();
    BITMAP* picture = create_bitmap(c.width, c.height);
    clear_to_color(picture, 44);
    PALETTE palette;
    get_palette(palette);
    std::string path = dir + "/gamehelp.hlp";
    ASSERT_EQ(0, save_pcx(path.c_str(), picture, palette));
    // The picture is gone before ShowHelp runs, so what appears was read from the file.
    destroy_bitmap(picture);
    std::vector<int> before = Grab(0, 0, 639, 479);
    FeedDialogKeys({KeyCode(KEY_ESC, 27)});
    EXPECT_EQ(0, ShowHelp(path.c_str(), "Mr. Tikko Help"));
    EXPECT_EQ(before, Grab(0, 0, 639, 479));
    const std::vector<int>& shot = ScreenAtFirstKey();
    int x = c.windowX;
    int shownRows = c.height < 366 ? c.height : 366;
    EXPECT_EQ(230, At(shot, x, 40)) << c.width;
    EXPECT_EQ(230, At(shot, x + c.width + 88, 440)) << "window " << c.width + 88 << " x 400";
    EXPECT_EQ(230, At(shot, x + c.width + 88, 58)) << "title bar as wide as the window";
    EXPECT_EQ(44, At(shot, x + 64, 66));
    // The view starts at (x + 64, 66), so its last column is x + 63 + width and its last row 65 +
    // shownRows, which is 431 for the picture of 500 rows.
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
  DIALOG view = Item(HelpViewProc, 100, 50, 36, 366, 0, 25, 0, picture);
  object_message(&view, MSG_DRAW, 0);
  EXPECT_EQ(44, Px(100, 50));
  EXPECT_EQ(44, Px(119, 79));
  EXPECT_EQ(Backdrop, Px(100, 80));
  EXPECT_EQ(Backdrop, Px(120, 60));
  EXPECT_EQ(Backdrop, Px(130, 60)) << "no scroll bar when everything shows";
  view.d1 = 10;  // the picture's rows 10..29 at the top of the view
  // The view does not paint below the picture, so without this the rows 80 - 10 = 70 to 79 would
  // still show the first drawing.
  clear_to_color(screen, Backdrop);
  object_message(&view, MSG_DRAW, 0);
  EXPECT_EQ(44, Px(100, 69));
  EXPECT_EQ(Backdrop, Px(100, 70));
  // The view declines the focus, and a key sent as MSG_CHAR does not scroll it; scrolling keys
  // arrive as MSG_XCHAR.
  EXPECT_EQ(D_O_K, object_message(&view, MSG_WANTFOCUS, 0));
  EXPECT_EQ(D_O_K, object_message(&view, MSG_CHAR, KeyCode(KEY_DOWN)));
  destroy_bitmap(picture);
}

// A picture of 1000 rows in a view of 366: the keys no other item used and
// the wheel move the first row shown, always within 0..634.
TEST_F(Help, KeysAndWheelScrollWithinThePicture) {
  BITMAP* picture = create_bitmap(20, 1000);
  // The colour tells the row: the pixel at the top of the view is the first row shown, modulo 200.
  for (int y = 0; y < 1000; y++) hline(picture, 0, y, 19, y % 200);
  DIALOG view = Item(HelpViewProc, 100, 50, 36, 366, 0, 25, 0, picture);
  object_message(&view, MSG_DRAW, 0);
  struct Step {
    int msg, c, top;
  };
  // The steps build on each other. Down moves 16 rows and a page 350, so 16 becomes 366, and the
  // next page, 716, is held at 1000 - 366 = 634. A wheel step is 48 rows with positive values
  // going up: 634 - 48 = 586, and 20 steps stop at 0.
  const Step steps[] = {
      {MSG_XCHAR, KeyCode(KEY_UP), 0},     {MSG_XCHAR, KeyCode(KEY_DOWN), 16},
      {MSG_XCHAR, KeyCode(KEY_PGDN), 366}, {MSG_XCHAR, KeyCode(KEY_PGDN), 634},
      {MSG_XCHAR, KeyCode(KEY_DOWN), 634}, {MSG_XCHAR, KeyCode(KEY_PGUP), 284},
      {MSG_XCHAR, KeyCode(KEY_HOME), 0},   {MSG_XCHAR, KeyCode(KEY_END), 634},
      {MSG_WHEEL, 1, 586},                 {MSG_WHEEL, -2, 634},
      {MSG_WHEEL, 20, 0},
  };
  for (const Step& step : steps) {
    object_message(&view, step.msg, step.c);
    EXPECT_EQ(step.top, view.d1) << step.msg << " " << step.c;
    EXPECT_EQ(step.top % 200, Px(100, 50)) << "the picture is drawn from the new row";
  }
  EXPECT_EQ(D_O_K, object_message(&view, MSG_XCHAR, KeyCode(KEY_A, 'a'))) << "other keys are not used";
  EXPECT_EQ(D_USED_CHAR, object_message(&view, MSG_XCHAR, KeyCode(KEY_END)));
  destroy_bitmap(picture);
}

// The scroll bar beside a long picture: its handle moves down as the view
// scrolls towards the end.
TEST_F(Help, ScrollBarShowsWhereTheViewIs) {
  BITMAP* picture = create_bitmap(20, 1000);
  clear_to_color(picture, 44);
  DIALOG view = Item(HelpViewProc, 100, 50, 36, 366, 0, 25, 0, picture);
  // Column 130 runs through the bar, to the right of the 20-pixel picture. The pixel at row 51
  // serves as the trough colour, and rows that differ from it count as the handle.
  auto handleRows = [&]() {
    std::vector<int> rows;
    for (int y = 52; y < 414; y++)
      if (Px(130, y) != Px(130, 51)) rows.push_back(y);
    return rows;
  };
  object_message(&view, MSG_DRAW, 0);
  std::vector<int> atTop = handleRows();
  ASSERT_FALSE(atTop.empty()) << "a handle on the trough";
  EXPECT_NE(Backdrop, Px(130, 60)) << "the bar is drawn";
  object_message(&view, MSG_XCHAR, KeyCode(KEY_END));
  std::vector<int> atEnd = handleRows();
  // front() and back() are undefined on an empty vector, so the test has to stop here if no handle
  // was found.
  ASSERT_FALSE(atEnd.empty());
  EXPECT_LT(atTop.front(), 60);
  EXPECT_GT(atEnd.front(), 200);
  EXPECT_GT(atEnd.back(), 400);
  destroy_bitmap(picture);
}

}  // namespace
