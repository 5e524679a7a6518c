// The message box: its layout from the text widths, and its answers.
#include <gtest/gtest.h>

#include "dialogs/alertlayout.h"
#include "testkit.h"

namespace {

// Checks a message box at three levels: the item rectangles LayoutAlertDialog works out, the
// answers SkinAlert and SkinAlert3 give to scripted keys, and the pixels on the screen. The layout
// tests read the global AlertDialog table after the call that fills it. The answer tests have to
// queue their keys first, because the box runs until a key closes it, and they look at the open
// box afterwards through ScreenAtFirstKey. The last test stands outside the fixture, so it
// prepares the screen and clears its keys itself.
class Alert : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScreen();
    InstallSkinHooks();
  }
  void TearDown() override { FeedDialogKeys({}); }
};

struct Rect {
  int x, y, w, h;
};
// EXPECT_EQ compares two Rects with this operator and prints them with the one below, so a failed
// layout shows its numbers.
bool operator==(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
}
// Reads the shared table, so it has to follow a layout call; otherwise it returns what an earlier
// box left there.
Rect RectOf(int item) {
  const DIALOG& d = AlertDialog[item];
  return {d.x, d.y, d.w, d.h};
}

// 8-pixel font: a space is 8 wide, th is 8.
TEST_F(Alert, TwoButtonsShareTheWiderLabelsWidthAroundTheCentre) {
  // The line has 30 characters, 240 pixels, and 32 more make the window 272 wide with its centre
  // at 136. The longer label has 11 characters, 88 pixels plus 24, so both buttons are 112 wide
  // and keep 8 pixels from the centre.
  int focus = LayoutAlertDialog("You have completed this level!", NULL, NULL, "Next Level!",
                                "Stay Here", NULL, 0, 0, 0);
  EXPECT_EQ(AlertButton1, focus);
  EXPECT_EQ((Rect{0, 0, 240 + 32, 64}), RectOf(AlertWindow));
  EXPECT_EQ((Rect{136, 8, 0, 8}), RectOf(AlertLine1));
  EXPECT_EQ((Rect{136, 16, 0, 8}), RectOf(AlertLine1 + 1));
  EXPECT_EQ((Rect{136, 24, 0, 8}), RectOf(AlertLine1 + 2));
  EXPECT_EQ((Rect{136 - 112 - 8, 40, 112, 16}), RectOf(AlertButton1));
  EXPECT_EQ((Rect{136 + 8, 40, 112, 16}), RectOf(AlertButton1 + 1));
  // A missing button keeps its slot and is hidden; a missing line keeps its slot with an empty
  // string, not a null pointer.
  EXPECT_TRUE(AlertDialog[AlertButton1 + 2].flags & D_HIDDEN);
  EXPECT_FALSE(AlertDialog[AlertButton1 + 1].flags & D_HIDDEN);
  EXPECT_STREQ("", static_cast<const char*>(AlertDialog[AlertLine1 + 1].dp));
}

TEST_F(Alert, ThreeNarrowButtonsStayGroupedUnderALongLine) {
  LayoutAlertDialog("0123456789012345678901234567890123456789", NULL, NULL, "A", "B", "C", 0, 0, 0);
  const int centre = (320 + 32) / 2;
  const int bw = 8 + 24;
  EXPECT_EQ(320 + 32, AlertDialog[AlertWindow].w);
  // With bw = 32 and centre = 176 the buttons start at 120, 160 and 200.
  EXPECT_EQ(centre - (3 * bw) / 2 - 8, AlertDialog[AlertButton1].x);
  EXPECT_EQ(centre - bw / 2, AlertDialog[AlertButton1 + 1].x);
  EXPECT_EQ(centre + bw / 2 + 8, AlertDialog[AlertButton1 + 2].x);
  for (int i = 0; i < 2; i++) {
    const DIALOG& left = AlertDialog[AlertButton1 + i];
    EXPECT_EQ(8, AlertDialog[AlertButton1 + i + 1].x - (left.x + left.w)) << "one space between";
  }
}

TEST_F(Alert, ButtonsWiderThanTheLinesWidenTheWindow) {
  LayoutAlertDialog("Hi", NULL, NULL, "Button one", "Two", "Three", 0, 0, 0);
  // The buttons need 3 * 104 = 312 pixels against 16 for "Hi", so they set the width. The gaps
  // between them are not added: they come out of the extra 32.
  EXPECT_EQ(3 * (80 + 24) + 32, AlertDialog[AlertWindow].w);
}

TEST_F(Alert, NoLinesGiveAnEmptyEightLineWindow) {
  LayoutAlertDialog(NULL, NULL, NULL, "OK", NULL, NULL, 13, 0, 0);
  EXPECT_EQ(64, AlertDialog[AlertWindow].h);
  EXPECT_EQ(40 + 32, AlertDialog[AlertWindow].w);  // the button alone: 16 + 24
  for (int i = 0; i < 3; i++) EXPECT_STREQ("", static_cast<const char*>(AlertDialog[AlertLine1 + i].dp));
  EXPECT_EQ(36 - 20, AlertDialog[AlertButton1].x);
  EXPECT_EQ(13, AlertDialog[AlertButton1].key);
}

TEST_F(Alert, MarksDoNotCountInButtonWidths) {
  LayoutAlertDialog(NULL, NULL, NULL, "&Yes", "&No", NULL, 'y', 'n', 0);
  // Counting the ampersand would give 32 + 24 = 56.
  EXPECT_EQ(24 + 24, AlertDialog[AlertButton1].w);
  EXPECT_EQ('n', AlertDialog[AlertButton1 + 1].key);
}

