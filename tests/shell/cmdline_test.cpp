// The command line: which arguments count, and what each one does.
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "results/besttimes.h"
#include "shell/cmdline.h"
#include "system/globals.h"
#include "system/settings.h"
#include "test_support.h"

namespace {

// A leading slash marks a switch, which must match whole and in lower case, but a second slash
// makes the argument a path: "/tmp/" and "/home/me/x.set" are level sets, while "/s.set" is
// ignored. Text without a leading slash is a level set, even "-cmap", and empty text is ignored.
TEST(CommandLine, ArgumentsAreClassifiedExactly) {
  const struct {
    const char* argument;
    int kind;
  } cases[] = {
      {"/cmap", ArgColorMap},        {"/CMAP", ArgIgnored},       {"/Cmap", ArgIgnored},
      {"/cmapx", ArgIgnored},        {"/cma", ArgIgnored},        {"/clearbest", ArgClearBest},
      {"/ClearBest", ArgIgnored},    {"/clearbest2", ArgIgnored}, {"/s", ArgIgnored},
      {"/", ArgIgnored},             {"levels.set", ArgLevelSet}, {"cmap", ArgLevelSet},
      {"sub/dir/x.set", ArgLevelSet}, {"-cmap", ArgLevelSet},     {"", ArgIgnored},
      {"/home/me/x.set", ArgLevelSet}, {"/tmp/", ArgLevelSet},    {"/s.set", ArgIgnored},
  };
  for (const auto& c : cases) EXPECT_EQ(ClassifyArgument(c.argument), c.kind) << '"' << c.argument << '"';
}

// The fixture supplies what the switches need: a resource file holding a synthetic palette for
// "/cmap", and the same level set name in both the setting and the current path, so a test can see
// which of the two an argument changed.
class CommandLineTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    MakeSyntheticPalette(palette_);
    resources_ = new FakeResourceFile(palette_);
    ResourceFile = resources_->entries;
    ReplaceString(&Settings.LevelSet, "default.set");
    ReplaceString(&LevelSetPath, "default.set");
  }
  void TearDown() override {
    // The global points into resources_, so it is cleared before the object is deleted.
    ResourceFile = nullptr;
    delete resources_;
    ScratchFolderTest::TearDown();
  }
  std::string Walk(std::vector<const char*> arguments) {
    // The walk gets its list as main does, with the program name first. That name must be skipped,
    // or "tikko" would count as a level set and replace LevelSetPath.
    arguments.insert(arguments.begin(), "tikko");
    ::testing::internal::CaptureStdout();
    WalkArguments((int)arguments.size(), const_cast<char**>(arguments.data()));
    return ::testing::internal::GetCapturedStdout();
  }
  PaletteColour palette_[256];
  FakeResourceFile* resources_ = nullptr;
};

TEST_F(CommandLineTest, LastPathWinsAndTheSettingStays) {
  // The two ignored switches stand between and after the paths to show that they do not disturb
  // the result.
  Walk({"first.set", "/s", "second.set", "/CMAP"});
  EXPECT_STREQ(LevelSetPath, "second.set");
  EXPECT_STREQ(Settings.LevelSet, "default.set");
}

TEST_F(CommandLineTest, ColorMapSwitchWritesTheRebuiltTable) {
  // Zeroed so that the match with the expected bytes below proves the switch filled the table in
  // memory, not just the file.
  memset(&ColorMap, 0, sizeof ColorMap);
  std::string output = Walk({"/cmap"});
  // The message writes the name in capitals, but the file on disk is "cmap.bin" in lower case,
  // which matters where file names are case-sensitive.
  EXPECT_EQ(output, "Initializing color tables" + std::string(16, '.') +
                        "\nWriting color map data to CMAP.BIN\n");
  std::vector<unsigned char> expected(ColorMapBytes);
  ComputeColorMap(expected.data(), palette_, nullptr);
  EXPECT_EQ(ReadFileBytes("cmap.bin"), expected);
  EXPECT_EQ(memcmp(&ColorMap, expected.data(), ColorMapBytes), 0);
  EXPECT_STREQ(LevelSetPath, "default.set");
}

