// The board screen's commands on its record, each answering the steps that
// show what it changed.
#include "core/board/boardcommands.h"

#include <cstdio>

#include "core/board/hint.h"
#include "core/board/layout.h"
#include "core/board/partrules.h"
#include "core/board/playtools.h"
#include "core/board/runend.h"
#include "core/board/unsavedwork.h"
#include "core/model/levelset.h"
#include "core/resources/resources.h"
#include "core/run/runoutcome.h"
#include "core/run/runpath.h"

namespace {

// Characters of the keys with Ctrl held.
constexpr int CtrlH = 8, CtrlK = 11, CtrlT = 20, CtrlY = 25, CtrlZ = 26;

void Add(BoardChange* change, int kind, int a = 0, int b = 0) {
  if (change->count < MaxBoardSteps) change->steps[change->count++] = {kind, a, b};
}

BoardChange NoChange() {
  BoardChange change = {};
  change.modal.kind = ModalNone;
  return change;
}

BoardChange Modal(BoardChange change, int kind, int arg = 0, int slot = 0) {
  change.modal = {kind, arg, slot};
  return change;
}

// Appends the steps of `more`; its modal step and leave carry over.
void Append(BoardChange* change, const BoardChange& more) {
  for (int i = 0; i < more.count; ++i) Add(change, more.steps[i].kind, more.steps[i].a, more.steps[i].b);
  if (more.modal.kind != ModalNone) change->modal = more.modal;
  if (more.leave) change->leave = 1;
}

// The pointer of the selection again after a menu or a dialog, which all show
// the normal one.
void RestorePointer(const BoardScreen* board, BoardChange* change) {
  if (board->selectedTool == NoTool) Add(change, StepPointer, PointerNoTool);
}

int IsLockedForPlay(const BoardScreen* board, int cell) {
  return board->playMode && board->lockMask[cell];
}

// The screen always needs a level to draw. A level set that vanished, shrank
// or holds no level gives none: the editor then edits a new level in memory,
// play mode leaves the screen after the pass.
void EnsureLevel(BoardScreen* board) {
  if (board->level) return;
  board->level = NewLevel();
  if (board->playMode) board->leaveRequested = 1;
}

// The keyboard's cursor starts on the top-left cell of each level: its
// first arrow goes there, wherever the pointer rests (after Play! it rests
// mid-board), until the player moves the pointer over the board.
void StartCursor(BoardScreen* board) {
  if (!board->boardHover.inside) board->boardHover.a = board->boardHover.b = 0;
  board->cursorFresh = 1;
}

// The hover mark of one region: where it is drawn and how it is taken away.
enum Region { RegionBoard, RegionPanel, RegionToolBar };

// Token and hazard rows show the highlight while their tool is selected.
void HighlightChosenRow(const BoardScreen* board, int row, BoardChange* change) {
  if (board->playMode) return;
  if ((row == RowToken && board->selectedTool == KindToken) ||
      (row == RowHazard && board->selectedTool == KindHazard))
    Add(change, StepHighlightRow, row);
}

// The part a click would place on an empty cell, under the record's switches.
int PreviewOf(const BoardScreen* board, int x, int y) {
  ToolRules rules = board->switches;
  rules.playMode = board->playMode;
  return board->level ? PreviewCode(board->level, board->lockMask, rules, board->selectedTool, x, y) : CodeEmpty;
}

void MarkHover(const BoardScreen* board, int region, int a, int b, BoardChange* change) {
  if (region == RegionBoard) {
    int cell = CellIndex(a, b);
    if (IsLockedForPlay(board, cell)) return;
    int preview = PreviewOf(board, a, b);
    if (preview != CodeEmpty) Add(change, StepPreviewPart, cell, preview);
    Add(change, StepHighlightCell, cell);
  } else if (region == RegionPanel) {
    if (board->panelRowState[a] >= 0) Add(change, StepRowLook, a, LookHover);
    HighlightChosenRow(board, a, change);
  } else if (ToolPages[board->toolPage][a] != 0) {
    Add(change, StepHighlightSlot, a);
  }
}

void RestoreHover(const BoardScreen* board, int region, int a, int b, BoardChange* change) {
  if (region == RegionBoard) {
    int cell = CellIndex(a, b);
    if (!board->lockMask[cell]) Add(change, StepDrawCell, cell);
  } else if (region == RegionPanel) {
    Add(change, StepRowLook, a, LookOfRowState(board->panelRowState[a]));
    HighlightChosenRow(board, a, change);
  } else {
    Add(change, StepDrawSlot, a);
  }
}

// Moves a region's hover mark to (a, b), or takes it away when the pointer
// is outside. While a click is held the marks stay where they are, so the
// click's own square is the one marked when it acts.
void TrackHover(BoardScreen* board, const BoardInput& input, int region, int inside, int a, int b,
                BoardChange* change) {
  HoverMark* hover = region == RegionBoard ? &board->boardHover
                     : region == RegionPanel ? &board->panelHover
                                             : &board->toolHover;
  if (input.holding || input.click.buttons) return;
  if (!inside) {
    if (!hover->inside) return;
    if (region == RegionBoard) board->cursorFresh = 0;
    hover->inside = 0;
    Add(change, StepHideMouse);
    RestoreHover(board, region, hover->a, hover->b, change);
    Add(change, StepShowMouse);
    return;
  }
  if (!hover->inside) {
    hover->inside = -1;
    Add(change, StepHideMouse);
    MarkHover(board, region, a, b, change);
    Add(change, StepShowMouse);
  } else if (a != hover->a || b != hover->b) {
    if (region == RegionBoard) board->cursorFresh = 0;
    Add(change, StepHideMouse);
    RestoreHover(board, region, hover->a, hover->b, change);
    MarkHover(board, region, a, b, change);
    Add(change, StepShowMouse);
  }
  hover->a = a;
  hover->b = b;
}

// After the board was drawn afresh: the cell under the pointer is marked
// again (the hover mark follows the pointer from there).
void RemarkBoardHover(BoardScreen* board, int x, int y, BoardChange* change) {
  HoverMark* hover = &board->boardHover;
  hover->inside = IsOnBoardScreen(x, y) ? -1 : 0;
  if (!hover->inside) return;
  hover->a = CellOfPixel(x);
  hover->b = CellOfPixel(y);
  MarkHover(board, RegionBoard, hover->a, hover->b, change);
}

// After the whole board was drawn: the run's marks while they show, and the
// pointer's cell.
void RemarkShownMarks(const BoardScreen* board, BoardChange* change) {
  if (board->runEndShown) {
    if (board->runPath.count > 0) Add(change, StepRunPath);
    if (board->runEndCell >= 0) Add(change, StepRunEndMark, board->runEndCell);
  }
  const HoverMark& hover = board->boardHover;
  if (hover.inside) MarkHover(board, RegionBoard, hover.a, hover.b, change);
}

constexpr int NoStep = -1;

// The whole board drawn again (and the step `also`, unless NoStep), with the
// marks that show on it; the cell under the pointer (the keyboard's cursor)
// keeps its outline.
void RedrawBoard(const BoardScreen* board, int also, BoardChange* change) {
  Add(change, StepHideMouse);
  Add(change, StepDrawBoard);
  if (also != NoStep) Add(change, also);
  RemarkShownMarks(board, change);
  // A tool bar drawn afresh keeps the outline of the slot under the pointer.
  if (also == StepShowToolBar && board->toolHover.inside)
    MarkHover(board, RegionToolBar, board->toolHover.a, 0, change);
  Add(change, StepShowMouse);
}

BoardChange ClickBoardCell(BoardScreen* board, int x, int y, int buttons, ToolRules switches) {
  BoardEdit edit = {board->level, board->lockMask, switches};
  edit.rules.playMode = board->playMode;
  int shutBefore = CountCodeOnBoard(board->level, CodeToken) > 0;
  ClickOutcome out = ClickCell(&edit, board->selectedTool, x, y, buttons);
  BoardChange change = NoChange();
  Add(&change, StepHideMouse);
  if (out.clearedCell >= 0) Add(&change, StepDrawCell, out.clearedCell);
  // The first token placed shuts the exit, the last one taken opens it.
  if (shutBefore != (CountCodeOnBoard(board->level, CodeToken) > 0))
    for (int cell = 0; cell < BoardCells; ++cell)
      if (IsExitCode(board->level->board[cell]) && cell != CellIndex(x, y)) Add(&change, StepDrawCell, cell);
  if (out.figuresKind >= 0) Add(&change, StepFigures, out.figuresKind);
  if (out.sound) Add(&change, StepSound, out.sound);
  Add(&change, StepDrawCell, CellIndex(x, y));
  MarkHover(board, RegionBoard, x, y, &change);
  Add(&change, StepShowMouse);
  return change;
}

// The modal steps that open with the normal pointer.
BoardChange WithNormalPointer(int kind, int arg = 0, int slot = 0) {
  BoardChange change = NoChange();
  Add(&change, StepPointer, PointerNormal);
  return Modal(change, kind, arg, slot);
}

BoardChange RunCommand() {
  BoardChange change = NoChange();
  Add(&change, StepHidePanel);
  return Modal(change, ModalRun);
}

BoardChange HelpCommand(int gameHelp) { return WithNormalPointer(ModalHelp, gameHelp ? 1 : 0); }

BoardChange ClickPanelRow(BoardScreen* board, int row, int buttons) {
  if (row < RowToken) return ChooseTool(board, ToolPages[row][0], ChoicePage, row);
  if (row == RowToken || row == RowHazard) {
    int kind = row - RowToken + KindToken;
    if (!board->playMode && board->selectedTool != kind) return ChooseTool(board, kind, ChoicePanelRow, row);
  } else if (row == RowStartExit) {
    if (!board->playMode) return ChooseTool(board, ToolPages[StartExitPage][0], ChoicePage, StartExitPage);
  } else if (row == RowDropTool) {
    return ChooseTool(board, NoTool, ChoiceNone, 0);
  } else if (row == RowRun) {
    if (buttons & ButtonLeft) return RunCommand();
    return WithNormalPointer(ModalModeMenu);
  } else if (row == RowHelp) {
    return HelpCommand(board->playMode || !(buttons & ButtonLeft));
  }
  return NoChange();
}

BoardChange ClickToolSlot(BoardScreen* board, int slot, int buttons) {
  int kind = ToolPages[board->toolPage][slot];
  if ((buttons & ButtonLeft) && kind != 0) return ChooseTool(board, kind, ChoiceSlot, slot);
  if (buttons != ButtonRight || board->playMode || board->toolPage >= StartExitPage) return NoChange();
  return WithNormalPointer(ModalPartOptions, kind, slot);
}

// The side panel and the tool bar: a column of 14 rows whose hover mark
// and clicks go by row.
BoardChange PointAtColumn(BoardScreen* board, const BoardInput& input, int region, bool (*inside)(int, int),
                          BoardChange (*clickRow)(BoardScreen*, int, int)) {
  BoardChange change = NoChange();
  TrackHover(board, input, region, inside(input.x, input.y), CellOfPixel(input.y), 0, &change);
  const BoardClick& click = input.click;
  if (!click.buttons || !inside(click.x, click.y)) return change;
  return clickRow(board, CellOfPixel(click.y), click.buttons & ~ButtonShift);
}

// The board drawn afresh after a run, the pointer's cell marked again, and
// the click that stopped the run not taken for one on the board.
void AfterRunSteps(BoardScreen* board, const ModalAnswer& answer, int showPanel, BoardChange* change) {
  Add(change, StepHideMouse);
  Add(change, StepDrawBoard);
  Add(change, StepShowMouse);
  RemarkBoardHover(board, answer.x, answer.y, change);
  if (showPanel) Add(change, StepShowPanel);
  Add(change, StepIgnoreHeld);
}

BoardChange AfterRun(BoardScreen* board, const ModalAnswer& answer) {
  BoardChange change = NoChange();
  if (answer.result && board->playMode) return Modal(change, ModalLevelDone);
  // Where the runner went, from the same run again; a run the player
  // stopped was watched to where it was, and shows none.
  board->runPath.count = 0;
  if (answer.runEnd != RunEndStopped && board->level) TraceRunPath(board->level, answer.runCalls, &board->runPath);
  AfterRunSteps(board, answer, 1, &change);
  Append(&change, ShowRunEnd(board, answer.runEnd, answer.runEndCell));
  return change;
}

BoardChange AfterLevelDone(BoardScreen* board, const ModalAnswer& answer) {
  BoardChange change = NoChange();
  if (answer.result == LevelDoneFinished) {
    if (board->testing) return EndTest(board);  // "Back to the editor"
    change.leave = 1;
    return change;
  }
  if (answer.result == LevelDoneNext) {
    Add(&change, StepShowPanel);
    Append(&change, LoadLevel(board, answer.level, board->levelIndex + 1));
  } else {
    // The level stays as it was before the run: the placed parts, the used tools.
    Add(&change, StepShowPanel);
    RestorePointer(board, &change);
  }
  AfterRunSteps(board, answer, 0, &change);
  return change;
}

// After a dialog: the pointer of the selection, and the click that closed it
// is no click on the board screen.
BoardChange AfterDialog(const BoardScreen* board, BoardChange change) {
  RestorePointer(board, &change);
  Add(&change, StepIgnoreHeld);
  return change;
}

}  // namespace

