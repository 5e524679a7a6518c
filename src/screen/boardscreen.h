// The one screen on which levels are played and edited: its values, its
// drawing routines, its loop and its mouse handlers.
#ifndef TIKKO_SCREEN_BOARDSCREEN_H
#define TIKKO_SCREEN_BOARDSCREEN_H

#include <allegro.h>
#include "core/model/model.h"
#include "screen/boardinput.h"
#include "core/board/playclock.h"
#include "core/board/boardstate.h"
#include "core/board/toolrules.h"

// Screen layout (pixels of the 640 x 480 screen).
constexpr int SidePanelX = 544;   // 14 buttons of 32 x 32
constexpr int ToolIconX = 576;    // 14 tool slots of 32 x 32
constexpr int ToolFigureX = 608;  // per slot a 16 x 32 strip: count and action icon
constexpr int PanelTop = 16;
constexpr int SlotSize = 32;
constexpr int PanelWidth = 80;  // side panel and tool bar, x 544..623
constexpr int PanelHeight = 448;

// Side-panel rows.
constexpr int RowFirstPage = 0;  // rows 0..5 show tool pages 0..5
constexpr int RowToken = 6;
constexpr int RowHazard = 7;
constexpr int RowStartExit = 8;  // tool page 6
constexpr int RowDropTool = 11;
constexpr int RowRun = 12;
constexpr int RowHelp = 13;

// Mouse pointers (SetMouseCursor): the normal one while a tool is selected
// and in every menu and dialog, the other while no tool is selected.
constexpr int PointerNormal = 1;
constexpr int PointerNoTool = 3;

// Looks of a side-panel button for DrawSideButton.
constexpr int LookBlank = -1;
constexpr int LookState0 = 0;
constexpr int LookState1 = 1;
constexpr int LookHover = 2;

// The board screen's state, written only by its commands.
extern BoardScreen Board;

// Drawing (all on the screen unless a bitmap is given).
void DrawScreenFrame();
void DrawCell(int x, int y);
void DrawBoard();
void DrawPart(BITMAP* bitmap, int px, int py, int code);
void DrawHighlight(BITMAP* bitmap, int px, int py);
void DrawSidePanel();
void DrawSideButton(int row, int look);
void ComposeToolBar();
void DrawToolSlot(int slot);
void DrawToolFigures(BITMAP* bitmap, int slot);
void ShowToolPage(int page);
void HideToolBar();
void HidePanel();
void ShowPanel();
void PlayScreenSound(int entry);
// First slot of Board.toolPage holding kind, or -1.
int SlotOfKind(int kind);
// Redraws the count and icon of kind's slot on the shown page, if it has one.
void RedrawKindFigures(int kind);
// The screen's state look of a side-panel row.
int RowLook(int row);

// Entry, loop and keys.
int EnterBoardScreen(int playMode, int levelIndex, int startMinutes);
void PreparePlay();
void ResetForLevel();
int UnhighlightSelectedTool();
void BoardScreenLoop();

// How a tool is chosen, which decides where its highlight goes.
enum ToolChoice {
  ChoiceSlot,      // a number key or a click on tool-bar slot `at`
  ChoicePanelRow,  // token or hazard, on side-panel row `at`
  ChoicePage,      // the first tool of tool page `at`, which slides in
  ChoiceNone,      // the tool is dropped (kind NoTool)
};
// Every way of choosing or dropping a tool: the old selection loses its
// highlight, the pointer follows (pointer 3 while no tool is selected), the
// new one is marked, and the choice is heard.
void SelectTool(int kind, ToolChoice how, int at);
// The tool in slot 0..13 of the shown page; an empty slot changes nothing.
void SelectToolOfSlot(int slot);
// The run command of key P and the run button: 0 when the screen must be left.
int RunCommand();
// After the board was drawn afresh: the cell under the pointer is marked
// again (the hover mark follows the pointer from there).
void RemarkBoardHover();
// F2: the Options dialog with the level-set chooser disabled, then the
// screen drawn afresh with the new backdrop and border.
void BoardOptionsCommand();
// After a solved run in play mode: 0 when the screen must be left (the last
// level was solved), -1 to stay on the screen.
int LevelCompleted();
// Help of the game (nonzero) or of the editor, with pointer 1 while it shows.
void ShowHelpForMode(int gameHelp);

// Mouse handlers, acting on the pass's input record.
void BoardMouse(const BoardInput& input);
int SidePanelMouse(const BoardInput& input);  // 0 to leave the screen, -1 otherwise
void ToolBarMouse(const BoardInput& input);
int Place(int x, int y);  // 1 when a part was put down
void Remove(int x, int y, int refund);
int CountOnBoard(int code);

#endif
