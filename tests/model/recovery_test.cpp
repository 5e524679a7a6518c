// The editor's recovery files: named after the set's file and the level as
// the editor numbers it, read back as written, and nothing read from what is
// no recovery file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/model/levelhistory.h"
#include "core/model/levelset.h"
#include "core/model/recovery.h"

namespace {

// The folder part of the set's path is dropped and the zero-based index goes up by one: index 11
// of "/home/me/levels/my set.set" gives "my set.set.level-12.unsaved". Spaces and the ".set"
// ending stay in the name.
TEST(RecoveryFile, IsNamedAfterTheSetsFileAndTheLevelShown) {
  const struct {
    const char* set;
    int index;
    const char* name;
  } Cases[] = {
      {"default.set", 0, "default.set.level-1.unsaved"},
      {"/home/me/levels/my set.set", 11, "my set.set.level-12.unsaved"},
      {"relative/dir/a.set", 2, "a.set.level-3.unsaved"},
  };
  for (const auto& c : Cases) EXPECT_EQ(c.name, RecoveryFileName(c.set, c.index)) << c.set;
}

class RecoveryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/recovery-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
  std::string Path(const char* name) const { return dir + "/" + name; }
  std::string dir;
};

TEST_F(RecoveryFileTest, ReadsBackTheLevelWritten) {
  LevelRecord level;
  MakeNewLevel(&level);
  snprintf(level.name, sizeof level.name, "%s", "Changed");
  // Index 46 of the board; with the name changed as well, the record no longer equals the new
  // level it started from.
  level.board[3 * 14 + 4] = 139;
  std::string path = Path("a.set.level-2.unsaved");
  ASSERT_EQ(0, WriteRecoveryFile(path.c_str(), &level));
  LevelRecord* back = ReadRecoveryFile(path.c_str());
  ASSERT_NE(nullptr, back);
  EXPECT_TRUE(SameLevel(&level, back));
  // The record read back belongs to the caller, while level itself lives on the stack.
  FreeLevel(back);
}

TEST_F(RecoveryFileTest, NothingIsReadFromWhatIsNoRecoveryFile) {
  std::ofstream(Path("text")) << "not a level set at all\n";
  mkdir(Path("folder").c_str(), 0755);
  // A plain open of a FIFO for reading waits for a writer, and none comes here, so a careless
  // reader would hang this test instead of failing it.
  mkfifo(Path("fifo").c_str(), 0644);
  for (const char* name : {"missing", "text", "folder", "fifo"})
    EXPECT_EQ(nullptr, ReadRecoveryFile(Path(name).c_str())) << name;
}

TEST_F(RecoveryFileTest, AFailedWriteLeavesNoFile) {
  LevelRecord level;
  MakeNewLevel(&level);
  // The path runs through a regular file, so the open fails whatever the user's rights, even for
  // root.
  std::string inFile = Path("plain") + "/x.unsaved";
  std::ofstream(Path("plain")) << "a file where a folder should be\n";
  EXPECT_EQ(-1, WriteRecoveryFile(inFile.c_str(), &level));
}

}  // namespace
