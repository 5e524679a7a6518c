// The three mouse handlers of the board screen (board, side panel, tool
// bar) and the placing and removing of parts. A click acts when the buttons
// are released, with the buttons noted and the position read at the press.
#include "screen/boardscreen.h"

#include "dialogs/dialogs.h"
#include "shell/globals.h"
#include "shell/resources.h"
#include "shell/settings.h"

namespace {

constexpr int PointerNormal = 1;
constexpr int PointerNoTool = 3;
constexpr int ButtonLeft = 1, ButtonRight = 2;
constexpr int PanelRight = 575, ToolBarRight = 623, PanelBottom = 463;
const int FirstKindOfPage[PlayPages] = {1, 10, 19, 28, 37, 45};

// Where the pointer is for one handler: inside its region or not, and the
// position (cell, row or slot) last marked.
struct Hover {
  int inside;  // 0 or -1
  int a, b;
};

Hover BoardHover = {0, 0, 0};
Hover PanelHover = {0, 0, 0};
Hover ToolHover = {0, 0, 0};

BoardEdit CurrentEdit() {
  BoardEdit edit;
  edit.level = CurrentLevel;
  edit.lockMask = LockMask;
  edit.rules.playMode = PlayMode;
  edit.rules.cheatFlag = CheatFlag;
  edit.rules.allowExtraTools = Settings.AllowExtraTools;
  edit.rules.allowAllTools = Settings.AllowAllTools;
  return edit;
}

void WaitForRelease() {
  while (mouse_b) rest(1);
}

int RowY(int row) { return PanelTop + SlotSize * row; }

// Updates the hover mark of a handler. Answers 1 when the pointer is inside
// the region (the caller goes on to look at the buttons), 0 otherwise.
int TrackHover(Hover* hover, int inside, int a, int b, void (*mark)(int, int),
               void (*restore)(int, int)) {
  if (!inside) {
    if (!hover->inside) return 0;
    hover->inside = 0;
    scare_mouse();
    restore(hover->a, hover->b);
    unscare_mouse();
    return 0;
  }
  scare_mouse();
  if (!hover->inside) {
    hover->inside = -1;
    mark(a, b);
  } else if (a != hover->a || b != hover->b) {
    restore(hover->a, hover->b);
    mark(a, b);
  }
  unscare_mouse();
  hover->a = a;
  hover->b = b;
  return 1;
}

int IsLockedForPlay(int x, int y) { return PlayMode && LockMask[CellIndex(x, y)]; }

void MarkCell(int x, int y) {
  if (!IsLockedForPlay(x, y)) DrawHighlight(screen, BoardLeft + CellSize * x, BoardTop + CellSize * y);
}

void RestoreCell(int x, int y) {
  if (!LockMask[CellIndex(x, y)]) DrawCell(x, y);
}

// Token and hazard rows show the highlight while their tool is selected.
void HighlightChosenRow(int row) {
  if (PlayMode) return;
  if ((row == RowToken && SelectedTool == KindToken) ||
      (row == RowHazard && SelectedTool == KindHazard))
    DrawHighlight(screen, SidePanelX, RowY(row));
}

void MarkRow(int row, int) {
  if (PanelRowState[row] >= 0) DrawSideButton(row, LookHover);
  HighlightChosenRow(row);
}

void RestoreRow(int row, int) {
  DrawSideButton(row, RowLook(row));
  HighlightChosenRow(row);
}

void MarkSlot(int slot, int) {
  if (ToolPages[ToolPage][slot] != 0) DrawHighlight(screen, ToolIconX, RowY(slot));
}

void RestoreSlot(int slot, int) { DrawToolSlot(slot); }

void SelectPointerForNewTool() {
  if (SelectedTool == NoTool) SetMouseCursor(PointerNormal);
}

void ChooseToolPage(int row) {
  UnhighlightSelectedTool();
  HideToolBar();
  SelectPointerForNewTool();
  SelectedTool = FirstKindOfPage[row];
  ShowToolPage(row);
}

void ChooseTokenOrHazard(int row) {
  if (PlayMode || SelectedTool == row + 43) return;
  UnhighlightSelectedTool();
  SelectPointerForNewTool();
  SelectedTool = row + 43;
  DrawHighlight(screen, SidePanelX, RowY(row));
  PlayScreenSound(SndHighlight);
}

void ChooseStartExitPage() {
  if (PlayMode) return;
  HideToolBar();
  SelectPointerForNewTool();
  SelectedTool = FirstStartKind;
  ShowToolPage(StartExitPage);
}

void ShowPanelHelp(int buttons) {
  SetMouseCursor(PointerNormal);
  if (PlayMode || !(buttons & ButtonLeft))
    ShowHelp("gamehelp.hlp", "Mr. Tikko Help");
  else
    ShowHelp("edithelp.hlp", "Level Editor Help");
  if (SelectedTool == NoTool) SetMouseCursor(PointerNoTool);
}

}  // namespace

