// Proofs of every default level by the solver: its fewest solution has as
// many parts as the stored one (so no fewer parts do), for each tool the
// level's needs line names it proves the level unsolvable without that tool,
// and for each action the level sets, unsolvable with that action "none". A
// level with teleporters of its own is unsolvable without them too. One test
// per level.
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
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer build searches several times slower: every second level there.
  if (GetParam() % 2 == 1) GTEST_SKIP() << "sanitizer build: every second level";
#endif
  const LevelSource& level = DefaultSet().levels[GetParam()];
  SolveOptions options = Options();
  static SolveResult result;
  ASSERT_EQ(SolveLevel(&level.record, &options, &result), SolveSolved);
  EXPECT_EQ(result.partCount, static_cast<int>(level.solution.size()));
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

  for (int kind = 0; kind < ToolKindCount; kind++) {
    if (level.record.tools[kind].action == ActionNone) continue;
    SCOPED_TRACE("kind " + std::to_string(kind) + " without its action");
    LevelRecord plain = level.record;
    plain.tools[kind].action = ActionNone;
    EXPECT_EQ(SolveLevel(&plain, &options, &result), SolveNone);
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
