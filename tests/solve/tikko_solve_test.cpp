// tikko-solve as a level designer uses it: its output, limits and exit codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "core/levels/levelsource.h"
#include "core/model/levelset.h"
#include "../toolrun.h"

namespace {

typedef ToolOutput Output;

// Error text is folded into the same stream as results, so a case can match "tikko-solve: "
// messages and solutions alike in `out.text`.
Output RunSolver(const std::string& arguments) {
  return RunToolCommand(TIKKO_SOLVE_PATH, arguments, " 2>&1");
}

// Level 0 needs two curves; level 1 one bumper, turned, with a curve given
// too; level 2 a bumper that the level's own bumper, moving down when
// passed, lets through.
class TikkoSolve : public ::testing::Test {
 protected:
  std::string path;
  void SetUp() override {
    path = NewScratchSet("tikko_solve_test");
    ASSERT_EQ(CountLevels(path.c_str()), 1);
    LevelRecord level = {};
    level.board[CellIndex(1, 0)] = 141;   // start, moving right
    level.board[CellIndex(12, 4)] = 157;  // exit, entered moving right
    level.tools[1].count = 2;
    WriteLevel(&level, path.c_str(), 0);
    level = {};
    level.board[CellIndex(1, 0)] = 142;  // start, moving down
    level.board[CellIndex(1, 2)] = 160;  // exit, entered moving up
    level.tools[1].count = 1;
    level.tools[10].count = 1;
    AppendLevel(&level, path.c_str());
    LevelSetSource source;
    std::string error, rows;
    for (int i = 0; i < 13; i++) rows += ". . . . . . . . . . . . . . . .\n";
    ASSERT_TRUE(ParseLevelSource("level \"Aside\"\n. S>11 . . B|11 . E>11 . . . . . . . . .\n" + rows +
                                     "tool B|11 1 move-down\n",
                                 &source, &error))
        << error;
    AppendLevel(&source.levels[0].record, path.c_str());
  }
  void TearDown() override { unlink(path.c_str()); }
};

TEST_F(TikkoSolve, PrintsTheFewestPartsAsPlaceLines) {
  Output out = RunSolver(path + " 1");
  EXPECT_EQ(out.exitCode, 0);
  EXPECT_EQ(out.text.substr(0, 8), "solved 1");
  // The leading newline demands that the place line starts a line of its own after "solved 1".
  EXPECT_NE(out.text.find("\nplace B-11 1 "), std::string::npos) << out.text;
  out = RunSolver(path + " 0 --stats");
  EXPECT_EQ(out.exitCode, 0);
  EXPECT_EQ(out.text.substr(0, 8), "solved 2");
  EXPECT_NE(out.text.find("boards examined "), std::string::npos) << out.text;
}

// The measures of a puzzle: its count of solutions (the first curve turns
// the runner down in any of ten columns, the bumper sends it back from any
// of eleven rows), its answer without actions, how
// the runner meets its parts again.
TEST_F(TikkoSolve, MeasuresThePuzzle) {
  struct {
    std::string arguments, has;
    int exitCode;
  } cases[] = {
      {" 0 --count", "\nsolutions 10\n", 0},
      {" 1 --count --threads 8", "\nsolutions 11\n", 0},
      {" 2 --count", "solved 1\nplace B", 0},
      {" 2 --no-actions", "none\n", 1},
      {" 0 --no-actions --count", "\nsolutions 10\n", 0},
      {" 0 --stats", "\nentered twice 0 placed parts; met changed 0 parts; board met again the same\n", 0},
      {" 2 --stats", "\nentered twice 0 placed parts; met changed 1 part; board met again the same\n", 0},
  };
  for (const auto& c : cases) {
    Output out = RunToolCommand(TIKKO_SOLVE_PATH, path + c.arguments, " 2>/dev/null");
    EXPECT_EQ(out.exitCode, c.exitCode) << c.arguments;
    EXPECT_NE(out.text.find(c.has), std::string::npos) << c.arguments << ": " << out.text;
  }
}

TEST_F(TikkoSolve, OutcomesAndExitCodes) {
  struct {
    std::string arguments, first;
    int exitCode;
  } cases[] = {
      {" 1 --without 10", "none", 1},
      {" 0 --without 1", "none", 1},
      {" 1 --without 1 2 3", "solved 1", 0},
      {" 0 --max-parts " "1", "none", 1},
      {" 0 --max-parts " "0", "none", 1},
      {" 0 --max-parts " "2 --seconds 60", "solved 2", 0},
      {" 0 --threads 3", "solved 2", 0},
      {" 1 --threads 1 --without 10", "none", 1},
      {" 0 --threads 0", "tikko-solve: ", 3},
      {" 0 --threads", "tikko-solve: --threads needs", 3},
      {" 3", "tikko-solve: ", 3},
      {" x", "tikko-solve: ", 3},
      {" 0 --without 49", "tikko-solve: ", 3},
      {" 0 --without", "tikko-solve: ", 3},
      {" 0 --seconds -1", "tikko-solve: ", 3},
      {" 0 --frobnicate", "tikko-solve: unknown option '--frobnicate'\nusage: ", 3},
  };
  for (const auto& c : cases) {
    Output out = RunSolver(path + c.arguments);
    EXPECT_EQ(out.exitCode, c.exitCode) << c.arguments;
    EXPECT_EQ(out.text.substr(0, c.first.size()), c.first) << c.arguments << ": " << out.text;
  }
  Output missing = RunSolver("/nonexistent/file.set 0");
  EXPECT_EQ(missing.exitCode, 3);
}

}  // namespace
