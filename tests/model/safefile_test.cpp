// Regular-file checks and whole-file replacement.
#include "core/model/safefile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/safefile-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
  std::string Path(const char* name) const { return dir + "/" + name; }
  void Put(const std::string& path, const std::string& text) const {
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string Get(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  int EntryCount() const {  // what the folder holds, leftovers included
    std::string out = dir + "/.count";
    std::system(("ls -A '" + dir + "' | grep -v '^.count$' | wc -l > '" + out + "'").c_str());
    int n = std::atoi(Get(out).c_str());
    unlink(out.c_str());
    return n;
  }
  std::string dir;
};

TEST_F(SafeFileTest, OnlyRegularFilesCountAndNothingBlocks) {
  Put(Path("plain"), "abc");
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(Path("folder").c_str(), 0700), 0);
  struct Case { std::string path; int regular; long long size; };
  const Case cases[] = {
      {Path("plain"), 1, 3}, {Path("fifo"), 0, -1}, {Path("folder"), 0, -1},
      {Path("missing"), 0, -1}, {"/dev/zero", 0, -1}, {"/dev/null", 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(IsRegularFile(c.path.c_str()), c.regular);
    EXPECT_EQ(RegularFileSize(c.path.c_str()), c.size);
    FILE* file = OpenRegularFile(c.path.c_str(), "rb");  // a FIFO must not block here
    EXPECT_EQ(file != nullptr, c.regular == 1);
    if (file) fclose(file);
    std::vector<unsigned char> bytes;
    EXPECT_EQ(ReadRegularFile(c.path.c_str(), 100, &bytes), c.regular ? 0 : -1);
    EXPECT_EQ(bytes.size(), c.regular ? 3u : 0u);
  }
}

TEST_F(SafeFileTest, ReadingStopsAtTheLimit) {
  Put(Path("ten"), "0123456789");
  std::vector<unsigned char> bytes;
  EXPECT_EQ(ReadRegularFile(Path("ten").c_str(), 9, &bytes), -1);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(ReadRegularFile(Path("ten").c_str(), 10, &bytes), 0);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123456789");
}

TEST_F(SafeFileTest, ReplacingWritesWholeAndKeepsPermissions) {
  EXPECT_EQ(ReplaceFileWith(Path("new").c_str(), "fresh", 5), 0);
  EXPECT_EQ(Get(Path("new")), "fresh");
  Put(Path("old"), "a much longer old text");
  chmod(Path("old").c_str(), 0640);
  EXPECT_EQ(ReplaceFileWith(Path("old").c_str(), "short", 5), 0);
  EXPECT_EQ(Get(Path("old")), "short");
  struct stat info;
  ASSERT_EQ(stat(Path("old").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(EntryCount(), 2);  // no new-file leftovers
}

TEST_F(SafeFileTest, FailedReplacementLeavesTheOldFileAndNoLeftover) {
  Put(Path("keep"), "precious");
  Put(Path("notafolder"), "x");
  ASSERT_EQ(mkdir(Path("folder").c_str(), 0700), 0);
  // A folder where a file belongs, and a file where a folder belongs.
  EXPECT_EQ(ReplaceFileWith(Path("folder").c_str(), "y", 1), -1);
  EXPECT_EQ(ReplaceFileWith(Path("notafolder/inside").c_str(), "y", 1), -1);
  EXPECT_EQ(ReplaceFileWith(std::string(5000, 'a').c_str(), "y", 1), -1);
  // A disk that fills up halfway: the file size limit stops the write.
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit small = {4, old.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  int result = ReplaceFileWith(Path("keep").c_str(), "too long to fit", 15);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(Get(Path("keep")), "precious");
  EXPECT_EQ(EntryCount(), 3);
}

// A file reached through a symbolic link is replaced where it lies; the link
// stays a link.
TEST_F(SafeFileTest, ReplacingThroughALinkReplacesTheLinkedFile) {
  ASSERT_EQ(mkdir(Path("elsewhere").c_str(), 0700), 0);
  Put(Path("elsewhere/levels.set"), "old");
  ASSERT_EQ(symlink("elsewhere/levels.set", Path("link.set").c_str()), 0);
  EXPECT_EQ(ReplaceFileWith(Path("link.set").c_str(), "new", 3), 0);
  char temp[4200];
  ASSERT_EQ(BeginReplacement(Path("link.set").c_str(), temp, sizeof temp), 0);
  EXPECT_EQ(std::string(temp).rfind(dir + "/elsewhere/", 0), 0u);  // beside the linked file
  Put(temp, "newer");
  EXPECT_EQ(FinishReplacement(temp, Path("link.set").c_str(), 1), 0);
  struct stat info;
  ASSERT_EQ(lstat(Path("link.set").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(Get(Path("elsewhere/levels.set")), "newer");
  EXPECT_EQ(EntryCount(), 2);
}

TEST_F(SafeFileTest, ReplacementByNameForOtherWriters) {
  Put(Path("shot"), "old picture");
  char temp[4200];
  ASSERT_EQ(BeginReplacement(Path("shot").c_str(), temp, sizeof temp), 0);
  EXPECT_EQ(std::string(temp).rfind(dir + "/", 0), 0u);  // beside the target
  Put(temp, "new picture");
  EXPECT_EQ(FinishReplacement(temp, Path("shot").c_str(), 1), 0);
  EXPECT_EQ(Get(Path("shot")), "new picture");
  ASSERT_EQ(BeginReplacement(Path("shot").c_str(), temp, sizeof temp), 0);
  Put(temp, "half");
  EXPECT_EQ(FinishReplacement(temp, Path("shot").c_str(), 0), -1);  // the writer failed
  EXPECT_EQ(Get(Path("shot")), "new picture");
  EXPECT_EQ(EntryCount(), 1);
  char tiny[8];
  EXPECT_EQ(BeginReplacement(Path("shot").c_str(), tiny, sizeof tiny), -1);
}

}  // namespace
