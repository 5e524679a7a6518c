// Reading the board screen's input (core/board/boardinput.h) from the
// keyboard and the mouse, once per loop pass.
#ifndef TIKKO_SCREEN_BOARDINPUT_H
#define TIKKO_SCREEN_BOARDINPUT_H

#include "core/board/boardinput.h"

// Reads one key if one is waiting, and the mouse once.
void ReadBoardInput(BoardInput* input);
// Buttons held now are not a click: the press that stopped a run or closed a
// dialog must not act on the board screen as well. A click being held is
// dropped.
void IgnoreHeldButtons();

#endif
