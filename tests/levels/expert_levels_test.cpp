// Proofs of the expert level set by the solver: each level's fewest solution
// has as many parts as its place lines and is the only one with that many,
// and the level gives at least two tools more. Built twice: the quick build
// proves the levels of up to six parts, the long one (a labelled test that
// ./test.sh runs on machines of eight cores or more) those of seven and
// more, and the measures of the whole set.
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

TEST(ExpertLevels, TheSetParses) { EXPECT_GE(ExpertSet().levels.size(), 30u); }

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

#if EXPERT_LONG_PROOFS
// What makes the set a set of puzzles, measured on one thread per level (the
// boards examined are then the same on every machine), eight levels at once.
struct Measured {
  int par;
  long boards;
  bool needsActions;  // without any action: more parts, or none solve
  bool metChanged;    // the runner meets a part again, changed
  bool machinery;     // teleporters, gates or coins, and an action
};

bool HasMachinery(const LevelRecord& level) {
  bool actions = false, parts = false;
  for (int kind = 0; kind < ToolKindCount; kind++) actions = actions || level.tools[kind].action != ActionNone;
  for (int32_t code : level.board)
    parts = parts || IsTeleporterCode(code) || code == CodeToken || code == CodeColourSwitch ||
            code == CodeSizeSwitch || (code >= FirstColourArrowCode && code < CodeColourSwitch);
  for (int kind = FirstTeleporterKind; kind <= LastTeleporterKind; kind++)
    parts = parts || level.tools[kind].count > 0;
  return actions && parts;
}

Measured Measure(const LevelRecord& level) {
  SolveOptions options;
  DefaultSolveOptions(&options);
  SolveResult* result = new SolveResult;
  Measured m = {-1, 0, false, false, HasMachinery(level)};
  if (SolveLevel(&level, &options, result) == SolveSolved) {
    m.par = result->partCount;
    m.boards = result->runs;
    m.metChanged = result->revisits.metChanged > 0 || result->revisits.boardChanged;
    LevelRecord bare = level;
    ClearActions(&bare);
    int outcome = SolveLevel(&bare, &options, result);
    m.needsActions = outcome == SolveNone || (outcome == SolveSolved && result->partCount > m.par);
  }
  delete result;
  return m;
}

TEST(ExpertLevels, TheSetMeetsTheMeasuresOfAPuzzleSet) {
  const std::vector<LevelSource>& levels = ExpertSet().levels;
  std::vector<Measured> measured(levels.size());
  std::atomic<size_t> next{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; t++)
    threads.emplace_back([&] {
      for (size_t i; (i = next++) < levels.size();) measured[i] = Measure(levels[i].record);
    });
  for (std::thread& thread : threads) thread.join();
  int needActions = 0, metChanged = 0, machinery = 0, fiveOrMore = 0, millions = 0, most = 0, least = 99;
  for (size_t i = 0; i < levels.size(); i++) {
    const Measured& m = measured[i];
    printf("%2zu %-28s par %d, %9ld boards%s%s%s\n", i + 1, levels[i].record.name, m.par, m.boards,
           m.needsActions ? ", needs its actions" : "", m.metChanged ? ", meets a part changed" : "",
           m.machinery ? ", machinery and an action" : "");
    ASSERT_EQ(m.par, static_cast<int>(levels[i].solution.size())) << levels[i].record.name;
    needActions += m.needsActions;
    metChanged += m.metChanged;
    machinery += m.machinery;
    fiveOrMore += m.par >= 5;
    millions += m.boards >= 1000000;
    most = std::max(most, m.par);
    least = std::min(least, m.par);
  }
  EXPECT_GE(needActions, 20);
  EXPECT_GE(metChanged, 10);
  EXPECT_GE(machinery, 8);
  EXPECT_EQ(least, 3);
  EXPECT_GE(most, 8);
  EXPECT_GE(fiveOrMore, 12);
  EXPECT_GE(millions, 10);
  // The last ten are the hardest: each examines more boards than any before.
  ASSERT_GE(levels.size(), 10u);
  long before = 0;
  for (size_t i = 0; i + 10 < levels.size(); i++) before = std::max(before, measured[i].boards);
  for (size_t i = levels.size() - 10; i < levels.size(); i++)
    EXPECT_GT(measured[i].boards, before) << levels[i].record.name << " is among the last ten";
}
#endif

}  // namespace
