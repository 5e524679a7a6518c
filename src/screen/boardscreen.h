// The one screen on which levels are played and edited: its entry and its
// loop. The loop holds the record the screen shows (core/board/boardstate.h)
// and hands it to the commands, the view and the modal steps; its drawing
// routines are in screen/boarddraw.h.
#ifndef TIKKO_SCREEN_BOARDSCREEN_H
#define TIKKO_SCREEN_BOARDSCREEN_H

#include "core/board/boardcommands.h"
#include "core/board/boardstate.h"
#include "core/board/layout.h"
#include "core/board/toolrules.h"
#include "core/model/model.h"
#include "core/board/boardinput.h"

// Entry and loop.
int EnterBoardScreen(int playMode, int levelIndex, int startMinutes);
void BoardScreenLoop(BoardScreen* board);

// The commands on a record, each drawn and carried out to its end.
void SelectTool(BoardScreen* board, int kind, ToolChoice how, int at);
void BoardMouse(BoardScreen* board, const BoardInput& input);
int SidePanelMouse(BoardScreen* board, const BoardInput& input);  // 0 to leave the screen, -1 otherwise
void ToolBarMouse(BoardScreen* board, const BoardInput& input);

#endif
