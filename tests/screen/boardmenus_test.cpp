// The board screen's menus and the editor's dialogs run with scripted keys on
// a memory screen: the play menu's labels and answers, part options, the
// choice of a level, the level's and the set's names, and the message of a
// failed save.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../dialogs/testkit.h"
#include "dialogs/alertlayout.h"
#include "fakeresources.h"
#include "core/model/levelset.h"
#include "screen/boardmenus.h"
#include "screen/boardscreen.h"
#include "screen/boardview.h"
#include "screen/gameclock.h"
#include "screen/unsavedwork.h"
#include "system/globals.h"
#include "core/progress/password.h"

namespace {

// The record the menus and dialogs are handed.
BoardScreen Board = {};

// KeyCode takes a key's name and, where the key types one, its character: Enter comes with 13 and
// Escape with 27, while the arrows and End have none. Char gives the bare character, which is
// enough for text typed into a field.
const int Enter = KeyCode(KEY_ENTER, 13);
const int Escape = KeyCode(KEY_ESC, 27);
const int Tab = KeyCode(KEY_TAB, 9);
const int Backspace = KeyCode(KEY_BACKSPACE, 8);
const int Down = KeyCode(KEY_DOWN);
const int Up = KeyCode(KEY_UP);
const int End = KeyCode(KEY_END);
int Char(char c) { return c; }

class EditorDialogs : public ::testing::Test {
 protected:
  // Each test starts with a fresh level in the shared Board and with LevelSetPath naming a file
  // that does not exist yet. A test that needs a set must write it first, with MakeSet or by hand;
  // the others rely on its absence.
  void SetUp() override {
    SetUpFakeScreen();
    ResetScreen();
    InstallSkinHooks();
    MakeNewLevel(&level);
    Board.level = &level;
    Board.levelIndex = 0;
    Board.selectedTool = 1;
    // mkstemp writes the unique name over the X's, so this has to be a writable array. The file it
    // creates is closed and removed at once, because only its name is wanted as the stem of the
    // .set path.
    char name[] = "/tmp/editordialogs_XXXXXX";
    close(mkstemp(name));
    unlink(name);
    path = std::string(name) + ".set";
    ReplaceString(&LevelSetPath, path.c_str());
  }
  // Leftover scripted keys are dropped so that they cannot answer the next test's dialog. Board
  // outlives the fixture, so its pointer to the member `level` has to go before that member does.
  // Where a test made no set, unlink simply fails.
  void TearDown() override {
    FeedDialogKeys({});
    Board.level = nullptr;
    unlink(path.c_str());
  }
  // A set of levels with the given names.
  void MakeSet(const std::vector<const char*>& names) {
    LevelSetHeader header;
    MakeNewHeader(&header);
    // An ASSERT in a helper returns from the helper only: after a failure here the test is marked
    // as failed but its body still runs on.
    ASSERT_EQ(0, CreateLevelSet(path.c_str(), &header));
    // Levels are written in order from index 0, so each write lands just behind the last level
    // already in the set.
    for (size_t i = 0; i < names.size(); i++) {
      LevelRecord named;
      MakeNewLevel(&named);
      strcpy(named.name, names[i]);
      ASSERT_EQ(0, WriteLevel(&named, path.c_str(), static_cast<int>(i)));
    }
  }

