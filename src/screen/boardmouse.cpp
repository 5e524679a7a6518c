// The three mouse handlers of the board screen (board, side panel, tool
// bar) acting on the pass's input record, and the placing and removing of
// parts. Each keeps its hover mark and acts on a click of its region once
// the click is released, with the buttons and the position of its press.
#include "screen/boardscreen.h"

#include "dialogs/dialogs.h"
#include "screen/boardmenus.h"
#include "system/globals.h"
#include "core/resources/resources.h"
#include "system/settings.h"

namespace {

// The last pixels that still belong to each region, as the tests below compare with <=: x 575 is
// in the side panel, 576 is not.
constexpr int PanelRight = 575, ToolBarRight = 623, PanelBottom = 463;

// Built anew for each command, so a switch changed since the last click counts at once. The level
// goes in by pointer: edits made through it land in Board's own level.
BoardEdit CurrentEdit() {
  BoardEdit edit;
  edit.level = Board.level;
  edit.lockMask = Board.lockMask;
  edit.rules.playMode = Board.playMode;
  edit.rules.cheatFlag = CheatFlag;
  edit.rules.allowExtraTools = Settings.AllowExtraTools;
  edit.rules.allowAllTools = Settings.AllowAllTools;
  return edit;
}

int RowY(int row) { return PanelTop + SlotSize * row; }

int IsInPanel(int x, int y) {
  return x >= SidePanelX && x <= PanelRight && y >= PanelTop && y <= PanelBottom;
}

int IsInToolBar(int x, int y) {
  return x >= ToolIconX && x <= ToolBarRight && y >= PanelTop && y <= PanelBottom;
}

// Updates the hover mark of a handler. While a click is held the marks stay
// where they are, so the click's own square is the one marked when it acts.
void TrackHover(const BoardInput& input, HoverMark* hover, int inside, int a, int b,
                void (*mark)(int, int), void (*restore)(int, int)) {
  if (input.holding || input.click.buttons) return;
  if (!inside) {
    // Already unmarked: leaving the region is drawn once, not on each pass outside it.
    if (!hover->inside) return;
    hover->inside = 0;
    scare_mouse();
    restore(hover->a, hover->b);
    unscare_mouse();
    return;
  }
  // The pointer is hidden while the screen is drawn on, so that Allegro does not later put back
  // old pixels from under it.
  scare_mouse();
  if (!hover->inside) {
    hover->inside = -1;
    mark(a, b);
  } else if (a != hover->a || b != hover->b) {
    // The old square is restored before the new one is marked. Going from (3,2) to (4,2) redraws
    // (3,2), then marks (4,2); a pointer resting in one square draws nothing.
    restore(hover->a, hover->b);
    mark(a, b);
  }
  unscare_mouse();
  // Stored only after the drawing, which still needs the old square to restore it.
  hover->a = a;
  hover->b = b;
}

// The lock mask binds only in play mode; in the editor the answer is 0 for every cell.
int IsLockedForPlay(int x, int y) { return Board.playMode && Board.lockMask[CellIndex(x, y)]; }

void MarkCell(int x, int y) {
  if (!IsLockedForPlay(x, y)) DrawHighlight(screen, BoardLeft + CellSize * x, BoardTop + CellSize * y);
}

void RestoreCell(int x, int y) {
  if (!Board.lockMask[CellIndex(x, y)]) DrawCell(x, y);
}

// Token and hazard rows show the highlight while their tool is selected.
void HighlightChosenRow(int row) {
  if (Board.playMode) return;
  if ((row == RowToken && Board.selectedTool == KindToken) ||
      (row == RowHazard && Board.selectedTool == KindHazard))
    DrawHighlight(screen, SidePanelX, RowY(row));
}

// The unnamed second parameter makes the function fit TrackHover's callbacks; rows and tool slots
// are told apart by the first alone.
void MarkRow(int row, int) {
  // A row with a negative state does not take the hover look.
  if (Board.panelRowState[row] >= 0) DrawSideButton(row, LookHover);
  // Comes after the button, which would otherwise be drawn over the highlight.
  HighlightChosenRow(row);
}

void RestoreRow(int row, int) {
  DrawSideButton(row, RowLook(row));
  HighlightChosenRow(row);
}

void MarkSlot(int slot, int) {
  // A 0 in the page's table is an empty slot, which gets no highlight.
  if (ToolPages[Board.toolPage][slot] != 0) DrawHighlight(screen, ToolIconX, RowY(slot));
}

void RestoreSlot(int slot, int) { DrawToolSlot(slot); }

void ClickBoardCell(int x, int y, int buttons) {
  BoardEdit edit = CurrentEdit();
  ClickOutcome out = ClickCell(&edit, Board.selectedTool, x, y, buttons);
  scare_mouse();
  // A cell besides the clicked one may have been emptied. Its index is BoardRows * x + y, so the
  // quotient is the column and the remainder the row; a negative index means none.
  if (out.clearedCell >= 0) DrawCell(out.clearedCell / BoardRows, out.clearedCell % BoardRows);
  if (out.figuresKind >= 0) RedrawKindFigures(out.figuresKind);
  if (out.sound) PlayScreenSound(out.sound);
  DrawCell(x, y);
  // Drawing the cell wiped its hover mark, and TrackHover would not mark it again while the
  // pointer stays in it.
  DrawHighlight(screen, BoardLeft + CellSize * x, BoardTop + CellSize * y);
  unscare_mouse();
}

void ShowPanelHelp(int buttons) {
  if (Board.playMode || !(buttons & ButtonLeft))
    ShowHelpForMode(1);
  else
    ShowHelpForMode(0);
}

// Answers 0 when the screen must be left.
int ClickPanelRow(int row, int buttons) {
  // The rows above RowToken stand for the tool pages of the same number: row 2 opens page 2 and
  // selects the tool in its slot 0.
  if (row < RowToken) {
    SelectTool(ToolPages[row][0], ChoicePage, row);
  } else if (row == RowToken || row == RowHazard) {
    // Relies on the token and hazard kinds lying as far apart as their two rows.
    int kind = row - RowToken + KindToken;
    if (!Board.playMode && Board.selectedTool != kind) SelectTool(kind, ChoicePanelRow, row);
  } else if (row == RowStartExit) {
    if (!Board.playMode) SelectTool(ToolPages[StartExitPage][0], ChoicePage, StartExitPage);
  } else if (row == RowDropTool) {
    SelectTool(NoTool, ChoiceNone, 0);
  } else if (row == RowRun) {
    // Left wins when both buttons were pressed; a click without it opens the menu. The 0 or 1 of
    // either command is passed on.
    if (buttons & ButtonLeft) return RunCommand();
    return OpenModeMenu();
  } else if (row == RowHelp) {
    ShowPanelHelp(buttons);
  }
  return 1;
}

void ClickToolSlot(int slot, int buttons) {
  int kind = ToolPages[Board.toolPage][slot];
  // Left counts even with the right button down. A left click on an empty slot falls through and
  // ends at the next test, as its buttons are not ButtonRight alone.
  if ((buttons & ButtonLeft) && kind != 0) {
    SelectTool(kind, ChoiceSlot, slot);
    return;
  }
  if (buttons != ButtonRight || Board.playMode || Board.toolPage >= StartExitPage) return;
  // The dialog needs the ordinary pointer; the no-tool pointer comes back below if no tool is
  // selected.
  SetMouseCursor(PointerNormal);
  PartOptionsDialog(kind);
  scare_mouse();
  // The dialog may have changed the count or action shown in this slot.
  DrawToolFigures(screen, slot);
  unscare_mouse();
  if (Board.selectedTool == NoTool) SetMouseCursor(PointerNoTool);
  IgnoreHeldButtons();
}

}  // namespace

