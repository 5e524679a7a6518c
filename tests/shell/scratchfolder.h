// A fresh empty working folder per test, and whole files in and out of it.
#ifndef TIKKO_TESTS_SHELL_SCRATCHFOLDER_H
#define TIKKO_TESTS_SHELL_SCRATCHFOLDER_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Each test runs in a fresh empty folder, which becomes the working folder.
class ScratchFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string folder_;
  std::string previous_;
};

void WriteFileBytes(const char* path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> ReadFileBytes(const char* path);  // empty when missing

// What can stand where a writer expects a file, none of them a regular file:
// a link to a device node of our own (made beside it as "null"), a FIFO, a
// folder, a dangling link. MakeNotAFile puts one at path (0, or -1), and
// RemoveNotAFile takes it away again.
constexpr int NotAFileKinds = 4;
int MakeNotAFile(const char* path, int kind);
void RemoveNotAFile(const char* path);

#endif
