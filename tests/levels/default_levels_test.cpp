// Every level of the default set: its board alone is not solved, its
// solution solves it, and the solution uses only the tools the level gives.
#include <gtest/gtest.h>

#include <string>

#include "default_source.h"
#include "core/levels/levelsource.h"
#include "core/run/runner.h"
#include "core/run/runstep.h"

namespace {

TEST(DefaultLevels, EachIsAPuzzleItsSolutionSolves) {
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(ReadDefaultLevelSource(), &set, &error)) << error;
  ASSERT_GE(set.levels.size(), 8u);
  for (const LevelSource& level : set.levels) {
    SCOPED_TRACE(level.record.name);
    EXPECT_FALSE(level.solution.empty());
    EXPECT_EQ(CheckSolutionTools(level), "");
    long calls = 0;
    EXPECT_NE(RunHeadless(&level.record, 100000, &calls), 1);
    LevelRecord solved = WithSolution(level);
    EXPECT_EQ(RunHeadless(&solved, 100000, &calls), 1);
    LevelRecord played;
    std::string problem;
    ASSERT_TRUE(ReplaySolution(level, &played, &problem)) << problem;
    EXPECT_EQ(RunHeadless(&played, 100000, &calls), 1);  // made by a player's clicks
  }
}

// A tool the solution does not use is there to mislead: one of it, placed
// anywhere and turned any way, must not solve the level on its own.
TEST(DefaultLevels, ToolsTheSolutionLeavesOutSolveNothing) {
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(ReadDefaultLevelSource(), &set, &error)) << error;
  for (const LevelSource& level : set.levels) {
    SCOPED_TRACE(level.record.name);
    bool used[ToolKindCount] = {};
    for (const Placement& p : level.solution) used[PartKindOf(p.code)] = true;
    for (int kind = 1; kind < ToolKindCount; kind++) {
      if (used[kind] || level.record.tools[kind].count == 0) continue;
      int code = KindFirstCode[kind];
      for (int turn = 0; turn < 4; turn++, code = ApplyTransform(code, ActionRotateRight)) {
        LevelRecord board = level.record;
        for (int cell = 0; cell < BoardCells; cell++) {
          if (board.board[cell] != CodeEmpty) continue;
          board.board[cell] = code;
          long calls = 0;
          EXPECT_NE(RunHeadless(&board, 20000, &calls), 1)
              << CellToken(code) << " at " << cell / BoardRows << " " << cell % BoardRows;
          board.board[cell] = CodeEmpty;
        }
      }
    }
  }
}

}  // namespace
