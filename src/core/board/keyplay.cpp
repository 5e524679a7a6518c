// The cursor keys of the board screen.
#include "core/board/keyplay.h"

#include "core/board/playtools.h"

namespace {

BoardChange NoCursorChange() {
  BoardChange none = {};
  none.modal.kind = ModalNone;
  return none;
}

// Only a step is returned and the hover mark is not written here, so the pointer has to be moved
// by whoever carries out the change before the next arrow key can start from the new cell.
BoardChange PointerTo(int column, int row) {
  BoardChange change = NoCursorChange();
  change.steps[change.count++] = {StepPointerTo, BoardLeft + CellSize * column + CellSize / 2,
                                  BoardTop + CellSize * row + CellSize / 2};
  return change;
}

// Clears cursorFresh on the first arrow, whatever its direction; that press only shows cell 0,0
// and moves nothing.
BoardChange MoveCursor(BoardScreen* board, int dx, int dy, int x, int y) {
  HoverMark* cursor = &board->boardHover;
  int fresh = board->cursorFresh;
  board->cursorFresh = 0;
  if (fresh) return PointerTo(0, 0);
  // Off the board, x and y name no cell, so the last marked one is shown again and dx, dy are
  // dropped.
  if (!IsOnBoardScreen(x, y)) return PointerTo(cursor->a, cursor->b);
  // Adding BoardColumns keeps the left side of % from going negative: column 0 with dx -1 gives
  // BoardColumns - 1.
  int column = (CellOfPixel(x) + dx + BoardColumns) % BoardColumns;
  int row = (CellOfPixel(y) + dy + BoardRows) % BoardRows;
  return PointerTo(column, row);
}

// Enter and Space: a click of that button on the cell under the pointer,
// pressed and let go in this pass.
BoardChange ClickCursor(BoardScreen* board, int buttons, int x, int y, ToolRules switches) {
  if (!IsOnBoardScreen(x, y)) return NoCursorChange();
  BoardInput input = {};
  input.x = x;
  input.y = y;
  // Only the ended click is filled in; buttons and holding stay 0, as after a release.
  input.click = {buttons, x, y};
  return PointAtBoard(board, input, switches);
}

BoardChange TurnPage(BoardScreen* board, int step) {
  int page;
  if (board->playMode) {
    page = NextGivenPage(board->level, board->toolPage, step);
    // With no other page to go to, the tool in hand stays selected.
    if (page < 0 || page == board->toolPage) return NoCursorChange();
    return ChooseTool(board, FirstGivenKindOn(board->level, page), ChoicePage, page);
  }
  // Wraps both ways: page 0 with step -1 gives ToolPageCount - 1.
  page = (board->toolPage + step + ToolPageCount) % ToolPageCount;
  return ChooseTool(board, ToolPages[page][0], ChoicePage, page);
}

}  // namespace

BoardChange PressCursorKey(BoardScreen* board, int name, int x, int y, ToolRules switches) {
  switch (name) {
    case CursorLeft: return MoveCursor(board, -1, 0, x, y);
    case CursorRight: return MoveCursor(board, 1, 0, x, y);
    case CursorUp: return MoveCursor(board, 0, -1, x, y);
    case CursorDown: return MoveCursor(board, 0, 1, x, y);
    case CursorEnter: return ClickCursor(board, ButtonLeft, x, y, switches);
    case CursorSpace: return ClickCursor(board, ButtonRight, x, y, switches);
    case CursorShiftSpace: return ClickCursor(board, ButtonRight | ButtonShift, x, y, switches);
    case CursorTab: return TurnPage(board, 1);
    case CursorShiftTab: return TurnPage(board, -1);
    default: return NoCursorChange();
  }
}
