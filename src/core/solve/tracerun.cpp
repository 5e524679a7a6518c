// One run of a candidate board, stepped as the game steps it, with
// the cells it may have read and an exact test for a run that never ends.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/run/runner.h"
#include "core/run/runstep.h"
#include "core/solve/solver.h"

namespace {

bool SameCell(CellPos a, CellPos b) { return a.x == b.x && a.y == b.y; }

// A cell seen for the first time has not been entered yet; lastEntry is
// written only for seen cells.
void See(RunTrace* trace, int index) {
  if (trace->seen[index]) return;
  trace->seen[index] = 1;
  trace->lastEntry[index] = 0;
}

void MarkCell(RunTrace* trace, CellPos cell, int withNeighbours) {
  if (!IsInsideBoard(cell.x, cell.y)) return;
  See(trace, CellIndex(cell.x, cell.y));
  if (!withNeighbours) return;
  static const int Dx[4] = {1, -1, 0, 0};
  static const int Dy[4] = {0, 0, 1, -1};
  for (int i = 0; i < 4; i++) {
    int x = (cell.x + Dx[i] + BoardColumns) % BoardColumns;
    int y = (cell.y + Dy[i] + BoardRows) % BoardRows;
    See(trace, CellIndex(x, y));
  }
}

// A run that never ends enters the cells of its loop again and again: each
// of them counts as entered after any step.
void MarkLoopCells(RunTrace* trace, long since) {
  for (int i = 0; i < BoardCells; i++)
    if (trace->seen[i] && trace->lastEntry[i] > since) trace->lastEntry[i] = NeverEnds;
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

void TraceRun(const LevelRecord* level, const TraceRequest* request, RunTrace* trace) {
  const int withNeighbours = request->withNeighbours, watch = request->watch;
  const long maxCalls = request->maxCalls;
  RunResume* firstEntries = request->firstEntries;
  memset(trace->seen, 0, sizeof trace->seen);
  trace->calls = 0;
  trace->watchFirstAct = 0;
  RunState run;
  run.hooks = {nullptr, nullptr, nullptr};
  if (!PrepareRun(&run, level)) {
    trace->result = -1;
    return;
  }
  if (request->from != nullptr) {
    run.runner = request->from->runner;
    run.stateCalls = request->from->calls;
  }
  if (firstEntries != nullptr)
    for (int i = 0; i < BoardCells; i++) firstEntries[i].calls = -1;
  RunResume before = {run.runner, run.stateCalls};
  // Brent's cycle search over the states as the runner enters a cell: compare
  // each with one saved at the last power of two; a repeat is found within
  // twice the loop's length. Where the steps fall depends only on the state,
  // so those states repeat exactly when the run does, and no run stays in
  // one cell for ever.
  RunState saved = run;
  long power = 1, sinceSave = 0;
  CellPos cell = CellOfPosition(run.runner.x, run.runner.y);
  MarkCell(trace, cell, withNeighbours);
  for (long pass = 1;; pass++) {
    int ending = 0;
    long left = CallsToEnd(&run, &ending);
    if (left >= 0) {
      // The outcome is settled: its end animation needs no stepping.
      bool inTime = run.stateCalls + left <= maxCalls;
      trace->calls = inTime ? run.stateCalls + left : maxCalls;
      trace->result = inTime ? ending : 2;
      return;
    }
    if (run.stateCalls >= maxCalls || ((pass & 1023) == 0 && request->cancel != nullptr &&
                                       request->cancel->load(std::memory_order_relaxed))) {
      trace->calls = run.stateCalls;
      trace->result = 2;
      return;
    }
    // Straight to the next call in which something may happen.
    long room = maxCalls - run.stateCalls;
    long quiet = QuietSteps(&run);
    SkipQuietSteps(&run, quiet < room ? quiet : room - 1);
    if (firstEntries != nullptr) before = {run.runner, run.stateCalls};
    int result = AdvanceRun(&run, 1);
    trace->calls = run.stateCalls;
    if (result != 0) {
      trace->result = result;
      return;
    }
    CellPos now = CellOfPosition(run.runner.x, run.runner.y);
    if (SameCell(now, cell)) continue;
    cell = now;
    MarkCell(trace, cell, withNeighbours);
    if (IsInsideBoard(cell.x, cell.y)) {
      int index = CellIndex(cell.x, cell.y);
      if (firstEntries != nullptr && trace->lastEntry[index] == 0) firstEntries[index] = before;
      trace->lastEntry[index] = trace->calls;
      // Entering a cell that lets the runner pass leaves it walking.
      if (index == watch && run.runner.state != Walking && trace->watchFirstAct == 0)
        trace->watchFirstAct = trace->calls;
    }
    if (SameRunFuture(&saved, &run)) {
      MarkLoopCells(trace, saved.stateCalls);
      trace->result = 0;
      return;
    }
    if (++sinceSave == power) {
      saved = run;
      power *= 2;
      sinceSave = 0;
    }
  }
}

void MeasureRevisits(const LevelRecord* board, const unsigned char* placed, long maxCalls,
                     SolveRevisits* revisits) {
  *revisits = {0, 0, 0};
  RunState run;
  run.hooks = {nullptr, nullptr, nullptr};
  if (!PrepareRun(&run, board)) return;
  std::vector<int> entries(BoardCells, 0), firstCode(BoardCells, CodeEmpty);
  std::vector<int> changed(BoardCells, 0);
  std::vector<std::vector<int32_t>> firstBoard(BoardCells);
  CellPos cell = CellOfPosition(run.runner.x, run.runner.y);
  while (run.stateCalls < maxCalls) {
    int ending = 0;
    if (CallsToEnd(&run, &ending) >= 0) break;  // settled: no cell is entered again
    long quiet = QuietSteps(&run);
    long room = maxCalls - run.stateCalls;
    SkipQuietSteps(&run, quiet < room ? quiet : room - 1);
    if (AdvanceRun(&run, 1) != 0) break;
    CellPos now = CellOfPosition(run.runner.x, run.runner.y);
    if (SameCell(now, cell)) continue;
    cell = now;
    if (!IsInsideBoard(cell.x, cell.y)) continue;
    int index = CellIndex(cell.x, cell.y);
    if (entries[index]++ == 0) {
      firstCode[index] = run.board[index];
      if (placed[index]) firstBoard[index].assign(run.board, run.board + BoardCells);
      continue;
    }
    if (placed[index] && entries[index] == 2) {
      revisits->placedTwice++;
      if (!std::equal(firstBoard[index].begin(), firstBoard[index].end(), run.board))
        revisits->boardChanged = 1;
    }
    if (!changed[index] && firstCode[index] != CodeEmpty && run.board[index] != firstCode[index]) {
      changed[index] = 1;
      revisits->metChanged++;
    }
  }
}
