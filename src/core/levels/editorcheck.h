// The editor's Check Level: the solver's answer on a level as play mode
// prepares it, which tools a fewest-part solution proves needed, and the
// lines the editor shows. Plain code; the editor runs it on a worker thread.
#ifndef TIKKO_LEVELS_EDITORCHECK_H
#define TIKKO_LEVELS_EDITORCHECK_H

#include <atomic>
#include <string>

#include "core/solve/solver.h"

constexpr double CheckSeconds = 10;  // for the answer, and again for the proofs

enum ToolVerdict {
  ToolNotGiven = 0,
  ToolNeeded,      // proven: without it the level cannot be solved
  ToolNotNeeded,   // a solution does without it
  ToolUndecided,   // the proof ran out of time or was stopped
};

struct EditorCheck {
  int outcome;                          // SolveSolved, SolveNone, SolveGaveUp or SolveCancelled
  SolveResult solution;                 // SolveSolved: a fewest-part solution
  unsigned char verdict[ToolKindCount]; // per tool kind, a ToolVerdict
};

// Checks the level as read from its set (the editor's level: counts are the
// tools given, the board holds the level's own parts) with `threads` threads
// (0: every core). `cancel` (may be null) stops it soon from another thread.
void CheckLevelAsPlayed(const LevelRecord* level, int threads, const std::atomic<bool>* cancel,
                        EditorCheck* check);

// The lines of the answer: "Solvable with N parts." and the tools needed and
// not needed, "No solution with these tools." or "No answer within 10
// seconds."; empty strings for lines not used. Kinds are named as level
// sources name them (C11, KK, T1, ...).
void EditorCheckLines(const EditorCheck& check, std::string lines[3]);

#endif
