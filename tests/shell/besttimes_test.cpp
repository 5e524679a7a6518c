// The best-times file "tikko.bst": the default table byte for byte, missing,
// empty, short and damaged files, and saving.
#include <dirent.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/model/levelset.h"
#include "results/besttimes.h"
#include "test_support.h"

namespace {

// The table is a global that outlives a test, so it is zeroed before each one. Several tests rely
// on this to tell bytes read from the file from those that were never filled.
class BestTimesTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    memset(BestTimesTable, 0, sizeof BestTimesTable);  // the start-up contents
  }
};

// The file image of one entry, built by hand.
void PutEntry(std::vector<unsigned char>* image, int index, const char* name, const char* quote,
              int32_t minutes) {
  // An entry takes 84 bytes: 40 for the name, 40 for the quote, 4 for the minutes. Entry 2 thus
  // starts at byte 168, and five entries make the 420 bytes of a full file.
  unsigned char* e = image->data() + index * 84;
  memset(e, 0, 84);
  // Copies no terminator; the zeroes set before supply it, so a text may have 39 characters at
  // most.
  memcpy(e, name, strlen(name));
  memcpy(e + 40, quote, strlen(quote));
  // Going through unsigned gives negative minutes a defined bit pattern. The bytes are then laid
  // down lowest first whatever the machine's own order: 70000 becomes 70 11 01 00 in hex.
  uint32_t m = (uint32_t)minutes;
  for (int b = 0; b < 4; b++) e[80 + b] = (unsigned char)(m >> (8 * b));
}

std::vector<unsigned char> DefaultImage() {
  std::vector<unsigned char> image(420);
  PutEntry(&image, 0, "Pell Varrow", "But it worked in the level editor!", 30);
  PutEntry(&image, 1, "Ned \"The Ned\" Varrow", "That'll be another $5.", 110);
  PutEntry(&image, 2, "Bisko", "Woof.", 115);
  PutEntry(&image, 3, "Orrin Spade", "No Comment", 130);
  PutEntry(&image, 4, "Anon.", "...wrote a lot of important stuff.", 200);
  return image;
}

TEST_F(BestTimesTest, DefaultTableIsSavedByteForByte) {
  ResetBestTimes();
  EXPECT_EQ(strlen(BestTimesTable[1].name), 20u);
  ASSERT_TRUE(SaveBestTimes());
  EXPECT_EQ(ReadFileBytes("tikko.bst"), DefaultImage());
}

// Both cases must answer false and leave the zeroed table as it was; an empty file counts as
// nothing read, not as a table of blanks.
TEST_F(BestTimesTest, MissingOrEmptyFileReadsNothing) {
  EXPECT_FALSE(LoadBestTimes());
  WriteFileBytes("tikko.bst", {});
  EXPECT_FALSE(LoadBestTimes());
  EXPECT_EQ(BestTimesTable[0].name[0], 0);
  EXPECT_EQ(BestTimesTable[4].minutes, 0);
}

TEST_F(BestTimesTest, FileRoundTripsThroughTheTable) {
  std::vector<unsigned char> image(420);
  PutEntry(&image, 0, "A", "first", 1);
  // The values test the limits of the fields: 70000 needs more than 16 bits, -5 a sign, 2147483647
  // is the largest that fits, and the 39-character name leaves room for just its terminator. The
  // minutes are out of order on purpose, so a load or save that sorted would fail.
  PutEntry(&image, 1, "B", "second", 70000);
  PutEntry(&image, 2, "C", "", -5);
  PutEntry(&image, 3, "Thirty-nine characters of a long name!!", "q", 2147483647);
  PutEntry(&image, 4, "E", "last", 0);
  WriteFileBytes("tikko.bst", image);
  ASSERT_TRUE(LoadBestTimes());
  EXPECT_STREQ(BestTimesTable[1].quote, "second");
  EXPECT_EQ(BestTimesTable[1].minutes, 70000);
  EXPECT_EQ(BestTimesTable[2].minutes, -5);
  EXPECT_EQ(BestTimesTable[3].minutes, 2147483647);
  EXPECT_STREQ(BestTimesTable[3].name, "Thirty-nine characters of a long name!!");
  // Without the old file, the bytes compared below can only come from the save.
  remove("tikko.bst");
  ASSERT_TRUE(SaveBestTimes());
  EXPECT_EQ(ReadFileBytes("tikko.bst"), image);
}