TEST_F(Alert, WithoutAFirstButtonTheFirstGivenOneHasTheFocus) {
  EXPECT_EQ(AlertButton1 + 1, LayoutAlertDialog("x", NULL, NULL, NULL, "B", NULL, 0, 0, 0));
  EXPECT_EQ(-1, LayoutAlertDialog("x", NULL, NULL, NULL, NULL, NULL, 0, 0, 0));
}

TEST_F(Alert, AnswersFromKeys) {
  struct Case {
    std::vector<int> keys;
    int answer;
  };
  // Enter and space press the focused first button, Escape answers with the last button, and Right
  // moves the focus before Enter.
  const Case cases[] = {
      {{KeyCode(KEY_ENTER, 13)}, 1},
      {{KeyCode(KEY_SPACE, ' ')}, 1},
      {{KeyCode(KEY_ESC, 27)}, 2},
      {{KeyCode(KEY_S, 's')}, 2},
      {{KeyCode(KEY_RIGHT), KeyCode(KEY_ENTER, 13)}, 2},
  };
  for (const Case& c : cases) {
    FeedDialogKeys(c.keys);
    EXPECT_EQ(c.answer, SkinAlert("You have completed this level!", NULL, NULL, "Next Level!",
                                  "&Stay Here", 0, 's'));
  }
}

TEST_F(Alert, ThreeButtonBoxAnswersThreeForEscapeAndTheThirdButton) {
  FeedDialogKeys({KeyCode(KEY_ESC, 27)});
  EXPECT_EQ(3, SkinAlert3("Really?", NULL, NULL, "Yes", "No", "Maybe", 0, 0, 0));
  FeedDialogKeys({KeyCode(KEY_M, 'm')});
  EXPECT_EQ(3, SkinAlert3("Really?", NULL, NULL, "Yes", "No", "&Maybe", 0, 0, 'm'));
  FeedDialogKeys({KeyCode(KEY_N, 'n')});
  EXPECT_EQ(2, SkinAlert3("Really?", NULL, NULL, "Yes", "&No", "Maybe", 0, 'n', 0));
}

int At(const std::vector<int>& shot, int x, int y) { return shot[y * 640 + x]; }

// 272 x 64 centred on the screen: window at (184, 208).
TEST_F(Alert, TheBoxIsCentredWithItsFirstButtonFocused) {
  FeedDialogKeys({KeyCode(KEY_ENTER, 13)});
  EXPECT_EQ(1, SkinAlert("You have completed this level!", NULL, NULL, "Next Level!", "Stay Here", 0, 0));
  const std::vector<int>& shot = ScreenAtFirstKey();
  ASSERT_EQ(640u * 480u, shot.size());
  EXPECT_EQ(230, At(shot, 184, 208));
  // The window paints its edge at x + w and y + h as well, one column and one row more than its
  // size.
  EXPECT_EQ(230, At(shot, 184 + 272, 208 + 64));
  EXPECT_EQ(Backdrop, At(shot, 183, 240));
  EXPECT_EQ(233, At(shot, 200, 216 + 7)) << "lines on an opaque face-coloured background";
  // Button 1 lies at (16, 40) in the window, hence 184 + 16 and 208 + 40 on the screen.
  EXPECT_EQ(36, At(shot, 200, 248)) << "button 1 focused";
  EXPECT_EQ(36, At(shot, 312, 264));
  EXPECT_EQ(230, At(shot, 328, 248)) << "button 2";
  EXPECT_EQ(230, At(shot, 440, 264));
}

TEST_F(Alert, TheScreenUnderTheBoxComesBackWhole) {
  // The striped background makes a strip that is left over or put back on the wrong row show up.
  for (int y = 0; y < 480; y += 3) hline(screen, 0, y, 639, y % 256);
  std::vector<int> before = Grab(0, 0, 639, 479);
  FeedDialogKeys({KeyCode(KEY_ENTER, 13)});
  EXPECT_EQ(1, SkinAlert("A line", NULL, NULL, "OK", "Cancel", 0, 0));
  EXPECT_EQ(before, Grab(0, 0, 639, 479));
}

}  // namespace

namespace {

char PopupLabel[] = "OK";

// The window paints x..x+w and y..y+h; all of it must be put back.
TEST(PopupSkinDialog, RestoresTheWindowsExtraColumnAndRow) {
  ResetScreen();
  InstallSkinHooks();
  for (int y = 0; y < 480; y += 2) hline(screen, 0, y, 639, 100 + y % 50);
  std::vector<int> before = Grab(0, 0, 639, 479);
  DIALOG dialog[] = {
      Item(SkinBoxProc, 100, 100, 200, 80, 0, 25),
      Item(SkinButtonProc, 150, 140, 60, 18, 235, 231, D_EXIT, PopupLabel),
      Item(NULL, 0, 0, 0, 0, 0, 0),
  };
  FeedDialogKeys({KeyCode(KEY_ESC, 27)});
  EXPECT_EQ(-1, PopupSkinDialog(dialog, 1));
  EXPECT_EQ(before, Grab(0, 0, 639, 479));

  ResetScreen();
  InstallSkinHooks();
  FeedDialogKeys({KeyCode(KEY_ESC, 27)});
  popup_dialog(dialog, 1);
  // Column 300 is x + w of the box, just past the 200 columns counted from x = 100.
  EXPECT_EQ(230, Px(300, 150)) << "the library's own popup leaves the right edge behind";
  FeedDialogKeys({});
}

}  // namespace