  LevelRecord level;
  std::string path;
};

// The text in colour 235 exactly where the screen shows it: every pixel of
// the text's box is lit where the font's glyphs are and only there.
void ExpectTextAt(const std::vector<int>& shot, const char* text, int x, int y) {
  // The text is drawn a second time in colour 1 on a bitmap cleared to 0, and the two pictures are
  // compared pixel by pixel. A lit pixel missing on the screen and a 235 where no glyph is both
  // count as wrong. The shot holds rows of 640 pixels, so (x, y) is found at y * 640 + x.
  int w = text_length(font, text), h = text_height(font);
  BITMAP* glyphs = create_bitmap(w, h);
  clear_to_color(glyphs, 0);
  textout_ex(glyphs, font, text, 0, 0, 1, -1);
  int wrong = 0;
  for (int j = 0; j < h; j++)
    for (int i = 0; i < w; i++) wrong += (shot[(y + j) * 640 + x + i] == 235) != (getpixel(glyphs, i, j) == 1);
  destroy_bitmap(glyphs);
  EXPECT_EQ(0, wrong) << '"' << text << "\" at " << x << ", " << y;
}

TEST_F(EditorDialogs, PlayMenuShowsTheLevelsNameAndPassword) {
  strcpy(level.name, "A Level With A Name");
  Board.levelIndex = 3;
  CheatFlag = 1;
  StartClock(7);
  char password[PasswordLength + 1];
  // The arguments repeat what was set above, level index 3, cheat flag 1 and clock 7, so the menu
  // has to build the same password from the game's state.
  MakePassword(password, 3, 1, 7, LevelSetPath);
  FeedDialogKeys({Escape});
  int index = -1;
  EXPECT_EQ(MenuStay, PlayMenu(Board, &index)) << "Escape stays";
  // This gives left 204 and top 140. The name and "Level:" are centred on left + 116 = 320, the
  // middle of the screen, by taking off half of their width in pixels.
  const int left = (640 - 232) / 2, top = (480 - 200) / 2;  // centred
  // The checks read the picture kept from the first key read, when the menu was up, and not the
  // screen as it is after PlayMenu has returned.
  const std::vector<int>& shot = ScreenAtFirstKey();
  ExpectTextAt(shot, "Password: ", left + 24, top + 64);
  ExpectTextAt(shot, password, left + 114, top + 64);
  ExpectTextAt(shot, level.name, left + 116 - text_length(font, level.name) / 2, top + 48);
  ExpectTextAt(shot, "Level:", left + 116 - text_length(font, "Level:") / 2, top + 32);
  CheatFlag = 0;
}

// The focus starts on OK; one Tab reaches Restart Level and two reach Exit to Main Menu. Space
// presses the button in focus, while Enter means OK from anywhere. The index starts at -1, so a 2
// can only have been written by PlayMenu.
TEST_F(EditorDialogs, PlayMenuAnswers) {
  const int Space = KeyCode(KEY_SPACE, ' ');
  const struct {
    const char* name;
    std::vector<int> keys;
    int want;
  } cases[] = {
      {"OK", {Enter}, MenuStay},
      {"Enter is OK's key wherever the focus is", {Tab, Tab, Enter}, MenuStay},
      {"Exit to Main Menu leaves", {Tab, Tab, Space}, MenuLeave},
      {"Restart Level asks for the level shown", {Tab, Space}, MenuLoadLevel},
  };
  Board.levelIndex = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FeedDialogKeys(c.keys);
    int index = -1;
    EXPECT_EQ(c.want, PlayMenu(Board, &index));
    if (c.want == MenuLoadLevel) {
      EXPECT_EQ(2, index);
    }
  }
}

// The level a menu asks for is read by the board screen; one that cannot be
// read leaves the level shown as it is.
TEST_F(EditorDialogs, RestartOfALevelThatCannotBeReadStays) {
  const int Space = KeyCode(KEY_SPACE, ' ');
  Board.playMode = 1;
  FeedDialogKeys({Tab, Space});
  // The same keys make PlayMenu answer MenuLoadLevel, but SetUp left no set file behind the path.
  // RunModalStep therefore finds no level to read and has to turn the answer into MenuStay with a
  // null level.
  ModalAnswer answer = RunModalStep(Board, {ModalModeMenu, 0, 0});
  Board.playMode = 0;
  EXPECT_EQ(MenuStay, answer.result);
  EXPECT_EQ(nullptr, answer.level);
}

// `count` and `action` are what the level holds before the dialog opens; the two wanted values are
// what it holds after AfterModal has taken the answer.
struct PartCase {
  const char* name;
  int kind, count, action;
  int teleportersOnBoard;  // of the kind's code, for kinds 45..48
  std::vector<int> keys;
  int wantCount, wantAction;
};

