// The list box: the scroll rule, keys, rows, scroll bar and handle.
#include <stdio.h>
#include <string.h>

#include <gtest/gtest.h>

#include "testkit.h"

namespace {

// The count that Items reports. List stores its argument here and not in the dialog, so the latest
// List call also sets the length of lists built earlier; a test is done with one list before it
// builds the next.
int itemCount = 0;
char itemText[1100];
const char* fixedText = nullptr;

// The item callback handed over in dp. A negative index asks for the count, written through size;
// otherwise size is untouched. Rows share one buffer, so a returned text lasts only until the next
// row is fetched. fixedText has to fit its 1100 bytes, terminator included.
char* Items(int index, int* size) {
  if (index < 0) {
    *size = itemCount;
    return nullptr;
  }
  if (fixedText) {
    strcpy(itemText, fixedText);
  } else {
    snprintf(itemText, sizeof(itemText), "%d", index);
  }
  return itemText;
}

class ListBox : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScreen();
    fixedText = nullptr;
  }
  void TearDown() override { StopMouse(); }
  // Ten rows of the 8-pixel font with a pixel above and below: (103 - 3) / 10.
  DIALOG List(int count, int selected, int first, int h = 103, int w = 100, int flags = 0) {
    itemCount = count;
    DIALOG d = Item(SkinListProc, 20, 20, w, h, 235, 231, flags, reinterpret_cast<void*>(Items));
    d.d1 = selected;
    d.d2 = first;
    return d;
  }
};

TEST_F(ListBox, EndInFiftyItemsSelectsTheLastAndShowsTheLastTen) {
  DIALOG d = List(50, 0, 0);
  EXPECT_EQ(D_USED_CHAR, object_message(&d, MSG_CHAR, KeyCode(KEY_END)));
  EXPECT_EQ(49, d.d1);
  EXPECT_EQ(40, d.d2);
}

TEST_F(ListBox, MovementKeys) {
  struct Case {
    int count, selected, first, key, selectedAfter, firstAfter;
  };
  // With ten rows a page key moves nine, so one row stays in view: from 9 the next page ends at 9
  // + 9 = 18, and the first row becomes 18 - 9 = 9. Moves stop at the ends, yet the key still
  // counts as used.
  const Case cases[] = {
      {50, 45, 40, KEY_HOME, 0, 0},
      {50, 5, 0, KEY_UP, 4, 0},
      {50, 0, 0, KEY_UP, 0, 0},
      {50, 9, 0, KEY_DOWN, 10, 1},
      {50, 49, 40, KEY_DOWN, 49, 40},
      {50, 3, 0, KEY_PGDN, 9, 0},    // to the bottom row first
      {50, 9, 0, KEY_PGDN, 18, 9},   // then a page on
      {50, 45, 40, KEY_PGDN, 49, 40},
      {50, 25, 20, KEY_PGUP, 20, 20},  // to the top row first
      {50, 20, 20, KEY_PGUP, 11, 11},  // then a page back
      {50, 4, 0, KEY_PGUP, 0, 0},
      {5, 2, 0, KEY_PGDN, 4, 0},
  };
  for (const Case& c : cases) {
    DIALOG d = List(c.count, c.selected, c.first);
    EXPECT_EQ(D_USED_CHAR, object_message(&d, MSG_CHAR, KeyCode(c.key)));
    EXPECT_EQ(c.selectedAfter, d.d1) << "key " << c.key << " from " << c.selected;
    EXPECT_EQ(c.firstAfter, d.d2) << "key " << c.key << " from " << c.selected;
  }
}

// The page step is the visible rows less one, here 1 - 1 = 0. The keys are still consumed, though
// the selection cannot move.
TEST_F(ListBox, PagingWithOneVisibleRowStaysPut) {
  DIALOG d = List(20, 7, 7, 14);  // (14 - 3) / 10 = 1 row
  EXPECT_EQ(D_USED_CHAR, object_message(&d, MSG_CHAR, KeyCode(KEY_PGDN)));
  EXPECT_EQ(7, d.d1);
  EXPECT_EQ(D_USED_CHAR, object_message(&d, MSG_CHAR, KeyCode(KEY_PGUP)));
  EXPECT_EQ(7, d.d1);
}

