// Searches the placements a player can make with a level's tools for one
// whose run reaches the exit, using the fewest parts. Parts go down through
// the board screen's own tool rules (a left click places, right clicks turn)
// and every candidate board is run by the machine's own state routines.
#ifndef TIKKO_SOLVE_SOLVER_H
#define TIKKO_SOLVE_SOLVER_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/model/model.h"
#include "core/run/runner.h"

constexpr int MaxSolveParts = 64;

enum SolveOutcome {
  SolveSolved = 0,     // a solution was found
  SolveNone = 1,       // the search was complete: nothing of at most maxParts parts solves
  SolveGaveUp = 2,     // a time or run-length limit, or MaxSolveParts, cut it short
  SolveCancelled = 3,  // the caller's cancel flag stopped the search
};

struct SolveOptions {
  unsigned char without[ToolKindCount];  // nonzero: this tool kind is left out
  int maxParts;                          // at most this many parts; -1 no limit
  double seconds;                        // time limit; 0 or less: none
  long maxCallsPerRun;                   // a longer run counts as unknown
  int threads;                           // threads to search with; 0: every core
  // Checked between runs and every few thousand steps of a run; set it (from
  // any thread) to stop the search soon with SolveCancelled. May be null.
  const std::atomic<bool>* cancel;
  size_t visitedSlots;  // the visited table's size; 0: as the search sees fit
  // Null, or filled with every fewest-part solution counted, each as the
  // placements the runner enters (cell * 256 + code, by cell): for a
  // designer's tools.
  std::vector<std::vector<int>>* solutionsOut;
};

struct SolvePlacement {
  int code;
  int column;
  int row;
};

// How the runner meets the parts of a solution: the measure of a puzzle
// whose board changes under the runner.
struct SolveRevisits {
  int placedTwice;   // placed parts whose cell the runner enters more than once
  int metChanged;    // parts (placed or the level's) it enters again holding another code
  int boardChanged;  // nonzero: at some placed part's second entry the board differs
};

constexpr long MaxCountedSolutions = 1L << 20;

struct SolveResult {
  int outcome;  // SolveOutcome
  int partCount;
  // The first by cell (column by column, each from the top) of the fewest-part
  // solutions, so the same board gets the same answer on any number of
  // threads; any order of them is one a player can click.
  SolvePlacement parts[MaxSolveParts];
  long solutions;    // distinct fewest-part solutions, at most MaxCountedSolutions; parts
                     // the runner never enters do not make one distinct
  int allSeen;       // nonzero: the last pass ran to its end, so parts and solutions are exact
  SolveRevisits revisits;  // of the solution in parts
  long runs;               // boards examined (each run once), all threads
  long calls;              // state calls made in all runs
  int threads;             // threads the search used
};

// Every tool kind in, no part limit, no time limit, 20 million state calls
// per run, one thread, no cancel flag, a visited table sized by the search.
void DefaultSolveOptions(SolveOptions* options);

// The level as read from its file: counts are the tools given, the board holds
// only the level's own parts.
int SolveLevel(const LevelRecord* level, const SolveOptions* options, SolveResult* result);

// The level as play mode holds it, for the game's hint and the editor's
// check, called from a worker thread. `level` and `lock` are the board
// screen's: the level prepared for play (PrepareLevelForPlay: -1 for a kind
// not given) with the player's parts on the board and the counts left, and
// the lock mask (LockedCell on the level's own parts). `keep` (BoardCells
// entries, or null for none) marks the player's parts that must stay: every
// other part the player placed is taken back into its count first. The
// answer is a fewest-part set of placements to add to the kept parts, in an
// order a player can click them (left click, then right clicks to turn), or
// SolveNone when no placements added to the kept parts solve, SolveGaveUp at
// a limit, SolveCancelled when options->cancel was set. options->maxParts
// counts the added parts. Nothing is shared with other calls: several may
// run at once.
int SolvePlayLevel(const LevelRecord* level, const unsigned char* lock, const unsigned char* keep,
                   const SolveOptions* options, SolveResult* result);

// What one run of a board did, as far as the search needs it.
constexpr long NeverEnds = 0x7fffffffffffffffL;  // a last entry in a run that loops
struct RunTrace {
  int result;  // 1 solved, -1 failed, 0 never ends, 2 longer than the limit or cancelled
  long calls;
  unsigned char seen[BoardCells];  // cells whose content the run may have read
  long lastEntry[BoardCells];      // of seen cells: the state call in which the runner
                                   // last entered, 0 never
  long watchFirstAct;  // first entry at which the watched cell's part did not let
                       // the runner pass straight on; 0 never
};

// The runner just before a state call, and the calls made before it.
struct RunResume {
  Runner runner;
  long calls;  // -1: no such moment
};

// How the search runs a board.
struct TraceRequest {
  int withNeighbours;  // moves, swaps or rebounds can act: neighbours are read too
  int watch;           // a cell index, or -1
  long maxCalls;
  const std::atomic<bool>* cancel;
  // Null, or where to take up the run: a board whose run is its parent's up
  // to that moment (the trace then covers only what follows).
  const RunResume* from;
  // Null, or BoardCells entries to fill: the moment before the runner first
  // entered each cell.
  RunResume* firstEntries;
};

// Runs a board as the machine does and notes the cells it may have read:
// every cell the runner stood in and, when moves, swaps or rebounds can act,
// the four neighbours of each (wrapped round the edges, as swaps wrap). A run
// that returns to an earlier state exactly never ends; the cells of its loop
// count as entered at NeverEnds. Each time the runner enters the cell watch,
// the trace notes whether the part there did anything but let it pass
// straight on. Quiet stretches are skipped and a settled outcome is not
// stepped to its end, with the calls counted as if they were made. A set
// cancel flag ends the run soon as longer than the limit.
void TraceRun(const LevelRecord* level, const TraceRequest* request, RunTrace* trace);

// Nonzero when some action of the level moves, swaps or rebounds a part.
int LevelMovesParts(const LevelRecord* level);

// The level with every kind's action set to none: the same puzzle with a
// machine that never changes its parts.
void ClearActions(LevelRecord* level);

// How the runner meets the parts on `board`, where placed[i] marks the
// cells a player placed on.
void MeasureRevisits(const LevelRecord* board, const unsigned char* placed, long maxCalls,
                     SolveRevisits* revisits);

#endif
