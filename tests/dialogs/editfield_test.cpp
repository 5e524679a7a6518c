// The one-line edit field: keys, the scrolling window and the cursor cell.
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "testkit.h"

namespace {

// Sends messages straight to EditFieldProc through object_message, without a running dialog
// manager, and checks the answer, the text, the cursor in d2 or the pixels on the screen. Each
// test builds its object with Field, which puts the text into the fixture's one buffer, so
// building a second field replaces the text of the first. Tests of the opening selection send
// MSG_START before any key, because that message sets the selection up. The screen is reset before
// each test and mouse playback is stopped after it.
class EditField : public ::testing::Test {
 protected:
  void SetUp() override { ResetScreen(); }
  void TearDown() override { StopMouse(); }
  // The field edits this array in place, so it must hold the longest text a test allows plus the
  // terminator; the largest limit used here is 39.
  char buffer[64];
  // The field is 80 pixels wide from x = 10, which is ten 8-pixel cells ending at x = 89. The
  // cursor is stored unchecked, so a test can start with one beyond the text.
  DIALOG Field(const char* text, int maxLength, int cursor, int flags = 0) {
    strcpy(buffer, text);
    DIALOG d = Item(EditFieldProc, 10, 10, 80, 12, 235, 231, flags, buffer);
    d.d1 = maxLength;
    d.d2 = cursor;
    return d;
  }
};

TEST_F(EditField, FullFieldSwallowsPrintableKeysAndLeavesDialogKeysAlone) {
  struct Case {
    int key;
    int result;
  };
  // The text already has its 10 characters. A printable key, 0xE9 included, is still reported as
  // used though nothing is inserted, while D_O_K leaves the other keys to the dialog manager.
  const Case cases[] = {
      {'x', D_USED_CHAR},
      {KeyCode(KEY_SPACE, ' '), D_USED_CHAR},
      {0xE9, D_USED_CHAR},
      {KeyCode(KEY_ESC, 27), D_O_K},
      {KeyCode(KEY_UP), D_O_K},
      {KeyCode(KEY_DOWN), D_O_K},
      {KeyCode(KEY_TAB, 9), D_O_K},
      {KeyCode(KEY_ENTER, 13), D_O_K},
  };
  for (const Case& c : cases) {
    DIALOG d = Field("0123456789", 10, 5, D_GOTFOCUS);
    EXPECT_EQ(c.result, object_message(&d, MSG_CHAR, c.key)) << c.key;
    EXPECT_STREQ("0123456789", buffer);
    EXPECT_EQ(5, d.d2);
  }
}

TEST_F(EditField, EditingKeys) {
  struct Case {
    const char* before;
    int cursor;
    int key;
    const char* after;
    int cursorAfter;
  };
  // Keys with nothing to do, such as Left at 0 or Delete at the end, still count as used;
  // otherwise the dialog manager could take an arrow as a move of the focus. Delete arrives with
  // character code 127, which must not be inserted as text.
  const Case cases[] = {
      {"abc", 1, KeyCode(KEY_LEFT), "abc", 0},
      {"abc", 0, KeyCode(KEY_LEFT), "abc", 0},
      {"abc", 3, KeyCode(KEY_RIGHT), "abc", 3},
      {"abc", 1, KeyCode(KEY_RIGHT), "abc", 2},
      {"abc", 2, KeyCode(KEY_HOME), "abc", 0},
      {"abc", 0, KeyCode(KEY_END), "abc", 3},
      {"abc", 1, KeyCode(KEY_DEL, 127), "ac", 1},
      {"abc", 3, KeyCode(KEY_DEL, 127), "abc", 3},
      {"abc", 1, KeyCode(KEY_BACKSPACE, 8), "bc", 0},
      {"abc", 0, KeyCode(KEY_BACKSPACE, 8), "abc", 0},
      {"abc", 1, 'X', "aXbc", 2},
      {"abc", 3, KeyCode(KEY_A, 'a'), "abca", 4},
      {"", 0, 0xFF, "\xFF", 1},
  };
  for (const Case& c : cases) {
    DIALOG d = Field(c.before, 10, c.cursor);
    EXPECT_EQ(D_USED_CHAR, object_message(&d, MSG_CHAR, c.key)) << c.before << " " << c.key;
    EXPECT_STREQ(c.after, buffer) << c.before << " " << c.key;
    EXPECT_EQ(c.cursorAfter, d.d2) << c.before << " " << c.key;
  }
}

TEST_F(EditField, EnterClosesOnlyAnExitField) {
  DIALOG plain = Field("abc", 10, 1);
  // Both objects share the buffer, which does no harm here because they hold the same text and
  // Enter does not change it.
  DIALOG exitField = Field("abc", 10, 1, D_EXIT);
  EXPECT_EQ(D_O_K, object_message(&plain, MSG_CHAR, KeyCode(KEY_ENTER, 13)));
  EXPECT_EQ(D_CLOSE, object_message(&exitField, MSG_CHAR, KeyCode(KEY_ENTER, 13)));
}

TEST_F(EditField, StartPutsTheCursorAtTheEndAndFocusIsWanted) {
  DIALOG d = Field("hello", 10, 0);
  object_message(&d, MSG_START, 0);
  EXPECT_EQ(5, d.d2);
  EXPECT_EQ(D_WANTFOCUS, object_message(&d, MSG_WANTFOCUS, 0));
  // Answering MSG_LOSTFOCUS with D_WANTFOCUS keeps the focus in the field when the mouse moves off
  // it.
  EXPECT_EQ(D_WANTFOCUS, object_message(&d, MSG_LOSTFOCUS, 0));
  EXPECT_EQ(D_WANTFOCUS, object_message(&d, MSG_KEY, 0));
}

// Compares one 8-pixel cell of the field with the library's drawing of a character.
void ExpectCell(int cellX, int y, char ch, int fg, int bg) {
  BITMAP* expected = create_bitmap(8, 8);
  char one[2] = {ch, '\0'};
  // With a real background colour the whole cell is painted, so the new bitmap needs no clearing
  // first.
  textout_ex(expected, font, one, 0, 0, fg, bg);
  for (int j = 0; j < 8; j++)
    for (int i = 0; i < 8; i++)
      EXPECT_EQ(getpixel(expected, i, j), Px(cellX + i, y + j)) << "cell '" << ch << "' " << i << "," << j;
  destroy_bitmap(expected);
}

TEST_F(EditField, CursorAtTheEndOfLongTextIsTheLastVisibleCell) {
  DIALOG d = Field("abcdefghijklmnop", 20, 16, D_GOTFOCUS);
  object_message(&d, MSG_DRAW, 0);
  // The cursor's cell takes one of the ten, so nine characters show before it: 16 - 9 = 7, and the
  // character at index 7 is 'h'.
  ExpectCell(10, 10, 'h', 235, 231);
  ExpectCell(10 + 64, 10, 'p', 235, 231);
  ExpectCell(10 + 72, 10, ' ', 231, 235);  // the cursor's cell, colours swapped
  EXPECT_EQ(Backdrop, Px(90, 10)) << "the field ends at x + w - 1";
  EXPECT_EQ(Backdrop, Px(50, 18)) << "only th rows are painted";
}

TEST_F(EditField, CursorInsideLongTextIsTheLastVisibleCell) {
  DIALOG d = Field("abcdefghijklmnop", 20, 12, D_GOTFOCUS);
  object_message(&d, MSG_DRAW, 0);
  // The window again starts nine characters before the cursor, at 12 - 9 = 3, which is 'd'; the
  // text after 'm' stays hidden.
  ExpectCell(10, 10, 'd', 235, 231);
  ExpectCell(10 + 72, 10, 'm', 231, 235);
}

TEST_F(EditField, ShortTextShowsFromTheStartAndFillsTheRest) {
  DIALOG d = Field("abc", 20, 1, D_GOTFOCUS);
  object_message(&d, MSG_DRAW, 0);
  ExpectCell(10, 10, 'a', 235, 231);
  ExpectCell(18, 10, 'b', 231, 235);
  ExpectCell(26, 10, 'c', 235, 231);
  // Three characters end at 10 + 3 * 8 = 34, and from there to the right edge the row must be
  // plain background.
  for (int x = 34; x < 90; x++) EXPECT_EQ(231, Px(x, 12));
}

TEST_F(EditField, TextThatJustFitsWithItsCursorCellDoesNotScroll) {
  DIALOG d = Field("abcdefghi", 20, 9, D_GOTFOCUS);  // 9 cells and the cursor cell: 80 pixels
  object_message(&d, MSG_DRAW, 0);
  ExpectCell(10, 10, 'a', 235, 231);
  ExpectCell(10 + 72, 10, ' ', 231, 235);
  // Ten characters and the cursor need 11 cells, one too many, so the text scrolls by one and 'b'
  // comes first.
  DIALOG longer = Field("abcdefghij", 20, 10, D_GOTFOCUS);
  object_message(&longer, MSG_DRAW, 0);
  ExpectCell(10, 10, 'b', 235, 231);
  ExpectCell(10 + 72, 10, ' ', 231, 235);
}

TEST_F(EditField, ClickPutsTheCursorUnderThePointer) {
  struct Case {
    int pointerX;
    int cursor;
  };
  // The cursor is the pointer's distance from the left edge divided by 8, rounded down: 17 gives 7
  // / 8 = 0 and 35 gives 25 / 8 = 3. At 200 the result would be 23, so it is held to the text
  // length, 5.
  const Case cases[] = {{10, 0}, {17, 0}, {18, 1}, {35, 3}, {200, 5}};
  for (const Case& c : cases) {
    DIALOG d = Field("abcde", 20, 0);
    PlayMouse({{c.pointerX, 12, 1}});
    EXPECT_EQ(D_O_K, object_message(&d, MSG_CLICK, 0));
    EXPECT_EQ(c.cursor, d.d2) << c.pointerX;
    StopMouse();
  }
}

TEST_F(EditField, CursorBeyondTheTextIsPulledBack) {
  // The cursor must be brought back from 40 to 2 before the insertion, or 'z' would land outside
  // the text.
  DIALOG d = Field("ab", 10, 40);
  EXPECT_EQ(D_USED_CHAR, object_message(&d, MSG_CHAR, 'z'));
  EXPECT_STREQ("abz", buffer);
}

// A field that opens with text, as the dialog manager starts it: the text
// is all selected once the field has the focus.
TEST_F(EditField, TextItOpensWithIsSelectedWhenTheFocusComes) {
  DIALOG d = Field("Your Name", 39, 0);
  object_message(&d, MSG_START, 0);
  d.flags |= D_GOTFOCUS;
  object_message(&d, MSG_GOTFOCUS, 0);
  object_message(&d, MSG_DRAW, 0);
  ExpectCell(10, 10, 'Y', 231, 235);  // selected: colours swapped
  ExpectCell(10 + 8, 10, 'o', 231, 235);
  struct Case {
    int key;
    const char* after;
    int cursor;
  } cases[] = {
      {'T', "T", 1},                            // the first character replaces it
      {KeyCode(KEY_BACKSPACE, 8), "", 0},       // a deleting key takes it away
      {KeyCode(KEY_DEL, 127), "", 0},
      {KeyCode(KEY_LEFT), "Your Name", 0},      // arrows keep it and move the caret
      {KeyCode(KEY_RIGHT), "Your Name", 9},
      {KeyCode(KEY_HOME), "Your Name", 0},
      {KeyCode(KEY_END), "Your Name", 9},
  };
  for (const Case& c : cases) {
    // Here the focus flag is set before MSG_START and no MSG_GOTFOCUS follows; the text must be
    // selected all the same.
    DIALOG f = Field("Your Name", 39, 0, D_GOTFOCUS);
    object_message(&f, MSG_START, 0);
    EXPECT_EQ(D_USED_CHAR, object_message(&f, MSG_CHAR, c.key)) << c.key;
    EXPECT_STREQ(c.after, buffer) << c.key;
    EXPECT_EQ(c.cursor, f.d2) << c.key;
    // The next key edits as usual.
    object_message(&f, MSG_CHAR, 'x');
    // Typing 'x' at the expected cursor shows that the first key ended the selection: after Left
    // the text becomes "xYour Name", not "x".
    std::string expected = c.after;
    expected.insert(static_cast<size_t>(c.cursor), "x");
    EXPECT_STREQ(expected.c_str(), buffer) << c.key;
  }
}

TEST_F(EditField, SelectionWaitsForTheFocusAndGoesWithAClickOrAnEdit) {
  DIALOG d = Field("abc", 10, 0);
  object_message(&d, MSG_START, 0);
  // MSG_START has moved the cursor to 3, so the unselected text gets the 'x' at its end.
  EXPECT_EQ(D_USED_CHAR, object_message(&d, MSG_CHAR, 'x')) << "no focus yet: nothing is selected";
  EXPECT_STREQ("abcx", buffer);
  d.flags |= D_GOTFOCUS;
  object_message(&d, MSG_GOTFOCUS, 0);
  object_message(&d, MSG_CHAR, 'y');
  EXPECT_STREQ("abcxy", buffer) << "edited text is not selected again by the focus";

  DIALOG clicked = Field("abcde", 20, 0);
  object_message(&clicked, MSG_START, 0);
  clicked.flags |= D_GOTFOCUS;
  object_message(&clicked, MSG_GOTFOCUS, 0);
  // The pointer at 35 is over cell 3, so the following 'z' goes between 'c' and 'd'.
  PlayMouse({{35, 12, 1}});
  object_message(&clicked, MSG_CLICK, 0);
  StopMouse();
  object_message(&clicked, MSG_CHAR, 'z');
  EXPECT_STREQ("abczde", buffer) << "a click puts the caret, not a selection";

  DIALOG empty = Field("", 10, 0, D_GOTFOCUS);
  object_message(&empty, MSG_START, 0);
  object_message(&empty, MSG_CHAR, 'q');
  EXPECT_STREQ("q", buffer);
}

TEST_F(EditField, APathHasOnlyItsNameSelected) {
  struct Case {
    const char* before;
    int key;
    const char* after;
    int cursor;
  } cases[] = {
      {"/a/old.set", 'n', "/a/n", 4},
      {"/a/old.set", KeyCode(KEY_BACKSPACE, 8), "/a/", 3},
      {"/a/old.set", KeyCode(KEY_LEFT), "/a/old.set", 3},  // to the name's start
      {"/a/old.set", KeyCode(KEY_HOME), "/a/old.set", 0},
      {"/a/", 'n', "/a/n", 4},  // no name: nothing is selected
      {"old", 'n', "n", 1},
  };
  for (const Case& c : cases) {
    // With EditSelectsName the selection starts after the last slash, at index 3 in "/a/old.set";
    // a text without a slash is selected whole. Left goes to the start of the selection, but Home
    // goes to the start of the text.
    DIALOG d = Field(c.before, 30, 0, D_GOTFOCUS | EditSelectsName);
    object_message(&d, MSG_START, 0);
    object_message(&d, MSG_CHAR, c.key);
    EXPECT_STREQ(c.after, buffer) << c.before << " " << c.key;
    EXPECT_EQ(c.cursor, d.d2) << c.before << " " << c.key;
  }
}

TEST_F(EditField, CtrlASelectsAllEnterAndEscapeLeaveTheSelection) {
  DIALOG d = Field("abc", 10, 1, D_GOTFOCUS);
  // Ctrl+A arrives as KEY_A with character code 1, which tells it apart from a typed 'a'.
  EXPECT_EQ(D_USED_CHAR, object_message(&d, MSG_CHAR, KeyCode(KEY_A, 1)));
  EXPECT_EQ(D_O_K, object_message(&d, MSG_CHAR, KeyCode(KEY_ESC, 27)));
  EXPECT_EQ(D_O_K, object_message(&d, MSG_CHAR, KeyCode(KEY_ENTER, 13)));
  EXPECT_STREQ("abc", buffer);
  // 'Q' replacing all of "abc" proves that the selection outlived both Escape and Enter.
  object_message(&d, MSG_CHAR, 'Q');
  EXPECT_STREQ("Q", buffer);
}

}  // namespace