int SlotOfKind(int page, int kind) {
  if (kind <= 0 || page < 0 || page >= ToolPageCount) return -1;
  for (int slot = 0; slot < ToolSlots; ++slot)
    if (ToolPages[page][slot] == kind) return slot;
  return -1;
}

int LookOfRowState(int state) {
  if (state == 1) return LookState1;
  if (state == 0) return LookState0;
  return LookBlank;
}

BoardChange EnterScreen(BoardScreen* board, int playMode, LevelRecord* level, int index) {
  BoardChange change = NoChange();
  if (board->level) FreeLevel(board->level);
  board->level = level;
  board->levelIndex = index;
  board->playMode = playMode;
  board->leaveRequested = 0;
  board->testing = 0;
  EnsureLevel(board);
  if (board->leaveRequested) {
    FreeLevel(board->level);
    board->level = nullptr;
    change.leave = 1;
    return change;
  }
  board->toolPage = 0;
  board->selectedTool = 1;
  if (playMode) {
    PrepareLevelForPlay(board->level, board->lockMask, board->panelRowState);
    // Play opens on the level's own tools.
    ToolStart start = FirstGivenTool(board->level);
    board->toolPage = start.page;
    board->selectedTool = start.kind;
    if (start.kind == NoTool) Add(&change, StepPointer, PointerNoTool);
  } else {
    for (int& state : board->panelRowState) state = 1;
    for (unsigned char& lock : board->lockMask) lock = 0;
  }
  Add(&change, StepWholeScreen);
  Add(&change, StepShowPage);
  Add(&change, StepSidePanel);
  StartHistory(&board->history, board->level);
  StartCursor(board);
  return change;
}

