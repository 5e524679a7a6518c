// Pixel rules of the plain and bevelled drawing routines.
#include <gtest/gtest.h>

#include "testkit.h"

namespace {

// Draws single items and shapes on the screen and checks chosen pixels against the rules of two
// hook sets: the default routines, and the skin that InstallSkinHooks puts into the global
// DrawHooks table. ResetScreen runs before each test, and tests of the default look install
// nothing, so they depend on starting with the default table. Some tests draw through a dialog
// procedure and object_message, others call a hook directly with its corners and two colours.
// Corners are inclusive, which is why a button 80 wide at x = 10 reaches column 90.
class Hooks : public ::testing::Test {
 protected:
  void SetUp() override { ResetScreen(); }
};

char OkLabel[] = "OK";

// Walks all four sides with both ends included, so the corner pixels are checked twice and have to
// carry the outline colour too.
void ExpectOutline(int x1, int y1, int x2, int y2, int colour) {
  for (int x = x1; x <= x2; x++) {
    EXPECT_EQ(colour, Px(x, y1)) << "top at " << x;
    EXPECT_EQ(colour, Px(x, y2)) << "bottom at " << x;
  }
  for (int y = y1; y <= y2; y++) {
    EXPECT_EQ(colour, Px(x1, y)) << "left at " << y;
    EXPECT_EQ(colour, Px(x2, y)) << "right at " << y;
  }
}

TEST_F(Hooks, SkinButtonPaintsOnePixelMoreEachWayWithOutlineAndHighlight) {
  InstallSkinHooks();
  // The item's own colours are 235 and 231, yet the face comes out as 233: the skin does not take
  // it from the item.
  DIALOG button = Item(SkinButtonProc, 10, 10, 80, 20, 235, 231, 0, OkLabel);
  object_message(&button, MSG_DRAW, 0);
  ExpectOutline(10, 10, 90, 30, 230);
  EXPECT_EQ(235, Px(11, 11));
  EXPECT_EQ(234, Px(12, 11));   // lit top edge
  EXPECT_EQ(234, Px(11, 12));   // lit left edge
  EXPECT_EQ(231, Px(89, 29));   // shaded bottom-right
  EXPECT_EQ(233, Px(89, 11));   // bevel corners keep the face
  EXPECT_EQ(233, Px(11, 29));
  EXPECT_EQ(233, Px(20, 20));   // face
  EXPECT_EQ(Backdrop, Px(91, 20));
  EXPECT_EQ(Backdrop, Px(50, 31));
  EXPECT_EQ(Backdrop, Px(9, 9));
}

TEST_F(Hooks, FocusedSkinButtonHasAFocusFrameOverItsOutline) {
  InstallSkinHooks();
  DIALOG button = Item(SkinButtonProc, 10, 10, 80, 20, 235, 231, D_GOTFOCUS, OkLabel);
  object_message(&button, MSG_DRAW, 0);
  // The frame takes the place of the 230 outline and adds no pixels around it; the highlight at
  // (11, 11) stays as it is without focus.
  ExpectOutline(10, 10, 90, 30, 36);
  EXPECT_EQ(235, Px(11, 11));
}

// A focused, pressed exit button is about to close the dialog.
TEST_F(Hooks, PressedExitButtonFocusMarkDependsOnTheHookSet) {
  const int flags = D_GOTFOCUS | D_SELECTED | D_EXIT;
  DIALOG focused = Item(SkinButtonProc, 10, 10, 80, 20, 235, 231, flags, OkLabel);
  DIALOG plain = Item(SkinButtonProc, 110, 10, 80, 20, 235, 231, D_SELECTED | D_EXIT, OkLabel);
  // Both buttons have to be drawn before the skin is installed, since the procedure draws with the
  // hooks in force at that moment. They differ in the focus flag and 100 pixels of x, so equal
  // grabs mean the flag changed nothing.
  object_message(&focused, MSG_DRAW, 0);
  object_message(&plain, MSG_DRAW, 0);
  std::vector<int> a = Grab(10, 10, 90, 30);
  std::vector<int> b = Grab(110, 10, 190, 30);
  EXPECT_EQ(a, b) << "the default routines show no focus mark";

  InstallSkinHooks();
  object_message(&focused, MSG_DRAW, 0);
  ExpectOutline(10, 10, 90, 30, 36);
}

TEST_F(Hooks, DefaultFocusedButtonHasADottedRectInside) {
  DIALOG button = Item(SkinButtonProc, 10, 10, 80, 20, 15, 1, D_GOTFOCUS, OkLabel);
  object_message(&button, MSG_DRAW, 0);
  EXPECT_EQ(15, Px(11, 11));
  EXPECT_EQ(1, Px(12, 11));
  EXPECT_EQ(15, Px(13, 11));
  EXPECT_EQ(1, Px(11, 12));
}

// The dots are counted from the rectangle's own corner, not from the screen's origin. With x2 = x1
// + 9 and y2 = y1 + 6 the top right corner is 9 steps away, an odd number, and gets bg; the bottom
// left is 6 steps away and gets fg.
TEST_F(Hooks, DefaultFocusRectPutsFgOnItsCornerWhateverTheParity) {
  const int corners[][2] = {{10, 10}, {11, 10}, {10, 13}, {3, 4}};
  for (const auto& corner : corners) {
    // The rectangles overlap. Without a fresh screen the third one's inner pixel (11, 14) would
    // show the left side of the second.
    ResetScreen();
    int x1 = corner[0], y1 = corner[1], x2 = x1 + 9, y2 = y1 + 6;
    DrawHooks.draw_focus_rect(x1, y1, x2, y2, 15, 1);
    EXPECT_EQ(15, Px(x1, y1));
    for (int x = x1; x <= x2; x++) {
      EXPECT_EQ(((x - x1) & 1) ? 1 : 15, Px(x, y1)) << x1 << "," << y1;
      EXPECT_EQ(((x - x1 + y2 - y1) & 1) ? 1 : 15, Px(x, y2));
    }
    for (int y = y1 + 1; y < y2; y++) {
      EXPECT_EQ(((y - y1) & 1) ? 1 : 15, Px(x1, y));
      EXPECT_EQ(((y - y1 + x2 - x1) & 1) ? 1 : 15, Px(x2, y));
    }
    EXPECT_EQ(Backdrop, Px(x1 + 1, y1 + 1));
  }
}

TEST_F(Hooks, BevelBoxKeepsFillInTopRightAndBottomLeftCorners) {
  InstallSkinHooks();
  // The fill is the bg argument, 50. The fg argument, 99, appears in none of the checked pixels,
  // because the skin's bevel uses 234 and 231.
  DrawHooks.draw_box(20, 20, 40, 30, 99, 50);
  EXPECT_EQ(50, Px(40, 20));
  // The lit edges stop one pixel short, at column 39 and row 29, and the shaded ones start one
  // pixel in, at column 21 and row 21. That leaves the two corners where light meets shade to the
  // fill.
  EXPECT_EQ(50, Px(20, 30));
  EXPECT_EQ(234, Px(20, 20));
  EXPECT_EQ(234, Px(39, 20));
  EXPECT_EQ(234, Px(20, 29));
  EXPECT_EQ(231, Px(40, 30));
  EXPECT_EQ(231, Px(21, 30));
  EXPECT_EQ(231, Px(40, 21));
  EXPECT_EQ(50, Px(30, 25));
}

TEST_F(Hooks, SkinSunkenBoxAndTroughColours) {
  InstallSkinHooks();
  // Colours 1 and 2 are passed but not expected back: this hook and the trough below use the
  // skin's fixed colours.
  DrawHooks.draw_sunken_box(10, 10, 30, 20, 1, 2);
  ExpectOutline(10, 10, 30, 20, 230);
  EXPECT_EQ(231, Px(11, 11));
  EXPECT_EQ(231, Px(29, 11));
  EXPECT_EQ(231, Px(11, 19));
  EXPECT_EQ(233, Px(29, 19));
  // The trough is a bevel turned inwards, dark at the top left and light at the bottom right, with
  // no outline around it.
  DrawHooks.draw_scroll_trough(50, 10, 62, 40, 1, 2);
  EXPECT_EQ(231, Px(50, 10));
  EXPECT_EQ(235, Px(62, 40));
  EXPECT_EQ(232, Px(62, 10));  // corners keep the fill
  EXPECT_EQ(232, Px(50, 40));
  EXPECT_EQ(232, Px(55, 25));
}

TEST_F(Hooks, InstallSetsTheGuiColoursAndKeepsTheUntouchedSlots) {
  InstallSkinHooks();
  EXPECT_EQ(235, gui_fg_color);
  EXPECT_EQ(233, gui_bg_color);
  EXPECT_EQ(8, gui_mg_color);
  // Slots the skin does not replace have to keep the default function; an empty one would crash
  // the first item that uses it.
  EXPECT_EQ(DefaultDrawHooks.fill_rect, DrawHooks.fill_rect);
  EXPECT_EQ(DefaultDrawHooks.draw_text, DrawHooks.draw_text);
  EXPECT_EQ(DefaultDrawHooks.draw_radio_off, DrawHooks.draw_radio_off);
  EXPECT_EQ(DefaultDrawHooks.draw_radio_on, DrawHooks.draw_radio_on);
  EXPECT_EQ(DefaultDrawHooks.draw_slider_track, DrawHooks.draw_slider_track);
  EXPECT_EQ(DefaultDrawHooks.draw_check_off, DrawHooks.draw_check_off);
  EXPECT_EQ(DrawHooks.draw_raised_box, DrawHooks.draw_scroll_handle);
  EXPECT_EQ(DefaultDrawHooks.draw_box, DefaultDrawHooks.draw_scroll_trough);
}

// Text is drawn in colour 15 on backdrop; compares with the library's own output.
std::vector<int> Rendered(const char* text, int x, int y) {
  clear_to_color(screen, Backdrop);
  textout_ex(screen, font, text, x, y, 15, -1);
  return Grab(0, 0, 200, 30);
}

TEST_F(Hooks, DrawTextCentresOnXAndHandlesAmpersandMarks) {
  struct Case {
    const char* label;
    const char* shown;
    int centre;
    int width;
    int underlinedFrom;  // -1: no underline
  };
  const Case cases[] = {
      {"Stay", "Stay", 1, 32, -1},
      {"&File", "File", 0, 32, 0},
      {"Sa&ve", "Save", 0, 32, 16},
      {"&&x", "&x", 0, 16, -1},
      {"A&&&B", "A&B", 1, 24, 16},
  };
  for (const Case& c : cases) {
    int x = 100;
    int start = c.centre ? x - c.width / 2 : x;
    std::vector<int> expected = Rendered(c.shown, start, 10);
    ResetScreen();
    int width = DrawHooks.draw_text(x, 10, 15, -1, c.label, c.centre);
    EXPECT_EQ(c.width, width) << c.label;
    int underlineRow = 10 + text_height(font) - gui_font_baseline;
    for (int i = 0; i < 8; i++) {
      int px = start + (c.underlinedFrom < 0 ? 0 : c.underlinedFrom) + i;
      if (c.underlinedFrom >= 0) {
        EXPECT_EQ(15, Px(px, underlineRow)) << c.label;
        // Once checked, the underline is erased pixel by pixel so that the rest can be compared
        // with the library's plain text. This works as long as the marked letter has no ink of its
        // own in that row.
        putpixel(screen, px, underlineRow, Backdrop);
      }
    }
    EXPECT_EQ(expected, Grab(0, 0, 200, 30)) << c.label;
  }
}

TEST_F(Hooks, DrawTextLeavesTheTextBackgroundSet) {
  DrawHooks.draw_text(10, 10, 15, 44, "ab", 0);
  // The hook changes the library's global text background and does not restore it, so text drawn
  // later through that global inherits the value.
  EXPECT_EQ(44, _textmode);
  EXPECT_EQ(44, Px(10, 10 + 7));  // the cell background is painted
  DrawHooks.draw_text(10, 30, 15, -1, "ab", 0);
  EXPECT_EQ(-1, _textmode);
}

TEST_F(Hooks, DefaultScrollHandleIsAChequerAnchoredAtTheOrigin) {
  DrawHooks.draw_scroll_handle(11, 20, 20, 30, 15, 1);
  // The parity is that of the screen coordinates: the handle's own corner (11, 20) adds up to 31
  // and gets bg, where the focus rectangle would put fg.
  for (int y = 20; y <= 30; y++)
    for (int x = 11; x <= 20; x++) EXPECT_EQ(((x + y) & 1) ? 1 : 15, Px(x, y));
  EXPECT_EQ(Backdrop, Px(21, 25));
}

TEST_F(Hooks, DefaultSliderTrackHasAThreePixelGroove) {
  // The middle of rows 10 to 20 is 10 + 5 = 15, so the groove covers rows 14 to 16. The last
  // argument turns it: with 1 it runs down the screen and covers columns 104 to 106.
  DrawHooks.draw_slider_track(10, 10, 50, 20, 15, 1, 0);  // m = 5
  EXPECT_EQ(1, Px(30, 13));
  EXPECT_EQ(15, Px(30, 14));
  EXPECT_EQ(15, Px(30, 16));
  EXPECT_EQ(1, Px(30, 17));
  DrawHooks.draw_slider_track(100, 10, 110, 50, 15, 1, 1);  // m = 5
  EXPECT_EQ(1, Px(103, 30));
  EXPECT_EQ(15, Px(104, 30));
  EXPECT_EQ(15, Px(106, 30));
  EXPECT_EQ(1, Px(107, 30));
}

}  // namespace