int CountOnBoard(int code) { return CountCodeOnBoard(CurrentLevel, code); }

int Place(int x, int y) {
  BoardEdit edit = CurrentEdit();
  if (!PlaceTool(&edit, SelectedTool, x, y)) return 0;
  RedrawKindFigures(SelectedTool);
  return 1;
}

void Remove(int x, int y, int refund) {
  BoardEdit edit = CurrentEdit();
  int kind = RemovePart(&edit, x, y, refund);
  if (kind >= 0) RedrawKindFigures(kind);
}

void BoardMouse() {
  int mx = mouse_x, my = mouse_y;
  int x = (mx - BoardLeft) / CellSize, y = (my - BoardTop) / CellSize;
  if (!TrackHover(&BoardHover, IsOnBoardScreen(mx, my), x, y, MarkCell, RestoreCell)) return;
  if (mouse_b == 0) return;
  if (IsLockedForPlay(x, y)) return;  // not even waited for
  int buttons = mouse_b;
  WaitForRelease();
  BoardEdit edit = CurrentEdit();
  ClickOutcome out = ClickCell(&edit, SelectedTool, x, y, buttons);
  scare_mouse();
  if (out.clearedCell >= 0) DrawCell(out.clearedCell / BoardRows, out.clearedCell % BoardRows);
  if (out.figuresKind >= 0) RedrawKindFigures(out.figuresKind);
  if (out.sound) PlayScreenSound(out.sound);
  DrawCell(x, y);
  DrawHighlight(screen, BoardLeft + CellSize * x, BoardTop + CellSize * y);
  unscare_mouse();
}

int SidePanelMouse() {
  int mx = mouse_x, my = mouse_y;
  int inside = mx >= SidePanelX && mx <= PanelRight && my >= PanelTop && my <= PanelBottom;
  int row = (my - PanelTop) / SlotSize;
  if (!TrackHover(&PanelHover, inside, row, 0, MarkRow, RestoreRow)) return -1;
  if (mouse_b == 0) return -1;
  int buttons = mouse_b;
  WaitForRelease();
  if (row < RowToken) {
    ChooseToolPage(row);
  } else if (row == RowToken || row == RowHazard) {
    ChooseTokenOrHazard(row);
  } else if (row == RowStartExit) {
    ChooseStartExitPage();
  } else if (row == RowDropTool) {
    DropTool();
  } else if (row == RowRun) {
    // Other buttons will open the screen's menu; only the run is offered yet.
    if ((buttons & ButtonLeft) && RunCommand() == 0) return 0;
  } else if (row == RowHelp) {
    ShowPanelHelp(buttons);
  }
  return -1;
}

void ToolBarMouse() {
  int mx = mouse_x, my = mouse_y;
  int inside = mx >= ToolIconX && mx <= ToolBarRight && my >= PanelTop && my <= PanelBottom;
  int slot = (my - PanelTop) / SlotSize;
  if (!TrackHover(&ToolHover, inside, slot, 0, MarkSlot, RestoreSlot)) return;
  if (mouse_b == 0) return;
  int buttons = mouse_b;
  WaitForRelease();
  int kind = ToolPages[ToolPage][slot];
  if ((buttons & ButtonLeft) && kind != 0) {
    UnhighlightSelectedTool();
    SelectPointerForNewTool();
    SelectedTool = kind;
    DrawHighlight(screen, ToolIconX, RowY(slot));
    PlayScreenSound(SndHighlight);
  }
  // A right click will open the part options of the slot's kind in the editor.
}
