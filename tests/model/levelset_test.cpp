/*
 * Checks the level set format and the routines that read and write it: a 160-byte header followed
 * by records of 1328 bytes each. The record tests encode and decode in memory; the LevelSetFile
 * tests put raw bytes at a path of their own, call one routine and compare its result and the
 * file's bytes with what is expected. Sizes and offsets are largely given as plain numbers, so a
 * change of layout fails here instead of moving along with the constants. The write routines share
 * one signature through small wrappers, so the same refusals and failures are tried on each of
 * them.
 */
#include <gtest/gtest.h>
#include <glob.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/model/levelset.h"

namespace {

// Gives each test a path where no file exists yet. What lies there is up to the test, through
// WriteBytes or the routines under test.
class LevelSetFile : public ::testing::Test {
 protected:
  std::string path;
  void SetUp() override {
    char name[] = "/tmp/levelset_test_XXXXXX";
    int fd = mkstemp(name);
    close(fd);
    // mkstemp has made the file to find an unused name. It must go again, since CreateLevelSet
    // refuses an existing file and some tests need a missing one.
    unlink(name);
    path = name;
  }
  void TearDown() override { unlink(path.c_str()); }

  void WriteBytes(const std::vector<uint8_t>& bytes) {
    // Opening with "wb" empties the file first, so loops can call this again and again on one
    // path.
    FILE* f = fopen(path.c_str(), "wb");
    // An empty vector may have a null data pointer, which fwrite should not get; the file is still
    // made, with no bytes.
    if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
  }
  int LeftoverCount() {  // new files left beside the set
    glob_t found;
    // substr(5) drops "/tmp/", so for /tmp/levelset_test_abc the pattern is
    // /tmp/.levelset_test_abc.tikko-*. The dot must be spelled out, as a wildcard does not match a
    // leading one. glob also answers nonzero when nothing matches, which counts as 0.
    int n = glob(("/tmp/." + path.substr(5) + ".tikko-*").c_str(), 0, nullptr, &found) == 0 ? static_cast<int>(found.gl_pathc) : 0;
    globfree(&found);
    return n;
  }
  // A missing file and an empty one both give no bytes; tests that must tell them apart use
  // access().
  std::vector<uint8_t> ReadBytes() {
    std::vector<uint8_t> bytes;
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr) return bytes;
    // An int, not a char, so that the byte 0xff stays different from EOF.
    int c;
    while ((c = fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    fclose(f);
    return bytes;
  }
};

int32_t IntAt(const uint8_t* bytes, int offset) {
  // The top byte is made unsigned before its shift, because 0x80 or more shifted by 24 does not
  // fit a signed int. The bytes fe ff ff ff give -2.
  return static_cast<int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                              static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

// Tool counts stay within 0 to 99 and actions within 0 to 18, the ranges that decoding keeps, so
// the record survives a round trip unchanged. "Sample" with its terminator covers the seven
// letters of "No Name", leaving nothing of the old name for memcmp to trip over.
LevelRecord SampleLevel() {
  LevelRecord level;
  MakeNewLevel(&level);
  for (int i = 0; i < BoardCells; i++) level.board[i] = i % 173;
  for (int k = 0; k < ToolKindCount; k++) level.tools[k] = {k % 100, k % 19};
  strcpy(level.name, "Sample");
  return level;
}

TEST(LevelRecordBytes, FieldOffsetsAreLittleEndian) {
  LevelRecord level = SampleLevel();
  // A column has 14 cells, so (15, 13) is 15 * 14 + 13 = 223, the last one. Tools follow as pairs
  // from int 224: tool 48 sits at 224 + 2 * 48 = 320, and the name begins right after it at byte
  // 322 * 4 = 1288.
  level.board[CellIndex(15, 13)] = 0x01020304;
  level.board[CellIndex(1, 0)] = -2;
  level.tools[48] = {77, 18};
  uint8_t bytes[LevelRecordBytes];
  EncodeLevel(&level, bytes);
  EXPECT_EQ(CellIndex(15, 13), 223);
  EXPECT_EQ(bytes[4 * 223], 0x04);
  EXPECT_EQ(bytes[4 * 223 + 3], 0x01);
  EXPECT_EQ(IntAt(bytes, 4 * 14), -2);  // column-major: cell (1, 0) is element 14
  EXPECT_EQ(IntAt(bytes, 4 * 320), 77);
  EXPECT_EQ(IntAt(bytes, 4 * 321), 18);
  EXPECT_STREQ(reinterpret_cast<char*>(bytes + 1288), "Sample");
  for (int i = 1288 + 6; i < LevelRecordBytes; i++) EXPECT_EQ(bytes[i], 0) << i;
}

TEST(LevelRecordBytes, DecodeIsSafeOnBadValues) {
  uint8_t bytes[LevelRecordBytes];
  memset(bytes, 0xff, sizeof bytes);  // every int -1, name without terminator
  bytes[4 * 5] = 200;
  bytes[4 * 5 + 1] = bytes[4 * 5 + 2] = bytes[4 * 5 + 3] = 0;
  LevelRecord level;
  DecodeLevel(bytes, &level);
  EXPECT_EQ(level.board[0], -1);    // unknown codes are kept: they classify as nothing
  EXPECT_EQ(level.board[5], 200);
  EXPECT_EQ(strlen(level.name), 39u);  // cut at the field's end
  // Counts are held within 0 to 99, while an action outside 0 to 18 becomes 0 rather than the
  // nearest end: {100, 19} reads back as {99, 0}.
  struct {
    int32_t count, action, wantCount, wantAction;
  } cases[] = {{-1, -1, 0, 0}, {100, 19, 99, 0}, {99, 18, 99, 18}, {0, 0, 0, 0},
               {1 << 30, 1 << 30, 99, 0}, {-2147483647 - 1, 7, 0, 7}};
  for (const auto& c : cases) {
    uint8_t record[LevelRecordBytes] = {};
    LevelRecord in;
    MakeNewLevel(&in);
    in.tools[3] = {c.count, c.action};
    // The values pass through both encoding and decoding, so this loop does not tell which of the
    // two corrects them.
    EncodeLevel(&in, record);
    LevelRecord out;
    DecodeLevel(record, &out);
    EXPECT_EQ(out.tools[3].count, c.wantCount) << c.count;
    EXPECT_EQ(out.tools[3].action, c.wantAction) << c.action;
  }
}

TEST(LevelRecordBytes, EncodeCutsAnUnterminatedName) {
  LevelRecord level = SampleLevel();
  memset(level.name, 'a', sizeof level.name);  // no terminator in memory
  uint8_t bytes[LevelRecordBytes];
  EncodeLevel(&level, bytes);
  EXPECT_EQ(bytes[1288 + 38], 'a');
  EXPECT_EQ(bytes[1288 + 39], 0);
  LevelSetHeader header;
  // No zero anywhere: each of the two 80-byte texts must get its own terminator, at 79 and 159,
  // and the author must still start at 80.
  memset(&header, 'b', sizeof header);
  uint8_t head[LevelSetHeaderBytes];
  EncodeHeader(&header, head);
  EXPECT_EQ(head[79], 0);
  EXPECT_EQ(head[80], 'b');
  EXPECT_EQ(head[159], 0);
}

TEST_F(LevelSetFile, LevelCountFollowsTheFileSize) {
  // The count is (size - 160) / 1328 rounded down, and 0 for a file shorter than its header: 4244
  // bytes give 3 levels with 100 bytes over.
  struct {
    size_t size;
    int levels;
  } cases[] = {{0, 0}, {159, 0}, {160, 0}, {160 + 1327, 0}, {160 + 1328, 1},
               {160 + 3 * 1328, 3}, {160 + 3 * 1328 + 100, 3}};
  for (const auto& c : cases) {
    WriteBytes(std::vector<uint8_t>(c.size, 0));
    EXPECT_EQ(CountLevels(path.c_str()), c.levels) << c.size;
  }
  // One whole record and a second that lacks a single byte.
  WriteBytes(std::vector<uint8_t>(160 + 1328 + 1327, 0));
  LevelRecord* whole = ReadLevel(path.c_str(), 0);
  EXPECT_NE(whole, nullptr);
  FreeLevel(whole);
  EXPECT_EQ(ReadLevel(path.c_str(), 1), nullptr);  // a short record is no level
  EXPECT_EQ(ReadLevel(path.c_str(), -1), nullptr);
  // This index times 1328 is about 2.8 million million, far beyond 32 bits; an offset computed in
  // an int would wrap and might land inside the file.
  EXPECT_EQ(ReadLevel(path.c_str(), 2147483647), nullptr);
  WriteBytes(std::vector<uint8_t>(100, 0));
  EXPECT_EQ(ReadHeader(path.c_str()), nullptr);
}

TEST_F(LevelSetFile, MissingFileGivesNothingAndTakesNoWrite) {
  LevelRecord level = SampleLevel();
  LevelSetHeader header;
  MakeNewHeader(&header);
  EXPECT_EQ(CountLevels(path.c_str()), 0);
  EXPECT_EQ(ReadLevel(path.c_str(), 0), nullptr);
  EXPECT_EQ(ReadHeader(path.c_str()), nullptr);
  EXPECT_EQ(WriteLevel(&level, path.c_str(), 0), -1);
  EXPECT_EQ(AppendLevel(&level, path.c_str()), -1);
  EXPECT_EQ(WriteHeader(path.c_str(), &header), -1);
  // Starts at -1 so that the 0 below must have been set by the call.
  int count = -1;
  char** names = ReadLevelNames(path.c_str(), &count);
  EXPECT_EQ(count, 0);
  FreeLevelNames(names, count);
  // None of the three writes may have made the file on its way to failing.
  EXPECT_EQ(access(path.c_str(), F_OK), -1);
}

TEST_F(LevelSetFile, CreateWriteAppendAndReadBack) {
  LevelSetHeader header;
  MakeNewHeader(&header);
  ASSERT_EQ(CreateLevelSet(path.c_str(), &header), 0);
  std::vector<uint8_t> bytes = ReadBytes();
  // 160 + 1328: a new set already holds one level.
  ASSERT_EQ(bytes.size(), 1488u);
  EXPECT_STREQ(reinterpret_cast<char*>(bytes.data()), "No Name");
  EXPECT_STREQ(reinterpret_cast<char*>(bytes.data() + 80), "Anonymous");
  for (int i = 7; i < 80; i++) EXPECT_EQ(bytes[i], 0);
  LevelRecord* first = ReadLevel(path.c_str(), 0);
  ASSERT_NE(first, nullptr);
  LevelRecord fresh;
  MakeNewLevel(&fresh);
  EXPECT_EQ(memcmp(first, &fresh, sizeof fresh), 0);
  EXPECT_EQ(first->board[0], 142);
  EXPECT_EQ(first->board[223], 158);
  FreeLevel(first);

  EXPECT_EQ(CreateLevelSet(path.c_str(), &header), -1);  // existing file untouched
  EXPECT_EQ(ReadBytes(), bytes);

  LevelRecord sample = SampleLevel();
  EXPECT_EQ(WriteLevel(&sample, path.c_str(), 0), 0);  // in place
  EXPECT_EQ(ReadBytes().size(), 1488u);
  // The set has one level, so index 1 is the first free place. With the append after it there are
  // three: sample, sample, fresh.
  EXPECT_EQ(WriteLevel(&sample, path.c_str(), 1), 0);  // index == count appends
  EXPECT_EQ(AppendLevel(&fresh, path.c_str()), 0);
  EXPECT_EQ(WriteLevel(&sample, path.c_str(), -1), -1);
  ASSERT_EQ(CountLevels(path.c_str()), 3);
  LevelRecord* second = ReadLevel(path.c_str(), 1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(memcmp(second, &sample, sizeof sample), 0);
  FreeLevel(second);

  int count = 0;
  char** names = ReadLevelNames(path.c_str(), &count);
  ASSERT_EQ(count, 3);
  EXPECT_STREQ(names[0], "Sample");
  EXPECT_STREQ(names[2], "No Name");
  FreeLevelNames(names, count);

  strcpy(header.name, "Renamed");
  EXPECT_EQ(WriteHeader(path.c_str(), &header), 0);
  LevelSetHeader* back = ReadHeader(path.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_STREQ(back->name, "Renamed");
  EXPECT_STREQ(back->author, "Anonymous");
  // The header is given back with free, while levels and name lists have their own routines.
  free(back);
  EXPECT_EQ(ReadBytes().size(), 160u + 3 * 1328);
}

// A directory opens like a file but holds no levels and takes no write.
TEST(LevelSetDirectory, HasNoLevels) {
  char name[] = "/tmp/levelset_dir_XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  LevelRecord level = SampleLevel();
  LevelSetHeader header;
  MakeNewHeader(&header);
  EXPECT_EQ(CountLevels(name), 0);
  EXPECT_EQ(ReadLevel(name, 0), nullptr);
  EXPECT_EQ(ReadHeader(name), nullptr);
  int count = -1;
  char** names = ReadLevelNames(name, &count);
  EXPECT_EQ(count, 0);
  FreeLevelNames(names, count);
  EXPECT_EQ(WriteLevel(&level, name, 0), -1);
  EXPECT_EQ(AppendLevel(&level, name), -1);
  EXPECT_EQ(WriteHeader(name, &header), -1);
  EXPECT_EQ(CreateLevelSet(name, &header), -1);
  rmdir(name);
}

// Stray bytes after the last whole record are overwritten, so the appended
// level is the one read back as the new last level.
TEST_F(LevelSetFile, AppendAfterTrailingBytesStaysAligned) {
  // The append belongs at 160 + 1328 = 1488, not at the file's end, 1588. Written at the end, the
  // record would be read 100 bytes off.
  std::vector<uint8_t> bytes(160 + 1328 + 100, 7);
  // Without these zeros the file does not pass as a level set and the append would be refused.
  bytes[79] = bytes[159] = 0;  // both header texts end in their fields
  WriteBytes(bytes);
  LevelRecord sample = SampleLevel();
  ASSERT_EQ(AppendLevel(&sample, path.c_str()), 0);
  EXPECT_EQ(ReadBytes().size(), 160u + 2 * 1328);
  LevelRecord* last = ReadLevel(path.c_str(), 1);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(memcmp(last, &sample, sizeof sample), 0);
  FreeLevel(last);
}

// A save changes its record (or the header) and nothing else, byte for byte,
// in sets larger than any one piece the new file is copied in; stray bytes
// after the last record stay, except where an appended record goes.
TEST_F(LevelSetFile, SavesChangeOnlyTheirBytes) {
  const long long levels = 3000;  // about 4 MB
  std::vector<uint8_t> bytes(static_cast<size_t>(160 + levels * 1328 + 50));
  // The quotient makes each byte differ from the one a record further on, by 81 modulo 256, so a
  // record copied to the wrong place shows up.
  for (size_t i = 0; i < bytes.size(); i++) bytes[i] = static_cast<uint8_t>(i * 7 + i / 1328);
  bytes[79] = bytes[159] = 0;
  LevelRecord sample = SampleLevel();
  uint8_t record[LevelRecordBytes];
  EncodeLevel(&sample, record);
  struct Case {
    long long index;  // -1: the header
  } cases[] = {{0}, {1}, {levels / 2}, {levels - 1}, {levels}, {INT_MAX}, {-1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    WriteBytes(bytes);
    std::vector<uint8_t> expected = bytes;
    if (c.index < 0) {
      LevelSetHeader header;
      MakeNewHeader(&header);
      strcpy(header.name, "Renamed");
      ASSERT_EQ(WriteHeader(path.c_str(), &header), 0);
      EncodeHeader(&header, expected.data());
    } else {
      ASSERT_EQ(WriteLevel(&sample, path.c_str(), static_cast<int>(c.index)), 0);
      // Any index past the end means append: 3000 and INT_MAX both land at 160 + 3000 * 1328. The
      // record then covers the 50 stray bytes, and the file ends right after it.
      size_t at = static_cast<size_t>(160 + std::min(c.index, levels) * 1328);
      if (c.index >= levels) expected.resize(at + 1328);
      memcpy(expected.data() + at, record, sizeof record);
    }
    std::vector<uint8_t> written = ReadBytes();
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);
    EXPECT_EQ(LeftoverCount(), 0);
  }
}

// The names in one pass, a name without its terminator cut at its field, and
// a record cut short at the end not counted.
TEST_F(LevelSetFile, NamesAreReadInOrder) {
  std::vector<uint8_t> bytes(160 + 3 * 1328 + 1000, 'x');
  bytes[79] = bytes[159] = 0;
  const char* names[] = {"First", "", nullptr};
  for (int i = 0; i < 3; i++) {
    uint8_t* name = bytes.data() + 160 + i * 1328 + 1288;
    // The terminator is copied too, so the empty name still writes one zero over the fill. The
    // third name stays all x and must be cut to 39 characters.
    if (names[i]) memcpy(name, names[i], strlen(names[i]) + 1);
  }
  WriteBytes(bytes);
  int count = 0;
  char** read = ReadLevelNames(path.c_str(), &count);
  ASSERT_EQ(count, 3);
  EXPECT_STREQ(read[0], "First");
  EXPECT_STREQ(read[1], "");
  EXPECT_EQ(std::string(read[2]), std::string(39, 'x'));
  // The list ends with a null pointer after its last name.
  EXPECT_EQ(read[3], nullptr);
  FreeLevelNames(read, count);
}

// Runs a write with the file size limited to limit bytes, as on a full disk.
int WriteOnFullDisk(long limit, int (*write)(const char*), const char* path) {
  // By default this signal ends the process when a write passes the limit; ignored, the write
  // fails with an error that the routine can report.
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  // Only the soft limit is lowered. The hard one stays, because an ordinary process could not
  // raise it again.
  struct rlimit small = {static_cast<rlim_t>(limit), old.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  int result = write(path);
  // The limit holds for the whole process, so it must be lifted before a test writes its next
  // file.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, SIG_DFL);
  return result;
}

int WriteSampleAt0(const char* path) {
  LevelRecord level = SampleLevel();
  return WriteLevel(&level, path, 0);
}
int AppendSample(const char* path) {
  LevelRecord level = SampleLevel();
  return AppendLevel(&level, path);
}
int WriteRenamedHeader(const char* path) {
  LevelSetHeader header;
  MakeNewHeader(&header);
  strcpy(header.name, "Renamed");
  return WriteHeader(path, &header);
}
int CreateFresh(const char* path) {
  LevelSetHeader header;
  MakeNewHeader(&header);
  return CreateLevelSet(path, &header);
}

// CreateFresh is not in the list: it needs a path without a file, where these need an existing
// set.
int (*const Writers[])(const char*) = {WriteSampleAt0, AppendSample, WriteRenamedHeader};

// A text file or picture chosen as the level set is never written into.
TEST_F(LevelSetFile, WritesRefuseFilesThatAreNotLevelSets) {
  std::vector<uint8_t> text(2000, 'a');
  // A header counts only when both texts end inside their own 80 bytes. Position 10 ends just the
  // name and position 90 just the author, so each half of the rule is tried alone.
  std::vector<uint8_t> nameOnly(2000, 'a');
  nameOnly[10] = 0;
  std::vector<uint8_t> authorOnly(2000, 'a');
  authorOnly[90] = 0;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int isSet;
  } cases[] = {
      {"text", text, 0},
      {"name ends, author does not", nameOnly, 0},
      {"author ends, name does not", authorOnly, 0},
      {"shorter than a header", std::vector<uint8_t>(159, 0), 0},
      {"empty", {}, 0},
      {"bare header", std::vector<uint8_t>(160, 0), 1},
  };
  for (const Case& c : cases) {
    for (auto write : Writers) {
      SCOPED_TRACE(c.what);
      // Written anew for every writer, since a write that succeeds changes the file for the next
      // one.
      WriteBytes(c.bytes);
      EXPECT_EQ(IsLevelSetFile(path.c_str()), c.isSet);
      EXPECT_EQ(write(path.c_str()), c.isSet ? 0 : LevelSetNotASet);
      if (!c.isSet) {
        EXPECT_EQ(ReadBytes(), c.bytes);
      }
    }
  }
}

// Whatever stops the new file, the old set stays byte for byte, with nothing
// left beside it.
TEST_F(LevelSetFile, FailedWriteLeavesTheOldSetWhole) {
  // Two levels make 2816 bytes, and even a fresh set has 1488, so a limit of 1000 stops every one
  // of these writes partway.
  ASSERT_EQ(CreateFresh(path.c_str()), 0);
  ASSERT_EQ(AppendSample(path.c_str()), 0);
  std::vector<uint8_t> before = ReadBytes();
  for (auto write : Writers) {
    EXPECT_EQ(WriteOnFullDisk(1000, write, path.c_str()), LevelSetWriteFailed);
    EXPECT_EQ(ReadBytes(), before);
    EXPECT_EQ(LeftoverCount(), 0);
  }
  // With the old file in place CreateFresh would fail for that reason and never reach the limit.
  unlink(path.c_str());
  EXPECT_EQ(WriteOnFullDisk(1000, CreateFresh, path.c_str()), LevelSetWriteFailed);
  EXPECT_EQ(access(path.c_str(), F_OK), -1);
  EXPECT_EQ(LeftoverCount(), 0);
}

// A FIFO or a device counts as a missing file: nothing blocks, nothing is
// written, and a new set is not made over it; nor over a dangling link.
TEST_F(LevelSetFile, SpecialFilesAreMissingSets) {
  // Opening a FIFO plainly for reading waits for a writer, so a routine that did not check the
  // kind of file would hang here.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  std::string link = path + ".link";
  ASSERT_EQ(symlink("/nonexistent/levels.set", link.c_str()), 0);
  // Devices of our own, beside the set: the machine's are left alone.
  std::string zero = path + ".zero", null = path + ".null";
  // Making device nodes takes super-user rights on Linux; without them the test fails at this
  // line.
  ASSERT_EQ(mknod(zero.c_str(), S_IFCHR | 0666, makedev(1, 5)), 0);
  ASSERT_EQ(mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  for (const char* name : {path.c_str(), zero.c_str(), null.c_str(), link.c_str()}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(CountLevels(name), 0);
    EXPECT_EQ(ReadLevel(name, 0), nullptr);
    EXPECT_EQ(ReadHeader(name), nullptr);
    EXPECT_EQ(IsLevelSetFile(name), 0);
    for (auto write : Writers) EXPECT_EQ(write(name), LevelSetWriteFailed);
    EXPECT_EQ(CreateFresh(name), LevelSetWriteFailed);
  }
  struct stat info;
  // lstat looks at the entry itself, not through the link, so an entry replaced by a regular file
  // would be noticed.
  EXPECT_EQ(lstat(path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(lstat(null.c_str(), &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  // TearDown removes only path, so the three names beside it are removed here.
  unlink(link.c_str());
  unlink(zero.c_str());
  unlink(null.c_str());
}

}  // namespace
