// Test as Player: the level edited, played as play mode plays it (its tools
// and counts, its own parts locked), then the editor again exactly as it was.
// The board screen's record keeps the editor's record aside meanwhile.
#ifndef TIKKO_SCREEN_TESTASPLAYER_H
#define TIKKO_SCREEN_TESTASPLAYER_H

#include "core/board/boardcommands.h"
#include "core/model/model.h"

// A copy of the level as the editor has it (kept aside during a test, for
// Restart Level); the caller frees it. Nullptr when out of memory.
LevelRecord* CopyOfEditedLevel(const BoardScreen& board);
// The editor's record: the one aside while board tests its level, else board.
const BoardScreen* EditedBoard(const BoardScreen* board);
// The modal step of Ctrl+T and the menu's "Test as Player": the play clock
// starts at 0 and the answer carries the copy to play (none in play mode).
void StartTestAsPlayer(const BoardScreen& board, ModalAnswer* answer);
// The solved-level box of a test: "Back to the editor", which ends the test.
ModalAnswer TestedLevelSolved();

#endif
