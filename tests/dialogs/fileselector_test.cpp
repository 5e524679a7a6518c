// The file selector run on the memory screen with scripted keys, in a
// scratch working folder.
#include "dialogs/fileselector.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/files/filelist.h"
#include "testkit.h"

namespace {

const int Enter = KeyCode(KEY_ENTER, '\r');
const int Escape = KeyCode(KEY_ESC, 27);

class FileSelectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScreen();
    InstallSkinHooks();
    char cwd[4096];
    previous_ = getcwd(cwd, sizeof(cwd)) ? cwd : "/";
    char pattern[] = "/tmp/tikko-selector-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    ASSERT_EQ(chdir(folder_.c_str()), 0);
    ASSERT_EQ(mkdir("sub", 0755), 0);
  }
  void TearDown() override {
    ASSERT_EQ(chdir(previous_.c_str()), 0);
    std::string command = "rm -rf '" + folder_ + "'";
    ASSERT_EQ(system(command.c_str()), 0);
  }
  int Run(const char* start, const std::vector<int>& keys) {
    strcpy(path_, start);
    FeedDialogKeys(keys);
    return SelectFile("Select Level Set", path_, "SET");
  }
  std::string previous_, folder_;
  char path_[SelectorPathSize];
};

TEST_F(FileSelectorTest, ABareNameConfirmedWithEnterGetsTheExtension) {
  EXPECT_EQ(Run("newname", {Enter}), 1);
  EXPECT_EQ(std::string(path_), folder_ + "/newname.set");
}

TEST_F(FileSelectorTest, EscapeCancels) {
  EXPECT_EQ(Run("newname", {Escape}), 0);
}

TEST_F(FileSelectorTest, TypedCharactersAreFilteredAndABlankIsNotEnter) {
  // End keeps the offered name "a" and puts the caret after it.
  EXPECT_EQ(Run("a", {KeyCode(KEY_END), KeyCode(KEY_SPACE, ' '), KeyCode(KEY_MINUS, '-'), KeyCode(KEY_B, 'b'),
                      KeyCode(KEY_BACKSLASH, '\\'), KeyCode(KEY_ASTERISK, '*'), KeyCode(KEY_C, 'c'),
                      Escape}),
            0);
  EXPECT_EQ(std::string(path_), folder_ + "/a -b/c");
}

TEST_F(FileSelectorTest, ANameWithBlanksAndDashesCanBeTyped) {
  EXPECT_EQ(Run("", {KeyCode(KEY_M, 'm'), KeyCode(KEY_MINUS, '-'), KeyCode(KEY_S, 's'),
                     KeyCode(KEY_SPACE, ' '), KeyCode(KEY_2, '2'), Enter}),
            1);
  EXPECT_EQ(std::string(path_), folder_ + "/m-s 2.set");
}

// The field opens with the name selected: typing replaces the name and keeps
// the folder; with no name in it, typing adds to the folder.
TEST_F(FileSelectorTest, TypingReplacesTheOfferedNameAndKeepsTheFolder) {
  EXPECT_EQ(Run("old.set", {KeyCode(KEY_N, 'n'), KeyCode(KEY_E, 'e'), KeyCode(KEY_W, 'w'), Enter}), 1);
  EXPECT_EQ(std::string(path_), folder_ + "/new.set");
  EXPECT_EQ(Run("old.set", {KeyCode(KEY_BACKSPACE, 8), KeyCode(KEY_X, 'x'), Enter}), 1);
  EXPECT_EQ(std::string(path_), folder_ + "/x.set");
}

// Odd names listed are chosen whole: the list's last entry (UTF-8) and the
// one before it (a newline in the name).
TEST_F(FileSelectorTest, OddNamesAreChosenWhole) {
  const std::string utf8 = "\xc3\xa9t\xc3\xa9.set", newline = "new\nline.set";
  for (const std::string& name : {utf8, newline}) fclose(fopen(name.c_str(), "wb"));
  const int Tab = KeyCode(KEY_TAB, '\t');
  EXPECT_EQ(Run("", {Tab, KeyCode(KEY_END), Enter}), 1);
  EXPECT_EQ(std::string(path_), folder_ + "/" + utf8);
  EXPECT_EQ(Run("", {Tab, KeyCode(KEY_END), KeyCode(KEY_UP), Enter}), 1);
  EXPECT_EQ(std::string(path_), folder_ + "/" + newline);
}

