// One run of a candidate board, stepped as the game steps it, with
// the cells it may have read and an exact test for a run that never ends.
#include <cstring>

#include "core/run/runner.h"
#include "core/run/runstep.h"
#include "core/solve/solver.h"

namespace {

bool SameCell(CellPos a, CellPos b) { return a.x == b.x && a.y == b.y; }

void MarkCell(RunTrace* trace, CellPos cell, int withNeighbours) {
  if (!IsInsideBoard(cell.x, cell.y)) return;
  trace->seen[CellIndex(cell.x, cell.y)] = 1;
  if (!withNeighbours) return;
  static const int Dx[4] = {1, -1, 0, 0};
  static const int Dy[4] = {0, 0, 1, -1};
  for (int i = 0; i < 4; i++) {
    int x = (cell.x + Dx[i] + BoardColumns) % BoardColumns;
    int y = (cell.y + Dy[i] + BoardRows) % BoardRows;
    trace->seen[CellIndex(x, y)] = 1;
  }
}

// Steps the runner surely stays in its cell: it moves at most a pixel along
// each axis per step, so it reaches the cell's edge no sooner than this; the
// one jump, a teleport, lands on a centre at least 14 steps from an edge.
// Batches stay within 8 steps so a teleport inside one cannot hide a change.
long StepsBeforeCellChange(const Runner& runner, CellPos cell) {
  const int MaxBatch = 8;
  int left = runner.x - (CellSize * cell.x - CellSize / 2);
  int right = CellSize * cell.x + CellSize / 2 - 1 - runner.x;
  int top = runner.y - (CellSize * cell.y - CellSize / 2);
  int bottom = CellSize * cell.y + CellSize / 2 - 1 - runner.y;
  int room = left < right ? left : right;
  if (top < room) room = top;
  if (bottom < room) room = bottom;
  if (room < 0) room = 0;
  return room + 1 < MaxBatch ? room + 1 : MaxBatch;
}

}  // namespace

int LevelMovesParts(const LevelRecord* level) {
  for (int kind = 0; kind < ToolKindCount; kind++) {
    int a = level->tools[kind].action;
    if (a >= ActionMoveUp && a <= ActionMoveLeft) return 1;
    if (a >= ActionSwapUp && a <= ActionRebound) return 1;
  }
  return 0;
}

void TraceRun(const LevelRecord* level, int withNeighbours, int watch, long maxCalls,
              RunTrace* trace) {
  memset(trace->seen, 0, sizeof trace->seen);
  trace->calls = 0;
  memset(trace->lastEntry, 0, sizeof trace->lastEntry);
  trace->watchFirstAct = 0;
  RunState run = {};
  if (!PrepareRun(&run, level)) {
    trace->result = -1;
    return;
  }
  // Brent's cycle search: compare each state with one saved at the last
  // power of two; a repeat is found within twice the loop's length.
  RunState saved = run;
  long power = 1, sinceSave = 0;
  CellPos cell = CellOfPosition(run.runner.x, run.runner.y);
  MarkCell(trace, cell, withNeighbours);
  while (run.stateCalls < maxCalls) {
    long batch = StepsBeforeCellChange(run.runner, cell);
    if (batch > maxCalls - run.stateCalls) batch = maxCalls - run.stateCalls;
    int result = AdvanceRun(&run, static_cast<int>(batch));
    trace->calls = run.stateCalls;
    if (result != 0) {
      trace->result = result;
      return;
    }
    CellPos now = CellOfPosition(run.runner.x, run.runner.y);
    if (!SameCell(now, cell)) {
      cell = now;
      MarkCell(trace, cell, withNeighbours);
      if (IsInsideBoard(cell.x, cell.y)) {
        int index = CellIndex(cell.x, cell.y);
        trace->lastEntry[index] = trace->calls;
        // Entering a cell that lets the runner pass leaves it walking.
        if (index == watch && run.runner.state != Walking && trace->watchFirstAct == 0)
          trace->watchFirstAct = trace->calls;
      }
    }
    // The batch length depends only on the state, so the states at batch ends
    // repeat exactly when the run does.
    if (SameRunFuture(&saved, &run)) {
      trace->result = 0;
      return;
    }
    if (++sinceSave == power) {
      saved = run;
      power *= 2;
      sinceSave = 0;
    }
  }
  trace->result = 2;
}