// D_O_K tells the dialog manager that the key was not used, so it can still act on it, for
// instance close on Escape. An empty list passes on even an arrow key.
TEST_F(ListBox, OtherKeysAndEmptyListsAreLeftToTheDialog) {
  DIALOG d = List(50, 3, 0);
  EXPECT_EQ(D_O_K, object_message(&d, MSG_CHAR, KeyCode(KEY_LEFT)));
  EXPECT_EQ(D_O_K, object_message(&d, MSG_CHAR, KeyCode(KEY_ESC, 27)));
  DIALOG empty = List(0, 0, 0);
  EXPECT_EQ(D_O_K, object_message(&empty, MSG_CHAR, KeyCode(KEY_DOWN)));
}

TEST_F(ListBox, ScrollRuleOnStart) {
  struct Case {
    int count, selected, first, selectedAfter, firstAfter;
  };
  // Two limits apply to the first row: the selection must be in view, and the last page must be
  // full. Selection 30 with ten rows needs at least 30 - 9 = 21; 50 items allow at most 50 - 10 =
  // 40, which is why 45 drops to 40.
  const Case cases[] = {
      {0, 5, 3, 0, 0},      // empty
      {50, 80, 0, 49, 40},  // selection clamped, shown
      {50, -4, 7, 0, 0},
      {50, 30, 0, 30, 21},  // raised until the selection is the bottom row
      {50, 30, 25, 30, 25}, // already visible
      {50, 30, 35, 30, 30}, // selection above: it becomes the top row
      {50, 45, 45, 45, 40}, // no empty rows at the end
      {5, 3, 2, 3, 0},      // everything fits
      {50, 3, -6, 3, 0},    // a negative first row is not kept
  };
  for (const Case& c : cases) {
    DIALOG d = List(c.count, c.selected, c.first);
    object_message(&d, MSG_START, 0);
    EXPECT_EQ(c.selectedAfter, d.d1) << c.count << " " << c.selected << " " << c.first;
    EXPECT_EQ(c.firstAfter, d.d2) << c.count << " " << c.selected << " " << c.first;
  }
}

TEST_F(ListBox, ShiftKeysMarkARangeWhenItemsCanBeMarked) {
  char flags[50] = {};
  DIALOG d = List(50, 4, 0);
  d.dp2 = flags;
  key_shifts = KB_SHIFT_FLAG;
  object_message(&d, MSG_CHAR, KeyCode(KEY_PGDN));
  // Page Down moves from 4 to 9 and marks both ends too. The cast matters where char is signed:
  // the stored mark then reads as -1 and would not equal a plain 255.
  for (int i = 0; i < 50; i++) EXPECT_EQ(i >= 4 && i <= 9 ? (char)255 : 0, flags[i]) << i;
  key_shifts = KB_SHIFT_FLAG | KB_CTRL_FLAG;
  // Moves from 9 to 8 with Ctrl held as well: the row left behind keeps a mark, now 1, while the
  // new one is cleared. The plain Down that follows wipes the marks.
  object_message(&d, MSG_CHAR, KeyCode(KEY_UP));
  EXPECT_EQ(1, flags[9]);
  EXPECT_EQ(0, flags[8]);
  key_shifts = 0;
  object_message(&d, MSG_CHAR, KeyCode(KEY_DOWN));
  for (int i = 0; i < 50; i++) EXPECT_EQ(0, flags[i]);
  // At the top Up has nowhere to go, but with Shift it still marks the current row.
  d.d1 = 0;
  key_shifts = KB_SHIFT_FLAG;
  EXPECT_EQ(D_USED_CHAR, object_message(&d, MSG_CHAR, KeyCode(KEY_UP)));
  EXPECT_EQ((char)255, flags[0]);
}

