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

#endif
