// The board screen's view: draws what a command changed, step by step in the
// order the command gives, and runs the modal steps (the run, the menus, the
// dialogs) whose answers go back to the commands.
#ifndef TIKKO_SCREEN_BOARDVIEW_H
#define TIKKO_SCREEN_BOARDVIEW_H

#include "core/board/boardcommands.h"

// Draws the steps of a change on the screen; board is the record as the
// command left it, and the steps draw nothing of it they do not name.
void ShowChange(const BoardScreen& board, const BoardChange& change);
// Runs a modal step on the record as shown and answers what it came to, with
// the pointer as it ended; only AfterModal acts on the answer.
ModalAnswer RunModalStep(const BoardScreen& board, const ModalStep& step);
// Shows a change, runs its modal step, shows what follows from its answer,
// and so on until a change asks for no modal step. Answers 1 when the
// screen must be left.
int CarryOut(BoardScreen* board, BoardChange change);

// After a solved level in play mode: the completion screen after the last
// level, else "Next Level!" (the next level read) or "Stay Here".
ModalAnswer AskAfterSolvedLevel(const BoardScreen& board);

#endif
