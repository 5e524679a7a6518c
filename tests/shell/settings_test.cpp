// The settings of "tik.cfg": defaults, missing keys, values brought into
// range, saving; and the two pictures made from them.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <strings.h>

#include <cstring>
#include <string>

#include "system/globals.h"
#include "system/settings.h"
#include "core/settings/settingstext.h"
#include "test_support.h"

namespace {

// Drives the settings through a real "tik.cfg" in the scratch folder, then through the board
// backdrop and border tile made from them. LoadFrom writes the text, OpenSettingsFile hands it to
// the library's configuration, and LoadSettings fills the globals Settings, LevelSetPath and
// CheatFlag, in that order. Those globals outlive a test, so a test loads before it relies on
// them. TearDown points the library at another file before the scratch folder goes, and frees the
// backdrop. BackdropTest adds a board-sized bitmap to this fixture, while the SettingsText and
// SettingTable tests need neither folder nor library state.
class SettingsTest : public ScratchFolderTest {
 protected:
  void LoadFrom(const std::string& text) {
    // Empty text writes nothing, so LoadFrom("") reads whatever is in the folder: in a fresh
    // folder that means no file and every default, after SaveSettings it means the saved file.
    if (!text.empty()) WriteFileBytes("tik.cfg", std::vector<unsigned char>(text.begin(), text.end()));
    OpenSettingsFile("tik.cfg");
    LoadSettings();
  }
  void TearDown() override {
    set_config_file("/nonexistent-folder/none.cfg");  // the scratch file goes away
    if (BoardBackdrop) destroy_bitmap(BoardBackdrop);
    // The null marks the bitmap as freed; otherwise the next test that makes no backdrop would
    // destroy the same one again here.
    BoardBackdrop = nullptr;
    ScratchFolderTest::TearDown();
  }
};

TEST_F(SettingsTest, NoFileGivesEveryDefault) {
  LoadFrom("");
  const SettingsRecord& s = Settings;
  EXPECT_EQ(s.SoundInGame, 1);
  EXPECT_EQ(s.SoundInEditor, 1);
  EXPECT_EQ(s.SoundVolume, 32);
  EXPECT_EQ(s.GameSpeed, 0);
  EXPECT_EQ(s.AllowExtraTools, 0);
  EXPECT_EQ(s.AllowAllTools, 0);
  EXPECT_EQ(s.UseColorBackground, 1);
  EXPECT_EQ(s.BackgroundColor, 8);
  EXPECT_STREQ(s.BackgroundImage, "back1.pcx");
  EXPECT_STREQ(s.LevelSet, "default.set");
  EXPECT_EQ(s.MouseSpeedX, 1);
  EXPECT_EQ(s.MouseSpeedY, 1);
  EXPECT_STREQ(s.SkinImage, "tile1.pcx");
  EXPECT_STREQ(LevelSetPath, "default.set");
  // Compares the two pointers, not their text. LevelSetPath is replaced on its own while the
  // program runs, and the setting must keep its string when that happens.
  EXPECT_NE(LevelSetPath, s.LevelSet);  // a copy of its own
  EXPECT_EQ(CheatFlag, 0);
}

TEST_F(SettingsTest, MissingKeysTakeTheirDefaultsOthersAreRead) {
  LoadFrom("[MrTikko]\nSoundVolume = 10\nLevelSet = mine.set\nMouseSpeedY = 7\n[Other]\nGameSpeed = 2\n");
  EXPECT_EQ(Settings.SoundVolume, 10);
  EXPECT_STREQ(Settings.LevelSet, "mine.set");
  EXPECT_STREQ(LevelSetPath, "mine.set");
  EXPECT_EQ(Settings.MouseSpeedY, 7);
  EXPECT_EQ(Settings.MouseSpeedX, 1);
  EXPECT_EQ(Settings.GameSpeed, 0);  // that key lives in another section
  EXPECT_STREQ(Settings.SkinImage, "tile1.pcx");
}

// The member pointer lets one loop check different int fields. Switches are stored as unsigned
// char and cannot be named here; they have a test of their own.
struct RangeCase {
  const char* line;
  int SettingsRecord::*field;
  int expected;
};

TEST_F(SettingsTest, ValuesOutsideTheDialogRangesAreBroughtIntoRange) {
  // Values just past an end, far past it and exactly on it. "big" is no number and ends as 0,
  // which is also the default of WindowScale, so that row does not tell the two apart.
  const RangeCase cases[] = {
      {"GameSpeed = 9", &SettingsRecord::GameSpeed, 3},
      {"GameSpeed = -2", &SettingsRecord::GameSpeed, 0},
      {"GameSpeed = 3", &SettingsRecord::GameSpeed, 3},
      {"SoundVolume = 64", &SettingsRecord::SoundVolume, 63},
      {"SoundVolume = -1", &SettingsRecord::SoundVolume, 0},
      {"BackgroundColor = 256", &SettingsRecord::BackgroundColor, 255},
      {"BackgroundColor = -7", &SettingsRecord::BackgroundColor, 0},
      {"MouseSpeedX = 21", &SettingsRecord::MouseSpeedX, 20},
      {"MouseSpeedY = -1", &SettingsRecord::MouseSpeedY, 0},
      {"MouseSpeedY = 20", &SettingsRecord::MouseSpeedY, 20},
      {"WindowScale = 7", &SettingsRecord::WindowScale, 6},
      {"WindowScale = -3", &SettingsRecord::WindowScale, 0},
      {"WindowScale = 2147483647", &SettingsRecord::WindowScale, 6},
      {"WindowScale = 3", &SettingsRecord::WindowScale, 3},
      {"WindowScale = big", &SettingsRecord::WindowScale, 0},
  };
  for (const RangeCase& c : cases) {
    // Each case rewrites the whole file with a single key, so no value of an earlier case can
    // remain in it.
    LoadFrom(std::string("[MrTikko]\n") + c.line + "\n");
    EXPECT_EQ(Settings.*c.field, c.expected) << c.line;
  }
}

TEST_F(SettingsTest, SwitchesReadAsZeroOrOne) {
  // Any value but zero counts as on, negative ones too: 5, -1, 9 and 4 all become 1. The second
  // load leaves FullScreen and ShowGrid out, which must bring them back to 0 rather than keep the
  // 1 from before.
  LoadFrom("[MrTikko]\nSoundInGame = 0\nSoundInEditor = 5\nUseColorBackground = -1\nFullScreen = 9\nShowGrid = 4\n");
  EXPECT_EQ(Settings.ShowGrid, 1);
  EXPECT_EQ(Settings.SoundInGame, 0);
  EXPECT_EQ(Settings.SoundInEditor, 1);
  EXPECT_EQ(Settings.UseColorBackground, 1);
  EXPECT_EQ(Settings.FullScreen, 1);
  LoadFrom("[MrTikko]\nSoundVolume = 3\n");
  EXPECT_EQ(Settings.FullScreen, 0);  // a window by default
  EXPECT_EQ(Settings.WindowScale, 0);  // of the size the desktop chooses
  EXPECT_EQ(Settings.ShowGrid, 0);     // the board as it always looked, until G
}

TEST_F(SettingsTest, EitherToolSwitchTurnsTheCheatFlagOn) {
  const struct {
    const char* text;
    int cheat;
  } cases[] = {
      {"[MrTikko]\nAllowExtraTools = 0\nAllowAllTools = 0\n", 0},
      {"[MrTikko]\nAllowExtraTools = 1\nAllowAllTools = 0\n", 1},
      {"[MrTikko]\nAllowExtraTools = 0\nAllowAllTools = 1\n", 1},
  };
  for (const auto& c : cases) {
    // 7 is neither expected result, so a load that left CheatFlag alone would fail even in the
    // case that expects 0.
    CheatFlag = 7;
    LoadFrom(c.text);
    EXPECT_EQ(CheatFlag, c.cheat) << c.text;
  }
}

TEST_F(SettingsTest, SavingWritesTheLevelSetSettingNotTheCurrentPath) {
  LoadFrom("");
  Settings.GameSpeed = 2;
  Settings.SoundInGame = 0;
  ReplaceString(&Settings.SkinImage, "stone.pcx");
  // Only the path in use changes; Settings.LevelSet still says "default.set". A save that took
  // LevelSetPath instead would bring "elsewhere.set" back after the reload.
  ReplaceString(&LevelSetPath, "elsewhere.set");
  EXPECT_EQ(SaveSettings(), 0);
  OpenSettingsFile("tik.cfg");  // what the file on disk holds
  LoadSettings();
  EXPECT_EQ(Settings.GameSpeed, 2);
  EXPECT_EQ(Settings.SoundInGame, 0);
  EXPECT_STREQ(Settings.SkinImage, "stone.pcx");
  EXPECT_STREQ(Settings.LevelSet, "default.set");
  EXPECT_STREQ(LevelSetPath, "default.set");
}

// A fresh file gets the section and every key in the record's order.
TEST_F(SettingsTest, SavingWritesEveryKeyInOrder) {
  LoadFrom("");
  Settings.SoundVolume = 17;
  Settings.AllowAllTools = 1;
  ReplaceString(&Settings.BackgroundImage, "wood.pcx");
  EXPECT_EQ(SaveSettings(), 0);
  std::vector<unsigned char> bytes = ReadFileBytes("tik.cfg");
  std::string text(bytes.begin(), bytes.end());
  const char* const lines[] = {
      "[MrTikko]",           "SoundInGame = 1",        "SoundInEditor = 1", "SoundVolume = 17",
      "GameSpeed = 0",       "AllowExtraTools = 0",    "AllowAllTools = 1", "UseColorBackground = 1",
      "BackgroundColor = 8", "BackgroundImage = wood.pcx", "LevelSet = default.set",
      "MouseSpeedX = 1",     "MouseSpeedY = 1",        "SkinImage = tile1.pcx",
      "WindowScale = 0",     "FullScreen = 0",         "ShowGrid = 0",
  };
  // Each search starts where the last match ended, so a key written ahead of its predecessor is
  // not found and gives npos. The newline added to the pattern keeps "GameSpeed = 0" from matching
  // a longer value that merely begins with 0.
  size_t at = 0;
  for (const char* line : lines) {
    size_t found = text.find(std::string(line) + "\n", at);
    ASSERT_NE(found, std::string::npos) << line << " missing or out of order in:\n" << text;
    at = found + strlen(line);
  }
}

// Every row of the settings table, whatever it holds: missing, it gives its
// default; out of range, its nearest end; changed, it survives saving and
// loading again. A row the loading or saving passed over fails here.
std::string ValueText(const SettingsRecord& s, const SettingRow& row) {
  if (row.kind != SettingText) return std::to_string(SettingNumberOf(s, row));
  return s.*row.text ? s.*row.text : "(null)";
}

TEST_F(SettingsTest, EveryRowOfTheTableGivesItsDefaultWhenMissing) {
  LoadFrom("[MrTikko]\n");
  for (int i = 0; i < SettingRowCount; i++) {
    const SettingRow& row = SettingRows[i];
    std::string expected = row.kind == SettingText ? row.fallbackText : std::to_string(row.fallback);
    EXPECT_EQ(ValueText(Settings, row), expected) << row.key;
    // A default outside low..high would be altered by the clamp, and then a missing key and the
    // same value written out would load differently.
    EXPECT_EQ(ClampedSetting(row, row.fallback), row.fallback) << row.key << ": default out of range";
  }
}

TEST_F(SettingsTest, EveryNumberOfTheTableIsBroughtIntoItsRange) {
  for (int i = 0; i < SettingRowCount; i++) {
    const SettingRow& row = SettingRows[i];
    if (row.kind == SettingText) continue;
    // long long, because high + 1 or low - 1 may not fit an int. For a range of 0..3 the cases
    // write 4, -1, 3 and 0 and expect 3, 0, 3 and 0. A switch differs below its range: -1 is not
    // zero, so it reads as 1 instead of the low end.
    const struct {
      long long written;
      int expected;
    } cases[] = {{row.high + 1LL, row.high}, {row.low - 1LL, row.kind == SettingSwitch ? 1 : row.low},
                 {row.high, row.high},       {row.low, row.low}};
    for (const auto& c : cases) {
      LoadFrom("[MrTikko]\n" + std::string(row.key) + " = " + std::to_string(c.written) + "\n");
      EXPECT_EQ(SettingNumberOf(Settings, row), c.expected) << row.key << " = " << c.written;
    }
  }
}

TEST_F(SettingsTest, EveryRowOfTheTableSurvivesSavingAndLoading) {
  LoadFrom("");
  for (int i = 0; i < SettingRowCount; i++) {
    const SettingRow& row = SettingRows[i];
    // SoundVolume, 32 by default, becomes its high end 63; SoundInGame, whose default 1 is already
    // the high end, becomes 0. A row missed by saving or loading would come back as its default
    // and differ. Text rows don't use this number.
    int other = row.fallback == row.high ? row.low : row.high;  // not the default
    if (row.kind == SettingSwitch) Settings.*row.flag = static_cast<unsigned char>(other);
    if (row.kind == SettingNumber) Settings.*row.number = other;
    // The key is part of the text, so two text rows that swapped their values would be noticed.
    if (row.kind == SettingText) ReplaceString(&(Settings.*row.text), (std::string("saved-") + row.key).c_str());
  }
  std::vector<std::string> saved;
  for (int i = 0; i < SettingRowCount; i++) saved.push_back(ValueText(Settings, SettingRows[i]));
  ASSERT_EQ(SaveSettings(), 0);
  LoadFrom("");  // the file on disk, read again
  for (int i = 0; i < SettingRowCount; i++)
    EXPECT_EQ(ValueText(Settings, SettingRows[i]), saved[static_cast<size_t>(i)]) << SettingRows[i].key;
}

// The library matches keys without regard to case, so two rows must differ
// in more than case; each is found by its own key.
TEST(SettingTable, KeysAreDistinctAndFound) {
  for (int i = 0; i < SettingRowCount; i++) {
    const SettingRow& row = SettingRows[i];
    // The addresses are compared, so the lookup must return this very element of the table, not a
    // copy or another row that matches the key.
    EXPECT_EQ(FindSettingRow(row.key), &row) << row.key;
    EXPECT_LE(row.low, row.high) << row.key;
    for (int j = i + 1; j < SettingRowCount; j++) EXPECT_NE(strcasecmp(row.key, SettingRows[j].key), 0) << row.key;
  }
  EXPECT_EQ(FindSettingRow("NoSuchKey"), nullptr);
}

// Saving keeps every other line of the file, comments and other sections
// included, and never leaves a cut file.
TEST_F(SettingsTest, SavingKeepsTheRestOfTheFileAndFailsWhole) {
  const std::string before =
      "# my settings\n[sound]\ndigi_card = 0\n[MrTikko]\nGameSpeed = 3\n; mine\nOwnKey = x\n";
  LoadFrom(before);
  Settings.GameSpeed = 1;
  ASSERT_EQ(SaveSettings(), 0);
  std::vector<unsigned char> bytes = ReadFileBytes("tik.cfg");
  std::string text(bytes.begin(), bytes.end());
  // rfind with position 0 can match only at the start, so this asks whether the text begins with
  // the expected lines. GameSpeed is rewritten where it stood, and the keys the section lacked
  // follow its last line, OwnKey, beginning with SoundInGame.
  EXPECT_EQ(text.rfind("# my settings\n[sound]\ndigi_card = 0\n[MrTikko]\nGameSpeed = 1\n; mine\nOwnKey = x\n"
                       "SoundInGame = 1\n",
                       0),
            0u)
      << text;
  // The library must still know the other section after the save. The fallback -1 tells a lost key
  // from the stored 0.
  EXPECT_EQ(get_config_int("sound", "digi_card", -1), 0);

  // A disk that fills up: the old file stays whole.
  Settings.GameSpeed = 2;
  // By default this signal ends the process when a write passes the size limit. Ignored, it lets
  // the write fail with an error that SaveSettings can report.
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  // Only the soft limit drops, to 16 bytes. The hard limit stays as it was, since a process
  // without privileges could not raise it again afterwards.
  struct rlimit small = {16, old.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  int result = SaveSettings();
  // Put back before anything is checked, because the limit holds for every file the process
  // writes, including those of the steps below.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(result, -1);
  // The bytes were read after the first save, so the file must still say GameSpeed = 1 although
  // the record in memory says 2.
  EXPECT_EQ(ReadFileBytes("tik.cfg"), bytes);

  // Something that is not a file (a link to a device, a FIFO, a folder, a
  // dangling link) is never written, and the save says it failed.
  unlink("tik.cfg");
  for (int kind = 0; kind < NotAFileKinds; kind++) {
    SCOPED_TRACE(kind);
    ASSERT_EQ(MakeNotAFile("tik.cfg", kind), 0);
    struct stat before, after;
    // lstat looks at a link itself, not at its target. An unchanged mode and inode afterwards show
    // that the entry was not swapped for a new file.
    ASSERT_EQ(lstat("tik.cfg", &before), 0);
    // SaveSettings takes no path, so the file it writes to is chosen by this call. With a FIFO the
    // call must also return although nobody writes to the other end.
    OpenSettingsFile("tik.cfg");
    EXPECT_EQ(SaveSettings(), -1);
    ASSERT_EQ(lstat("tik.cfg", &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    RemoveNotAFile("tik.cfg");
  }
}

TEST(SettingsText, ValuesAreSetInTheirSection) {
  // Sections and keys match without regard to case. In "rewritten in place" the header keeps its
  // own "[s]", while "b=old" becomes "B = two" in the caller's spelling and the lines stay in the
  // file's order. A missing key goes after the section's last line, ahead of the blank line before
  // the next section, and the B of section T is left alone.
  const SettingsPair pairs[] = {{"A", "1"}, {"B", "two"}};
  struct Case {
    const char* name;
    std::string text, expected;
  } cases[] = {
      {"empty file", "", "[S]\nA = 1\nB = two\n"},
      {"other sections only", "[T]\nA = 9\n", "[T]\nA = 9\n\n[S]\nA = 1\nB = two\n"},
      {"rewritten in place", "[s]\nb=old\n# note\na = 0\n", "[s]\nB = two\n# note\nA = 1\n"},
      {"missing key after the section's last line",
       "[S]\nA = 0\n\n[T]\nB = 9\n", "[S]\nA = 1\nB = two\n\n[T]\nB = 9\n"},
      {"comments and look-alikes kept", "[S]\n#A = 5\nAB = 3\n", "[S]\n#A = 5\nAB = 3\nA = 1\nB = two\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetSectionValues(c.text, "S", pairs, 2), c.expected) << c.name;
  }
  // Line breaks inside a value are dropped, so the value stays on one line and cannot open a
  // section or set a second key.
  const SettingsPair sneaky[] = {{"A", "1\n[S]\nB = 7\r"}};
  EXPECT_EQ(SetSectionValues("", "S", sneaky, 1), "[S]\nA = 1[S]B = 7\n");
}

TEST(SettingsText, TheLibraryGetsACleanedCopy) {
  // Lines lose trailing blanks and NULs, end at "\n", "\r\n" or a lone "\r", and are cut to 1024
  // characters: "a = " leaves room for 1020 of the 5000 x. A million trailing blanks leave just "a
  // = 1". The NUL case passes its length, 9, because the constructor would otherwise stop at the
  // first NUL.
  struct Case {
    std::string bytes, clean;
  } cases[] = {
      {"[MrTikko]\nSoundVolume = 7\n", "[MrTikko]\nSoundVolume = 7\n"},
      {"a = 1   \t\nb = 2", "a = 1\nb = 2\n"},
      {"a = 1\r\nb = 2\rc = 3\n", "a = 1\nb = 2\nc = 3\n"},
      {std::string("a = 1\0\0\nb", 9), "a = 1\nb\n"},
      {"a = " + std::string(5000, 'x') + "\nb = 2\n", "a = " + std::string(1020, 'x') + "\nb = 2\n"},
      {"a = 1" + std::string(1000000, ' ') + "\nb = 2\n", "a = 1\nb = 2\n"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string got = CleanSettingsText(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size());
    EXPECT_EQ(got, c.clean) << c.bytes.substr(0, 40);
  }
  std::string many;
  // Roughly 1.09 MB of short lines, far over the 64 KB the cleaned text may have. The lower bound
  // of 60 KB below shows that the text is cut close to the limit rather than dropped.
  for (int i = 0; i < 100000; i++) many += "k" + std::to_string(i) + " = 1\n";
  std::string got = CleanSettingsText(reinterpret_cast<const unsigned char*>(many.data()), many.size());
  EXPECT_LE(got.size(), 64u * 1024);
  EXPECT_GT(got.size(), 60u * 1024);
  EXPECT_EQ(got, many.substr(0, got.size()));  // whole lines from the start
}

// Settings files that made the library's parser take minutes, and special
// files that would block: the keys are still read, the game goes on.
TEST_F(SettingsTest, HostileFilesStillGiveTheirKeys) {
  std::string blanks = "[MrTikko]\nSoundVolume = 7" + std::string(1000000, ' ') + "\nGameSpeed = 2\n";
  std::string longLine = "[MrTikko]\nLevelSet = " + std::string(300000, 'y') + "\rGameSpeed = 2\r\n";
  WriteFileBytes("tik.cfg", std::vector<unsigned char>(blanks.begin(), blanks.end()));
  OpenSettingsFile("tik.cfg");
  LoadSettings();
  EXPECT_EQ(Settings.SoundVolume, 7);
  EXPECT_EQ(Settings.GameSpeed, 2);
  std::vector<unsigned char> onDisk = ReadFileBytes("tik.cfg");
  // Nothing was saved here, so opening and loading alone have already replaced the file on disk
  // with its cleaned text.
  EXPECT_EQ(std::string(onDisk.begin(), onDisk.end()), "[MrTikko]\nSoundVolume = 7\nGameSpeed = 2\n");
  WriteFileBytes("tik.cfg", std::vector<unsigned char>(longLine.begin(), longLine.end()));
  OpenSettingsFile("tik.cfg");
  LoadSettings();
  EXPECT_EQ(Settings.GameSpeed, 2);
  // The line is cut to 1024 characters, and "LevelSet = " takes 11 of them, which leaves 1013 for
  // the name. The lone "\r" ends that line, so GameSpeed is still read.
  EXPECT_EQ(strlen(Settings.LevelSet), 1024u - strlen("LevelSet = "));
  unlink("tik.cfg");
  ASSERT_EQ(mkfifo("tik.cfg", 0600), 0);
  OpenSettingsFile("tik.cfg");  // must not block
  LoadSettings();
  // The previous load left 2 here; 0 shows that an unreadable file brings the defaults back
  // instead of keeping old values.
  EXPECT_EQ(Settings.GameSpeed, 0);
  EXPECT_STREQ(Settings.LevelSet, "default.set");
  struct stat info;
  ASSERT_EQ(lstat("tik.cfg", &info), 0);
  // Unlike the ordinary file above, the FIFO must not be replaced by a cleaned copy.
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  unlink("tik.cfg");
}

TEST_F(SettingsTest, FileExistsCountsHiddenFilesButNotFolders) {
  WriteFileBytes("plain.pcx", {1});
  WriteFileBytes(".hidden.pcx", {1});
  ASSERT_EQ(mkdir("folder.pcx", 0755), 0);
  const struct {
    const char* path;
    int exists;
  } cases[] = {
      {"plain.pcx", 1}, {".hidden.pcx", 1}, {"folder.pcx", 0}, {"missing.pcx", 0}, {"", 0}, {nullptr, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FileExists(c.path), c.exists) << (c.path ? c.path : "null");
}

// A picture of w x h whose pixel (x, y) has colour 1 + (x + 3y) % 200.
void SavePattern(const char* name, int w, int h) {
  BITMAP* picture = create_bitmap(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) putpixel(picture, x, y, 1 + (x + 3 * y) % 200);
  PALETTE palette;
  // Palette components of the library run from 0 to 63, hence the division by 4.
  for (int i = 0; i < 256; i++) palette[i].r = palette[i].g = palette[i].b = (unsigned char)(i / 4);
  ASSERT_EQ(save_pcx(name, picture, palette), 0);
  destroy_bitmap(picture);
}

// Must stay the same formula as in SavePattern. Pixel (5, 7) gives 1 + 26 = 27. The results lie in
// 1..200, so they never equal 255, the colour that stands for an unreadable backdrop, and a shift
// by one column or one row changes the colour.
int PatternAt(int x, int y) { return 1 + (x + 3 * y) % 200; }

// Starts from default settings with a backdrop of the board's 512 x 448 pixels, which
// PaintBoardBackdrop then fills. The base fixture's SetUp must run first, since it provides the
// folder LoadFrom reads from; its TearDown frees the bitmap.
class BackdropTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    LoadFrom("");
    BoardBackdrop = create_bitmap(512, 448);
    // 77 is neither the default colour 8 nor the fallback 255, so pixels left unpainted show up in
    // the tests of plain colours.
    clear_to_color(BoardBackdrop, 77);
  }
};

TEST_F(BackdropTest, DefaultsGiveColourEight) {
  PaintBoardBackdrop();
  // p packs a position as x + 512 * y: the three values are the corner (0, 0), the point (288,
  // 223) near the middle and the last pixel (511, 447).
  for (int p : {0, 511 * 448 / 2, 511 + 447 * 512}) EXPECT_EQ(getpixel(BoardBackdrop, p % 512, p / 512), 8);
}

TEST_F(BackdropTest, MissingPictureGivesColour255) {
  // With the default of 1 the plain BackgroundColor would be painted and the picture not asked
  // for. The fallback for a missing picture is 255, not that BackgroundColor of 8.
  Settings.UseColorBackground = 0;
  ReplaceString(&Settings.BackgroundImage, "missing.pcx");
  PaintBoardBackdrop();
  EXPECT_EQ(getpixel(BoardBackdrop, 0, 0), 255);
  EXPECT_EQ(getpixel(BoardBackdrop, 511, 447), 255);
}

TEST_F(BackdropTest, PictureOfTheBoardSizeIsCopiedUnscaled) {
  SavePattern("big.pcx", 512, 448);
  Settings.UseColorBackground = 0;
  ReplaceString(&Settings.BackgroundImage, "big.pcx");
  PaintBoardBackdrop();
  for (int y = 0; y < 448; y += 37)
    for (int x = 0; x < 512; x += 29) ASSERT_EQ(getpixel(BoardBackdrop, x, y), PatternAt(x, y)) << x << "," << y;
}

TEST_F(BackdropTest, LargerPictureIsStretchedOntoTheWholeBoard) {
  SavePattern("huge.pcx", 1024, 896);
  Settings.UseColorBackground = 0;
  ReplaceString(&Settings.BackgroundImage, "huge.pcx");
  PaintBoardBackdrop();
  // The picture is exactly twice the board each way, so board pixel (x, y) shows picture pixel
  // (2x, 2y), with no blending of neighbours. The last one, (511, 447), comes from (1022, 894) and
  // has colour 105.
  for (int y = 0; y < 448; y += 37)
    for (int x = 0; x < 512; x += 29)
      ASSERT_EQ(getpixel(BoardBackdrop, x, y), PatternAt(2 * x, 2 * y)) << x << "," << y;
  EXPECT_EQ(getpixel(BoardBackdrop, 511, 447), PatternAt(1022, 894));
}

TEST_F(BackdropTest, SmallerPicturesAreTiledFromTheCorner) {
  // A picture is tiled as soon as one side is short of the board, even when the other is larger:
  // 600 x 400 repeats downwards and is cut at the right, 511 x 500 the other way round.
  const struct {
    int w, h;
  } sizes[] = {{512, 447}, {64, 32}, {100, 30}, {600, 400}, {511, 500}};
  for (const auto& size : sizes) {
    SavePattern("tile.pcx", size.w, size.h);
    Settings.UseColorBackground = 0;
    ReplaceString(&Settings.BackgroundImage, "tile.pcx");
    PaintBoardBackdrop();
    for (int y = 0; y < 448; y += 13)
      for (int x = 0; x < 512; x += 17)
        ASSERT_EQ(getpixel(BoardBackdrop, x, y), PatternAt(x % size.w, y % size.h))
            << size.w << "x" << size.h << " at " << x << "," << y;
    // The steps of 17 and 13 stop at column 510 and row 442. For 512 x 447 and 511 x 500 only this
    // corner lies past the seam: row 447 shows picture row 0 in the first, column 511 shows column
    // 0 in the second.
    EXPECT_EQ(getpixel(BoardBackdrop, 511, 447), PatternAt(511 % size.w, 447 % size.h));
  }
}

TEST_F(SettingsTest, BorderTileFallsBackToTwoByTwoOfColourOne) {
  LoadFrom("[MrTikko]\nSkinImage = nothing.pcx\n");
  LoadBorderTile();
  ASSERT_NE(BorderTile, nullptr);
  EXPECT_EQ(BorderTile->w, 2);
  EXPECT_EQ(BorderTile->h, 2);
  for (int i = 0; i < 4; i++) EXPECT_EQ(getpixel(BorderTile, i % 2, i / 2), 1);
  // The file exists but ends after three bytes of a PCX header; it must give the same fallback as
  // a missing one.
  WriteFileBytes("broken.pcx", {10, 5, 1});
  ReplaceString(&Settings.SkinImage, "broken.pcx");
  LoadBorderTile();
  EXPECT_EQ(BorderTile->w, 2);
}

// A PCX header of 8-bit planes over a few bytes of picture data.
std::vector<unsigned char> PcxHeader(int xmin, int xmax, int ymax, int planes) {
  std::vector<unsigned char> bytes(128 + 16, 7);
  for (int i = 0; i < 128; i++) bytes[i] = 0;
  bytes[0] = 10, bytes[1] = 5, bytes[2] = 1, bytes[3] = 8;
  // Pairs of offset and value, stored low byte first as PCX does. The edges are inclusive, so a
  // right edge of 29999 with a left edge of 0 means 30000 pixels. The top edge stays 0, and a line
  // is given 64 bytes unless WithBytesPerLine changes it.
  const int words[][2] = {{4, xmin}, {8, xmax}, {10, ymax}, {66, 64}};
  for (const auto& w : words) bytes[w[0]] = w[1] & 255, bytes[w[0] + 1] = (w[1] >> 8) & 255;
  bytes[65] = (unsigned char)planes;
  return bytes;
}

// Works on its own copy of the header and changes only the bytes per line, so a line length can
// contradict the picture's width.
std::vector<unsigned char> WithBytesPerLine(std::vector<unsigned char> bytes, int perLine) {
  bytes[66] = perLine & 255, bytes[67] = (perLine >> 8) & 255;
  return bytes;
}

// Damaged headers would have the loader build impossible or enormous
// bitmaps; such pictures count as unreadable, quickly and without a crash.
TEST_F(BackdropTest, DamagedPicturesGiveTheFallbacks) {
  // Each header fails in its own way. Edges 200 and 100 give a width of -99. Three planes count
  // four bytes a pixel, so 16 million pixels make 64 MB. Lines of 65535 bytes would mean about 262
  // MB of data for a picture only 64 x 4000 pixels large.
  const struct {
    const char* what;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"30000 x 30000", PcxHeader(0, 29999, 29999, 1)},
      {"right edge left of the left", PcxHeader(200, 100, 99, 1)},
      {"two planes", PcxHeader(0, 63, 63, 2)},
      {"header cut short", std::vector<unsigned char>(60, 10)},
      {"4000 x 4000 in three planes: 64 MB", PcxHeader(0, 3999, 3999, 3)},
      {"lines of 65535 bytes", WithBytesPerLine(PcxHeader(0, 63, 3999, 1), 65535)},
  };
  for (const auto& c : cases) {
    WriteFileBytes("damaged.pcx", c.bytes);
    Settings.UseColorBackground = 0;
    // The same file serves as backdrop and as skin, so both readers must refuse it, each with its
    // own fallback: colour 255 and the tile two pixels wide.
    ReplaceString(&Settings.BackgroundImage, "damaged.pcx");
    ReplaceString(&Settings.SkinImage, "damaged.pcx");
    PaintBoardBackdrop();
    EXPECT_EQ(getpixel(BoardBackdrop, 100, 100), 255) << c.what;
    LoadBorderTile();
    ASSERT_NE(BorderTile, nullptr) << c.what;
    EXPECT_EQ(BorderTile->w, 2) << c.what;
  }
  // A FIFO would block the loader: it counts as a missing picture.
  unlink("damaged.pcx");
  ASSERT_EQ(mkfifo("damaged.pcx", 0600), 0);
  PaintBoardBackdrop();
  EXPECT_EQ(getpixel(BoardBackdrop, 100, 100), 255);
  LoadBorderTile();
  EXPECT_EQ(BorderTile->w, 2);
  unlink("damaged.pcx");
}

TEST_F(SettingsTest, BorderTileIsTheNamedPicture) {
  // A name that begins with a dot is a file like any other.
  for (const char* name : {"stone.pcx", ".stone.pcx"}) {
    SavePattern(name, 24, 16);
    // Loading the settings only stores the name; the picture is read by LoadBorderTile. Its 24 x
    // 16 pixels cannot be mistaken for the 2 x 2 fallback.
    LoadFrom(std::string("[MrTikko]\nSkinImage = ") + name + "\n");
    LoadBorderTile();
    ASSERT_NE(BorderTile, nullptr) << name;
    EXPECT_EQ(BorderTile->w, 24) << name;
    EXPECT_EQ(BorderTile->h, 16) << name;
    EXPECT_EQ(getpixel(BorderTile, 5, 7), PatternAt(5, 7)) << name;
  }
}

}  // namespace
