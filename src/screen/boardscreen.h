// The one screen on which levels are played and edited: the record it shows
// (core/board/boardstate.h, written only by the commands of
// core/board/boardcommands.h), its entry and its loop. Its drawing routines
// are in screen/boarddraw.h.
#ifndef TIKKO_SCREEN_BOARDSCREEN_H
#define TIKKO_SCREEN_BOARDSCREEN_H

#include "core/board/boardcommands.h"
#include "core/board/boardstate.h"
#include "core/board/layout.h"
#include "core/board/toolrules.h"
#include "core/model/model.h"
#include "screen/boardinput.h"

// The board screen's state, written only by its commands.
extern BoardScreen Board;

// Entry and loop.
int EnterBoardScreen(int playMode, int levelIndex, int startMinutes);
void BoardScreenLoop();

// The commands on Board, each drawn and carried out to its end.
void SelectTool(int kind, ToolChoice how, int at);
void BoardMouse(const BoardInput& input);
int SidePanelMouse(const BoardInput& input);  // 0 to leave the screen, -1 otherwise
void ToolBarMouse(const BoardInput& input);

#endif