TEST_F(EditorDialogs, PartOptionsTakeTheCountTextAndTheChosenAction) {
  const PartCase cases[] = {
      {"7 and a letter give 7", 3, 5, 4, 0, {Backspace, Char('7'), Char('a'), Enter}, 7, 4},
      {"an empty count keeps the count", 3, 5, 4, 0, {Backspace, Enter}, 5, 4},
      {"0 gives 0", 3, 5, 4, 0, {Backspace, Char('0'), Enter}, 0, 4},
      {"Escape takes the dialog as it stands", 3, 5, 4, 0, {Backspace, Char('9'), Escape}, 9, 4},
      {"typing replaces the count", 3, 12, 0, 0, {Char('3'), Enter}, 3, 0},
      {"a third digit does not fit", 3, 12, 0, 0, {End, Char('3'), Enter}, 12, 0},
      {"a stored count above 99 shows as 99", 3, 150, 0, 0, {Enter}, 99, 0},
      {"one teleporter on the board: 5 becomes 1", 45, 0, 0, 1, {Backspace, Char('5'), Enter}, 1, 0},
      {"two teleporters on the board: none more", 46, 0, 0, 2, {Backspace, Char('2'), Enter}, 0, 0},
      {"the last action of the list", 9, 1, 0, 0, {Tab, End, Enter}, 1, ActionRebound},
      {"a curve of any colour and size skips both switches", 9, 1, 0, 0,
       {Tab, Down, Down, Down, Down, Down, Down, Down, Enter}, 1, ActionMoveUp},
      {"the list starts at the kind's action", 43, 1, ActionVanish, 0, {Tab, Up, Enter}, 1, ActionMoveLeft},
      {"an action not offered starts at None", 43, 1, ActionRotateLeft, 0, {Enter}, 1, ActionNone},
      {"an empty slot's pair", 0, 0, 0, 0, {Backspace, Char('4'), Tab, Down, Enter}, 4, ActionRotateLeft},
  };
  for (const PartCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new level for each case, so that neither the teleporters placed nor the tools changed by
    // one case reach the next.
    MakeNewLevel(&level);
    level.tools[c.kind].count = c.count;
    level.tools[c.kind].action = c.action;
    // The cells (3, 3), (4, 3) and so on get the kind's code, kind + 90, so 135 for kind 45. One
    // teleporter already there leaves room for one more, which cuts a typed 5 to 1; two leave room
    // for none.
    for (int i = 0; i < c.teleportersOnBoard; i++) level.board[CellIndex(3 + i, 3)] = c.kind + 90;
    FeedDialogKeys(c.keys);
    // The dialog answers; the screen's command after it writes the level.
    ModalAnswer answer = {};
    PartOptionsDialog(c.kind, &level, &answer);
    AfterModal(&Board, {ModalPartOptions, c.kind, 0}, answer);
    EXPECT_EQ(c.wantCount, level.tools[c.kind].count);
    EXPECT_EQ(c.wantAction, level.tools[c.kind].action);
  }
}

// `want` is the index of the chosen row. In a set of three levels the rows are 0 to 2, the append
// row is 3, and -1 means that nothing was chosen.
struct SelectCase {
  const char* name;
  int appendMode, currentIndex;
  std::vector<int> keys;
  int want;
};

TEST_F(EditorDialogs, SelectLevelAnswersTheChosenRow) {
  MakeSet({"First", "Second", "Third"});
  const SelectCase cases[] = {
      {"starts at the current level", 0, 1, {Enter}, 1},
      {"a row above", 0, 1, {Up, Enter}, 0},
      {"the last level", 0, 0, {End, Enter}, 2},
      {"the append row follows the last level", 1, 0, {End, Enter}, 3},
      {"the append row below the last level", 1, 2, {Down, Enter}, 3},
      {"Escape chooses nothing", 1, 1, {Down, Escape}, -1},
  };
  for (const SelectCase& c : cases) {
    SCOPED_TRACE(c.name);
    Board.levelIndex = c.currentIndex;
    FeedDialogKeys(c.keys);
    EXPECT_EQ(c.want, SelectLevelDialog(c.appendMode, path.c_str(), Board.levelIndex));
  }
}

