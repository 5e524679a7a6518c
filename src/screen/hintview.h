// The hint of play mode on the screen (Ctrl+H, and "Hint" in the play menu).
#ifndef TIKKO_SCREEN_HINTVIEW_H
#define TIKKO_SCREEN_HINTVIEW_H

// Searches the hint while the screen stays live ("Thinking..." below the
// board, Escape stops it), then carries it out and tells what it did. A
// hint that placed or took back a part adds five minutes to the play clock.
#include "core/board/boardstate.h"

void HintCommand(BoardScreen* board);

#endif