BoardChange StartTest(BoardScreen* board, LevelRecord* copy, BoardScreen* storage) {
  if (!copy) return NoChange();
  if (!storage || board->testing) {
    FreeLevel(copy);
    return NoChange();
  }
  BoardScreen* editor = storage;
  *editor = *board;
  board->level = nullptr;  // the editor's level belongs to the record kept aside
  BoardChange change = EnterScreen(board, 1, copy, board->levelIndex);
  board->testing = 1;
  board->aside = editor;
  // The pointer resting on the board marks its cell on the new screen at once.
  BoardChange mark = NoChange();
  MarkBoardHover(board, &mark);
  if (mark.count > 0) {
    Add(&change, StepHideMouse);
    Append(&change, mark);
    Add(&change, StepShowMouse);
  }
  // The click that chose the test is no click on the board.
  Add(&change, StepIgnoreHeld);
  return change;
}

BoardChange EndTest(BoardScreen* board) {
  BoardScreen* editor = board->aside;
  if (!editor) return NoChange();
  if (board->level) FreeLevel(board->level);
  *board = *editor;
  // The editor as it was, its tool in hand highlighted again.
  BoardChange change = NoChange();
  Add(&change, StepHideMouse);
  Add(&change, StepWholeScreen);
  Add(&change, StepShowToolBar);
  Add(&change, StepSidePanel);
  int tool = board->selectedTool;
  int slot = SlotOfKind(board->toolPage, tool);
  if (tool == KindToken || tool == KindHazard)
    Add(&change, StepHighlightRow, tool - KindToken + RowToken);
  else if (slot >= 0)
    Add(&change, StepHighlightSlot, slot);
  MarkBoardHover(board, &change);
  Add(&change, StepShowMouse);
  Add(&change, StepPointer, tool == NoTool ? PointerNoTool : PointerNormal);
  Add(&change, StepIgnoreHeld);
  return change;
}

