// The progress file: its text read back, damaged files ignored whole, the
// rules of reaching and solving, and files that are not regular files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/model/levelset.h"
#include "core/progress/progress.h"

namespace {

// Runs the progress parser, formatter, saver and loader against each other, together with the
// rules for levels reached, solved and open. Most tests start from text handed to Parse or from a
// SetProgress changed by the Note functions, then compare fields, counts or the whole formatted
// text. The file tests work in a temporary folder of their own, since they need odd file types on
// a real disk.
int Parse(const std::string& text, GameProgress* out) { return ParseProgress(text.data(), text.size(), out); }

// Written exactly as FormatProgress writes it, because two tests compare the whole text. The first
// set has a reached line; the second has only a solved mark, and a name with a space.
const std::string Good =
    "Mr. Tikko progress 1\n"
    "set default.set\n"
    "reached 5 37 0\n"
    "solved 0123456789abcdef\n"
    "solved fedcba9876543210\n"
    "set my levels.set\n"
    "solved 0000000000000001\n";

TEST(Progress, ReadsWhatItWritesAndKeepsEachSet) {
  GameProgress p;
  ASSERT_EQ(0, Parse(Good, &p));
  ASSERT_EQ(2u, p.sets.size());
  EXPECT_EQ("default.set", p.sets[0].name);
  EXPECT_EQ(5, p.sets[0].level);
  EXPECT_EQ(37, p.sets[0].minutes);
  EXPECT_EQ(2u, p.sets[0].solved.size());
  EXPECT_EQ("my levels.set", p.sets[1].name);
  // A set without a reached line reads as level -1, and must be formatted without one again for
  // the comparison below to hold.
  EXPECT_EQ(-1, p.sets[1].level);
  EXPECT_EQ(Good, FormatProgress(p));
  // The lookup goes by the file name without its folders.
  EXPECT_NE(nullptr, ProgressOfSet(&p, "/elsewhere/default.set", 0)) << "a moved set keeps its progress";
  EXPECT_EQ(nullptr, ProgressOfSet(&p, "other.set", 0));
}

TEST(Progress, ADamagedFileIsIgnoredWhole) {
  const std::string cases[] = {
      "",
      "Mr. Tikko progress 2\n",
      Good.substr(0, Good.size() - 1),            // cut inside the last line
      Good.substr(0, 40),                         // cut anywhere
      "Mr. Tikko progress 1\nreached 1 2 0\n",    // no set before it
      "Mr. Tikko progress 1\nset a\nreached 1 2\n",
      "Mr. Tikko progress 1\nset a\nreached 1 2 3\n",
      "Mr. Tikko progress 1\nset a\nreached -1 2 0\n",
      "Mr. Tikko progress 1\nset a\nreached 99999999999 2 0\n",
      "Mr. Tikko progress 1\nset a\nreached 1 2 0\nreached 2 2 0\n",
      "Mr. Tikko progress 1\nset a\nsolved 0123\n",
      "Mr. Tikko progress 1\nset a\nsolved 0123456789ABCDEF\n",
      "Mr. Tikko progress 1\nset a\nset a\n",
      "Mr. Tikko progress 1\nset \n",
      "Mr. Tikko progress 1\nset a\tb\n",
      std::string("Mr. Tikko progress 1\nset a\0b\n", 28),
      "Mr. Tikko progress 1\r\nset a\r\n",
      "Mr. Tikko progress 1\nset a\nwhat\n",
      "Mr. Tikko progress 1\nset " + std::string(300, 'x') + "\n",
  };
  for (const std::string& text : cases) {
    GameProgress p;
    // An entry put in beforehand shows that a failed parse empties the result instead of leaving
    // old sets in it.
    p.sets.push_back(SetProgress());
    EXPECT_EQ(-1, Parse(text, &p)) << text;
    EXPECT_TRUE(p.sets.empty()) << text;
  }
}

TEST(Progress, FurthestLevelAndSolvedLevels) {
  SetProgress s;
  NoteLevelReached(&s, 3, 10, 0);
  NoteLevelReached(&s, 2, 50, 1);
  EXPECT_EQ(3, s.level) << "an earlier level does not move it back";
  NoteLevelReached(&s, 3, 8, 0);
  EXPECT_EQ(10, s.minutes) << "nor fewer minutes";
  // Level 3 stands at 10 minutes here; 12 is more, so both the minutes and the cheat mark are
  // taken over.
  NoteLevelReached(&s, 3, 12, 1);
  EXPECT_EQ(12, s.minutes);
  EXPECT_EQ(1, s.cheat);
  NoteLevelReached(&s, 4, 20, 0);
  EXPECT_EQ(4, s.level);
  NoteLevelSolved(&s, 77);
  NoteLevelSolved(&s, 77);
  EXPECT_EQ(1u, s.solved.size());
  EXPECT_EQ(1, IsLevelSolved(&s, 77));
  ForgetLevelReached(&s);
  EXPECT_EQ(-1, s.level);
  EXPECT_EQ(1, IsLevelSolved(&s, 77)) << "the marks stay";
}

TEST(Progress, AChangedLevelHasAnotherFingerprint) {
  LevelRecord* a = NewLevel();
  LevelRecord* b = NewLevel();
  EXPECT_EQ(LevelFingerprint(a), LevelFingerprint(b));
  b->board[CellIndex(3, 4)] = 37;
  EXPECT_NE(LevelFingerprint(a), LevelFingerprint(b));
  // Takes the 37 out again, so that it cannot be what makes the second comparison differ.
  b->board[CellIndex(3, 4)] = 0;
  b->tools[2].count = 1;
  EXPECT_NE(LevelFingerprint(a), LevelFingerprint(b));
  FreeLevel(a);
  FreeLevel(b);
}

class ProgressFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/tikko-progress-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    dir = pattern;
  }
  void TearDown() override { ASSERT_EQ(0, system(("rm -rf '" + dir + "'").c_str())); }
  std::string dir;
};

