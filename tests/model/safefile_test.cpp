// Regular-file checks and whole-file replacement.
#include "core/model/safefile.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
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
  // Devices of our own: the machine's are none of a test's business.
  ASSERT_EQ(mknod(Path("zero").c_str(), S_IFCHR | 0666, makedev(1, 5)), 0);
  ASSERT_EQ(mknod(Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  struct Case { std::string path; int regular; long long size; };
  const Case cases[] = {
      {Path("plain"), 1, 3}, {Path("fifo"), 0, -1}, {Path("folder"), 0, -1},
      {Path("missing"), 0, -1}, {Path("zero"), 0, -1}, {Path("null"), 0, -1},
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
  Replacement r;
  ASSERT_EQ(BeginReplacement(Path("link.set").c_str(), &r), 0);
  EXPECT_EQ(std::string(r.tempPath).rfind(dir + "/elsewhere/", 0), 0u);  // beside the linked file
  Put(r.tempPath, "newer");
  EXPECT_EQ(FinishReplacement(&r, 1), 0);
  struct stat info;
  ASSERT_EQ(lstat(Path("link.set").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(Get(Path("elsewhere/levels.set")), "newer");
  EXPECT_EQ(EntryCount(), 2);
}

TEST_F(SafeFileTest, ReplacementByNameForOtherWriters) {
  Put(Path("shot"), "old picture");
  Replacement r;
  ASSERT_EQ(BeginReplacement(Path("shot").c_str(), &r), 0);
  EXPECT_EQ(std::string(r.tempPath).rfind(dir + "/", 0), 0u);  // beside the target
  Put(r.tempPath, "new picture");
  EXPECT_EQ(FinishReplacement(&r, 1), 0);
  EXPECT_EQ(Get(Path("shot")), "new picture");
  ASSERT_EQ(BeginReplacement(Path("shot").c_str(), &r), 0);
  Put(r.tempPath, "half");
  EXPECT_EQ(FinishReplacement(&r, 0), -1);  // the writer failed
  EXPECT_EQ(Get(Path("shot")), "new picture");
  EXPECT_EQ(EntryCount(), 1);
  EXPECT_EQ(BeginReplacement(std::string(4100, 'a').c_str(), &r), -1);
  // A writer that adds its bytes in pieces.
  ASSERT_EQ(BeginReplacement(Path("shot").c_str(), &r), 0);
  EXPECT_EQ(WriteReplacement(&r, "in ", 3), 0);
  EXPECT_EQ(WriteReplacement(&r, "pieces", 6), 0);
  EXPECT_EQ(FinishReplacement(&r, 1), 0);
  EXPECT_EQ(Get(Path("shot")), "in pieces");
  EXPECT_EQ(EntryCount(), 1);
  // Pieces of another open file; one that runs past its end fails the copy.
  Put(Path("source"), "0123456789");
  int from = open(Path("source").c_str(), O_RDONLY);
  ASSERT_GE(from, 0);
  ASSERT_EQ(BeginReplacement(Path("shot").c_str(), &r), 0);
  EXPECT_EQ(CopyIntoReplacement(&r, from, 7, 3), 0);
  EXPECT_EQ(WriteReplacement(&r, "-", 1), 0);
  EXPECT_EQ(CopyIntoReplacement(&r, from, 0, 2), 0);
  EXPECT_EQ(FinishReplacement(&r, 1), 0);
  EXPECT_EQ(Get(Path("shot")), "789-01");
  ASSERT_EQ(BeginReplacement(Path("shot").c_str(), &r), 0);
  EXPECT_EQ(CopyIntoReplacement(&r, from, 5, 6), -1);
  EXPECT_EQ(FinishReplacement(&r, 0), -1);
  EXPECT_EQ(Get(Path("shot")), "789-01");
  close(from);
  EXPECT_EQ(EntryCount(), 2);
}

// Only a missing name, a regular file or a link that leads to one is ever
// replaced: a device, a FIFO, a socket, a folder or a dangling link is refused
// and left exactly as it was.
TEST_F(SafeFileTest, NothingButARegularFileIsReplaced) {
  ASSERT_EQ(mknod(Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  ASSERT_EQ(mknod(Path("block").c_str(), S_IFBLK | 0600, makedev(7, 200)), 0);
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  ASSERT_EQ(mknod(Path("socket").c_str(), S_IFSOCK | 0600, 0), 0);
  ASSERT_EQ(mkdir(Path("folder").c_str(), 0700), 0);
  const char* names[] = {"null", "block", "fifo", "socket", "folder"};
  for (const char* name : names) {
    std::string link = std::string("to-") + name;
    ASSERT_EQ(symlink(name, Path(link.c_str()).c_str()), 0);
  }
  ASSERT_EQ(symlink("missing/dir/x", Path("dangling").c_str()), 0);
  ASSERT_EQ(symlink("to-null", Path("to-to-null").c_str()), 0);
  const char* refused[] = {"null", "block", "fifo", "socket", "folder", "to-null", "to-block",
                           "to-fifo", "to-socket", "to-folder", "dangling", "to-to-null"};
  struct stat before[12];
  for (int i = 0; i < 12; i++) ASSERT_EQ(lstat(Path(refused[i]).c_str(), &before[i]), 0);
  int entries = EntryCount();
  for (int i = 0; i < 12; i++) {
    SCOPED_TRACE(refused[i]);
    std::string path = Path(refused[i]);
    EXPECT_EQ(IsReplaceable(path.c_str()), 0);
    EXPECT_EQ(ReplaceFileWith(path.c_str(), "x", 1), -1);
    Replacement r;
    EXPECT_EQ(BeginReplacement(path.c_str(), &r), -1);
    struct stat after;
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before[i].st_mode);
    EXPECT_EQ(after.st_rdev, before[i].st_rdev);
    EXPECT_EQ(after.st_ino, before[i].st_ino);
  }
  EXPECT_EQ(EntryCount(), entries);  // nothing made beside them
  EXPECT_EQ(IsReplaceable(Path("missing").c_str()), 1);
}

// A killed writer leaves its new file behind; the next replacement of the same
// file removes it, while other files' new files, a live writer's new file
// (whose lock is held) and every file of another form (the user's own, or
// named as earlier versions named their new files) stay.
TEST_F(SafeFileTest, LeftoversOfKilledWritersAreRemoved) {
  Put(Path("tik.cfg"), "old");
  const char* removed[] = {".tik.cfg.tikko-AbC123", ".tik.cfg.tikko-zz9999"};
  const char* kept[] = {".other.tikko-AbC123", ".tik.cfg.tikko-toolong", "tik.cfg.new-AbC123",
                        "tik.cfg.new-backup", ".tik.cfg.tikko-AbC12", "tik.cfg.tikko-AbC123"};
  for (const char* name : removed) Put(Path(name), "killed writer");
  for (const char* name : kept) Put(Path(name), std::string("not ours: ") + name);
  const int others = 1 + sizeof kept / sizeof kept[0];
  Replacement live;
  ASSERT_EQ(BeginReplacement(Path("tik.cfg").c_str(), &live), 0);  // removes the two
  EXPECT_EQ(std::string(live.tempPath).rfind(dir + "/.tik.cfg.tikko-", 0), 0u);
  EXPECT_EQ(EntryCount(), others + 1);
  EXPECT_EQ(ReplaceFileWith(Path("tik.cfg").c_str(), "new", 3), 0);
  EXPECT_EQ(Get(Path("tik.cfg")), "new");
  EXPECT_EQ(EntryCount(), others + 1);  // the live writer's file stays
  EXPECT_EQ(WriteReplacement(&live, "live", 4), 0);
  EXPECT_EQ(FinishReplacement(&live, 1), 0);
  EXPECT_EQ(Get(Path("tik.cfg")), "live");
  for (const char* name : kept) EXPECT_EQ(Get(Path(name)), std::string("not ours: ") + name) << name;
  EXPECT_EQ(EntryCount(), others);
}

// A new file's name stays within a name's 255 bytes, however long the name
// of the file it replaces.
TEST_F(SafeFileTest, LongNamesAreReplacedToo) {
  std::string name = Path(std::string(255, 'n').c_str());
  EXPECT_EQ(ReplaceFileWith(name.c_str(), "first", 5), 0);
  EXPECT_EQ(ReplaceFileWith(name.c_str(), "second", 6), 0);
  EXPECT_EQ(Get(name), "second");
  EXPECT_EQ(EntryCount(), 1);
}

// A file the user may not write is never replaced: not by the user (who may
// still write the folder), and, for a file without any write bit, not by the
// super-user either. Through a link the same holds for the linked file.
TEST_F(SafeFileTest, ReadOnlyFilesAreLeftAsTheyAre) {
  struct Case {
    const char* name;
    mode_t mode;
    bool asUser;  // as an unprivileged user who owns the folder, not the file
    int replaced;
  } cases[] = {
      {"ro-root", 0444, false, 0}, {"none-root", 0000, false, 0}, {"rw-root", 0644, false, 1},
      {"x-root", 0555, false, 0},  {"ro-user", 0444, true, 0},   {"rw-other", 0644, true, 0},
      {"open-user", 0666, true, 1},
  };
  const uid_t nobody = 65534;
  bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(dir.c_str(), nobody, nobody), 0);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.asUser && !root) continue;  // needs a user to become
    std::string path = Path(c.name), link = path + ".link";
    Put(path, "kept");
    ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
    ASSERT_EQ(symlink(c.name, link.c_str()), 0);
    for (const std::string& target : {path, link}) {
      int replaced = -1;
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        if (c.asUser && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(2);
        _exit(ReplaceFileWith(target.c_str(), "new", 3) == 0 ? 1 : 0);
      }
      int status = 0;
      waitpid(child, &status, 0);
      if (WIFEXITED(status)) replaced = WEXITSTATUS(status);
      EXPECT_EQ(replaced, c.replaced) << target;
      struct stat info;
      ASSERT_EQ(stat(path.c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, c.mode);
      if (c.replaced) {
        Put(path, "kept");
        chmod(path.c_str(), c.mode);
      }
      EXPECT_EQ(Get(path), "kept");
    }
  }
  EXPECT_EQ(EntryCount(), 14);  // nothing left beside them
}

// A file kept aside before it is replaced stays whole under its new name,
// the last one kept; through a link the linked file is kept, the link stays.
// The lock of a read-merge-replace lies beside the linked file and holds
// another writer off while it is held.
TEST_F(SafeFileTest, KeptAsideAndLockedBesideTheFileItself) {
  ASSERT_EQ(mkdir(Path("elsewhere").c_str(), 0700), 0);
  Put(Path("elsewhere/p.txt"), "first damaged");
  ASSERT_EQ(symlink("elsewhere/p.txt", Path("p.txt").c_str()), 0);
  EXPECT_EQ(KeepAside(Path("p.txt").c_str(), ".damaged"), 0);
  EXPECT_EQ(ReplaceFileWith(Path("p.txt").c_str(), "new", 3), 0);
  EXPECT_EQ(Get(Path("elsewhere/p.txt.damaged")), "first damaged");
  EXPECT_EQ(Get(Path("p.txt")), "new");
  Put(Path("elsewhere/p.txt"), "second damaged");
  EXPECT_EQ(KeepAside(Path("p.txt").c_str(), ".damaged"), 0);
  EXPECT_EQ(Get(Path("elsewhere/p.txt.damaged")), "second damaged");
  struct stat info;
  ASSERT_EQ(lstat(Path("p.txt").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(KeepAside(Path("missing").c_str(), ".damaged"), -1);
  ASSERT_EQ(chmod(Path("elsewhere/p.txt").c_str(), 0444), 0);
  EXPECT_EQ(KeepAside(Path("p.txt").c_str(), ".damaged"), -1) << "a read-only file is not saved over";

  FileLock lock;
  ASSERT_EQ(LockBeside(Path("p.txt").c_str(), &lock), 0);
  std::string lockPath = Path("elsewhere/.p.txt.lock");
  ASSERT_EQ(IsRegularFile(lockPath.c_str()), 1);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int fd = open(lockPath.c_str(), O_RDONLY);
    _exit(fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the lock did not hold";
  Unlock(&lock);
  EXPECT_EQ(lock.fd, -1);
  int fd = open(lockPath.c_str(), O_RDONLY);
  EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0) << "the lock was not let go";
  close(fd);
}

// A killed writer leaves at most one new file per file.
TEST_F(SafeFileTest, KilledWritersLeaveAtMostOneLeftover) {
  Put(Path("tikko.bst"), "old");
  for (int round = 0; round < 5; round++) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Replacement r;
      if (BeginReplacement(Path("tikko.bst").c_str(), &r) != 0) _exit(1);
      WriteReplacement(&r, "half", 4);
      raise(SIGKILL);  // killed in the middle of the save
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(EntryCount(), 2);
  }
  EXPECT_EQ(ReplaceFileWith(Path("tikko.bst").c_str(), "whole", 5), 0);
  EXPECT_EQ(Get(Path("tikko.bst")), "whole");
  EXPECT_EQ(EntryCount(), 1);
}

}  // namespace
