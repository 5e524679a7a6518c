// Boxes, labels, buttons, callback buttons and check boxes: drawing and messages.
#include <gtest/gtest.h>

#include "testkit.h"

namespace {

// Sends single messages to hand-built DIALOG records and checks the returned code, the record's
// flags and the pixels left on the memory screen. Each test starts from a reset screen, and the
// mouse script is stopped after it, so neither pixels nor scripted input reach the next test.
// Click tests start a mouse script before sending MSG_CLICK. The callback tests also share two
// globals: one sets what the callback answers, the other stores what it was given, and both must
// be set before the message goes out.
class Widgets : public ::testing::Test {
 protected:
  void SetUp() override { ResetScreen(); }
  void TearDown() override { StopMouse(); }
};

// The labels are writable arrays because Item takes dp as a plain void*, to which a string literal
// does not convert.
char Label[] = "Go";
char Twelve[] = "abcdefghijkl";  // 96 pixels in the 8-pixel font

TEST_F(Widgets, BoxIsARaisedPanelOfOneMorePixelEachWay) {
  InstallSkinHooks();
  // The panel reaches x + w and y + h inclusive: 20 + 100 = 120 and 30 + 18 = 48 are still border,
  // and column 121 keeps the backdrop.
  DIALOG box = Item(SkinBoxProc, 20, 30, 100, 18, 1, 31);
  EXPECT_EQ(D_O_K, object_message(&box, MSG_DRAW, 0));
  EXPECT_EQ(230, Px(120, 48));
  EXPECT_EQ(230, Px(20, 30));
  EXPECT_EQ(235, Px(21, 31));
  EXPECT_EQ(233, Px(60, 40));
  EXPECT_EQ(Backdrop, Px(121, 40));
}

TEST_F(Widgets, LabelUsesItsOwnFontOnlyWhileDrawing) {
  FONT* before = font;
  FONT* other = font;  // the same glyphs: only the swap and the restore matter
  DIALOG label = Item(SkinTextProc, 10, 10, 50, 8, 15, 40, 0, Label);
  label.dp2 = other;
  object_message(&label, MSG_DRAW, 0);
  EXPECT_EQ(before, font);
  // Drawing leaves the text mode at the label's bg, so unlike the font it is not put back.
  EXPECT_EQ(40, _textmode);
  EXPECT_EQ(40, Px(10, 17));
}

TEST_F(Widgets, CentredLabelCentresOnX) {
  // "Go" is 2 * 8 = 16 pixels wide, so centred on x = 100 it fills columns 92 to 107. The width of
  // 0 does not stop it from being drawn.
  DIALOG label = Item(SkinCTextProc, 100, 10, 0, 8, 15, 40, 0, Label);
  object_message(&label, MSG_DRAW, 0);
  EXPECT_EQ(Backdrop, Px(91, 17));
  EXPECT_EQ(40, Px(92, 17));
  EXPECT_EQ(40, Px(107, 17));
  EXPECT_EQ(Backdrop, Px(108, 17));
}

TEST_F(Widgets, DisabledLabelDrawsInTheMidColour) {
  // A bg of -1 leaves the pixels between the strokes untouched. They keep the backdrop, 7, which
  // cannot be mistaken for the normal text colour, 15.
  DIALOG label = Item(SkinTextProc, 10, 10, 50, 8, 15, -1, D_DISABLED, Twelve);
  object_message(&label, MSG_DRAW, 0);
  // Which pixels a glyph sets depends on the font, so one pixel of the mid colour anywhere in the
  // 96 by 8 text area is enough.
  bool sawMid = false;
  for (int y = 10; y < 18; y++)
    for (int x = 10; x < 106; x++) {
      EXPECT_NE(15, Px(x, y));
      if (Px(x, y) == gui_mg_color) sawMid = true;
    }
  EXPECT_TRUE(sawMid);
}

TEST_F(Widgets, ButtonKeyClosesAnExitButtonAndTogglesAnyOther) {
  DIALOG exitButton = Item(SkinButtonProc, 10, 10, 40, 16, 15, 1, D_EXIT, Label);
  DIALOG toggle = Item(SkinButtonProc, 10, 40, 40, 16, 15, 1, 0, Label);
  EXPECT_EQ(D_CLOSE, object_message(&exitButton, MSG_KEY, 0));
  EXPECT_EQ(D_O_K, object_message(&toggle, MSG_KEY, 0));
  EXPECT_TRUE(toggle.flags & D_SELECTED);
  // The state lives in the record's flags, so a second key on the same record has to clear what
  // the first one set.
  EXPECT_EQ(D_O_K, object_message(&toggle, MSG_KEY, 0));
  EXPECT_FALSE(toggle.flags & D_SELECTED);
  EXPECT_EQ(D_WANTFOCUS, object_message(&toggle, MSG_WANTFOCUS, 0));
}

struct ClickCase {
  const char* name;
  // Flags before the click; D_SELECTED here starts a toggle in the pressed state.
  int flags;
  std::vector<MouseStep> mouse;
  int result;
  bool selectedAfter;
};

TEST_F(Widgets, ButtonClickTogglesOnReleaseInsideOnly) {
  // The button covers x 10 to 49, so 20 and 25 are inside and 80 is outside. The last step of each
  // script has b = 0, which is the release that ends the click.
  const std::vector<MouseStep> inside = {{20, 15, 1}, {25, 15, 1}, {25, 15, 0}};
  const std::vector<MouseStep> leaves = {{20, 15, 1}, {80, 15, 1}, {80, 15, 0}};
  const std::vector<MouseStep> edge = {{50, 15, 1}, {50, 15, 0}};  // x + w is outside
  const ClickCase cases[] = {
      {"toggle released inside", 0, inside, D_O_K, true},
      {"toggle released outside", 0, leaves, D_O_K, false},
      {"selected toggle released inside", D_SELECTED, inside, D_O_K, false},
      {"selected toggle released outside", D_SELECTED, leaves, D_O_K, true},
      {"toggle pressed on the extra column", 0, edge, D_O_K, false},
      {"exit released inside", D_EXIT, inside, D_CLOSE, false},
      {"exit released outside", D_EXIT, leaves, D_O_K, false},
  };
  for (const ClickCase& c : cases) {
    // A fresh record for each case keeps the selection left by one click out of the next.
    DIALOG button = Item(SkinButtonProc, 10, 10, 40, 16, 15, 1, c.flags, Label);
    PlayMouse(c.mouse);
    EXPECT_EQ(c.result, object_message(&button, MSG_CLICK, 0)) << c.name;
    EXPECT_EQ(c.selectedAfter, (button.flags & D_SELECTED) != 0) << c.name;
    // TearDown runs once for the whole test, so each script is stopped here before the next case
    // starts its own.
    StopMouse();
  }
}

struct CallbackRecord {
  int calls;
  int value;
  void* data;
};
CallbackRecord record;
// What RecordingCallback returns; set it before sending the message.
int answer = 0;

int RecordingCallback(void* data, int value) {
  record.calls++;
  record.value = value;
  record.data = data;
  return answer;
}

DIALOG CallbackButton(int flags) {
  DIALOG d = Item(CallbackButtonProc, 10, 10, 40, 16, 15, 1, flags, Label);
  // The button hands d1 to the callback as its value and dp3 as its data; 77 is there to be
  // recognised on arrival.
  d.d1 = 77;
  // The slot is a void*, so the function's type is lost here; the callback must keep the (void*,
  // int) signature with which the button calls it.
  d.dp2 = reinterpret_cast<void*>(RecordingCallback);
  d.dp3 = &record;
  return d;
}

TEST_F(Widgets, CallbackButtonReturnsExactlyWhatItsCallbackReturns) {
  const int answers[] = {D_O_K, D_REDRAW, D_CLOSE | D_REDRAW, 0x1234};
  for (int a : answers) {
    record = {};
    answer = a;
    DIALOG button = CallbackButton(0);
    PlayMouse({{20, 15, 1}, {20, 15, 1}, {20, 15, 0}});
    // Calling the procedure directly shows its raw result. object_message takes D_REDRAWME out of
    // what it passes on, and 0x1234 contains that bit.
    EXPECT_EQ(a, CallbackButtonProc(MSG_CLICK, &button, 0));
    EXPECT_EQ(1, record.calls);
    EXPECT_EQ(77, record.value);
    EXPECT_EQ(&record, record.data);
    EXPECT_FALSE(button.flags & D_SELECTED);
    StopMouse();
  }
}

TEST_F(Widgets, CallbackButtonReleasedOutsideCallsNothing) {
  record = {};
  answer = D_REDRAW;
  DIALOG button = CallbackButton(D_EXIT);
  // Releasing at x = 90, outside the button, must yield D_O_K: neither the D_EXIT flag nor the
  // waiting D_REDRAW answer may show in the result.
  PlayMouse({{20, 15, 1}, {90, 15, 1}, {90, 15, 0}});
  EXPECT_EQ(D_O_K, object_message(&button, MSG_CLICK, 0));
  EXPECT_EQ(0, record.calls);
  EXPECT_FALSE(button.flags & D_SELECTED);
}

TEST_F(Widgets, CallbackButtonKeyRunsTheCallbackAndIgnoresExit) {
  record = {};
  answer = D_REDRAW;
  DIALOG button = CallbackButton(D_EXIT);
  EXPECT_EQ(D_REDRAW, object_message(&button, MSG_KEY, 0));
  EXPECT_EQ(1, record.calls);
  EXPECT_FALSE(button.flags & D_SELECTED);
  // Without a callback a key does nothing and returns D_O_K, even though D_EXIT is set.
  button.dp2 = nullptr;
  EXPECT_EQ(D_O_K, object_message(&button, MSG_KEY, 0));
}

// The square starts half a text height right of the label and is h + 1 on a side.
TEST_F(Widgets, CheckBoxSquareFollowsItsLabel) {
  struct Case {
    char* label;
    int squareX;
  };
  static char empty[] = "";
  // The text is 8 pixels high, so the gap is 4: the 96-pixel label puts the square at 10 + 96 + 4
  // = 110, the empty one at 14.
  const Case cases[] = {{Twelve, 10 + 96 + 4}, {empty, 10 + 4}};
  InstallSkinHooks();
  for (const Case& c : cases) {
    ResetScreen();
    // ResetScreen has just restored the default hooks, so the skin's must be installed again on
    // every pass.
    InstallSkinHooks();
    DIALOG box = Item(SkinCheckProc, 10, 20, 160, 13, 235, 25, 0, c.label);
    object_message(&box, MSG_DRAW, 0);
    int x1 = c.squareX, x2 = c.squareX + 13;
    EXPECT_EQ(234, Px(x1, 20)) << "lit top-left";
    EXPECT_EQ(231, Px(x2, 33)) << "shaded bottom-right, 14 pixels on";
    EXPECT_EQ(231, Px(x1 + 1, 20 + 13));
    EXPECT_EQ(231, Px(x2, 21));
    EXPECT_EQ(25, Px(x1, 33)) << "bottom-left keeps the fill";
    EXPECT_EQ(Backdrop, Px(x2 + 1, 26));
    EXPECT_EQ(Backdrop, Px(x1 + 5, 34));
    EXPECT_EQ(25, Px(x1 + 5, 26)) << "filled with bg";
  }
}

TEST_F(Widgets, DisabledCheckBoxDiffersOnlyInItsLabelColour) {
  InstallSkinHooks();
  DIALOG enabled = Item(SkinCheckProc, 10, 20, 160, 13, 235, 231, D_SELECTED, Twelve);
  DIALOG disabled = Item(SkinCheckProc, 10, 60, 160, 13, 235, 231, D_SELECTED | D_DISABLED, Twelve);
  object_message(&enabled, MSG_DRAW, 0);
  object_message(&disabled, MSG_DRAW, 0);
  // The squares span x 110 to 123 and lie 40 rows apart; their pixels must match, while the label
  // areas, x 10 to 105, must differ.
  EXPECT_EQ(Grab(110, 20, 123, 33), Grab(110, 60, 123, 73));
  EXPECT_EQ(235, Px(111, 21));  // the cross
  EXPECT_EQ(235, Px(122, 21));
  EXPECT_NE(Grab(10, 20, 105, 33), Grab(10, 60, 105, 73));
}

TEST_F(Widgets, FocusedCheckBoxFramesItsSquare) {
  InstallSkinHooks();
  DIALOG box = Item(SkinCheckProc, 10, 20, 160, 13, 235, 231, D_GOTFOCUS, Twelve);
  object_message(&box, MSG_DRAW, 0);
  // The focus frame runs one pixel inside the square's edge, from (111, 21) to (122, 32), and the
  // middle keeps bg.
  EXPECT_EQ(36, Px(111, 21));
  EXPECT_EQ(36, Px(122, 32));
  EXPECT_EQ(231, Px(115, 26));
}

TEST_F(Widgets, CheckBoxKeyToggles) {
  DIALOG box = Item(SkinCheckProc, 10, 20, 160, 13, 235, 231, 0, Twelve);
  EXPECT_EQ(D_O_K, object_message(&box, MSG_KEY, 0));
  EXPECT_TRUE(box.flags & D_SELECTED);
}

}  // namespace
