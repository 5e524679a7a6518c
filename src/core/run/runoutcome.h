// How a run ended, told in one line: the reason and the cell where it
// ended, worked out from the run as its last state left it. The board screen
// shows it after every run that did not lead to the next level; the editor's
// checks use the same texts.
#ifndef TIKKO_RUN_RUNOUTCOME_H
#define TIKKO_RUN_RUNOUTCOME_H

struct RunState;

enum RunEnd {
  RunEndSolved,      // the runner reached the exit
  RunEndHazard,      // it met spikes
  RunEndLeftBoard,   // it rolled off the board
  RunEndNoStart,     // the board has no start cell: nothing ran
  RunEndLoop,        // it came back to a state it had been in: it would roll for ever
  RunEndStopped,     // the player stopped it
  RunEndTooLong,     // it was still rolling at a checker's limit
  RunEndCount
};

struct RunOutcome {
  int end;   // RunEnd
  int cell;  // board cell index where it ended (on the board), -1 for none (and when stopped)
};

// The outcome of a run that answered `result` (1 solved, -1 failed, 0 not
// ended); `stopped` tells that the player ended a run that had not ended.
// A null run, or a failed run that never started, is RunEndNoStart.
RunOutcome OutcomeOfRun(const RunState* run, int result, int stopped);

// The line for an outcome: "The runner hit a hazard.", ...
const char* RunEndText(int end);

#endif