TEST_F(ProgressFile, SavedAndLoadedAndOddFilesReadAsNone) {
  std::string path = dir + "/progress.txt";
  GameProgress p, q;
  EXPECT_EQ(-1, LoadProgress(path.c_str(), &q)) << "missing";
  ASSERT_EQ(0, Parse(Good, &p));
  ASSERT_EQ(0, SaveProgress(path.c_str(), p));
  ASSERT_EQ(0, LoadProgress(path.c_str(), &q));
  EXPECT_EQ(Good, FormatProgress(q));
  std::string fifo = dir + "/fifo.txt", folder = dir + "/folder", device = dir + "/null";
  // Opening a FIFO for reading normally waits for a writer, so a loader that did so would hang the
  // test.
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  ASSERT_EQ(0, mkdir(folder.c_str(), 0700));
  // Making a device node needs privilege on Linux; without it the test stops here.
  ASSERT_EQ(0, mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)));
  for (const std::string& odd : {fifo, folder, device}) {
    q.sets.push_back(SetProgress());
    EXPECT_EQ(-1, LoadProgress(odd.c_str(), &q)) << odd;
    EXPECT_TRUE(q.sets.empty()) << odd;
    // A plain write to the null device would succeed, so the -1 shows that the kind of file is
    // checked.
    EXPECT_EQ(-1, SaveProgress(odd.c_str(), p)) << "never written over " << odd;
  }
  EXPECT_EQ(-1, SaveProgress((dir + "/missing/progress.txt").c_str(), p)) << "a save that fails says so";
}

// "Levels...": solved levels and the first unsolved one are open, nothing
// past it, nothing outside the set.
TEST(Progress, LevelsOpenToThePlayer) {
  // Level 2 is the first unsolved one and so open; 3 is open because it is solved, while 4 is
  // unsolved but not the first.
  const unsigned char solved[] = {1, 1, 0, 1, 0, 0};
  struct Case {
    int index, open;
  } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 0}, {5, 0}, {-1, 0}, {6, 0}};
  for (const Case& c : cases) EXPECT_EQ(LevelOpenToPlayer(solved, 6, c.index), c.open) << c.index;
  const unsigned char none[] = {0, 0, 0};
  EXPECT_EQ(LevelOpenToPlayer(none, 3, 0), 1);
  EXPECT_EQ(LevelOpenToPlayer(none, 3, 1), 0);
}

}  // namespace
