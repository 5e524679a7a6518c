// The editor's Check Level on levels of each kind of answer: the lines shown,
// which tools a solution proves needed, and a check stopped from outside.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "core/levels/editorcheck.h"
#include "core/levels/levelsource.h"

namespace {

// The start at 2 3 moving right, the exit at 6 8 entered moving down: one
// small red curve at 6 3 solves it.
LevelRecord OneCurveLevel(int exitCode) {
  LevelRecord level = {};
  int start = 0, exit = 0;
  EXPECT_TRUE(ParseCellToken("S>11", &start));
  EXPECT_TRUE(ParseCellToken(exitCode ? "Ev12" : "Ev11", &exit));
  level.board[CellIndex(2, 3)] = start;
  level.board[CellIndex(6, 8)] = exit;
  level.tools[1].count = 2;   // C11
  level.tools[10].count = 1;  // B11, which no solution needs
  return level;
}

std::string Lines(const EditorCheck& check) {
  std::string lines[3];
  EditorCheckLines(check, lines);
  return lines[0] + "|" + lines[1] + "|" + lines[2];
}

TEST(EditorCheck, SolvableNamesTheToolsNeededAndNot) {
  LevelRecord level = OneCurveLevel(0);
  LevelRecord before = level;
  static EditorCheck check;
  CheckLevelAsPlayed(&level, 0, nullptr, &check);
  ASSERT_EQ(check.outcome, SolveSolved);
  ASSERT_EQ(check.solution.partCount, 1);
  EXPECT_EQ(CellToken(check.solution.parts[0].code), "C711");
  EXPECT_EQ(check.solution.parts[0].column, 6);
  EXPECT_EQ(check.solution.parts[0].row, 3);
  EXPECT_EQ(check.verdict[1], ToolNeeded);
  EXPECT_EQ(check.verdict[10], ToolNotNeeded);
  EXPECT_EQ(check.verdict[2], ToolNotGiven);
  EXPECT_EQ(Lines(check), "Solvable with 1 part.|Needed: C11|Given but not needed: B11");
  EXPECT_EQ(memcmp(&level, &before, sizeof level), 0) << "the level checked changed";
}

// The level's own parts stay where they are: a hazard of the level on the
// only cell where one of the two curves can do makes it unsolvable (three
// curves would be needed to come down column 6 otherwise).
TEST(EditorCheck, UnsolvableWithTheLevelsPartsLocked) {
  static EditorCheck check;
  LevelRecord wrongColour = OneCurveLevel(1);
  CheckLevelAsPlayed(&wrongColour, 2, nullptr, &check);
  EXPECT_EQ(check.outcome, SolveNone);
  EXPECT_EQ(Lines(check), "No solution with these tools.||");

  LevelRecord blocked = OneCurveLevel(0);
  blocked.board[CellIndex(6, 3)] = CodeHazard;
  CheckLevelAsPlayed(&blocked, 1, nullptr, &check);
  EXPECT_EQ(check.outcome, SolveNone);
}

TEST(EditorCheck, StoppedFromOutsideAndOutOfTime) {
  std::atomic<bool> cancel(true);
  static EditorCheck check;
  LevelRecord level = OneCurveLevel(1);
  CheckLevelAsPlayed(&level, 0, &cancel, &check);
  EXPECT_EQ(check.outcome, SolveCancelled);
  check.outcome = SolveGaveUp;
  EXPECT_EQ(Lines(check), "No answer within 10 seconds.||");
}

// Many kinds need or not; a line too long for the screen is cut with "...".
TEST(EditorCheck, LongListsAreCut) {
  static EditorCheck check = {};
  check.outcome = SolveSolved;
  check.solution.partCount = 3;
  for (int kind = 1; kind <= LastToolKind; kind++) check.verdict[kind] = ToolNotNeeded;
  std::string lines[3];
  EditorCheckLines(check, lines);
  EXPECT_EQ(lines[0], "Solvable with 3 parts.");
  EXPECT_EQ(lines[1], "Needed: none");
  EXPECT_LE(lines[2].size(), 72u);
  EXPECT_EQ(lines[2].substr(lines[2].size() - 3), "...");
}

}  // namespace
