// The cells a runner passed on its way: after a run that did not solve the
// level the board screen marks them, and tikko-run --path prints them. Both
// ask this one routine, which runs the level again as the machine does (the
// machine does the same thing every time), so the marks cannot disagree with
// the run that was seen.
#ifndef TIKKO_CORE_RUN_RUNPATH_H
#define TIKKO_CORE_RUN_RUNPATH_H

#include <cstdint>

#include "core/model/model.h"

struct RunPath {
  int count;                  // cells in `cells`
  int16_t cells[BoardCells];  // board cell indexes, in the order first entered
};

// Runs `level` for at most `maxCalls` state calls (a run on the screen: the
// calls it made) and notes every board cell the centre of the runner was
// over, the start cell first. Answers as RunHeadless: 1 solved, -1 failed,
// 0 still running; a board without start cell gives no cells.
int TraceRunPath(const LevelRecord* level, long maxCalls, RunPath* path);

// Nonzero when `cell` is on the path.
int IsOnRunPath(const RunPath* path, int cell);

#endif