// Closing needs both D_EXIT and at least one item. An empty list still accepts the focus.
TEST_F(ListBox, KeyClosesAnExitListWithItems) {
  DIALOG d = List(3, 0, 0, 103, 100, D_EXIT);
  EXPECT_EQ(D_CLOSE, object_message(&d, MSG_KEY, 0));
  DIALOG empty = List(0, 0, 0, 103, 100, D_EXIT);
  EXPECT_EQ(D_O_K, object_message(&empty, MSG_KEY, 0));
  EXPECT_EQ(D_WANTFOCUS, object_message(&empty, MSG_WANTFOCUS, 0));
}

TEST_F(ListBox, RowsShowTheSelectionAndFillTheRest) {
  InstallSkinHooks();
  DIALOG d = List(3, 1, 0);
  object_message(&d, MSG_DRAW, 0);
  const int th = 10;  // the 8-pixel font and a pixel above and below
  for (int i = 0; i < 3; i++) {
    // Rows start two pixels below the list's y of 20, so row 1 covers 32 to 41. The samples take
    // both ends of a row's height, to catch a gap or an overlap between rows.
    int y = 22 + i * th;
    int background = i == 1 ? 235 : 231;
    EXPECT_EQ(background, Px(22, y)) << i;
    EXPECT_EQ(background, Px(29, y + th - 1)) << i;
    EXPECT_EQ(background, Px(20 + 98, y)) << i;  // to x + w - 2
  }
  EXPECT_EQ(231, Px(22, 22 + 3 * th));   // empty rows in bg
  EXPECT_EQ(231, Px(118, 20 + 82));      // below the last row
  EXPECT_EQ(231, Px(119, 50)) << "no scroll bar: bg rect where the focus goes";
  EXPECT_EQ(231, Px(120, 50)) << "frame's shaded right edge";
  EXPECT_EQ(234, Px(20, 50));
}

TEST_F(ListBox, TextThatFitsIsShownWholeAndLongerTextIsCut) {
  InstallSkinHooks();
  fixedText = "abcde";  // 40 pixels
  // Row 2 is selected so that row 0, the one compared, has plain colours and can match the
  // reference text drawn below in 235 on 231.
  DIALOG fits = List(3, 2, 0, 84, 51);  // 40 = w - 11
  object_message(&fits, MSG_DRAW, 0);
  std::vector<int> whole = Grab(30, 23, 69, 30);
  ResetScreen();
  // ResetScreen puts the default draw hooks back, so the skin's must be installed again before
  // drawing.
  InstallSkinHooks();
  textout_ex(screen, font, "abcde", 30, 23, 235, 231);
  EXPECT_EQ(Grab(30, 23, 69, 30), whole);

  ResetScreen();
  InstallSkinHooks();
  fixedText = "abcdef";  // 48 pixels: cut to 40
  DIALOG cut = List(3, 2, 0, 84, 51);
  object_message(&cut, MSG_DRAW, 0);
  std::vector<int> shown = Grab(30, 23, 69, 30);
  EXPECT_EQ(whole, shown);
}

TEST_F(ListBox, ScrollBarTroughAndHandleFollowTheFirstRow) {
  InstallSkinHooks();
  // Eight rows, since (84 - 3) / 10 = 8. The expected offset 64 and height 13 match 80 * 40 / 50
  // and 80 * 8 / 50, the latter rounded up from 12.8.
  DIALOG d = List(50, 45, 40, 84);  // 8 rows; handle: y + 2 + 64 to y + 2 + 64 + 13
  object_message(&d, MSG_DRAW, 0);
  const int barX = 20 + 100 - 12;
  EXPECT_EQ(231, Px(barX, 20));
  EXPECT_EQ(235, Px(120, 104));
  EXPECT_EQ(232, Px(barX + 2, 40));
  EXPECT_EQ(231, Px(barX + 1, 21)) << "unfocused: bg rect inside the trough";
  int top = 20 + 2 + 64, bottom = top + 13;
  EXPECT_EQ(230, Px(120 - 10, top));
  EXPECT_EQ(230, Px(120 - 2, bottom));
  EXPECT_EQ(235, Px(120 - 9, top + 1));
  EXPECT_EQ(231, Px(barX + 1, top - 1));
  EXPECT_NE(230, Px(120 - 10, top - 1));
  EXPECT_EQ(231, Px(20 + 86, 30)) << "rows end at x + w - 14";
}