TEST_F(EditorDialogs, SelectLevelOnAnEmptySetOffersOnlyTheAppendRow) {
  LevelSetHeader header;
  MakeNewHeader(&header);
  FILE* file = fopen(path.c_str(), "wb");
  ASSERT_NE(nullptr, file);
  // A set with no levels is just its encoded header, so the file is written here directly, in
  // binary mode.
  uint8_t bytes[LevelSetHeaderBytes];
  EncodeHeader(&header, bytes);
  fwrite(bytes, 1, sizeof bytes, file);
  fclose(file);
  // Index 4 lies beyond every row of this set. The dialog still has to come up on the append row,
  // which is row 0 here because no level precedes it.
  Board.levelIndex = 4;
  FeedDialogKeys({Enter});
  EXPECT_EQ(0, SelectLevelDialog(1, path.c_str(), Board.levelIndex));
  FeedDialogKeys({Enter});
  EXPECT_EQ(-1, SelectLevelDialog(0, path.c_str(), Board.levelIndex)) << "no row to choose";
}

TEST_F(EditorDialogs, LevelNameIsTakenHoweverTheDialogCloses) {
  // The dialog answers the name; the screen's command after the menu renames.
  auto rename = [this] {
    // MenuStay keeps the screen where it is, so the name is the one thing AfterModal has to carry
    // over into the level.
    ModalAnswer answer = AnswerOf(MenuStay);
    LevelOptionsDialog(Board, &answer);
    AfterModal(&Board, {ModalModeMenu, 0, 0}, answer);
  };
  strcpy(level.name, "Old");
  FeedDialogKeys({Char('N'), Char('e'), Char('w'), Escape});
  rename();
  EXPECT_STREQ("New", level.name) << "typing replaces the name it opens with";
  strcpy(level.name, "Old");
  FeedDialogKeys({End, Char('X'), Escape});
  rename();
  EXPECT_STREQ("OldX", level.name) << "End keeps it";
  std::vector<int> keys = {End};
  // The name is "OldX" by now, 4 characters. Of the 45 typed, 35 fit up to the limit of 39 and the
  // other 10 are dropped.
  keys.insert(keys.end(), 45, Char('y'));
  keys.push_back(Enter);
  FeedDialogKeys(keys);
  rename();
  EXPECT_EQ(std::string("OldX") + std::string(35, 'y'), level.name) << "39 characters at most";
}

TEST_F(EditorDialogs, LevelSetOptionsAreWrittenAtOnce) {
  MakeSet({"Only"});
  // Typing replaces the name; Tab reaches the author, whose text is
  // selected as the focus comes, and End keeps it.
  FeedDialogKeys({Char('Z'), Tab, End, Char('Q'), Escape});
  // The dialog takes no argument: it works on the file LevelSetPath names, which SetUp pointed at
  // this test's path. Escape closes it here and the changes are written all the same.
  LevelSetOptionsDialog();
  LevelSetHeader* header = ReadHeader(path.c_str());
  ASSERT_NE(nullptr, header);
  EXPECT_STREQ("Z", header->name);
  EXPECT_STREQ("AnonymousQ", header->author);
  free(header);
  // Writing the header again must leave the levels behind it in place.
  EXPECT_EQ(1, CountLevels(path.c_str()));
}

TEST_F(EditorDialogs, LevelSetOptionsOfAMissingSetShowNothing) {
  // The alert's dialog table is global and may still hold a text from an earlier test. Cleared
  // first, a null afterwards shows that no alert was filled in.
  AlertDialog[AlertLine1].dp = nullptr;
  FeedDialogKeys({Char('Z'), Enter});
  LevelSetOptionsDialog();
  EXPECT_EQ(nullptr, AlertDialog[AlertLine1].dp) << "no message either";
  EXPECT_EQ(-1, access(path.c_str(), F_OK)) << "no file made";
}

