// The editor's undo history: the states a level went through since it was
// loaded, kept as whole level records on plain data. Each change becomes one
// step; undoing steps back, redoing steps forward again, and a new change after
// an undo drops the steps that were undone.
#ifndef TIKKO_MODEL_LEVELHISTORY_H
#define TIKKO_MODEL_LEVELHISTORY_H

#include "core/model/model.h"

constexpr int UndoSteps = 128;  // changes that can be undone; older ones are forgotten

struct LevelHistory {
  LevelRecord states[UndoSteps + 1];  // a ring: the loaded state and one per change
  int oldest;                         // ring slot of the oldest state kept
  int kept;                           // states kept, 1..UndoSteps + 1
  int shown;                          // steps from the oldest to the state shown
};

// Forgets every step: level is the state as loaded.
void StartHistory(LevelHistory* history, const LevelRecord* level);

// Records level as a new step when it differs from the state shown; answers 1
// when it did. The name counts up to its terminator.
int NoteLevelState(LevelHistory* history, const LevelRecord* level);

// Puts the state before (undo) or after (redo) the one shown into level;
// answers 1, or 0 when there is no such step and level is left alone.
int UndoLevelChange(LevelHistory* history, LevelRecord* level);
int RedoLevelChange(LevelHistory* history, LevelRecord* level);

// Nonzero when the two levels have the same board, tools and name.
int SameLevel(const LevelRecord* a, const LevelRecord* b);

#endif
