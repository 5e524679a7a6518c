// Showing and clearing the line of a run's end.
#include "core/board/runend.h"

namespace {

void Add(BoardChange* change, int kind, int a = 0) {
  // Once the list holds MaxBoardSteps steps, a further step is dropped without a sign to the
  // caller.
  if (change->count < MaxBoardSteps) change->steps[change->count++] = {kind, a, 0};
}

BoardChange Nothing() {
  BoardChange change = {};
  change.modal.kind = ModalNone;
  return change;
}

}  // namespace

BoardChange ShowRunEnd(BoardScreen* board, int end, int cell) {
  BoardChange change = Nothing();
  board->runEndShown = 1;
  // A cell outside the board is kept as -1, so no mark is drawn here and ClearRunEnd finds no cell
  // to redraw.
  board->runEndCell = (cell >= 0 && cell < BoardCells) ? cell : -1;
  board->lineKind = StepRunEndLine;
  board->lineArg = end;
  board->lineDetail = 0;
  Add(&change, StepHideMouse);
  if (board->runPath.count > 0) Add(&change, StepRunPath);
  if (board->runEndCell >= 0) Add(&change, StepRunEndMark, board->runEndCell);
  Add(&change, StepRunEndLine, end);
  Add(&change, StepShowMouse);
  return change;
}

BoardChange ClearRunEnd(BoardScreen* board) {
  BoardChange change = Nothing();
  if (!board->runEndShown) return change;
  // Both are read before the reset below, because they decide how much has to be redrawn.
  int cell = board->runEndCell, path = board->runPath.count;
  board->runEndShown = 0;
  board->runEndCell = -1;
  board->runPath.count = 0;
  Add(&change, StepHideMouse);
  Add(&change, StepEraseRunEnd);
  const HoverMark& hover = board->boardHover;
  if (path > 0) {
    // The path's marks go with the whole board; the pointer's cell is marked again.
    Add(&change, StepDrawBoard);
    MarkBoardHover(board, &change);
  } else if (cell >= 0) {
    Add(&change, StepDrawCell, cell);
    // Redrawing one cell touches the pointer's mark only when the pointer is on that same cell, so
    // the mark is added again just then.
    if (hover.inside && CellIndex(hover.a, hover.b) == cell) MarkBoardHover(board, &change);
  }
  Add(&change, StepShowMouse);
  return change;
}