TEST_F(BestTimesTest, ShortFileFillsTheTableOnlyAsFarAsItGoes) {
  std::vector<unsigned char> image = DefaultImage();
  // 127 bytes in all. The second entry ends after "Tha", and the zeroes already in the table close
  // that text and leave its minutes at 0.
  image.resize(84 + 40 + 3);  // entry 1, entry 2's name and 3 bytes of its quote
  WriteFileBytes("tikko.bst", image);
  ASSERT_TRUE(LoadBestTimes());
  EXPECT_STREQ(BestTimesTable[0].name, "Pell Varrow");
  EXPECT_EQ(BestTimesTable[0].minutes, 30);
  EXPECT_STREQ(BestTimesTable[1].name, "Ned \"The Ned\" Varrow");
  EXPECT_STREQ(BestTimesTable[1].quote, "Tha");
  EXPECT_EQ(BestTimesTable[1].minutes, 0);
  EXPECT_STREQ(BestTimesTable[2].name, "");
  EXPECT_EQ(BestTimesTable[4].minutes, 0);
  EXPECT_EQ(ReadFileBytes("tikko.bst").size(), image.size());  // not repaired
}

TEST_F(BestTimesTest, ShortFileLeavesEarlierContentsBehindIt) {
  // Fills the table first, because loading does not clear it: a file of one entry replaces entry
  // 0, and entries 1 to 4 keep what was there.
  ResetBestTimes();
  std::vector<unsigned char> image(84);
  PutEntry(&image, 0, "Quick", "Fast", 3);
  WriteFileBytes("tikko.bst", image);
  ASSERT_TRUE(LoadBestTimes());
  EXPECT_STREQ(BestTimesTable[0].name, "Quick");
  EXPECT_STREQ(BestTimesTable[1].name, "Ned \"The Ned\" Varrow");
  EXPECT_EQ(BestTimesTable[4].minutes, 200);
}

TEST_F(BestTimesTest, UnterminatedTextsEndInsideTheirField) {
  // No field has a terminator, so the load must put one in the 40th byte; otherwise reading a name
  // would run on into the quote.
  WriteFileBytes("tikko.bst", std::vector<unsigned char>(420, 'x'));
  ASSERT_TRUE(LoadBestTimes());
  for (int i = 0; i < BestTimeCount; i++) {
    EXPECT_EQ(strlen(BestTimesTable[i].name), 39u) << i;
    EXPECT_EQ(strlen(BestTimesTable[i].quote), 39u) << i;
  }
}

TEST_F(BestTimesTest, LongerFileReadsItsFirst420Bytes) {
  std::vector<unsigned char> image = DefaultImage();
  image.resize(1000, 0xff);
  WriteFileBytes("tikko.bst", image);
  ASSERT_TRUE(LoadBestTimes());
  EXPECT_EQ(BestTimesTable[4].minutes, 200);
}

TEST_F(BestTimesTest, SaveThatCannotCreateTheFileAnswersFalse) {
  // The file name is a global pointer, so it is put back before the test ends, or later tests
  // would save to the wrong place.
  const char* saved = BestTimesFile;
  BestTimesFile = "no-such-folder/tikko.bst";
  ResetBestTimes();
  EXPECT_FALSE(SaveBestTimes());
  BestTimesFile = saved;
  EXPECT_TRUE(ReadFileBytes("no-such-folder/tikko.bst").empty());
}

TEST_F(BestTimesTest, SaveReplacesAnOlderLongerFile) {
  // 900 old bytes against 420 new ones: a save that wrote over the file without cutting it would
  // leave a tail.
  WriteFileBytes("tikko.bst", std::vector<unsigned char>(900, 1));
  ResetBestTimes();
  ASSERT_TRUE(SaveBestTimes());
  EXPECT_EQ(ReadFileBytes("tikko.bst"), DefaultImage());
}

// Names in a folder, to see that a failed save leaves no new file behind.
std::vector<std::string> FolderNames(const char* path) {
  std::vector<std::string> names;
  // A folder that can't be opened gives an empty list.
  DIR* folder = opendir(path);
  if (!folder) return names;
  while (dirent* item = readdir(folder))
    if (strcmp(item->d_name, ".") != 0 && strcmp(item->d_name, "..") != 0) names.push_back(item->d_name);
  closedir(folder);
  return names;
}

