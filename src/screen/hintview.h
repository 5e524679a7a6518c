// The hint of play mode on the screen (Ctrl+H, and "Hint" in the play menu).
#ifndef TIKKO_SCREEN_HINTVIEW_H
#define TIKKO_SCREEN_HINTVIEW_H

#include "core/board/boardstate.h"
#include "core/board/hintchoice.h"

// Searches the hint for the board as shown while the screen stays live
// ("Thinking..." below the board, Escape stops it) and answers what it
// chose; the board screen's commands carry it out. Outside play mode:
// HintNone.
HintChoice SearchHint(const BoardScreen& board);

#endif
