// Searches the placements a player can make with a level's tools for one
// whose run reaches the exit, using the fewest parts. Parts go down through
// the board screen's own tool rules (a left click places, right clicks turn)
// and every candidate board is run by the machine's own state routines.
#ifndef TIKKO_TOOLS_SOLVER_H
#define TIKKO_TOOLS_SOLVER_H

#include <cstdint>

#include "core/model/model.h"

constexpr int MaxSolveParts = 64;

enum SolveOutcome {
  SolveSolved = 0,  // a solution was found
  SolveNone = 1,    // the search was complete and nothing solves
  SolveGaveUp = 2,  // a time, part or run-length limit cut the search short
};

struct SolveOptions {
  unsigned char without[ToolKindCount];  // nonzero: this tool kind is left out
  int maxParts;                          // at most this many parts; -1 no limit
  double seconds;                        // time limit; 0 or less: none
  long maxCallsPerRun;                   // a longer run counts as unknown
};

struct SolvePlacement {
  int code;
  int column;
  int row;
};

struct SolveResult {
  int outcome;  // SolveOutcome
  int partCount;
  SolvePlacement parts[MaxSolveParts];  // in an order a player can click them
  long runs;                            // boards run
  long calls;                           // state calls made in all runs
};

void DefaultSolveOptions(SolveOptions* options);

// The level as read from its file: counts are the tools given, the board holds
// only the level's own parts.
int SolveLevel(const LevelRecord* level, const SolveOptions* options, SolveResult* result);

// What one run of a board did, as far as the search needs it.
struct RunTrace {
  int result;  // 1 solved, -1 failed, 0 never ends, 2 longer than the limit
  long calls;
  unsigned char seen[BoardCells];  // cells whose content the run may have read
  long lastEntry[BoardCells];      // state call in which the runner last entered, 0 never
  long watchFirstAct;  // first entry at which the watched cell's part did not let
                       // the runner pass straight on; 0 never
};

// Runs a board as the machine does and notes the cells it may have read:
// every cell the runner stood in and, when moves, swaps or rebounds can act,
// the four neighbours of each (wrapped round the edges, as swaps wrap). A run
// that returns to an earlier state exactly never ends. Each time the runner
// enters the cell watch (an index, or -1), the trace notes whether the part
// there did anything but let it pass straight on.
void TraceRun(const LevelRecord* level, int withNeighbours, int watch, long maxCalls,
              RunTrace* trace);

// Nonzero when some action of the level moves, swaps or rebounds a part.
int LevelMovesParts(const LevelRecord* level);

#endif