// Saves over an older table while writing is cut short: the file may grow to
// only 100 bytes (we run as root, so a read-only folder would not stop us).
int SaveWithWritesCutShort() {
  rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  // Only the soft limit is lowered. The hard one stays, so the process may raise the limit again
  // afterwards.
  rlimit small = saved;
  small.rlim_cur = 100;
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that the save can report, so this must come before the limit is set.
  void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  int result = SaveBestTimes();
  // The limit is lifted before the signal gets its old handling back, so no write in between can
  // end the test.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  return result;
}

// Saves into a small file system that another file has filled up; answers
// -1 when no such file system can be mounted here.
int SaveOnAFullDisk() {
  mkdir("small", 0755);
  // Mounting needs rights that a test machine may not give; -1 lets the caller tell this from a
  // save that failed with 0.
  if (mount("tmpfs", "small", "tmpfs", 0, "size=64k") != 0) return -1;
  // The old table must be there before the space is used up, since the test is about whether it
  // survives.
  WriteFileBytes("small/tikko.bst", ReadFileBytes("tikko.bst"));
  FILE* filler = fopen("small/filler", "wb");
  std::vector<unsigned char> block(4096, 7);
  // Each block is flushed at once, so a full disk shows up in this loop and not first at the
  // close.
  while (filler && fwrite(block.data(), 1, block.size(), filler) == block.size() && fflush(filler) == 0) {
  }
  if (filler) fclose(filler);
  const char* saved = BestTimesFile;
  BestTimesFile = "small/tikko.bst";
  int result = SaveBestTimes();
  BestTimesFile = saved;
  return result;
}

TEST_F(BestTimesTest, FailedSaveLeavesTheOldFileAsItWas) {
  struct Failure {
    const char* what;
    // Answers what the save answered, or -1 when the failure could not be set up.
    int (*save)();
    const char* folder;
  };
  const Failure failures[] = {
      {"writes cut short", SaveWithWritesCutShort, "."},
      {"a full disk", SaveOnAFullDisk, "small"},
  };
  std::vector<unsigned char> old = DefaultImage();
  // Differs from the default table, so a file rewritten with the defaults would be noticed as
  // well.
  PutEntry(&old, 0, "Old Champion", "Keep me", 3);
  for (const Failure& failure : failures) {
    WriteFileBytes("tikko.bst", old);
    ASSERT_TRUE(LoadBestTimes());
    // Makes memory differ from the file; otherwise a save that got through would write the same
    // bytes and look like a failed one.
    strcpy(BestTimesTable[0].name, "Newer Name");
    int result = failure.save();
    if (result == -1) {
      printf("no small file system can be mounted here: %s not tried\n", failure.what);
      continue;
    }
    std::string path = std::string(failure.folder) + "/tikko.bst";
    EXPECT_FALSE(result) << failure.what;
    EXPECT_EQ(ReadFileBytes(path.c_str()), old) << failure.what;
    // The folder may hold only the table, the filler and the mount point. Any other name would be
    // a leftover of the unfinished save.
    for (const std::string& name : FolderNames(failure.folder))
      EXPECT_TRUE(name == "tikko.bst" || name == "filler" || name == "small") << failure.what << ": " << name;
    EXPECT_STREQ(BestTimesTable[0].name, "Newer Name") << "the table stays changed in memory";
  }
  // A mount outlives the test unless it is detached; if none was made, the call just fails.
  umount("small");
}

}  // namespace

namespace {

// A table given by its minutes and names ("" for a default entry's name).
struct TableRow {
  int32_t minutes;
  // Only borrowed: the text must live as long as the row.
  const char* name;
};

void MakeTable(const std::vector<TableRow>& rows, BestTimeEntry* table) {
  // Starts from the default entries, so the rows bring only minutes and names, and quotes and rows
  // not given stay the default ones. The table must have room for BestTimeCount entries.
  memcpy(table, DefaultBestTimes, sizeof DefaultBestTimes);
  for (size_t i = 0; i < rows.size() && i < BestTimeCount; i++) {
    table[i].minutes = rows[i].minutes;
    snprintf(table[i].name, BestTimeTextSize, "%s", rows[i].name);
  }
}

// The names are all stored before a pointer to one is taken, because a growing vector moves its
// strings and would leave earlier pointers dangling. The caller passes an empty vector and keeps
// it as long as the rows.
std::vector<TableRow> RowsOf(const BestTimeEntry* table, std::vector<std::string>* names) {
  std::vector<TableRow> rows;
  for (int i = 0; i < BestTimeCount; i++) names->push_back(table[i].name);
  for (int i = 0; i < BestTimeCount; i++) rows.push_back({table[i].minutes, (*names)[i].c_str()});
  return rows;
}

// One string for the whole table, so a single comparison covers order, minutes and names, and a
// failure prints both tables. Quotes are not compared.
std::string Shown(const std::vector<TableRow>& rows) {
  std::string text;
  for (const TableRow& row : rows) text += std::to_string(row.minutes) + " " + row.name + "; ";
  return text;
}

}  // namespace

