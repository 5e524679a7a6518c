// The file selector's rules on a scratch folder: listing order, filter and
// limits, the typing filter, the extension rule and canonical paths.
#include "core/files/filelist.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Each test gets its own scratch folder, and the names passed to the helpers are relative to it. A
// single list_ serves all the listings of one test, so a test can also see what a later listing
// does to an earlier one.
class FileListTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    // The list must start in a defined state, because TearDown frees it even when a test stops at
    // a failed ASSERT before its first listing.
    memset(&list_, 0, sizeof(list_));
  }
  void TearDown() override {
    FreeFileList(&list_);
    ScratchFolderTest::TearDown();
  }
  void Touch(const std::string& name) { WriteFileBytes((folder_ + "/" + name).c_str(), {1}); }
  // A failed ASSERT in a helper returns only from the helper; the test records the failure but
  // goes on running.
  void Folder(const std::string& name) { ASSERT_EQ(mkdir((folder_ + "/" + name).c_str(), 0755), 0); }
  // The names are copied into strings, so a result stays usable after list_ is refilled or freed.
  // A count of 0 gives an empty vector.
  std::vector<std::string> Names() const {
    return std::vector<std::string>(list_.names, list_.names + list_.count);
  }
  std::string Path(const char* name) const { return folder_ + "/" + name; }
  FileList list_;
};

TEST_F(FileListTest, FoldersFirstThenFilesEachInOrderWithoutRegardToCase) {
  Folder("zoo");
  Folder("Alpha");
  Folder(".hidden");
  Touch("b.set");
  Touch("A.SET");
  Touch("c.Set");
  Touch("notes.txt");
  Touch("noextension");
  Touch(".secret.set");
  // The FIFO has the right extension but is not a regular file, so a listing that checked names
  // alone would wrongly show it.
  ASSERT_EQ(mkfifo((folder_ + "/pipe.set").c_str(), 0644), 0);
  // No default.set exists here: only the part up to the last slash picks the folder, and the file
  // name after it is ignored.
  ASSERT_EQ(ListFolder(&list_, Path("default.set").c_str(), "SET"), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"../", "Alpha/", "zoo/", "A.SET", "b.set", "c.Set"}));
  EXPECT_EQ(std::string(list_.folder), folder_ + "/");
}

TEST_F(FileListTest, NoExtensionListShowsEveryRegularFileAndSeveralExtensionsMatchEach) {
  Touch("a.bck");
  Touch("b.SKN");
  Touch("c.pcx");
  Touch("d");
  // An empty extension list means no filter, so even "d", which has no extension, is shown.
  ASSERT_EQ(ListFolder(&list_, Path("").c_str(), ""), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"../", "a.bck", "b.SKN", "c.pcx", "d"}));
  ASSERT_EQ(ListFolder(&list_, Path("x").c_str(), "BCK;SKN"), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"../", "a.bck", "b.SKN"}));
  // The order of the extensions does not order the result: pcx is named first, yet a.bck still
  // comes before c.pcx. A comma followed by a blank separates as well as a semicolon.
  ASSERT_EQ(ListFolder(&list_, Path("x").c_str(), "pcx, bck"), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"../", "a.bck", "c.pcx"}));
}

TEST_F(FileListTest, TheRootHasNoParentEntry) {
  ASSERT_EQ(ListFolder(&list_, "/", nullptr), 0);
  // Without this check an empty listing would let the loop below pass without testing a single
  // name.
  ASSERT_GT(list_.count, 0);
  for (const std::string& name : Names()) {
    EXPECT_NE(name, "../");
    EXPECT_NE(name, "./");
  }
  EXPECT_STREQ(list_.folder, "/");
}

TEST_F(FileListTest, AFolderThatIsNotThereIsEmptyAndAReadableOneNeverAnError) {
  Touch("a.set");
  // The list is filled first, so that the count of 0 after the next call shows that old entries
  // were dropped.
  ASSERT_EQ(ListFolder(&list_, Path("x.set").c_str(), "SET"), 0);
  ASSERT_GT(list_.count, 0);
  EXPECT_EQ(ListFolder(&list_, Path("missing/x.set").c_str(), "SET"), 0);
  EXPECT_EQ(list_.count, 0);  // the earlier listing is gone too
  Touch("plain");
  // Here "plain" is a regular file used as a folder. That counts as an empty folder with result 0,
  // just like a missing one.
  EXPECT_EQ(ListFolder(&list_, Path("plain/x.set").c_str(), "SET"), 0);
  EXPECT_EQ(list_.count, 0);
  // A name that is there but cannot be opened as a folder (a loop of links).
  ASSERT_EQ(symlink("loop", Path("loop").c_str()), 0);
  EXPECT_EQ(ListFolder(&list_, Path("loop/x.set").c_str(), "SET"), -1);
  // A stale error number from before does not count as a failed listing.
  errno = EIO;
  // readdir returns null both at the end and on failure, and only errno tells the two apart, so a
  // value left over from earlier must not be read as a failure.
  EXPECT_EQ(ListFolder(&list_, Path("x.set").c_str(), "SET"), 0);
}

