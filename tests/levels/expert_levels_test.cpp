// Proofs of the expert level set by the solver: each level's fewest solution
// has as many parts as its place lines and is the only one with that many,
// and the level gives at least two tools more. Built twice: the quick build
// proves the levels of up to six parts, the long one (a labelled test that
// ./test.sh runs on machines of eight cores or more) those of seven and
// more.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "core/levels/levelsource.h"
#include "core/solve/solver.h"

namespace {

constexpr int LongFromParts = 7;

const LevelSetSource& ExpertSet() {
  static LevelSetSource set;
  static bool parsed = false;
  if (!parsed) {
    std::string text;
    if (FILE* file = fopen(EXPERT_LEVELS_SOURCE, "rb")) {
      char buffer[4096];
      size_t n;
      while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
      fclose(file);
    }
    std::string error;
    parsed = ParseLevelSource(text, &set, &error);
  }
  return set;
}

int Par(int index) { return static_cast<int>(ExpertSet().levels[index].solution.size()); }

// The levels this build proves, by their stored number of parts.
std::vector<int> LevelsOfThisBuild() {
  std::vector<int> levels;
  for (int i = 0; i < static_cast<int>(ExpertSet().levels.size()); i++)
    if ((Par(i) >= LongFromParts) == (EXPERT_LONG_PROOFS != 0)) levels.push_back(i);
  return levels;
}

int ToolsGiven(const LevelRecord& level) {
  int n = 0;
  for (int kind = 1; kind <= LastToolKind; kind++) n += std::max(0, static_cast<int>(level.tools[kind].count));
  return n;
}

TEST(ExpertLevels, TheSetParses) { EXPECT_FALSE(ExpertSet().levels.empty()); }

class ExpertProof : public ::testing::TestWithParam<int> {};

TEST_P(ExpertProof, OneFewestSolutionTheStoredOneWithSpareTools) {
  const LevelSource& level = ExpertSet().levels[GetParam()];
  SolveOptions options;
  DefaultSolveOptions(&options);
  options.threads = 0;  // every core: the answer is the same on any number
  static SolveResult result;
  ASSERT_EQ(SolveLevel(&level.record, &options, &result), SolveSolved);
  EXPECT_EQ(result.partCount, Par(GetParam()));
  EXPECT_EQ(result.solutions, 1);
  EXPECT_TRUE(result.allSeen);
  EXPECT_GE(ToolsGiven(level.record) - result.partCount, 2) << "two spare tools at least";
  EXPECT_FALSE(level.needs.empty()) << "a level states the tools it needs";
}

std::string TestName(const ::testing::TestParamInfo<int>& info) {
  std::string name = std::to_string(info.param + 1) + "_";
  for (const char* p = ExpertSet().levels[info.param].record.name; *p; p++)
    if (isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
}

INSTANTIATE_TEST_SUITE_P(Expert, ExpertProof, ::testing::ValuesIn(LevelsOfThisBuild()), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ExpertProof);


}  // namespace
