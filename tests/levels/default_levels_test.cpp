// Every level of the default set: its board alone is not solved, its
// solution solves it, and the solution uses only the tools the level gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "levels/levelsource.h"
#include "run/runner.h"

namespace {

std::string ReadSource() {
  std::string text;
  FILE* file = fopen(DEFAULT_LEVELS_SOURCE, "rb");
  if (file == nullptr) return text;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  fclose(file);
  return text;
}

TEST(DefaultLevels, EachIsAPuzzleItsSolutionSolves) {
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(ReadSource(), &set, &error)) << error;
  ASSERT_GE(set.levels.size(), 8u);
  for (const LevelSource& level : set.levels) {
    SCOPED_TRACE(level.record.name);
    EXPECT_FALSE(level.solution.empty());
    EXPECT_EQ(CheckSolutionTools(level), "");
    long calls = 0;
    EXPECT_NE(RunHeadless(&level.record, 100000, &calls), 1);
    LevelRecord solved = WithSolution(level);
    EXPECT_EQ(RunHeadless(&solved, 100000, &calls), 1);
  }
}

}  // namespace