// A new time is saved into the table as the file holds it then: what
// another game saved meanwhile stays, both sorted as the rules sort them.
TEST_F(BestTimesTest, ANewTimeIsMergedWithWhatAnotherGameSaved) {
  const std::vector<TableRow> defaults = {
      {30, "Pell Varrow"}, {110, "Ned \"The Ned\" Varrow"}, {115, "Bisko"}, {130, "Orrin Spade"}, {200, "Anon."}};
  struct Case {
    const char* what;
    std::vector<TableRow> file;  // empty: no file
    int32_t minutes;             // of ALPHA, saved by a game that read the default table
    // Stays 0 even when the time is too slow for the table: 50 against a slowest of 5 changes
    // nothing, yet the save has succeeded.
    int result;
    std::vector<TableRow> after;
  } cases[] = {
      {"another game saved BRAVO",
       {{30, "Pell Varrow"}, {100, "BRAVO"}, {110, "Ned \"The Ned\" Varrow"}, {115, "Bisko"}, {130, "Orrin Spade"}},
       50, 0,
       {{30, "Pell Varrow"}, {50, "ALPHA"}, {100, "BRAVO"}, {110, "Ned \"The Ned\" Varrow"}, {115, "Bisko"}}},
      {"the same time: the newer first",
       {{30, "Pell Varrow"}, {110, "BRAVO"}, {110, "Ned \"The Ned\" Varrow"}, {115, "Bisko"}, {130, "Orrin Spade"}},
       110, 0,
       {{30, "Pell Varrow"}, {110, "ALPHA"}, {110, "BRAVO"}, {110, "Ned \"The Ned\" Varrow"}, {115, "Bisko"}}},
      {"no longer fast enough", {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}}, 50, 0,
       {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}}},
      {"no file", {}, 120, 0,
       {{30, "Pell Varrow"}, {110, "Ned \"The Ned\" Varrow"}, {115, "Bisko"}, {120, "ALPHA"}, {130, "Orrin Spade"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts without the file of the one before, which the case with no file depends on.
    remove("tikko.bst");
    BestTimeEntry table[BestTimeCount];
    if (!c.file.empty()) {
      MakeTable(c.file, table);
      ASSERT_EQ(0, WriteBestTimesFile("tikko.bst", table));
    }
    // The same array now plays the stale copy in memory. It knows nothing of BRAVO, so BRAVO in
    // the result can only have come from the file.
    MakeTable(defaults, table);  // what this game read at its start
    BestTimeEntry entry = {"ALPHA", "first", c.minutes};
    EXPECT_EQ(c.result, SaveBestTimeMerged("tikko.bst", table, entry));
    // Two vectors, as RowsOf indexes from 0 and its rows point into the one it filled.
    std::vector<std::string> names, fileNames;
    EXPECT_EQ(Shown(c.after), Shown(RowsOf(table, &names))) << "in memory";
    BestTimeEntry saved[BestTimeCount];
    ASSERT_EQ(1, ReadBestTimesFile("tikko.bst", saved));
    EXPECT_EQ(Shown(c.after), Shown(RowsOf(saved, &fileNames))) << "in the file";
  }
}

// Four games finishing at once each keep their time.
TEST_F(BestTimesTest, GamesSavingAtOnceAllKeepTheirTimes) {
  ResetBestTimes();
  ASSERT_TRUE(SaveBestTimes());
  const int games = 4;
  pid_t children[games];
  for (int g = 0; g < games; g++) {
    children[g] = fork();
    ASSERT_GE(children[g], 0);
    if (children[g] == 0) {
      BestTimeEntry table[BestTimeCount];
      // Each child starts from the defaults and not from what the others saved, so a save that
      // wrote its own table without merging would lose their times.
      memcpy(table, DefaultBestTimes, sizeof table);
      // The times 10 to 13 all beat the fastest default of 30, so the four games fill the first
      // places in order and that default drops to the fifth.
      BestTimeEntry entry = {"", "", 10 + g};
      snprintf(entry.name, BestTimeTextSize, "game %d", g);
      // Leaves at once, without running the exit handlers and buffered output inherited from the
      // test process. The exit status carries the result to the parent.
      _exit(SaveBestTimeMerged("tikko.bst", table, entry) == 0 ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    // Waiting for every child means the file is read only after the last save.
    ASSERT_EQ(child, waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  ASSERT_TRUE(LoadBestTimes());
  for (int g = 0; g < games; g++) EXPECT_EQ("game " + std::to_string(g), std::string(BestTimesTable[g].name));
  EXPECT_STREQ("Pell Varrow", BestTimesTable[4].name);
}

// A read-only table is left as it is and the save says it failed; the time
// stays in memory.
TEST_F(BestTimesTest, AReadOnlyTableIsNotReplaced) {
  ResetBestTimes();
  ASSERT_TRUE(SaveBestTimes());
  // For root, this mode alone doesn't make a write fail, so the refusal depends on the save
  // heeding the mode.
  ASSERT_EQ(0, chmod("tikko.bst", 0444));
  // One minute beats every default, so the entry belongs at the top of the table in memory.
  BestTimeEntry entry = {"ALPHA", "", 1};
  EXPECT_FALSE(SaveNewBestTime(entry));
  EXPECT_EQ(ReadFileBytes("tikko.bst"), DefaultImage());
  EXPECT_STREQ("ALPHA", BestTimesTable[0].name);
}

namespace {

// Each level set has its own table: the default set's is tikko.bst, another
// set's a file named from its name and levels, which starts as the default
// table and is saved on its own; a set whose levels change has another.
TEST_F(BestTimesTest, EachSetHasItsOwnTable) {
  const char* saved = BestTimesFile;
  LevelSetHeader header;
  MakeNewHeader(&header);
  LevelRecord* level = NewLevel();
  ASSERT_EQ(0, CreateLevelSet("my levels.set", &header));
  ASSERT_EQ(0, AppendLevel(level, "my levels.set"));
  ResetBestTimes();
  ASSERT_TRUE(SaveBestTimes());  // tikko.bst
  UseBestTimesOfSet("my levels.set");
  // Kept as a copy, because BestTimesFile changes with each switch of the set.
  std::string mine = BestTimesFile;
  EXPECT_EQ(0u, mine.find("my_levels-"));
  // The name is the set's, with the space made an underscore and the ending dropped, then 16
  // characters and ".bst": 10 + 16 + 4 = 30.
  EXPECT_EQ(mine.size(), std::string("my_levels-0123456789abcdef.bst").size());
  EXPECT_STREQ("Pell Varrow", BestTimesTable[0].name) << "a new table starts as the default one";
  strcpy(BestTimesTable[0].name, "Mine");
  ASSERT_TRUE(SaveBestTimes());
  EXPECT_EQ(ReadFileBytes("tikko.bst"), DefaultImage()) << "the default set's table is untouched";

  UseBestTimesOfSet("default.set");
  EXPECT_STREQ("tikko.bst", BestTimesFile);
  EXPECT_STREQ("Pell Varrow", BestTimesTable[0].name);
  // The levels haven't changed, so the same file is found again.
  UseBestTimesOfSet("my levels.set");
  EXPECT_STREQ("Mine", BestTimesTable[0].name) << "read back from its own file";

  // One changed cell is enough to give the set another file name, and with it a table that starts
  // from the defaults.
  level->board[CellIndex(4, 4)] = 37;
  ASSERT_EQ(0, WriteLevel(level, "my levels.set", 0));
  UseBestTimesOfSet("my levels.set");
  EXPECT_NE(mine, BestTimesFile) << "a changed set starts a new table";
  EXPECT_STREQ("Pell Varrow", BestTimesTable[0].name);
  FreeLevel(level);
  BestTimesFile = saved;
}

}  // namespace
