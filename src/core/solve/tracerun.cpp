// One run of a candidate board, stepped as the game steps it, with
// the cells it may have read and an exact test for a run that never ends.
#include <cstring>

#include "core/run/runner.h"
#include "core/run/runstep.h"
#include "core/solve/solver.h"

namespace {

// Everything a run's future depends on: the runner and the run data. Two
// equal states go on the same way for ever.
struct RunState {
  Runner runner;
  int32_t board[BoardCells];
  CellPos exit;
  int32_t tokens;
  TeleporterPair pairs[4];
};

void SaveState(RunState* s) {
  s->runner = TheRunner;
  memcpy(s->board, RunBoard, sizeof s->board);
  s->exit = ExitPosition;
  s->tokens = TokenCount;
  memcpy(s->pairs, TeleporterPairs, sizeof s->pairs);
}

bool SameCell(CellPos a, CellPos b) { return a.x == b.x && a.y == b.y; }

bool SameRunner(const Runner& a, const Runner& b) {
  return a.x == b.x && a.y == b.y && a.dx == b.dx && a.dy == b.dy && a.state == b.state &&
         a.steps == b.steps && a.aux == b.aux && a.turned == b.turned && a.colour == b.colour &&
         a.size == b.size && a.frame == b.frame && a.animation == b.animation;
}

bool SameState(const RunState& s) {
  if (!SameRunner(s.runner, TheRunner)) return false;
  if (s.tokens != TokenCount || !SameCell(s.exit, ExitPosition)) return false;
  for (int k = 0; k < 4; k++)
    if (!SameCell(s.pairs[k].end1, TeleporterPairs[k].end1) ||
        !SameCell(s.pairs[k].end2, TeleporterPairs[k].end2))
      return false;
  return memcmp(s.board, RunBoard, sizeof s.board) == 0;
}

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
long StepsBeforeCellChange(CellPos cell) {
  const int MaxBatch = 8;
  int left = TheRunner.x - (CellSize * cell.x - CellSize / 2);
  int right = CellSize * cell.x + CellSize / 2 - 1 - TheRunner.x;
  int top = TheRunner.y - (CellSize * cell.y - CellSize / 2);
  int bottom = CellSize * cell.y + CellSize / 2 - 1 - TheRunner.y;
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
  if (!PrepareRun(level)) {
    trace->result = -1;
    return;
  }
  // Brent's cycle search: compare each state with one saved at the last
  // power of two; a repeat is found within twice the loop's length.
  static RunState saved;
  SaveState(&saved);
  long power = 1, sinceSave = 0;
  CellPos cell = CellOfPosition(TheRunner.x, TheRunner.y);
  MarkCell(trace, cell, withNeighbours);
  while (RunStateCalls < maxCalls) {
    long batch = StepsBeforeCellChange(cell);
    if (batch > maxCalls - RunStateCalls) batch = maxCalls - RunStateCalls;
    int result = AdvanceRun(static_cast<int>(batch));
    trace->calls = RunStateCalls;
    if (result != 0) {
      trace->result = result;
      return;
    }
    CellPos now = CellOfPosition(TheRunner.x, TheRunner.y);
    if (!SameCell(now, cell)) {
      cell = now;
      MarkCell(trace, cell, withNeighbours);
      if (IsInsideBoard(cell.x, cell.y)) {
        int index = CellIndex(cell.x, cell.y);
        trace->lastEntry[index] = trace->calls;
        // Entering a cell that lets the runner pass leaves it walking.
        if (index == watch && TheRunner.state != Walking && trace->watchFirstAct == 0)
          trace->watchFirstAct = trace->calls;
      }
    }
    // The batch length depends only on the state, so the states at batch ends
    // repeat exactly when the run does.
    if (SameState(saved)) {
      trace->result = 0;
      return;
    }
    if (++sinceSave == power) {
      SaveState(&saved);
      power *= 2;
      sinceSave = 0;
    }
  }
  trace->result = 2;
}
