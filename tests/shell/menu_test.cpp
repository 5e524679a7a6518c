// The menu buttons' drawing and the screenshot, on memory bitmaps standing in
// for the screen.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "core/board/layout.h"
#include "system/globals.h"
#include "system/colormap.h"
#include "shell/menu.h"
#include "system/screenshot.h"
#include "test_support.h"

namespace {

class ScreenTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    saved_screen_ = screen;
    screen = create_bitmap(640, 480);
    clear_to_color(screen, 9);
  }
  void TearDown() override {
    destroy_bitmap(screen);
    screen = saved_screen_;
    ScratchFolderTest::TearDown();
  }
  BITMAP* saved_screen_ = nullptr;
};

class MenuButtonTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    MenuPicture = create_bitmap(640, 480);
    clear_to_color(MenuPicture, 50);
    highlight_ = create_bitmap(MenuButtons[0].w, MenuButtons[0].h);
    clear_to_color(highlight_, 60);
    rectfill(highlight_, 0, 0, 9, 9, 0);  // a transparent corner
    button_ = MainMenuDialog[1];
    button_.dp2 = highlight_;
    button_.d1 = 0;
  }
  void TearDown() override {
    destroy_bitmap(highlight_);
    destroy_bitmap(MenuPicture);
    MenuPicture = nullptr;
    ScreenTest::TearDown();
  }
  int At(int dx, int dy) { return getpixel(screen, button_.x + dx, button_.y + dy); }
  BITMAP* highlight_ = nullptr;
  DIALOG button_;
};

TEST_F(MenuButtonTest, FocusedButtonShowsItsHighlightMasked) {
  button_.flags |= D_GOTFOCUS;
  EXPECT_EQ(MenuButtonProc(MSG_DRAW, &button_, 0), D_O_K);
  EXPECT_EQ(button_.d1, -1);
  EXPECT_EQ(At(20, 20), 60);
  EXPECT_EQ(At(button_.w - 1, button_.h - 1), 60);
  EXPECT_EQ(At(5, 5), 9);     // colour 0 of the highlight lets the screen show
  EXPECT_EQ(At(button_.w, 30), 9);  // nothing beyond the button
  EXPECT_EQ(At(-1, 30), 9);
}

TEST_F(MenuButtonTest, LosingFocusRepaintsFromTheMenuPictureOnce) {
  button_.flags |= D_GOTFOCUS;
  MenuButtonProc(MSG_DRAW, &button_, 0);
  button_.flags &= ~D_GOTFOCUS;
  MenuButtonProc(MSG_DRAW, &button_, 0);
  EXPECT_EQ(button_.d1, 0);
  EXPECT_EQ(At(20, 20), 50);
  EXPECT_EQ(At(5, 5), 50);
  EXPECT_EQ(At(button_.w, 30), 9);
  // Later redraws of the plain button draw nothing at all.
  clear_to_color(screen, 11);
  MenuButtonProc(MSG_DRAW, &button_, 0);
  EXPECT_EQ(At(20, 20), 11);
}

TEST_F(MenuButtonTest, OtherMessagesBehaveAsTheLibraryButton) {
  EXPECT_EQ(MenuButtonProc(MSG_WANTFOCUS, &button_, 0), D_WANTFOCUS);
  EXPECT_EQ(MenuButtonProc(MSG_KEY, &button_, 0), D_CLOSE);
}

TEST_F(ScreenTest, ScreenshotHoldsTheScreenAndTheGamePalette) {
  for (int y = 0; y < 480; y += 7) hline(screen, 0, y, 639, y % 256);
  putpixel(screen, 639, 479, 200);
  for (int i = 0; i < 256; i++) {
    GamePalette[i].r = (unsigned char)(i % 64);
    GamePalette[i].g = (unsigned char)(63 - i % 64);
    GamePalette[i].b = (unsigned char)(i / 4);
  }
  ASSERT_TRUE(SaveScreenShot("shot.pcx"));
  PALETTE read;
  BITMAP* shot = load_pcx("shot.pcx", read);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 640);
  EXPECT_EQ(shot->h, 480);
  for (int y = 0; y < 480; y += 5)
    for (int x = 0; x < 640; x += 3) ASSERT_EQ(getpixel(shot, x, y), getpixel(screen, x, y)) << x << "," << y;
  EXPECT_EQ(getpixel(shot, 639, 479), 200);
  for (int i = 0; i < 256; i++) {
    EXPECT_EQ(read[i].r, GamePalette[i].r) << i;
    EXPECT_EQ(read[i].b, GamePalette[i].b) << i;
  }
  destroy_bitmap(shot);
  EXPECT_FALSE(SaveScreenShot("no-such-folder/shot.pcx"));
}

int ScreenshotOnFullDisk() { return SaveScreenShot("shot.pcx"); }
int ColourMapOnFullDisk() { return WriteColorMapFile("cmap.bin"); }

// A screenshot or colour map that does not fit on the disk leaves the old
// file as it was and nothing beside it (files may grow to 1000 bytes only).
TEST_F(ScreenTest, WritesThatDoNotFitLeaveTheOldFiles) {
  for (int y = 0; y < 480; y++) hline(screen, 0, y, 639, (y * 7) % 256);  // no long runs
  for (auto write : {ScreenshotOnFullDisk, ColourMapOnFullDisk}) {
    WriteFileBytes("shot.pcx", {'o', 'l', 'd'});
    WriteFileBytes("cmap.bin", {'o', 'l', 'd'});
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1000;
    void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    int result = write();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadFileBytes("shot.pcx"), std::vector<unsigned char>({'o', 'l', 'd'}));
    EXPECT_EQ(ReadFileBytes("cmap.bin"), std::vector<unsigned char>({'o', 'l', 'd'}));
    EXPECT_EQ(system("test $(ls -A | wc -l) = 2"), 0) << "a new file was left behind";
  }
  EXPECT_EQ(WriteColorMapFile("cmap.bin"), 1);
  EXPECT_EQ(ReadFileBytes("cmap.bin").size(), 65536u);
}

// A screenshot never replaces what is not a regular file: a link to a device
// of our own, a FIFO, a folder or a dangling link stays, and the screenshot
// reports failure.
TEST_F(ScreenTest, ScreenshotsReplaceOnlyRegularFiles) {
  for (int kind = 0; kind < NotAFileKinds; kind++) {
    SCOPED_TRACE(kind);
    ASSERT_EQ(MakeNotAFile("shot.pcx", kind), 0);
    struct stat before, after;
    ASSERT_EQ(lstat("shot.pcx", &before), 0);
    EXPECT_FALSE(SaveScreenShot("shot.pcx"));
    ASSERT_EQ(lstat("shot.pcx", &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(system("test $(ls -A | wc -l) = 2"), 0) << "a new file was left behind";
    RemoveNotAFile("shot.pcx");
  }
}

}  // namespace
