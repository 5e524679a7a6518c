// Test as Player: the level edited, played as play mode plays it (its tools
// and counts, its own parts locked), then the editor again exactly as it was.
#ifndef TIKKO_SCREEN_TESTASPLAYER_H
#define TIKKO_SCREEN_TESTASPLAYER_H

#include "core/model/model.h"

// Nonzero while the editor's level is being played.
int TestingAsPlayer();
// A copy of the level as the editor had it, for Restart Level; the caller
// frees it. Nullptr when out of memory.
LevelRecord* CopyOfTestedLevel();
// The solved-level box of a test: "Back to the editor". Answers 0: the
// board screen's play loop ends.
int TestedLevelSolved();

#endif
