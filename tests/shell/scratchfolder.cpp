/*
 * Gives each test a temporary working folder and moves whole files in and out of it. SetUp
 * remembers the old working folder before it changes to the new one, and TearDown goes back there
 * before it deletes the scratch folder. The file helpers take paths relative to whatever folder is
 * current.
 */
#include "scratchfolder.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

void ScratchFolderTest::SetUp() {
  char cwd[4096];
  previous_ = getcwd(cwd, sizeof cwd) ? cwd : "/";
  // An array, since mkdtemp writes the final name over the X's.
  char pattern[] = "/tmp/tikko-shell-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  folder_ = pattern;
  ASSERT_EQ(chdir(folder_.c_str()), 0);
}

void ScratchFolderTest::TearDown() {
  if (chdir(previous_.c_str()) != 0) return;
  std::string command = "rm -rf '" + folder_ + "'";
  if (system(command.c_str()) != 0) ADD_FAILURE() << "could not remove " << folder_;
}

void WriteFileBytes(const char* path, const std::vector<unsigned char>& bytes) {
  FILE* f = fopen(path, "wb");
  ASSERT_NE(f, nullptr) << path;
  if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

std::vector<unsigned char> ReadFileBytes(const char* path) {
  std::vector<unsigned char> bytes;
  FILE* f = fopen(path, "rb");
  if (!f) return bytes;
  int c;
  while ((c = fgetc(f)) != EOF) bytes.push_back((unsigned char)c);
  fclose(f);
  return bytes;
}

int MakeNotAFile(const char* path, int kind) {
  struct stat info;
  // The device node is made once and then reused by later calls.
  if (lstat("null", &info) != 0 && mknod("null", S_IFCHR | 0666, makedev(1, 3)) != 0) return -1;
  switch (kind) {
    case 0: return symlink("null", path);
    case 1: return mkfifo(path, 0600);
    case 2: return mkdir(path, 0700);
    default: return symlink("missing/dir/x", path);
  }
}

void RemoveNotAFile(const char* path) {
  // rmdir fails on links and FIFOs, which unlink then removes.
  if (rmdir(path) != 0) unlink(path);
}