int CountOnBoard(int code) { return CountCodeOnBoard(Board.level, code); }

// Redraws only the tool's figures on success; the cell itself is left for the caller to draw.
int Place(int x, int y) {
  BoardEdit edit = CurrentEdit();
  if (!PlaceTool(&edit, Board.selectedTool, x, y)) return 0;
  RedrawKindFigures(Board.selectedTool);
  return 1;
}

void Remove(int x, int y, int refund) {
  BoardEdit edit = CurrentEdit();
  int kind = RemovePart(&edit, x, y, refund);
  if (kind >= 0) RedrawKindFigures(kind);
}

// Starts the hover mark from where the pointer is now, without restoring the cell marked before.
// The board must therefore already be drawn without the old mark.
void RemarkBoardHover() {
  int x = mouse_x, y = mouse_y;
  Board.boardHover.inside = IsOnBoardScreen(x, y) ? -1 : 0;
  if (!Board.boardHover.inside) return;
  Board.boardHover.a = CellOfPixel(x);
  Board.boardHover.b = CellOfPixel(y);
  scare_mouse();
  MarkCell(Board.boardHover.a, Board.boardHover.b);
  unscare_mouse();
}

void BoardMouse(const BoardInput& input) {
  TrackHover(input, &Board.boardHover, IsOnBoardScreen(input.x, input.y), CellOfPixel(input.x),
             CellOfPixel(input.y), MarkCell, RestoreCell);
  const BoardClick& click = input.click;
  if (!click.buttons || !IsOnBoardScreen(click.x, click.y)) return;
  int x = CellOfPixel(click.x), y = CellOfPixel(click.y);
  if (IsLockedForPlay(x, y)) return;  // a part of the level: not even highlighted
  ClickBoardCell(x, y, click.buttons);
}

int SidePanelMouse(const BoardInput& input) {
  // The row comes from y alone and b stays 0, so moving sideways within a row redraws nothing.
  TrackHover(input, &Board.panelHover, IsInPanel(input.x, input.y), CellOfPixel(input.y), 0, MarkRow,
             RestoreRow);
  const BoardClick& click = input.click;
  if (!click.buttons || !IsInPanel(click.x, click.y)) return -1;
  // Turns ClickPanelRow's 0 and 1 into 0 for leaving and -1 for staying, which is also the answer
  // without a click.
  return ClickPanelRow(CellOfPixel(click.y), click.buttons) == 0 ? 0 : -1;
}

void ToolBarMouse(const BoardInput& input) {
  TrackHover(input, &Board.toolHover, IsInToolBar(input.x, input.y), CellOfPixel(input.y), 0, MarkSlot,
             RestoreSlot);
  const BoardClick& click = input.click;
  if (!click.buttons || !IsInToolBar(click.x, click.y)) return;
  ClickToolSlot(CellOfPixel(click.y), click.buttons);
}