TEST_F(ListBox, FocusedListFramesRowsAndBarSeparately) {
  InstallSkinHooks();
  DIALOG d = List(50, 0, 0, 84, 100, D_GOTFOCUS);
  object_message(&d, MSG_DRAW, 0);
  // Two frames in colour 36: the rows from x + 1 to x + w - 13, the bar from x + w - 11 to x + w -
  // 1. Three items need no bar, so below a single frame reaches x + w - 1.
  EXPECT_EQ(36, Px(21, 21));
  EXPECT_EQ(36, Px(120 - 13, 103));
  EXPECT_EQ(36, Px(120 - 11, 21));
  EXPECT_EQ(36, Px(119, 103));
  EXPECT_EQ(230, Px(110, 22)) << "handle at the top";
  DIALOG few = List(3, 0, 0, 84, 100, D_GOTFOCUS);
  object_message(&few, MSG_DRAW, 0);
  EXPECT_EQ(36, Px(119, 50));
  EXPECT_EQ(36, Px(21, 103));
}

TEST_F(ListBox, ClickPicksTheRowUnderThePointer) {
  struct Case {
    int pointerY, selected;
  };
  // The row is (pointerY - 22) / 10 rounded down: 31 gives 0, 32 gives 1 and 111 gives 8. The list
  // starts on row 5, so each of these clicks has to move the selection.
  const Case cases[] = {{22, 0}, {31, 0}, {32, 1}, {111, 8}, {112, 9}, {120, 9}};
  for (const Case& c : cases) {
    DIALOG d = List(50, 5, 0);
    // A press, then a release. The script steps on only when MSG_IDLE reaches the active dialog,
    // which PlayMouse sets to its own driver.
    PlayMouse({{40, c.pointerY, 1}, {40, c.pointerY, 0}});
    EXPECT_EQ(D_O_K, object_message(&d, MSG_CLICK, 0));
    EXPECT_EQ(c.selected, d.d1) << c.pointerY;
    EXPECT_EQ(0, d.d2);
    StopMouse();
  }
}

// x = 115 lies in the bar and y = 100 below the handle, which is at the top. The bar scrolls a
// full ten rows, not the nine of the page keys, and may leave the selection out of view.
TEST_F(ListBox, ClickBesideTheHandlePagesTheList) {
  DIALOG d = List(50, 0, 0);
  PlayMouse({{115, 100, 1}, {115, 100, 0}});
  object_message(&d, MSG_CLICK, 0);
  EXPECT_EQ(10, d.d2);
  EXPECT_EQ(0, d.d1);
}

TEST_F(ListBox, DoubleClickClosesWhenTheSelectionStays) {
  DIALOG d = List(50, 2, 0, 84, 100, D_EXIT);
  // (45 - 22) / 10 = 2 is already selected, so the double click closes. The next one lands on row
  // 4 and only selects it, even with D_EXIT set.
  PlayMouse({{40, 45, 1}, {40, 45, 0}});  // row 2
  EXPECT_EQ(D_CLOSE, object_message(&d, MSG_DCLICK, 0));
  StopMouse();
  PlayMouse({{40, 65, 1}, {40, 65, 0}});  // row 4: the selection moves
  EXPECT_EQ(D_O_K, object_message(&d, MSG_DCLICK, 0));
  EXPECT_EQ(4, d.d1);
}

}  // namespace
