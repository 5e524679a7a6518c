// The board screen's drawing routines, from the record Board: the frame,
// cells, the highlight, the side panel, the tool bar and its covers, and the
// screen's sounds. The view (screen/boardview.h) calls them in the order a
// command's change lists.
#ifndef TIKKO_SCREEN_BOARDDRAW_H
#define TIKKO_SCREEN_BOARDDRAW_H

#include <allegro.h>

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

#endif
