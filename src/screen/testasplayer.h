// Test as Player: the level edited, played as play mode plays it (its tools
// and counts, its own parts locked), then the editor again exactly as it was.
#ifndef TIKKO_SCREEN_TESTASPLAYER_H
#define TIKKO_SCREEN_TESTASPLAYER_H

#include "core/board/boardcommands.h"
#include "core/model/model.h"

// A copy of the level as the editor has it, for Restart Level during a test;
// the caller frees it. Nullptr when out of memory.
LevelRecord* CopyOfTestedLevel();
// The editor's record: the one aside while board tests its level, else board.
const BoardScreen* EditedBoard(const BoardScreen* board);
// The solved-level box of a test: "Back to the editor", which ends the test.
ModalAnswer TestedLevelSolved();

#endif
