// The progress file: its text read back, damaged files read as far as they
// can be, saves that merge with what another game wrote and keep a damaged
// file aside, the rules of reaching and solving, and files that are not
// regular files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/model/levelset.h"
#include "core/model/safefile.h"
#include "core/progress/progress.h"

namespace {

// Answers the number of lines skipped.
int Parse(const std::string& text, GameProgress* out) {
  return ParseProgress(text.data(), text.size(), out).skipped;
}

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

// Each file is read as far as it can be: what it keeps is written in the
// progress file's own words, with the number of lines skipped.
TEST(Progress, ADamagedFileIsReadAsFarAsItCanBe) {
  const std::string H = "Mr. Tikko progress 1\n";
  struct Case {
    std::string text;
    std::string kept;  // FormatProgress of what was read, without the header
    int skipped;
  } cases[] = {
      {"", "", 0},
      {"Mr. Tikko progress 2\nset a\n", "set a\n", 0},  // another version: read as far as it goes
      {Good.substr(0, Good.size() - 1), Good.substr(H.size()), 0},  // no end to the last line
      {Good.substr(0, 40), "set default.set\n", 1},                // cut inside "reached"
      {"Mr. Tikko progress 1\r\nset my-big-campaign.set\r\nreached 57 300 0\r\nsolved 0123456789abcdef\r\n",
       "set my-big-campaign.set\nreached 57 300 0\nsolved 0123456789abcdef\n", 0},
      {H + "reached 1 2 0\n", "", 1},  // no set before it
      {H + "set a\nreached 1 2\n", "set a\n", 1},
      {H + "set a\nreached 1 2 3\nsolved 0000000000000001\n", "set a\nsolved 0000000000000001\n", 1},
      {H + "set a\nreached -1 2 0\n", "set a\n", 1},
      {H + "set a\nreached 99999999999 2 0\n", "set a\n", 1},
      {H + "set a\nreached  4   2 0 \n", "set a\nreached 4 2 0\n", 0},  // blanks
      {H + "set a\nreached 1 2 0\nreached 2 2 0\n", "set a\nreached 2 2 0\n", 0},  // the further
      {H + "set a\nreached 3 9 0\nset b\nset a\nreached 2 50 1\nsolved 0000000000000002\n",
       "set a\nreached 3 9 0\nsolved 0000000000000002\nset b\n", 0},  // a set named twice is one
      {H + "set a\nsolved 0123\nsolved 0000000000000003\n", "set a\nsolved 0000000000000003\n", 1},
      {H + "set a\nsolved 0123456789ABCDEF\n", "set a\n", 1},
      {H + "set \nset b\n", "set b\n", 1},
      {H + "set a\tb\n", "", 1},
      {H + std::string("set a\0b\n", 8) + "reached 1 1 0\nset c\n", "set c\n", 2},
      // After an unknown line (perhaps a set line damaged) nothing is given
      // to the set above it until the next set line.
      {H + "set a\nsXt b\nreached 7 7 0\nsolved 0000000000000004\nset c\nreached 1 1 0\n",
       "set a\nset c\nreached 1 1 0\n", 3},
      {H + "set " + std::string(300, 'x') + "\nset y\n", "set y\n", 1},
      {"\x89\x01garbage\xff\n\n\x13", "", 2},
  };
  for (const Case& c : cases) {
    GameProgress p;
    p.sets.push_back(SetProgress());
    EXPECT_EQ(c.skipped, Parse(c.text, &p)) << c.text;
    EXPECT_EQ(H + c.kept, FormatProgress(p)) << c.text;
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

std::string FileText(const std::string& path) {
  std::vector<unsigned char> bytes;
  if (ReadRegularFile(path.c_str(), 1 << 24, &bytes) != 0) return "(none)";
  return std::string(bytes.begin(), bytes.end());
}

void PutText(const std::string& path, const std::string& text) {
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(nullptr, f);
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
}

// A game's save: reaching a level of a set.
ProgressSave Reach(const std::string& path, const char* set, int level) {
  return UpdateProgressFile(path.c_str(), [&](GameProgress* p) {
    NoteLevelReached(ProgressOfSet(p, set, 1), level, 0, 0);
    return 1;
  });
}

// A save writes back everything that could be read, with its change; a file
// that could not be read whole is first kept aside as it was.
TEST_F(ProgressFile, ASaveKeepsWhatItReadAndKeepsADamagedFileAside) {
  const std::string H = "Mr. Tikko progress 1\n";
  struct Case {
    const char* what;
    std::string before;  // "(none)": no file
    std::string after;   // without the header
    int keptAside;
  } cases[] = {
      {"no file", "(none)", "set new.set\nreached 1 0 0\n", 0},
      {"empty", "", "set new.set\nreached 1 0 0\n", 0},
      {"Windows line ends",
       "Mr. Tikko progress 1\r\nset my-big-campaign.set\r\nreached 57 300 0\r\nsolved 0123456789abcdef\r\n",
       "set my-big-campaign.set\nreached 57 300 0\nsolved 0123456789abcdef\nset new.set\nreached 1 0 0\n", 0},
      {"no final line end", H + "set a.set\nreached 2 3 0", "set a.set\nreached 2 3 0\nset new.set\nreached 1 0 0\n", 0},
      {"a broken line", H + "set a.set\nreached 2 3 0\nsolved 12zz\nset b.set\nreached 4 4 1\n",
       "set a.set\nreached 2 3 0\nset b.set\nreached 4 4 1\nset new.set\nreached 1 0 0\n", 1},
      {"beyond repair", std::string("\x7f" "ELF\x02\x01\x01\0\0\0garbage", 16), "set new.set\nreached 1 0 0\n", 1},
      {"too large to read", H + "set a.set\n" + std::string(MaxProgressBytes, '#'), "set new.set\nreached 1 0 0\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = dir + "/progress.txt", aside = path + ".damaged";
    unlink(path.c_str());
    unlink(aside.c_str());
    if (c.before != "(none)") PutText(path, c.before);
    ProgressSave save = Reach(path, "new.set", 1);
    EXPECT_EQ(0, save.result);
    EXPECT_EQ(c.keptAside, save.keptAside);
    EXPECT_EQ(c.keptAside && c.after == "set new.set\nreached 1 0 0\n" ? 1 : 0, save.nothingRead);
    EXPECT_EQ(H + c.after, FileText(path));
    EXPECT_EQ(c.keptAside ? c.before : "(none)", FileText(aside));
  }
  // Only the last damaged file is kept.
  std::string path = dir + "/progress.txt";
  PutText(path, "\x01\x02 second damaged\n");
  EXPECT_EQ(1, Reach(path, "x.set", 0).keptAside);
  EXPECT_EQ("\x01\x02 second damaged\n", FileText(path + ".damaged"));
  // A save that changes nothing writes nothing, damaged or not.
  PutText(path, "\x01 third\n");
  ProgressSave none = UpdateProgressFile(path.c_str(), [](GameProgress*) { return 0; });
  EXPECT_EQ(0, none.keptAside);
  EXPECT_EQ("\x01 third\n", FileText(path));
}

// Two games on one folder: each save re-reads the file under the lock, so
// neither loses what the other wrote, however their saves interleave.
TEST_F(ProgressFile, SavesOfTwoGamesAtOnceAllStay) {
  std::string path = dir + "/progress.txt";
  const int games = 4, saves = 25;
  pid_t children[games];
  for (int g = 0; g < games; g++) {
    children[g] = fork();
    ASSERT_GE(children[g], 0);
    if (children[g] == 0) {
      int failed = 0;
      for (int i = 0; i < saves; i++) {
        std::string set = "game" + std::to_string(g) + "-" + std::to_string(i) + ".set";
        failed |= Reach(path, set.c_str(), i).result;
      }
      _exit(failed ? 1 : 0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  GameProgress p;
  ASSERT_EQ(0, LoadProgress(path.c_str(), &p));
  EXPECT_EQ(static_cast<size_t>(games * saves), p.sets.size());
}

// A file the player made read-only is left as it is, also by the
// super-user, and the save says it failed.
TEST_F(ProgressFile, AReadOnlyFileIsNotReplaced) {
  std::string path = dir + "/progress.txt";
  const std::string text = "Mr. Tikko progress 1\nset a.set\nreached 2 3 0\nbroken\n";
  PutText(path, text);
  ASSERT_EQ(0, chmod(path.c_str(), 0444));
  ProgressSave save = Reach(path, "new.set", 1);
  EXPECT_EQ(-1, save.result);
  EXPECT_EQ(0, save.keptAside);
  EXPECT_EQ(text, FileText(path));
  EXPECT_EQ("(none)", FileText(path + ".damaged"));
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