BoardChange LeaveScreen(BoardScreen* board) {
  EndTest(board);  // a test as player still on: the editor's record back first
  BoardChange change = NoChange();
  if (board->level) FreeLevel(board->level);
  board->level = nullptr;
  Add(&change, StepPointer, PointerNormal);
  return change;
}

BoardChange LoadLevel(BoardScreen* board, LevelRecord* level, int index) {
  BoardChange change = NoChange();
  if (board->level && board->level != level) FreeLevel(board->level);
  board->level = level;
  board->levelIndex = index;
  EnsureLevel(board);
  if (board->playMode) PrepareLevelForPlay(board->level, board->lockMask, board->panelRowState);
  Add(&change, StepHideMouse);
  Add(&change, StepDrawBoard);
  Add(&change, StepSlideShut);
  Add(&change, StepSidePanel);
  ToolStart start = {0, 1};
  if (board->playMode) start = FirstGivenTool(board->level);
  if (board->selectedTool == NoTool && start.kind != NoTool) Add(&change, StepPointer, PointerNormal);
  if (board->selectedTool != NoTool && start.kind == NoTool) Add(&change, StepPointer, PointerNoTool);
  board->selectedTool = start.kind;
  board->toolPage = start.page;
  Add(&change, StepShowPage);
  Add(&change, StepShowMouse);
  StartHistory(&board->history, board->level);
  StartCursor(board);
  return change;
}