// Odd names are listed whole, bytes as they are: UTF-8, a newline, blanks
// and signs; a name of 255 bytes, whose path cannot fit a path buffer, is
// left out rather than listed cut.
TEST_F(FileListTest, OddNamesAreListedWholeOrNotAtAll) {
  const std::string names[] = {"\xc3\xa9t\xc3\xa9 \xe4\xb8\x96\xe7\x95\x8c.set", "new\nline.set",
                               "my-set (2).set", "tab\there.set"};
  for (const std::string& name : names) Touch(name);
  // 251 + 4 = 255 bytes, the longest name common Linux file systems accept: the file can be made,
  // but with the folder in front its path passes 255 characters.
  std::string longest = std::string(251, 'n') + ".set";
  Touch(longest);
  ASSERT_EQ(ListFolder(&list_, Path("").c_str(), "SET"), 0);
  std::vector<std::string> listed = Names();
  for (const std::string& name : names)
    EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
  EXPECT_EQ(listed.size(), 5u);  // and "../"
  // Folder, slash and name stay below 256, which leaves one byte for the terminating zero.
  for (const std::string& name : listed) EXPECT_LT(folder_.size() + 1 + name.size(), 256u);
}

TEST_F(FileListTest, OfMoreThanTheLimitTheFirstInDisplayOrderAreKept) {
  for (int i = 0; i < FileListLimit + 100; i++) {
    char name[32];
    // The numbers run from FileListLimit + 100 down to 1, so the names that must be kept are
    // created last. A list that simply stopped at the limit while reading could keep the wrong
    // ones.
    snprintf(name, sizeof(name), "f%05d.set", FileListLimit + 100 - i);  // made in reverse
    Touch(name);
  }
  Folder("sub");
  ASSERT_EQ(ListFolder(&list_, Path("").c_str(), "SET"), 0);
  ASSERT_EQ(list_.count, FileListLimit);
  EXPECT_EQ(Names()[0], "../");
  EXPECT_EQ(Names()[1], "sub/");
  EXPECT_EQ(Names()[2], "f00001.set");
  // The limit counts every entry: "../" and "sub/" take two of the 2048 places, leaving 2046 for
  // files.
  EXPECT_EQ(Names()[FileListLimit - 1], "f02046.set");
  // A second listing replaces the first.
  ASSERT_EQ(ListFolder(&list_, Path("sub/").c_str(), "SET"), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"../"}));
}

TEST_F(FileListTest, NamesThatWouldMakeTooLongAPathAreLeftOut) {
  // One byte goes to the terminating zero. With a folder_ of 20 characters, for example, room is
  // 256 - 1 - 21 = 234, so 230 letters plus ".set" just fit and 231 do not.
  size_t room = SelectorPathSize - 1 - (folder_.size() + 1);  // characters after the folder
  std::string fits(room - 4, 'a');                           // plus ".set"
  std::string tooLong(room - 3, 'b');
  Touch(fits + ".set");
  Touch(tooLong + ".set");
  // A folder is listed with its slash, which counts towards the path, so its own name may have at
  // most room - 1 characters.
  std::string folderFits(room - 1, 'c');  // plus its "/"
  std::string folderTooLong(room, 'd');
  Folder(folderFits);
  Folder(folderTooLong);
  ASSERT_EQ(ListFolder(&list_, Path("").c_str(), "SET"), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"../", folderFits + "/", fits + ".set"}));
}

// Only the text after the last dot counts, and it must match a listed extension as a whole: "x.se"
// and "x.sets" both fail against SET. An empty extension, as in "dot.", matches nothing here.
TEST(ExtensionMatches, ComparesTheLastExtensionWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* list;
    int expected;
  } cases[] = {
      {"default.set", "SET", 1}, {"DEFAULT.SET", "set", 1}, {"a.set.bak", "SET", 0},
      {"a.bak.set", "SET", 1},   {"noext", "SET", 0},       {"dot.", "SET", 0},
      {"x.skn", "BCK;SKN", 1},   {"x.bck", "BCK SKN", 1},   {"x.pcx", "BCK,SKN", 0},
      {"x.se", "SET", 0},        {"x.sets", "SET", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtensionMatches(c.name, c.list), c.expected) << c.name;
}

