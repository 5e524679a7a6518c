// Telling how a run ended from the runner's last position.
#include "core/run/runoutcome.h"

#include "core/run/runner.h"

namespace {

const char* const EndTexts[RunEndCount] = {
    "The runner reached the exit.",
    "The runner hit a hazard.",
    "The runner left the board.",
    "There is no start cell: the runner cannot start.",
    "The runner was stuck in a loop.",
    "The run was stopped.",
    "The runner was still rolling when the check gave up.",
};

int Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

// The cell under the runner's picture, brought onto the board: a runner that
// left the board ends on the edge cell it left from.
int CellUnder(int x, int y, int* outside) {
  CellPos cell = CellOfPosition(x, y);
  *outside = !IsInsideBoard(cell.x, cell.y);
  return CellIndex(Clamp(cell.x, 0, BoardColumns - 1), Clamp(cell.y, 0, BoardRows - 1));
}

}  // namespace

RunOutcome OutcomeOfRun(const RunState* run, int result, int stopped) {
  if (!run || (result < 0 && run->stateCalls == 0)) return {RunEndNoStart, -1};
  const Runner& r = run->runner;
  int outside = 0;
  if (result > 0) return {RunEndSolved, CellIndex(run->exit.x, run->exit.y)};
  // A run the player stopped marks no cell: the player saw where it was.
  if (result == 0 && stopped) return {RunEndStopped, -1};
  if (result == 0) return {RunEndTooLong, CellUnder(r.x, r.y, &outside)};
  // A failing runner's picture is the 64-pixel failure, moved 15 pixels up
  // and left of the runner's own.
  int cell = CellUnder(r.x + 15, r.y + 15, &outside);
  if (outside) return {RunEndLeftBoard, cell};
  return {RunEndHazard, cell};
}

const char* RunEndText(int end) {
  if (end < 0 || end >= RunEndCount) return "";
  return EndTexts[end];
}