// In the path field the cursor moves and deletes by whole UTF-8 characters,
// as they are shown: one step over "\xc3\xbc" (u with diaeresis) is both bytes.
TEST_F(FileSelectorTest, ThePathFieldStepsOverWholeCharacters) {
  const int Left = KeyCode(KEY_LEFT), Right = KeyCode(KEY_RIGHT), Backspace = KeyCode(KEY_BACKSPACE, 8),
            Delete = KeyCode(KEY_DEL), X = KeyCode(KEY_X, 'x');
  struct Case {
    const char* start;
    std::vector<int> keys;
    const char* after;  // the path's name part
  } cases[] = {
      {"gr\xc3\xbc", {Backspace, X}, "grx"},
      {"a\xc3\xbc", {Left, X}, "ax\xc3\xbc"},
      {"a\xc3\xbc" "b", {Left, Left, Delete, X}, "axb"},
      {"a\xc3\xbc" "b", {Left, Left, Right, X}, "a\xc3\xbcxb"},
      {"\xe2\x82\xac", {Backspace, X}, "x"},  // three bytes, one "?"
  };
  for (const Case& c : cases) {
    // End keeps the offered name and puts the caret after it.
    std::vector<int> keys = {KeyCode(KEY_END)};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    keys.push_back(Escape);
    EXPECT_EQ(Run(c.start, keys), 0) << c.start;
    EXPECT_EQ(std::string(path_), folder_ + "/" + c.after) << c.start;
  }
  // A selected name of wide characters goes whole at one Backspace.
  EXPECT_EQ(Run("gr\xc3\xbc", {Backspace, X, Escape}), 0);
  EXPECT_EQ(std::string(path_), folder_ + "/x");
}

// A typed folder that does not exist lists nothing, without a "Disk error"
// alert: Escape cancels at once (an alert would take it, and Enter would then
// confirm the name).
TEST_F(FileSelectorTest, AFolderThatIsNotThereListsNothingWithoutAnAlert) {
  EXPECT_EQ(Run("nowhere/deeper/x.set", {Escape, Enter}), 0);
}

// A folder that cannot be read gives the "Disk error" alert; once it is
// closed, typing goes on into the path field. The folder is locked against
// an ordinary user, who runs the selector in a child process.
TEST_F(FileSelectorTest, ThePathFieldKeepsTheFocusAfterADiskError) {
  if (geteuid() != 0) GTEST_SKIP() << "needs a user to become";
  ASSERT_EQ(mkdir("locked", 0000), 0);
  ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
  fflush(nullptr);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const uid_t nobody = 65534;
    if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
    std::vector<int> keys;
    for (char c : std::string("locked/")) keys.push_back(KeyCode(c == '/' ? KEY_SLASH : KEY_L, c));
    keys.push_back(Enter);                   // enters the folder: the alert
    keys.push_back(KeysPause);
    keys.push_back(Enter);                   // closes the alert
    keys.push_back(KeyCode(KEY_X, 'x'));     // typed into the path field
    keys.push_back(Escape);
    Run("", keys);
    _exit(std::string(path_) == folder_ + "/locked/x" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the typed x did not reach the path field";
}

TEST_F(FileSelectorTest, EnterOnAFolderEntersItAndTheDialogStays) {
  EXPECT_EQ(Run("sub", {Enter, Escape}), 0);
  EXPECT_EQ(std::string(path_), folder_ + "/sub/");
}

TEST_F(FileSelectorTest, ThePlacesListGoesToTheRootAndBackToTheGameFolder) {
  const int Tab = KeyCode(KEY_TAB, '\t');
  // Tab twice from the path field reaches the places: "/" first, "Game" last.
  EXPECT_EQ(Run("x.set", {Tab, Tab, KeyCode(KEY_HOME), Enter, Escape}), 0);
  EXPECT_EQ(std::string(path_), "/");
  EXPECT_EQ(Run("/", {Tab, Tab, KeyCode(KEY_END), Enter, Escape}), 0);
  EXPECT_EQ(std::string(path_), folder_ + "/");
}

// A typed path that leads out of the game folder lights the place it is
// under: Enter on the places list then takes that place ("/"), not "Game".
TEST_F(FileSelectorTest, ThePlacesListLightsThePlaceATypedPathIsUnder) {
  const int Tab = KeyCode(KEY_TAB, '\t');
  std::vector<int> keys(folder_.size() + 1, KeyCode(KEY_BACKSPACE, 8));
  for (int key : {KeyCode(KEY_SLASH, '/'), Enter, Tab, Tab, Enter, Escape}) keys.push_back(key);
  EXPECT_EQ(Run("", keys), 0);
  EXPECT_EQ(std::string(path_), "/");
}

TEST_F(FileSelectorTest, AnEmptyPathStartsInTheWorkingFolder) {
  EXPECT_EQ(Run("", {Escape}), 0);
  EXPECT_EQ(std::string(path_), folder_ + "/");
}

}  // namespace
