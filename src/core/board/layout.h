// Where things sit on the 640 x 480 screen: the board screen's side panel and
// tool bar, the looks of a side-panel button, the mouse pointers, and the
// main menu's picture buttons. The game, the resource generator (which draws
// the pictures these places refer to) and the tests all read them from here.
#ifndef TIKKO_CORE_BOARD_LAYOUT_H
#define TIKKO_CORE_BOARD_LAYOUT_H

#include "core/board/toolrules.h"
#include "core/model/model.h"
#include "core/resources/resources.h"

constexpr int ScreenWidth = 640, ScreenHeight = 480;

// The side panel (14 buttons), the tool bar (14 tool slots) and, right of
// each slot, a 16 x 32 strip of count and action icon.
constexpr int SidePanelX = 544;
constexpr int ToolIconX = 576;
constexpr int ToolFigureX = 608;
constexpr int PanelTop = 16;
constexpr int SlotSize = 32;
constexpr int PanelWidth = 80;  // side panel and tool bar, x 544..623
constexpr int PanelHeight = 448;
constexpr int PanelRight = ToolIconX - 1;                // last column of the side panel
constexpr int ToolBarRight = SidePanelX + PanelWidth - 1;  // last column of the tool bar
constexpr int PanelBottom = PanelTop + PanelHeight - 1;
// The figures of a tool slot: the count in digits of the digit strip, the
// action as an icon of the action strip.
constexpr int DigitWidth = 5, DigitHeight = 7;
constexpr int ActionIconSize = 12;
// The wells around the board and the panel, inside the frame.
constexpr int BoardWellLeft = BoardLeft - 4, BoardWellRight = BoardLeft + BoardPixelWidth + 3;
constexpr int PanelWellLeft = SidePanelX - 3, PanelWellRight = ToolBarRight + 4;
constexpr int WellTop = PanelTop - 4, WellBottom = PanelBottom + 4;

// Side-panel rows.
constexpr int RowFirstPage = 0;  // rows 0..5 show tool pages 0..5
constexpr int RowToken = 6;
constexpr int RowHazard = 7;
constexpr int RowStartExit = 8;  // tool page 6
constexpr int RowDropTool = 11;
constexpr int RowRun = 12;
constexpr int RowHelp = 13;
// Rows 9 and 10 do nothing; the strips' row 10 is the blank look.
constexpr int RowSpare = 9;
constexpr int PanelBlankRow = 10;

// Looks of a side-panel button: the resource file holds one strip of 14
// buttons for each of the last three; the blank look is row PanelBlankRow of
// the normal strip.
constexpr int LookBlank = -1;
constexpr int LookState0 = 0;  // normal (a tool page with no tools is dimmed)
constexpr int LookState1 = 1;  // lit
constexpr int LookHover = 2;   // under the pointer

// Mouse pointers (SetMouseCursor): the normal one while a tool is selected
// and in every menu and dialog, the other while no tool is selected.
constexpr int PointerNormal = 1;
constexpr int PointerNoTool = 3;

inline bool IsInSidePanel(int x, int y) {
  return x >= SidePanelX && x <= PanelRight && y >= PanelTop && y <= PanelBottom;
}
inline bool IsInToolBar(int x, int y) {
  return x >= ToolIconX && x <= ToolBarRight && y >= PanelTop && y <= PanelBottom;
}

// The main menu's six picture buttons, top to bottom: where each sits on the
// menu picture (the word is drawn into the picture there) and the resource
// entry of its highlight picture, which is the rectangle's size.
struct MenuButtonArea {
  int x, y, w, h;
  const char* word;
  int highlight;
};
constexpr int MenuButtonCount = 6;
inline constexpr MenuButtonArea MenuButtons[MenuButtonCount] = {
    {245, 134, 143, 62, "Play!", ResHighlightPlay},
    {191, 187, 250, 60, "Password", ResHighlightPassword},
    {163, 242, 299, 64, "Best Times", ResHighlightBestTimes},
    {220, 300, 179, 55, "Options", ResHighlightOptions},
    {235, 360, 145, 53, "Level Editor", ResHighlightLevelEditor},
    {258, 411, 94, 50, "Exit", ResHighlightExit},
};

#endif