// The result is the character to use, or -1 to drop it. A backslash turns into a slash, and codes
// 0, 8 and 127 come through unchanged while escape and tab are dropped.
TEST(FilterPathCharacter, LettersDigitsBlanksAndNameSignsPassOthersAreDropped) {
  struct Case {
    int ch;
    int expected;
  } cases[] = {
      {'a', 'a'}, {'Z', 'Z'}, {'7', '7'}, {'.', '.'}, {'_', '_'}, {':', ':'},  {'/', '/'},
      {'\\', '/'}, {0, 0},    {8, 8},     {127, 127}, {' ', ' '}, {'-', '-'},  {'*', -1},
      {'~', -1},  {'"', -1},  {'\'', -1}, {0xe9, -1}, {27, -1},   {'\t', -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FilterPathCharacter(c.ch), c.expected) << c.ch;
}

// The README's "Choosing files" names the signs a typed path may hold; every
// printable sign the filter passes unchanged is named there, and no other.
TEST(FilterPathCharacter, TheReadmeNamesTheSignsThatCanBeTyped) {
  FILE* readme = fopen(TIKKO_README_PATH, "r");
  ASSERT_NE(readme, nullptr) << TIKKO_README_PATH;
  std::string text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, readme)) > 0;) text.append(buffer, n);
  fclose(readme);
  // Line breaks become blanks so that the phrase is found even where the text wraps, and a full
  // stop at a line's end still reads as ". ".
  for (char& c : text)
    if (c == '\n') c = ' ';
  size_t end = text.find("can be typed");
  ASSERT_NE(end, std::string::npos);
  // Searching backwards for a full stop and a blank finds the start of the sentence. A quoted "."
  // does not end it, since a quote mark follows the dot.
  size_t begin = text.rfind(". ", end);
  ASSERT_NE(begin, std::string::npos);
  std::string sentence = text.substr(begin, end - begin);
  std::string named;
  // A sign is one character between two quote marks. Skipping past the closing mark keeps it from
  // being taken as an opening one: in "-" "_" the blank between the two signs would otherwise be
  // collected.
  for (size_t i = 0; i + 2 < sentence.size(); i++)
    if (sentence[i] == '"' && sentence[i + 2] == '"') named += sentence[i + 1], i += 2;
  if (sentence.find("blanks") != std::string::npos) named += ' ';
  // The signs below are gathered in ascending code order, so these must be sorted to compare
  // equal. A sign named twice makes the test fail.
  std::sort(named.begin(), named.end());
  std::string passing;
  // The backslash stays out because the filter changes it to a slash, so it does not come back as
  // itself.
  for (int c = ' '; c < 127; c++)
    if (!isalnum(c) && FilterPathCharacter(c) == c) passing += static_cast<char>(c);
  EXPECT_EQ(named, passing) << sentence;
}

// The extension is added in lower case even when the list has capitals. Two listed extensions
// leave no single choice, so nothing is added; a dot in a folder name, as in "/a.b/new", does not
// count as an extension.
TEST(AddDefaultExtension, OnlyABareNameWithASingleExtensionGetsIt) {
  struct Case {
    const char* path;
    const char* list;
    const char* expected;
  } cases[] = {
      {"/a/new", "SET", "/a/new.set"},
      {"/a/new", "SKN", "/a/new.skn"},
      {"/a/new", "BCK;SKN", "/a/new"},
      {"/a/new", "", "/a/new"},
      {"/a/new.SET", "SET", "/a/new.SET"},
      {"/a/new.txt", "SET", "/a/new.txt"},
      {"/a.b/new", "SET", "/a.b/new.set"},
      {"new", "SET", "new.set"},
  };
  for (const Case& c : cases) {
    char path[SelectorPathSize];
    strcpy(path, c.path);
    // The result is 0 also when the path needed no change; -1 is kept for a missing extension that
    // does not fit.
    EXPECT_EQ(AddDefaultExtension(path, sizeof(path), c.list), 0) << c.path;
    EXPECT_STREQ(path, c.expected) << c.path;
  }
}