namespace {

class DefaultHooks : public ::testing::Test {
 protected:
  void SetUp() override { ResetScreen(); }
};

TEST_F(DefaultHooks, RaisedBoxHasAShadowAndSunkenBoxIsShifted) {
  // The shadow stays within the given corners: the outline covers 10..29 by 10..19, which leaves
  // column 30 and row 20 for it.
  DrawHooks.draw_raised_box(10, 10, 30, 20, 15, 1);
  EXPECT_EQ(15, Px(10, 10));
  EXPECT_EQ(15, Px(29, 19));   // outline ends one short
  EXPECT_EQ(1, Px(11, 11));
  EXPECT_EQ(15, Px(30, 20));   // shadow
  EXPECT_EQ(15, Px(30, 11));
  EXPECT_EQ(1, Px(30, 10));    // the shadow starts one pixel in
  EXPECT_EQ(1, Px(10, 20));
  DrawHooks.draw_sunken_box(50, 10, 70, 20, 15, 1);
  EXPECT_EQ(1, Px(50, 10));    // the top-left line in bg
  EXPECT_EQ(1, Px(69, 10));
  EXPECT_EQ(Backdrop, Px(70, 10));
  EXPECT_EQ(1, Px(51, 11));    // outline shifted by one, in bg
  EXPECT_EQ(1, Px(70, 20));
  EXPECT_EQ(15, Px(60, 15));   // face in fg
}

char Label[] = "Hi";

TEST_F(DefaultHooks, PressedButtonDrawsItsLabelInBgOnePixelOff) {
  // The label is 16 pixels wide, so it starts at 10 + 20 - 8 = 22 and 10 + 8 - 4 = 14. The pressed
  // button is 30 lower and shifted by one, giving 23 and 45. Its colours are swapped, so ink is 15
  // above and 1 below.
  DIALOG up = Item(SkinButtonProc, 10, 10, 40, 16, 15, 1, 0, Label);
  DIALOG down = Item(SkinButtonProc, 10, 40, 40, 16, 15, 1, D_SELECTED, Label);
  object_message(&up, MSG_DRAW, 0);
  object_message(&down, MSG_DRAW, 0);
  // The label sits at x + w/2 - 8, y + h/2 - 4 (plus one each way when pressed).
  for (int j = 0; j < 8; j++)
    for (int i = 0; i < 16; i++) {
      bool inkUp = Px(22 + i, 14 + j) == 15;
      bool inkDown = Px(23 + i, 45 + j) == 1;
      EXPECT_EQ(inkUp, inkDown) << i << "," << j;
    }
}

TEST_F(DefaultHooks, RadioMarksInBothStyles) {
  DIALOG square = Item(SkinButtonProc, 10, 10, 60, 12, 15, 1);
  // With d2 at 1 the mark is square: a box from 10 to 22 for a height of 12, and a filled mark 3
  // pixels inside it, 13 to 19.
  square.d2 = 1;
  DrawHooks.draw_radio_on(&square);
  EXPECT_EQ(15, Px(10, 10));
  EXPECT_EQ(15, Px(22, 22));
  EXPECT_EQ(1, Px(12, 12));
  EXPECT_EQ(15, Px(13, 13));  // q = 3
  EXPECT_EQ(15, Px(19, 19));
  EXPECT_EQ(1, Px(20, 20));
  DIALOG round = Item(SkinButtonProc, 100, 10, 60, 12, 15, 1);
  DrawHooks.draw_radio_off(&round);
  EXPECT_EQ(15, Px(106, 10));  // circle of radius 6 round (106, 16)
  EXPECT_EQ(1, Px(106, 16));
  // Drawn over the empty mark at the same place; the disc reaches from 16 - 3 = 13, and row 12
  // stays bg between disc and circle.
  DrawHooks.draw_radio_on(&round);
  EXPECT_EQ(15, Px(106, 16));
  EXPECT_EQ(15, Px(106, 13));  // inner disc of radius 3
  EXPECT_EQ(1, Px(106, 12));
}

TEST_F(DefaultHooks, CheckBoxCrossIsInTheItemColour) {
  DIALOG box = Item(SkinCheckProc, 10, 10, 100, 12, 15, 1, D_SELECTED);
  object_message(&box, MSG_DRAW, 0);
  // The box starts 4 pixels right of the item and is 13 pixels square, ending at (26, 22). The
  // cross runs between its inner corners, so it touches row 11 at columns 15 and 25 but not at 16.
  int bx = 10 + 4;
  EXPECT_EQ(15, Px(bx, 10));        // outline
  EXPECT_EQ(15, Px(bx + 1, 11));    // cross
  EXPECT_EQ(15, Px(bx + 11, 11));
  EXPECT_EQ(1, Px(bx + 2, 11));
  EXPECT_EQ(15, Px(bx + 12, 22));
}

}  // namespace
