// The one screen on which levels are played and edited: the record it shows
// (core/board/boardstate.h, written only by the commands of
// core/board/boardcommands.h), its drawing routines and its loop.
#ifndef TIKKO_SCREEN_BOARDSCREEN_H
#define TIKKO_SCREEN_BOARDSCREEN_H

#include <allegro.h>
#include "core/board/boardcommands.h"
#include "core/board/boardstate.h"
#include "core/board/layout.h"
#include "core/board/playclock.h"
#include "core/board/toolrules.h"
#include "core/model/model.h"
#include "screen/boardinput.h"

// The board screen's state, written only by its commands.
extern BoardScreen Board;

// Drawing (all on the screen unless a bitmap is given), from Board.
void DrawScreenFrame();
void DrawCell(int x, int y);
void DrawBoard();
void DrawPart(BITMAP* bitmap, int px, int py, int code);
void DrawHighlight(BITMAP* bitmap, int px, int py);
void DrawSidePanel();
void DrawSideButton(int row, int look);
void ComposeToolBar();
void DrawToolSlot(int slot);
// Slot 0..13 showing kind's part without a highlight.
void DrawUnmarkedSlot(int slot, int kind);
void DrawToolFigures(BITMAP* bitmap, int slot);
// The tool bar of Board.toolPage is composed and slides out from under its cover.
void ShowToolPage();
void HideToolBar();
void HidePanel();
void ShowPanel();
void PlayScreenSound(int entry);
// Redraws the count and icon of kind's slot on the shown page, if it has one.
void RedrawKindFigures(int kind);
// The screen's state look of a side-panel row.
int RowLook(int row);
// Takes the highlight off the selected tool where it shows; answers its
// tool-bar slot, or -1.
int UnhighlightSelectedTool();

// Entry and loop.
int EnterBoardScreen(int playMode, int levelIndex, int startMinutes);
void BoardScreenLoop();

// The commands on Board, each drawn and carried out to its end.
void SelectTool(int kind, ToolChoice how, int at);
void BoardMouse(const BoardInput& input);
int SidePanelMouse(const BoardInput& input);  // 0 to leave the screen, -1 otherwise
void ToolBarMouse(const BoardInput& input);

#endif
