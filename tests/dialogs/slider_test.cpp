// The slider: key steps, handle positions, clicks and the callback.
#include <gtest/gtest.h>

#include "testkit.h"

namespace {

// Sends messages straight to SkinSliderProc, without a running dialog, so a test sets flags such
// as the focus itself. d1 holds the maximum and d2 the value, which runs from 0 to d1 inclusive.
class Slider : public ::testing::Test {
 protected:
  void SetUp() override { ResetScreen(); }
  void TearDown() override { StopMouse(); }
  // 96 wide with the 7-pixel handle: 89 pixels of travel.
  DIALOG Horizontal(int maximum, int value, int flags = 0) {
    DIALOG d = Item(SkinSliderProc, 10, 10, 96, 16, 235, 231, flags);
    d.d1 = maximum;
    d.d2 = value;
    return d;
  }
  // The long side is now the height, so the travel is again 96 - 7 = 89 pixels.
  DIALOG Vertical(int maximum, int value) {
    DIALOG d = Item(SkinSliderProc, 200, 10, 16, 96, 235, 231);
    d.d1 = maximum;
    d.d2 = value;
    return d;
  }
};

// A page is a sixteenth of the maximum, rounded down: 3 / 16 = 0. A step of zero leaves the key to
// the dialog, as does an arrow across the slider's direction.
TEST_F(Slider, ThreeValuesMoveOneValuePerArrowKeyAndPagesDoNothing) {
  DIALOG d = Horizontal(3, 0);
  const int rights[] = {1, 2, 3, 3};
  for (int expected : rights) {
    EXPECT_EQ(D_USED_CHAR, object_message(&d, MSG_CHAR, KeyCode(KEY_RIGHT)));
    EXPECT_EQ(expected, d.d2);
  }
  EXPECT_EQ(D_USED_CHAR, object_message(&d, MSG_CHAR, KeyCode(KEY_LEFT)));
  EXPECT_EQ(2, d.d2);
  EXPECT_EQ(D_O_K, object_message(&d, MSG_CHAR, KeyCode(KEY_PGUP)));
  EXPECT_EQ(D_O_K, object_message(&d, MSG_CHAR, KeyCode(KEY_PGDN)));
  EXPECT_EQ(2, d.d2);
  EXPECT_EQ(D_O_K, object_message(&d, MSG_CHAR, KeyCode(KEY_UP)));
}

TEST_F(Slider, KeySteps) {
  struct Case {
    bool vertical;
    int maximum, value, key, after;
  };
  // An arrow runs on to the first value whose rounded handle offset differs: 89 * 5 / 1000 rounds
  // to 0 and 89 * 6 / 1000 to 1, so Right from 0 gives 6. Pages add or take 1000 / 16 = 62. On a
  // vertical slider the maximum is at the top, so Home goes there and End to 0.
  const Case cases[] = {
      {false, 1000, 0, KEY_RIGHT, 6},  // on until the handle moves a pixel
      {false, 1000, 500, KEY_PGDN, 562},
      {false, 1000, 500, KEY_PGUP, 438},
      {false, 1000, 500, KEY_HOME, 0},
      {false, 1000, 500, KEY_END, 1000},
      {false, 1000, 3, KEY_LEFT, 0},
      {false, 40, 39, KEY_PGDN, 40},
      {true, 3, 0, KEY_UP, 1},
      {true, 3, 2, KEY_DOWN, 1},
      {true, 3, 1, KEY_HOME, 3},
      {true, 3, 1, KEY_END, 0},
      {true, 160, 100, KEY_PGUP, 110},
      {true, 160, 100, KEY_PGDN, 90},
  };
  for (const Case& c : cases) {
    DIALOG d = c.vertical ? Vertical(c.maximum, c.value) : Horizontal(c.maximum, c.value);
    EXPECT_EQ(D_USED_CHAR, object_message(&d, MSG_CHAR, KeyCode(c.key)));
    EXPECT_EQ(c.after, d.d2) << "key " << c.key << " from " << c.value << " of " << c.maximum;
  }
}

int callbackCalls = 0;
int lastValue = -1;
// Returns D_REDRAW so that a test can see the callback's result in what the slider returns. The
// fixture does not reset the counters; a test clears callbackCalls before it counts.
int Changed(void*, int value) {
  callbackCalls++;
  lastValue = value;
  return D_REDRAW;
}

TEST_F(Slider, KeyStepCallsTheCallbackEvenWithoutChange) {
  DIALOG d = Horizontal(3, 3);
  d.dp2 = reinterpret_cast<void*>(Changed);
  callbackCalls = 0;
  // End at the maximum is a step of 0: no callback, and the key is not used. Right is a step of 1
  // that gets clamped back to 3, so it does call the callback, and its result is combined with
  // D_USED_CHAR.
  EXPECT_EQ(D_O_K, object_message(&d, MSG_CHAR, KeyCode(KEY_END)));  // a step of 0
  EXPECT_EQ(D_USED_CHAR | D_REDRAW, object_message(&d, MSG_CHAR, KeyCode(KEY_RIGHT)));
  EXPECT_EQ(1, callbackCalls);
  EXPECT_EQ(3, lastValue);
}

TEST_F(Slider, HandleSitsAtTheRoundedOffsetOfItsValue) {
  // 89 * value / 3, rounded to the nearest pixel: 29.67 gives 30 and 59.33 gives 59.
  const int offsets[] = {0, 30, 59, 89};
  for (int value = 0; value <= 3; value++) {
    ResetScreen();
    DIALOG d = Horizontal(3, value);
    object_message(&d, MSG_DRAW, 0);
    int hx = 10 + offsets[value];
    EXPECT_EQ(235, Px(hx + 2, 10)) << value;  // handle top row
    EXPECT_EQ(235, Px(hx + 5, 26)) << value;  // handle bottom row: y + h
    EXPECT_EQ(231, Px(hx + 3, 11)) << value;  // its lit line
    EXPECT_EQ(235, Px(hx + 7, 13)) << value;  // the right edge at hx + hw
    EXPECT_EQ(231, Px(hx + 7, 11)) << value;
    // At value 3 the handle starts at 99, so hx + 8 = 107 is already past the track, which ends at
    // x + w = 106.
    if (value < 3) {
      EXPECT_EQ(231, Px(hx + 8, 13)) << value;  // track background beside it
    }
  }
}

// The offset is taken from the far end: value 0 puts the handle at 99 to 106, value 3 at 10 to 17.
TEST_F(Slider, VerticalHandleCountsFromTheBottom) {
  DIALOG d = Vertical(3, 0);
  object_message(&d, MSG_DRAW, 0);
  EXPECT_EQ(235, Px(202, 106)) << "value 0 at the bottom";
  EXPECT_EQ(235, Px(202, 106 - 7));
  EXPECT_EQ(231, Px(202, 106 - 8));
  ResetScreen();
  d.d2 = 3;
  object_message(&d, MSG_DRAW, 0);
  EXPECT_EQ(235, Px(202, 10));
  EXPECT_EQ(235, Px(202, 17));
  EXPECT_EQ(231, Px(202, 18));
}

TEST_F(Slider, TrackIsOnePixelLargerAndFocusFramesIt) {
  InstallSkinHooks();
  DIALOG d = Horizontal(3, 0, D_GOTFOCUS);
  object_message(&d, MSG_DRAW, 0);
  EXPECT_EQ(36, Px(10 + 96, 10 + 16));
  EXPECT_EQ(36, Px(10, 10));
  EXPECT_EQ(235, Px(60, 18)) << "groove";
  EXPECT_EQ(Backdrop, Px(107, 18));
}

TEST_F(Slider, ClickSetsTheNearestValue) {
  struct Case {
    int pointerX, value;
  };
  // 13 is the slider's x plus half the handle, so the handle centres on the pointer. An offset of
  // 14 gives 14 * 3 / 89 = 0.47, value 0, and 15 gives 0.51, value 1. Pointers beyond either end
  // are held to the range.
  const Case cases[] = {{13 + 30, 1}, {13 + 45, 2}, {300, 3}, {0, 0}, {13 + 14, 0}, {13 + 15, 1}};
  for (const Case& c : cases) {
    DIALOG d = Horizontal(3, 0);
    d.dp2 = reinterpret_cast<void*>(Changed);
    callbackCalls = 0;
    PlayMouse({{c.pointerX, 15, 1}, {c.pointerX, 15, 0}});
    int result = object_message(&d, MSG_CLICK, 0);
    EXPECT_EQ(c.value, d.d2) << c.pointerX;
    // The slider starts at 0, so a click that yields 0 changes nothing and makes no callback,
    // unlike a clamped arrow key.
    EXPECT_EQ(c.value ? 1 : 0, callbackCalls) << c.pointerX;
    EXPECT_EQ(c.value ? D_REDRAW : D_O_K, result) << c.pointerX;
    StopMouse();
  }
}

TEST_F(Slider, FocusMessages) {
  DIALOG d = Horizontal(3, 0);
  EXPECT_EQ(D_WANTFOCUS, object_message(&d, MSG_KEY, 0));
  d.flags |= D_GOTFOCUS;
  EXPECT_EQ(D_O_K, object_message(&d, MSG_KEY, 0));
  EXPECT_EQ(D_WANTFOCUS, object_message(&d, MSG_WANTFOCUS, 0));
  // Answering the loss of focus with D_WANTFOCUS asks the dialog manager to leave the focus here
  // when the mouse moves off.
  EXPECT_EQ(D_WANTFOCUS, object_message(&d, MSG_LOSTFOCUS, 0));
}

TEST_F(Slider, AHugeMaximumOrATinySliderStaysSafe) {
  // One pixel of travel is worth over 22 million values here, and 89 * 2000000000 does not fit in
  // 32 bits. The drawing has no pixel checks; it only has to return.
  DIALOG huge = Horizontal(2000000000, 0);
  EXPECT_EQ(D_USED_CHAR, object_message(&huge, MSG_CHAR, KeyCode(KEY_RIGHT)));
  object_message(&huge, MSG_DRAW, 0);
  // Narrower than the 7-pixel handle, so there is no travel: an arrow falls back to one value, and
  // a click gives 0.
  DIALOG tiny = Item(SkinSliderProc, 10, 40, 5, 3, 235, 231);
  tiny.d1 = 10;
  EXPECT_EQ(D_USED_CHAR, object_message(&tiny, MSG_CHAR, KeyCode(KEY_RIGHT)));
  EXPECT_EQ(1, tiny.d2);
  object_message(&tiny, MSG_DRAW, 0);
  PlayMouse({{12, 41, 1}, {12, 41, 0}});
  object_message(&tiny, MSG_CLICK, 0);
  EXPECT_EQ(0, tiny.d2);
}

}  // namespace
