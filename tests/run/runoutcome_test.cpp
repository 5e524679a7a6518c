// How a run ended, from real runs of small boards.
#include <gtest/gtest.h>

#include <cstring>

#include "core/run/runner.h"
#include "core/run/runoutcome.h"
#include "core/run/runstep.h"

namespace {

// Start codes turn right, down, left, up in that order, so two past the first one faces left.
constexpr int StartRight = FirstStartCode, StartLeft = FirstStartCode + 2;
constexpr int ExitRight = FirstExitCode;

// Code 0 marks a filler entry for boards that need a single cell; the loop passes over it.
struct Cell {
  int x, y, code;
};

TEST(RunOutcome, ReasonAndCellOfEachWayARunEnds) {
  struct Case {
    const char* name;
    Cell cells[2];
    long maxCalls;
    int stopped;
    int end;
    int x, y;  // the cell marked; x -1 for none
  };
  // The cases "stopped" and "too long" share one board and one limit of 40 calls, so the stopped
  // flag alone decides between no marked cell and the runner's own cell. That runner starts in
  // column 2 and gets a little over one cell of 32 pixels on, hence column 3.
  const Case cases[] = {
      {"spikes", {{2, 3, StartRight}, {6, 3, CodeHazard}}, 100000, 0, RunEndHazard, 6, 3},
      {"off the right", {{13, 3, StartRight}, {0, 0, 0}}, 100000, 0, RunEndLeftBoard, 15, 3},
      {"off the left", {{2, 9, StartLeft}, {0, 0, 0}}, 100000, 0, RunEndLeftBoard, 0, 9},
      {"exit", {{2, 3, StartRight}, {6, 3, ExitRight}}, 100000, 0, RunEndSolved, 6, 3},
      {"no start", {{6, 3, ExitRight}, {0, 0, 0}}, 100000, 0, RunEndNoStart, -1, 0},
      {"stopped", {{2, 3, StartRight}, {0, 0, 0}}, 40, 1, RunEndStopped, -1, 0},
      {"too long", {{2, 3, StartRight}, {0, 0, 0}}, 40, 0, RunEndTooLong, 3, 3},
  };
  for (const Case& c : cases) {
    LevelRecord level;
    memset(&level, 0, sizeof level);
    for (const Cell& cell : c.cells)
      if (cell.code) level.board[CellIndex(cell.x, cell.y)] = cell.code;
    RunState run = {};
    long calls = 0;
    int result = RunHeadless(&run, &level, c.maxCalls, &calls);
    RunOutcome out = OutcomeOfRun(&run, result, c.stopped);
    EXPECT_EQ(c.end, out.end) << c.name;
    // The outcome holds a flat board index, so a case without a cell is compared with -1 itself
    // and not with CellIndex of a negative column.
    EXPECT_EQ(c.x < 0 ? -1 : CellIndex(c.x, c.y), out.cell) << c.name;
    EXPECT_STRNE("", RunEndText(out.end)) << c.name;
  }
}

TEST(RunOutcome, EveryEndHasItsOwnLine) {
  EXPECT_STREQ("The runner hit a hazard.", RunEndText(RunEndHazard));
  EXPECT_STREQ("The runner left the board.", RunEndText(RunEndLeftBoard));
  EXPECT_STREQ("The runner was stuck in a loop.", RunEndText(RunEndLoop));
  for (int a = 0; a < RunEndCount; a++)
    for (int b = a + 1; b < RunEndCount; b++) EXPECT_STRNE(RunEndText(a), RunEndText(b));
  // One value below the range and one just past it: both get a text, not a read outside the table.
  EXPECT_STREQ("", RunEndText(-1));
  EXPECT_STREQ("", RunEndText(RunEndCount));
  // With result -1 the run may be null.
  EXPECT_EQ(RunEndNoStart, OutcomeOfRun(nullptr, -1, 0).end);
}

}  // namespace
