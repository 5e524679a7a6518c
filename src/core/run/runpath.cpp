// The runner's path, one state call at a time.
#include "core/run/runpath.h"

#include "core/run/runner.h"
#include "core/run/runoutcome.h"
#include "core/run/runstep.h"

namespace {

void NoteIndex(int index, unsigned char* seen, RunPath* path) {
  if (index < 0 || index >= BoardCells || seen[index]) return;
  seen[index] = 1;
  path->cells[path->count++] = static_cast<int16_t>(index);
}

// The end pictures are drawn moved from the runner's own: while they play
// the runner passes nothing, and the run's end cell is noted last.
void NoteCell(const RunState* run, unsigned char* seen, RunPath* path) {
  if (run->runner.state == Failing || run->runner.state == Succeeding) return;
  CellPos cell = CellOfPosition(run->runner.x, run->runner.y);
  if (IsInsideBoard(cell.x, cell.y)) NoteIndex(CellIndex(cell.x, cell.y), seen, path);
}

}  // namespace

int TraceRunPath(const LevelRecord* level, long maxCalls, RunPath* path) {
  path->count = 0;
  RunState run = {};
  if (!PrepareRun(&run, level)) return -1;
  unsigned char seen[BoardCells] = {};
  NoteCell(&run, seen, path);
  int result = 0;
  // One call at a time: a batch would step over cells a fast runner crosses.
  while (result == 0 && run.stateCalls < maxCalls) {
    result = AdvanceRun(&run, 1);
    NoteCell(&run, seen, path);
  }
  if (result != 0) NoteIndex(OutcomeOfRun(&run, result, 0).cell, seen, path);
  return result;
}

int IsOnRunPath(const RunPath* path, int cell) {
  for (int i = 0; i < path->count; ++i)
    if (path->cells[i] == cell) return 1;
  return 0;
}