BoardChange ChooseTool(BoardScreen* board, int kind, int how, int at) {
  BoardChange change = NoChange();
  int old = board->selectedTool;
  if (old == KindToken || old == KindHazard) {
    Add(&change, StepRowLook, old - KindToken + RowToken, LookState1);
  } else {
    int slot = SlotOfKind(board->toolPage, old);
    if (slot >= 0) Add(&change, StepUnmarkSlot, slot, old);
  }
  if (how == ChoicePage) Add(&change, StepSlideShut);
  if (kind == NoTool)
    Add(&change, StepPointer, PointerNoTool);
  else if (old == NoTool)
    Add(&change, StepPointer, PointerNormal);
  board->selectedTool = kind;
  switch (how) {
    case ChoiceSlot:
      Add(&change, StepHighlightSlot, at);
      Add(&change, StepSound, SndHighlight);
      break;
    case ChoicePanelRow:
      Add(&change, StepHighlightRow, at);
      Add(&change, StepSound, SndHighlight);
      break;
    case ChoicePage:
      board->toolPage = at;
      Add(&change, StepShowPage);
      break;
    default:
      Add(&change, StepSound, SndHighlight);
      break;
  }
  // The cell under the pointer shows the part now in hand.
  const HoverMark& hover = board->boardHover;
  if (hover.inside && old != kind) {
    Add(&change, StepHideMouse);
    RestoreHover(board, RegionBoard, hover.a, hover.b, &change);
    MarkHover(board, RegionBoard, hover.a, hover.b, &change);
    Add(&change, StepShowMouse);
  }
  return change;
}

BoardChange ChooseSlot(BoardScreen* board, int slot) {
  if (slot < 0 || slot >= ToolSlots) return NoChange();
  int kind = ToolPages[board->toolPage][slot];
  if (kind == 0) return NoChange();
  return ChooseTool(board, kind, ChoiceSlot, slot);
}

