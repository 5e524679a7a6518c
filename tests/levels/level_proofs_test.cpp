// Proofs of every default level by the solver: it finds a solution with no
// more parts than the stored one, and for each tool the level's needs line
// names, it proves the level unsolvable without that tool. A level with teleporters of
// its own is unsolvable without them too. One test per level.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "default_source.h"
#include "core/levels/levelsource.h"
#include "core/run/runstep.h"
#include "core/solve/solver.h"

namespace {

const LevelSetSource& DefaultSet() {
  static LevelSetSource set;
  static bool parsed = false;
  if (!parsed) {
    std::string error;
    parsed = ParseLevelSource(ReadDefaultLevelSource(), &set, &error);
  }
  return set;
}

int LevelCount() { return static_cast<int>(DefaultSet().levels.size()); }

SolveOptions Options() {
  SolveOptions options;
  DefaultSolveOptions(&options);
  return options;
}

TEST(LevelProofs, TheSetParses) { EXPECT_GE(LevelCount(), 40); }

class LevelProof : public ::testing::TestWithParam<int> {};

TEST_P(LevelProof, SolverSolvesItAndNeedsEveryToolItNeeds) {
  const LevelSource& level = DefaultSet().levels[GetParam()];
  SolveOptions options = Options();
  static SolveResult result;
  ASSERT_EQ(SolveLevel(&level.record, &options, &result), SolveSolved);
  EXPECT_GE(result.partCount, 1);
  EXPECT_LE(result.partCount, static_cast<int>(level.solution.size()));
  LevelRecord solved = level.record;
  for (int i = 0; i < result.partCount; i++)
    solved.board[CellIndex(result.parts[i].column, result.parts[i].row)] = result.parts[i].code;
  long calls = 0;
  EXPECT_EQ(RunHeadless(&solved, 10000000, &calls), 1);

  EXPECT_FALSE(level.needs.empty()) << "a level states the tools it needs";
  for (int kind : level.needs) {
    SCOPED_TRACE("without kind " + std::to_string(kind));
    EXPECT_GT(level.record.tools[kind].count, 0);
    SolveOptions without = Options();
    without.without[kind] = 1;
    EXPECT_EQ(SolveLevel(&level.record, &without, &result), SolveNone);
  }

  bool teleporters = false;
  LevelRecord bare = level.record;
  for (int32_t& code : bare.board) {
    if (IsTeleporterCode(code)) {
      code = CodeEmpty;
      teleporters = true;
    }
  }
  if (teleporters) {
    EXPECT_EQ(SolveLevel(&bare, &options, &result), SolveNone) << "without its teleporters";
  }
}

std::string TestName(const ::testing::TestParamInfo<int>& info) {
  std::string name = std::to_string(info.param + 1) + "_";
  for (const char* p = DefaultSet().levels[info.param].record.name; *p; p++)
    if (isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
}

INSTANTIATE_TEST_SUITE_P(Default, LevelProof, ::testing::Range(0, LevelCount()), TestName);

}  // namespace