TEST(AddDefaultExtension, ANameWithoutRoomForTheExtensionIsLeftAlone) {
  char path[SelectorPathSize];
  std::string name = "/" + std::string(SelectorPathSize - 5, 'n');  // 252 characters
  strcpy(path, name.c_str());
  // 252 + 4 = 256 characters would need 257 bytes with the terminating zero, one more than the
  // buffer has.
  EXPECT_EQ(AddDefaultExtension(path, sizeof(path), "SET"), -1);
  EXPECT_EQ(std::string(path), name);
  name.pop_back();  // 251 + ".set" = 255 fits
  strcpy(path, name.c_str());
  EXPECT_EQ(AddDefaultExtension(path, sizeof(path), "SET"), 0);
  EXPECT_EQ(strlen(path), 255u);
}

// Relative text is resolved against "/game", and ".." at the root stays at the root. A text that
// is empty or ends in a slash, "." or ".." names a folder, so its result ends with a slash.
TEST(CanonicalPath, ResolvesRelativePartsAndKeepsFoldersEndingWithASlash) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"default.set", "/game/default.set"},
      {"", "/game/"},
      {"./", "/game/"},
      {"../", "/"},
      {"../../..", "/"},
      {"sub/../other/x.set", "/game/other/x.set"},
      {"/a//b/./c", "/a/b/c"},
      {"/a/b/.", "/a/b/"},
      {"/a/b/..", "/a/"},
      {"/", "/"},
      {"/Mixed/Case.SET", "/Mixed/Case.SET"},
      {"sub/", "/game/sub/"},
  };
  for (const Case& c : cases) {
    char out[SelectorPathSize];
    ASSERT_EQ(CanonicalPath(c.text, "/game", out, sizeof(out)), 0) << c.text;
    EXPECT_STREQ(out, c.expected) << c.text;
  }
}

TEST(CanonicalPath, AResultThatDoesNotFitLeavesTheBufferAlone) {
  char out[16] = "unchanged";
  // The full result, "/game/a-rather-long-name.set", has 28 characters and cannot fit in 16 bytes.
  EXPECT_EQ(CanonicalPath("a-rather-long-name.set", "/game", out, sizeof(out)), -1);
  EXPECT_STREQ(out, "unchanged");
  std::string deep(300, 'x');
  // Only the final result has to fit: the part of 300 characters is longer than either buffer size
  // used here, but ".." removes it again.
  EXPECT_EQ(CanonicalPath((deep + "/../y").c_str(), "/g", out, sizeof(out)), 0);
  EXPECT_STREQ(out, "/g/y");
}

}  // namespace

// A name in the list: UTF-8 characters the font has become its characters,
// anything else one "?" each.
TEST(ShownName, TheFontsOwnCharactersAndOneQuestionMarkForEachOther) {
  const std::vector<CharacterRange> ascii = {{32, 126}};
  const std::vector<CharacterRange> latin = {{32, 126}, {160, 255}};
  struct Case {
    const char* name;
    const std::vector<CharacterRange>* font;
    const char* shown;
  } cases[] = {
      {"plain.set", &ascii, "plain.set"},
      {"gr\xc3\xbc\xc3\x9f" "e.set", &ascii, "gr??e.set"},
      {"gr\xc3\xbc\xc3\x9f" "e.set", &latin, "gr\xfc\xdf" "e.set"},
      {"\xe2\x82\xac" "5", &latin, "?5"},                     // U+20AC: past one byte
      {"\xf0\x9f\x98\x80!", &latin, "?!"},                    // four bytes, one character
      {"caf\xe9.set", &latin, "caf?.set"},                    // Latin-1, not UTF-8
      {"\xc3", &latin, "?"},                                  // cut short
      {"\xc0\xaf", &latin, "??"},                             // overlong "/"
      {"\xed\xa0\x80", &latin, "???"},                        // a surrogate
      {"\x80x", &latin, "?x"},                                // a stray continuation byte
      {"new\nline", &latin, "new?line"},                      // a control character
      {"\xc2\x85", &latin, "?"},                              // U+0085, not in the font
      {"", &ascii, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, ShownName(c.name, *c.font)) << c.name;
}

// Entry i is the byte offset of shown character i, and a last entry holds the length of the name.
// In "g\xc3\xbc" "e" the second character covers bytes 1 and 2, giving 0, 1, 3, 4. No font is
// needed, since a character takes one place whether it is shown or replaced by "?".
TEST(ShownName, EachShownCharacterStartsWhereItsBytesDo) {
  struct Case {
    const char* name;
    std::vector<int> starts;
  } cases[] = {
      {"", {0}},
      {"ab", {0, 1, 2}},
      {"g\xc3\xbc" "e", {0, 1, 3, 4}},
      {"\xf0\x9f\x98\x80!", {0, 4, 5}},
      {"\xc3", {0, 1}},
      {"\xe9t\xe9", {0, 1, 2, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.starts, ShownCharacterStarts(c.name)) << c.name;
}
