// The runner's path: the cells of small boards by hand, and on every default
// level the path agrees with the run's own events and outcome.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/levels/levelsource.h"
#include "core/run/runner.h"
#include "core/run/runoutcome.h"
#include "core/run/runpath.h"
#include "core/run/runstep.h"
#include "../levels/default_source.h"

namespace {

constexpr int StartRight = FirstStartCode, StartDown = FirstStartCode + 1;
constexpr int CurveLeftBottom = 4;  // left and bottom: a runner going right turns down

std::string Cells(const RunPath& path) {
  std::string text;
  for (int i = 0; i < path.count; i++)
    text += (i ? " " : "") + std::to_string(path.cells[i] / BoardRows) + "," +
            std::to_string(path.cells[i] % BoardRows);
  return text;
}

TEST(RunPath, CellsOfSmallBoardsInTheOrderPassed) {
  struct Cell {
    int x, y, code;
  };
  const struct {
    const char* name;
    Cell cells[3];
    long maxCalls;
    int result;
    const char* path;
  } cases[] = {
      {"off the right edge", {{12, 3, StartRight}}, 100000, -1, "12,3 13,3 14,3 15,3"},
      {"down into spikes", {{4, 0, StartDown}, {4, 3, CodeHazard}}, 100000, -1, "4,0 4,1 4,2 4,3"},
      {"round a curve", {{2, 5, StartRight}, {4, 5, CurveLeftBottom}, {4, 8, CodeHazard}}, 100000, -1,
       "2,5 3,5 4,5 4,6 4,7 4,8"},
      {"stopped after a cell", {{2, 5, StartRight}}, 40, 0, "2,5 3,5"},
      {"no start cell", {{4, 3, CodeHazard}}, 100000, -1, ""},
  };
  for (const auto& c : cases) {
    LevelRecord level;
    memset(&level, 0, sizeof level);
    for (const Cell& cell : c.cells)
      if (cell.code) level.board[CellIndex(cell.x, cell.y)] = cell.code;
    RunPath path;
    EXPECT_EQ(c.result, TraceRunPath(&level, c.maxCalls, &path)) << c.name;
    EXPECT_EQ(c.path, Cells(path)) << c.name;
  }
}

// What a run told through its hooks: the cells of tokens collected and of
// teleports, with the call in progress.
struct Told {
  RunState* run;
  std::vector<int> tokenCells;
};

void NoSound(void*, int) {}
void NoteEffect(void* context, int animation, int column, int row) {
  Told* told = static_cast<Told*>(context);
  if (animation == AnimToken && told->run->level->board[CellIndex(column, row)] == CodeToken)
    told->tokenCells.push_back(CellIndex(column, row));
}

// Every default level, as given and with its solution: the path ends where
// the outcome says the run ended, holds every token the run collected, and
// goes from cell to neighbouring cell except through a teleporter.
TEST(RunPath, AgreesWithTheRunOnEveryDefaultLevel) {
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(ReadDefaultLevelSource(), &set, &error)) << error;
  ASSERT_FALSE(set.levels.empty());
  for (size_t i = 0; i < set.levels.size(); i++) {
    for (int solved = 0; solved < 2; solved++) {
      LevelRecord level = solved ? WithSolution(set.levels[i]) : set.levels[i].record;
      RunState run = {};
      Told told = {&run, {}};
      run.hooks = {NoSound, NoteEffect, &told};
      long calls = 0;
      int result = RunHeadless(&run, &level, 100000, &calls);
      RunPath path;
      std::string name = "level " + std::to_string(i + 1) + (solved ? " solved" : " as given");
      ASSERT_EQ(result, TraceRunPath(&level, calls, &path)) << name;
      ASSERT_GT(path.count, 0) << name;
      RunOutcome outcome = OutcomeOfRun(&run, result, result == 0);
      if (outcome.cell >= 0) {
        EXPECT_TRUE(IsOnRunPath(&path, outcome.cell)) << name;
      }
      if (solved) {
        EXPECT_EQ(1, result) << name;
      }
      for (int cell : told.tokenCells) EXPECT_TRUE(IsOnRunPath(&path, cell)) << name << " token " << cell;
      for (int k = 1; k < path.count; k++) {
        int from = path.cells[k - 1], to = path.cells[k];
        int dx = to / BoardRows - from / BoardRows, dy = to % BoardRows - from % BoardRows;
        bool neighbour = (dx == 0 || dy == 0) && dx * dx + dy * dy == 1;
        bool teleporter = IsTeleporterCode(level.board[from]) || IsTeleporterCode(level.board[to]);
        bool seenBefore = false;  // back over its own track: the next new cell may lie beside any
        for (int j = 0; j < k - 1; j++) {
          int ex = to / BoardRows - path.cells[j] / BoardRows, ey = to % BoardRows - path.cells[j] % BoardRows;
          if ((ex == 0 || ey == 0) && ex * ex + ey * ey == 1) seenBefore = true;
        }
        EXPECT_TRUE(neighbour || teleporter || seenBefore) << name << " step " << k;
      }
    }
  }
}

}  // namespace