TEST_F(CommandLineTest, OnlyTheExactColorMapSwitchCounts) {
  // "/cmap.bin" begins with the whole switch, so comparing only a prefix would wrongly accept it.
  EXPECT_EQ(Walk({"/CMAP", "/cmap.bin", "/Cmap"}), "");
  EXPECT_TRUE(ReadFileBytes("cmap.bin").empty());
}

TEST_F(CommandLineTest, UnwritableColorMapFileIsReportedAndSkipped) {
  ASSERT_EQ(mkdir("cmap.bin", 0755), 0);  // a folder where the file would go
  std::string output = Walk({"/cmap"});
  EXPECT_NE(output.find("Unable to write CMAP.BIN"), std::string::npos) << output;
  std::vector<unsigned char> expected(ColorMapBytes);
  ComputeColorMap(expected.data(), palette_, nullptr);
  EXPECT_EQ(memcmp(&ColorMap, expected.data(), ColorMapBytes), 0);  // still in use
}

TEST_F(CommandLineTest, ClearBestOverwritesTheFileWithTheDefaults) {
  // The old file already has the right size, so only its contents can show that it was replaced.
  WriteFileBytes("tikko.bst", std::vector<unsigned char>(420, 'z'));
  memset(BestTimesTable, 0, sizeof BestTimesTable);
  Walk({"/clearbest"});
  std::vector<unsigned char> written = ReadFileBytes("tikko.bst");
  ASSERT_EQ(written.size(), 420u);
  // The switch may have left the defaults in memory; zeroing again makes sure that the values
  // checked below come from the file.
  memset(BestTimesTable, 0, sizeof BestTimesTable);
  ASSERT_TRUE(LoadBestTimes());
  EXPECT_STREQ(BestTimesTable[0].name, "Pell Varrow");
  EXPECT_EQ(BestTimesTable[4].minutes, 200);
}

// What is not a regular file at the name of a file a switch writes (a link
// to a device of our own, a FIFO, a folder, a dangling link) is left exactly
// as it is, and the switch says it could not save.
TEST_F(CommandLineTest, SwitchesNeverReplaceWhatIsNotARegularFile) {
  const struct {
    const char* file;
    const char* switchName;
    const char* message;
  } writers[] = {
      {"tikko.bst", "/clearbest", "Unable to save the best times.\n"},
      {"cmap.bin", "/cmap", "Unable to write CMAP.BIN, color map not saved.\n"},
  };
  for (const auto& w : writers) {
    for (int kind = 0; kind < NotAFileKinds; kind++) {
      SCOPED_TRACE(std::string(w.file) + " kind " + std::to_string(kind));
      ASSERT_EQ(MakeNotAFile(w.file, kind), 0);
      struct stat before, after;
      // lstat looks at the link itself instead of its target, so a link replaced by a regular file
      // shows up as a changed mode.
      ASSERT_EQ(lstat(w.file, &before), 0);
      std::string output = Walk({w.switchName});
      EXPECT_NE(output.find(w.message), std::string::npos) << output;
      ASSERT_EQ(lstat(w.file, &after), 0);
      EXPECT_EQ(after.st_mode, before.st_mode);
      // The same inode number as well rules out that the entry was removed and made again with the
      // same type.
      EXPECT_EQ(after.st_ino, before.st_ino);
      // The name must be free before the next kind can be made under it.
      RemoveNotAFile(w.file);
    }
  }
  // The device the link led to must also still be a character device after all the rounds, so it
  // is examined directly.
  struct stat device;
  ASSERT_EQ(stat("null", &device), 0);
  EXPECT_TRUE(S_ISCHR(device.st_mode));
}

}  // namespace