BoardChange PressKey(BoardScreen* board, const BoardKey& key) {
  BoardChange change = NoChange();
  switch (key.name) {
    case KeyDigit:
      return ChooseSlot(board, key.digit - 1);
    case KeyS:
      if (key.ctrlAlt) return Modal(change, ModalScreenshot);
      if (!board->playMode) return Modal(change, ModalSave);
      return change;
    case KeyF1:
      return WithNormalPointer(ModalModeMenu);
    // Ctrl+Z undoes and Ctrl+Y redoes a change of the level, in the editor
    // and in play (placing, turning and taking back parts, with their tool
    // counts); plain Z and Y do nothing. The key's own character tells that Ctrl was held when it
    // was pressed, even when it is let go before the key is read.
    case KeyZ:
    case KeyY: {
      if (!board->level) return change;
      int undo = key.name == KeyZ;
      if (key.character != (undo ? CtrlZ : CtrlY)) return change;
      int changed = undo ? UndoLevelChange(&board->history, board->level)
                         : RedoLevelChange(&board->history, board->level);
      // The counts may have changed too.
      if (changed) RedrawBoard(board, StepShowToolBar, &change);
      return change;
    }
    case KeyP:
      return RunCommand();
    case KeyW:
      return ChooseTool(board, NoTool, ChoiceNone, 0);
    case KeyH:
      // Ctrl+H in play asks for a hint; H, and Ctrl+H in the editor, help.
      if (board->playMode && key.character == CtrlH) return Modal(change, ModalHint);
      return HelpCommand(board->playMode);
    case KeyF2: {
      // The side panel and tool bar come back exactly as they were, covers
      // and highlights included.
      Add(&change, StepPointer, PointerNormal);
      Add(&change, StepKeepPanel);
      return Modal(change, ModalOptions);
    }
    case KeyK:
    case KeyT:
      if (board->playMode || key.character != (key.name == KeyK ? CtrlK : CtrlT)) return change;
      return WithNormalPointer(key.name == KeyK ? ModalCheckLevel : ModalTestAsPlayer);
    case KeyEscape:
      return EndTest(board);  // back to the editor from a test; else nothing
    case KeyG:
      // The grid is a setting: the view switches and saves it, then the
      // board is drawn with or without it.
      Add(&change, StepToggleGrid);
      RedrawBoard(board, NoStep, &change);
      return change;
    default:
      return change;  // every other key does nothing
  }
}

BoardChange PointAtBoard(BoardScreen* board, const BoardInput& input, ToolRules switches) {
  board->switches = switches;
  BoardChange change = NoChange();
  TrackHover(board, input, RegionBoard, IsOnBoardScreen(input.x, input.y), CellOfPixel(input.x),
             CellOfPixel(input.y), &change);
  const BoardClick& click = input.click;
  if (!click.buttons || !IsOnBoardScreen(click.x, click.y)) return change;
  int x = CellOfPixel(click.x), y = CellOfPixel(click.y);
  if (IsLockedForPlay(board, CellIndex(x, y))) return change;  // a part of the level: not even highlighted
  // The clicked cell is the one marked from now on, also when the pointer
  // reached it only while the click was held (the marks stay then): a mark
  // elsewhere goes first, and this one goes when the pointer leaves the cell.
  HoverMark* hover = &board->boardHover;
  if (hover->inside && (hover->a != x || hover->b != y)) {
    Add(&change, StepHideMouse);
    RestoreHover(board, RegionBoard, hover->a, hover->b, &change);
    Add(&change, StepShowMouse);
  }
  *hover = {-1, x, y};
  Append(&change, ClickBoardCell(board, x, y, click.buttons, switches));
  return change;
}

BoardChange PointAtPanel(BoardScreen* board, const BoardInput& input) {
  return PointAtColumn(board, input, RegionPanel, IsInSidePanel, ClickPanelRow);
}

BoardChange PointAtToolBar(BoardScreen* board, const BoardInput& input) {
  return PointAtColumn(board, input, RegionToolBar, IsInToolBar, ClickToolSlot);
}

void MarkBoardHover(const BoardScreen* board, BoardChange* change) {
  const HoverMark& hover = board->boardHover;
  if (hover.inside) MarkHover(board, RegionBoard, hover.a, hover.b, change);
}

void NoteEdit(BoardScreen* board) {
  if (board->level) NoteLevelState(&board->history, board->level);
}