// The question before unsaved changes are lost: the screen goes on only when
// nothing would be lost, above all not when the save it asked for failed.
TEST_F(EditorDialogs, UnsavedChangesAreLeftOnlyWhenSavedOrDiscarded) {
  struct Case {
    const char* what;
    bool changed, setWritable;
    std::vector<int> keys;
    int wantGo, wantSaved;
  } cases[] = {
      {"nothing changed: no question", false, true, {}, 1, 0},
      {"Save, and it worked", true, true, {Enter}, 1, 1},
      {"Save, and it failed: the message, then stay", true, false, {Enter, Enter}, 0, 0},
      {"Discard", true, true, {Char('d')}, 1, 0},
      {"Cancel", true, true, {Escape}, 0, 0},
  };
  MakeSet({"Only"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A folder that does not exist makes the save fail whatever rights the tests run with.
    ReplaceString(&LevelSetPath, c.setWritable ? path.c_str() : "/tmp/editordialogs-no-such-folder/levels.set");
    strcpy(level.name, "Before");
    // `saved` is the state the level is compared with. Both hold "Before" at this point, so the
    // new name below is the only change there can be.
    Board.saved = level;
    if (c.changed) strcpy(level.name, "After");
    FeedDialogKeys(c.keys);
    ModalAnswer answer = AnswerOf(0);
    EXPECT_EQ(c.wantGo, ConfirmLeavingLevel(Board, &answer) != 0);
    EXPECT_EQ(c.wantSaved, answer.saved);
    // A save that worked hands over its own copy of the level, which the test has to free.
    if (answer.stored) FreeLevel(answer.stored);
  }
}

TEST_F(EditorDialogs, AFailedSaveSaysSoWithTheSetsName) {
  // The set's folder does not exist: nothing can be written there.
  std::string missing = "/tmp/editordialogs-no-such-folder/levels.set";
  ReplaceString(&LevelSetPath, missing.c_str());
  strcpy(level.name, "Kept");
  FeedDialogKeys({Enter});
  ModalAnswer answer = AnswerOf(0);
  EXPECT_EQ(-1, SaveCurrentLevel(Board, &answer));
  EXPECT_EQ(0, answer.saved) << "nothing to note as saved";
  // The table keeps its texts after the alert has closed, so they can be read here although Enter
  // has already dismissed it.
  EXPECT_STREQ("Unable to save the level set.", static_cast<const char*>(AlertDialog[AlertLine1].dp));
  EXPECT_EQ(missing, static_cast<const char*>(AlertDialog[AlertLine1 + 1].dp));
  EXPECT_STREQ("OK", static_cast<const char*>(AlertDialog[AlertButton1].dp));
  EXPECT_TRUE(AlertDialog[AlertButton1 + 1].flags & D_HIDDEN) << "one button";
  EXPECT_STREQ("Kept", level.name);
}

TEST_F(EditorDialogs, ASaveThatWorksShowsNothing) {
  MakeSet({"Only"});
  strcpy(level.name, "Saved");
  AlertDialog[AlertLine1].dp = nullptr;
  ModalAnswer answer = AnswerOf(0);
  EXPECT_EQ(0, SaveCurrentLevel(Board, &answer));
  EXPECT_EQ(nullptr, AlertDialog[AlertLine1].dp);
  EXPECT_EQ(1, answer.saved);
  ASSERT_NE(nullptr, answer.stored) << "the level as the set holds it now";
  EXPECT_STREQ("Saved", answer.stored->name);
  FreeLevel(answer.stored);
  // Reading the level back from the file shows that the save reached the disk, apart from the copy
  // handed over in the answer.
  LevelRecord* saved = ReadLevel(path.c_str(), 0);
  ASSERT_NE(nullptr, saved);
  EXPECT_STREQ("Saved", saved->name);
  FreeLevel(saved);
}

TEST_F(EditorDialogs, ALongPathIsShownByItsEnd) {
  std::string longPath = "/" + std::string(300, 'd') + "/my levels.set";
  FeedDialogKeys({Enter});
  // The result passed in comes back unchanged once the message is dismissed, so a caller can
  // report and return in one step.
  EXPECT_EQ(-1, ReportSaveResult(-1, longPath.c_str()));
  std::string shown = static_cast<const char*>(AlertDialog[AlertLine1 + 1].dp);
  EXPECT_EQ("...", shown.substr(0, 3));
  // "/my levels.set" is 14 characters long. The path has 315, so its start gives way to the dots
  // while the file's name stays readable.
  EXPECT_EQ("/my levels.set", shown.substr(shown.size() - 14));
  EXPECT_LE(text_length(font, shown.c_str()), 560);
  EXPECT_LE(AlertDialog[AlertWindow].w, 640);
}

}  // namespace
