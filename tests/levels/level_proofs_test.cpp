// Proofs of every default level by the solver: it finds a solution with no
// more parts than the stored one, and for each tool the level needs, it
// proves the level unsolvable without that tool. A level with teleporters of
// its own is unsolvable without them too. One test per level.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "default_source.h"
#include "levels/levelsource.h"
#include "run/runstep.h"
#include "solve/solver.h"

namespace {

// The tool kinds each level needs, as its designer states them.
struct LevelNeeds {
  const char* name;
  std::vector<int> kinds;
};
const LevelNeeds Needs[] = {
    {"First Steps", {1}},
    {"Bounce Back", {10}},
    {"Collect the Coin", {1}},
    {"Mind the Gap", {1}},
    {"One Way Street", {19}},
    {"Mirror, Mirror", {28}},
    {"Feeling Blue", {43}},
    {"Growing Pains", {44}},
    {"Arrow of Colour", {37}},
    {"Arrow of Size", {40}},
    {"Beam Me Across", {1}},
    {"Bring Your Own Pair", {45}},
    {"Dead End", {1, 10}},
    {"Two Coins", {28}},
    {"Colour Coded", {43}},
    {"Big Wheels", {4, 44}},
    {"Now You See It", {10}},
    {"Turning Point", {10}},
    {"Left Turn", {10}},
    {"About Face", {10}},
    {"Mirror Image", {19}},
    {"Upside Down", {10}},
    {"Half a Turn", {10}},
    {"Chameleon", {10}},
    {"Shrinking Violet", {10}},
    {"Step Aside", {10}},
    {"Upstairs", {10}},
    {"Make Way", {12}},
    {"Trading Places", {19}},
    {"Down and Out", {10}},
    {"Switcheroo", {10}},
    {"Left Behind", {19}},
    {"Bulldozer", {4, 10}},
    {"Round Trip", {1, 10}},
    {"Revolving Door", {10}},
    {"Burnt Bridges", {1, 10}},
    {"Colour Wheel", {37}},
    {"Crossroads", {28}},
    {"Switchback", {1}},
    {"Last Orders", {3, 43, 44}},
    {"Grand Tour", {1, 28, 43}},
};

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

TEST(LevelProofs, EveryLevelStatesWhatItNeeds) {
  ASSERT_EQ(sizeof Needs / sizeof Needs[0], DefaultSet().levels.size());
  for (int i = 0; i < LevelCount(); i++) EXPECT_STREQ(Needs[i].name, DefaultSet().levels[i].record.name);
}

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

  const LevelNeeds& needs = Needs[GetParam()];
  EXPECT_FALSE(needs.kinds.empty());
  for (int kind : needs.kinds) {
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
