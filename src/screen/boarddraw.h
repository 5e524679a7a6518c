// The board screen's drawing routines, each from the record it is handed:
// the frame, cells, the highlight, the side panel, the tool bar and its
// covers, and the screen's sounds. The view (screen/boardview.h) calls them in
// the order a command's change lists.
#ifndef TIKKO_SCREEN_BOARDDRAW_H
#define TIKKO_SCREEN_BOARDDRAW_H

#include <allegro.h>

#include "core/board/boardstate.h"

// Drawing (all on the screen unless a bitmap is given).
void DrawScreenFrame();
void DrawCell(const BoardScreen& board, int x, int y);
void DrawBoard(const BoardScreen& board);
// The part picture of a code; an exit shut while tokensLeft is not 0.
void DrawPart(BITMAP* bitmap, int px, int py, int code, int tokensLeft = 0);
// The aids on the board: the grid's faint lines at the top and left edges of
// an empty cell, the part in hand shown translucent where a click would put
// it, and the dot of a cell the last run passed (order 0..count-1 from the
// start, fainter towards the start).
void DrawGridLines(BITMAP* bitmap, int px, int py);
void DrawPreviewPart(BITMAP* bitmap, int px, int py, int code);
void DrawPathMark(BITMAP* bitmap, int px, int py, int order, int count);
void DrawHighlight(BITMAP* bitmap, int px, int py);
void DrawSidePanel(const BoardScreen& board);
void DrawSideButton(int row, int look);
void ComposeToolBar(const BoardScreen& board);
void DrawToolSlot(const BoardScreen& board, int slot);
// Slot 0..13 showing kind's part without a highlight.
void DrawUnmarkedSlot(const BoardScreen& board, int slot, int kind);
void DrawToolFigures(const BoardScreen& board, BITMAP* bitmap, int slot);
// The tool bar of board.toolPage is composed and slides out from under its cover.
void ShowToolPage(const BoardScreen& board);
void HideToolBar();
void HidePanel();
void ShowPanel();
void PlayScreenSound(int entry);
// Redraws the count and icon of kind's slot on the shown page, if it has one.
void RedrawKindFigures(const BoardScreen& board, int kind);
// The screen's state look of a side-panel row.
int RowLook(const BoardScreen& board, int row);
// Takes the highlight off the selected tool where it shows; answers its
// tool-bar slot, or -1.
int UnhighlightSelectedTool(const BoardScreen& board);

#endif