namespace {

// The menu's choices that are modal steps of their own; they run first, and
// the pointer comes back after them.
constexpr struct {
  int choice, modal;
} MenuModals[] = {
    {MenuHint, ModalHint},
    {MenuCheckLevel, ModalCheckLevel},
    {MenuTestAsPlayer, ModalTestAsPlayer},
};

// A save the step made: the level as its set holds it now is noted.
void TakeSave(BoardScreen* board, const ModalAnswer& answer) {
  if (answer.saved) NoteSavedLevel(board, answer.stored);
  if (answer.stored) FreeLevel(answer.stored);
}

BoardChange AfterMenu(BoardScreen* board, const ModalAnswer& answer) {
  BoardChange change = NoChange();
  TakeSave(board, answer);
  if (answer.renamed) RenameLevel(board, answer.name);
  if (answer.result == MenuLeave) {
    if (board->testing) return EndTest(board);  // "Back to the editor"
    change.leave = 1;
    return change;
  }
  for (const auto& menuModal : MenuModals)
    if (answer.result == menuModal.choice) return Modal(change, menuModal.modal);
  if (answer.result == MenuRedrawBoard) {
    Add(&change, StepHideMouse);
    Add(&change, StepDrawBoard);
    Add(&change, StepShowMouse);
  }
  if (answer.result == MenuLoadLevel && answer.level) {
    change = LoadLevel(board, answer.level, answer.levelIndex);
    if (!board->playMode) NoteSavedLevel(board, nullptr);  // as just read from its set
  }
  return AfterDialog(board, change);
}

void SetPartOptions(BoardScreen* board, int kind, int count, int action) {
  if (!board->level || kind < 0 || kind > LastToolKind) return;
  ToolAllowance* tool = &board->level->tools[kind];
  int onBoard = CountCodeOnBoard(board->level, KindFirstCode[kind]);
  tool->count = LimitTeleporterCount(kind, ClampCount(count), onBoard);
  if (action >= 0 && action < ActionCount) tool->action = action;
}

}  // namespace

BoardChange AfterModal(BoardScreen* board, const ModalStep& step, const ModalAnswer& answer) {
  BoardChange change = NoChange();
  switch (step.kind) {
    case ModalRun:
      return AfterRun(board, answer);
    case ModalLevelDone:
      return AfterLevelDone(board, answer);
    case ModalModeMenu:
      return AfterMenu(board, answer);
    case ModalOptions:
      // The tool bar is composed again: its dimmed kinds follow the tool
      // switches the dialog may have changed.
      Add(&change, StepRedrawScreen);
      Add(&change, StepShowToolBar);
      return AfterDialog(board, change);
    case ModalPartOptions:
      SetPartOptions(board, step.arg, answer.partCount, answer.partAction);
      Add(&change, StepHideMouse);
      Add(&change, StepSlotFigures, step.slot);
      Add(&change, StepShowMouse);
      return AfterDialog(board, change);
    case ModalHelp:
      return AfterDialog(board, change);
    case ModalHint:
      return AfterDialog(board, ApplyHint(board, answer.hint, answer.switches));
    case ModalCheckLevel:
      // A solution shown over the board goes again, as after a run.
      if (answer.result) AfterRunSteps(board, answer, 0, &change);
      return AfterDialog(board, change);
    case ModalTestAsPlayer:
      return StartTest(board, answer.level, answer.aside);
    case ModalSave:
      TakeSave(board, answer);
      RestorePointer(board, &change);  // after the message of a save that failed
      return change;
    default:
      return change;  // a save or a screenshot changes nothing on the screen
  }
}

BoardChange RestoreLevel(BoardScreen* board, const LevelRecord* kept) {
  BoardChange change = NoChange();
  if (!board->level || !kept || board->playMode) return change;
  *board->level = *kept;
  Add(&change, StepHideMouse);
  Add(&change, StepDrawBoard);
  Add(&change, StepSidePanel);
  Add(&change, StepShowMouse);
  return change;
}

void RenameLevel(BoardScreen* board, const char* name) {
  if (!board->level || !name) return;
  snprintf(board->level->name, sizeof board->level->name, "%s", name);
}

ModalAnswer AnswerOf(int result) {
  ModalAnswer answer = {};
  answer.result = result;
  answer.runEnd = RunEndStopped;
  answer.runEndCell = -1;
  answer.hint.kind = HintNone;
  answer.runCalls = 0;
  return answer;
}
