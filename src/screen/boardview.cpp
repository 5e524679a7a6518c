// Drawing the steps of a change and running the modal steps.
#include "screen/boardview.h"

#include "dialogs/dialogs.h"
#include "dialogs/options.h"
#include "core/resources/resources.h"
#include "results/results.h"
#include "run/rundriver.h"
#include "screen/boarddraw.h"
#include "screen/boardmenus.h"
#include "screen/boardscreen.h"
#include "screen/gameclock.h"
#include "screen/hintview.h"
#include "screen/runendview.h"
#include "screen/testasplayer.h"
#include "core/board/hint.h"
#include "core/model/levelset.h"
#include "core/run/runoutcome.h"
#include "system/globals.h"
#include "system/present.h"
#include "system/screenshot.h"
#include "system/settings.h"

namespace {

// Cells are numbered down the columns, so dividing by BoardRows gives the column and the remainder
// gives the row: cell BoardRows + 2 is column 1, row 2. StepDrawCell splits its cell the same way.
int CellX(int cell) { return BoardLeft + CellSize * (cell / BoardRows); }
int CellY(int cell) { return BoardTop + CellSize * (cell % BoardRows); }
// Tool slots and side-panel rows share this spacing; only the x passed beside it tells them apart.
int SlotY(int slot) { return PanelTop + SlotSize * slot; }

// The frame, the panel kept by StepKeepPanel and the board, as after Options
// (the backdrop and the border tile may have changed).
void RedrawScreen(const BoardScreen& board) {
  HidePointer();
  PresentAndRetrace();
  blit(ResBitmap(ResScreenBackground), screen, 0, 0, 0, 0, ScreenWidth, ScreenHeight);
  DrawScreenFrame();
  NoteCleanStrip();
  DrawBoard(board);
  // The panel is copied back rather than composed, so StepKeepPanel must have filled
  // SidePanelBitmap before the screen was covered.
  blit(SidePanelBitmap, screen, 0, 0, SidePanelX, PanelTop, PanelWidth, PanelHeight);
  ShowPointer();
}

// Unlike RedrawScreen, this neither restores the panel nor hides the pointer; other steps of the
// change have to do both.
void DrawWholeScreen(const BoardScreen& board) {
  blit(ResBitmap(ResScreenBackground), screen, 0, 0, 0, 0, ScreenWidth, ScreenHeight);
  DrawScreenFrame();
  NoteCleanStrip();
  DrawBoard(board);
}

// The tool bar of the record's page at once: counts and actions as the level has them.
void ShowToolBarAtOnce(const BoardScreen& board) {
  ComposeToolBar(board);
  // Column 0 of the bitmap stands for SidePanelX on the screen, hence the subtraction in the
  // source x. The width is cut by the same amount, so the copy ends at the panel's right edge.
  blit(SidePanelBitmap, screen, ToolIconX - SidePanelX, 0, ToolIconX, PanelTop,
       PanelWidth - (ToolIconX - SidePanelX), PanelHeight);
}

// The dot of a cell the run passed, by its place on the path.
void DrawRunPathCell(const RunPath& path, int cell) {
  // A path may pass a cell more than once. Each pass draws its own dot in path order, so with
  // passes 2 and 7 the dot of 7 comes last.
  for (int i = 0; i < path.count; ++i)
    if (path.cells[i] == cell) DrawPathMark(screen, CellX(cell), CellY(cell), i, path.count);
}

// G: the grid setting switched and kept in tik.cfg like the Options' settings.
void ToggleGrid() {
  // The switch takes effect in memory before the save, so a failed save still leaves the grid
  // changed for this session. Nothing is redrawn here.
  Settings.ShowGrid = !Settings.ShowGrid;
  if (SaveSettings() != 0)
    SkinAlert("Unable to save the settings.", SettingsFileName, nullptr, "OK", nullptr, 13, 0);
}

// The meaning of step.a and step.b depends on the kind: a cell, a slot, a row, a look, a pointer
// or a sound.
void ShowStep(const BoardScreen& board, const BoardStep& step) {
  switch (step.kind) {
    case StepDrawCell:
      DrawCell(board, step.a / BoardRows, step.a % BoardRows);
      // The marks of the run stay while the pointer passes over them.
      if (board.runEndShown) DrawRunPathCell(board.runPath, step.a);
      // The end mark is drawn after the cell and its path dots, since DrawCell would otherwise
      // paint over it.
      if (board.runEndShown && step.a == board.runEndCell) DrawRunEndMark(step.a);
      break;
    case StepHighlightCell: DrawHighlight(screen, CellX(step.a), CellY(step.a)); break;
    case StepDrawBoard: DrawBoard(board); break;
    case StepFigures: RedrawKindFigures(board, step.a); break;
    case StepSlotFigures: DrawToolFigures(board, screen, step.a); break;
    case StepUnmarkSlot: DrawUnmarkedSlot(board, step.a, step.b); break;
    case StepDrawSlot: DrawToolSlot(board, step.a); break;
    case StepHighlightSlot: DrawHighlight(screen, ToolIconX, SlotY(step.a)); break;
    case StepRowLook: DrawSideButton(step.a, step.b); break;
    case StepHighlightRow: DrawHighlight(screen, SidePanelX, SlotY(step.a)); break;
    case StepSidePanel: DrawSidePanel(board); break;
    case StepSlideShut: HideToolBar(); break;
    case StepShowPage: ShowToolPage(board); break;
    case StepShowToolBar: ShowToolBarAtOnce(board); break;
    case StepHidePanel: HidePanel(); break;
    case StepShowPanel: ShowPanel(); break;
    case StepWholeScreen: DrawWholeScreen(board); break;
    case StepKeepPanel:
      // Taken from the screen itself, so highlights and covers are kept as they look now.
      // ShowToolBarAtOnce uses the same bitmap, so composing a tool bar before StepRedrawScreen
      // would replace this copy.
      blit(screen, SidePanelBitmap, SidePanelX, PanelTop, 0, 0, PanelWidth, PanelHeight);
      break;
    case StepRedrawScreen: RedrawScreen(board); break;
    case StepPointer: SetMouseCursor(step.a); break;
    case StepSound: PlayScreenSound(step.a); break;
    case StepIgnoreHeld: IgnoreHeldButtons(); break;
    case StepHideMouse: HidePointer(); break;
    case StepShowMouse: ShowPointer(); break;
    case StepRunEndMark: DrawRunEndMark(step.a); break;
    case StepRunEndLine: DrawRunEndLine(RunEndText(step.a)); break;
    case StepEraseRunEnd: EraseRunEndLine(); break;
    case StepPointerTo: PlacePointer(step.a, step.b); break;
    case StepHintLine: {
      // step.b holds the cell plus one, so 0 can mean no cell: 1 gives cell 0, while 0 gives -1.
      // The range check keeps such a value from indexing the board, and CodeEmpty stands in.
      int spare = step.b - 1;
      int spareCode = spare >= 0 && spare < BoardCells ? board.level->board[spare] : CodeEmpty;
      DrawRunEndLine(HintLine(step.a, spare, spareCode).c_str());
      break;
    }
    case StepHintTaken:
      AddClockPenalty(step.a);
      HintsUsed++;
      break;
    case StepPreviewPart: DrawPreviewPart(screen, CellX(step.a), CellY(step.a), step.b); break;
    case StepRunPath:
      for (int i = 0; i < board.runPath.count; ++i) DrawRunPathCell(board.runPath, board.runPath.cells[i]);
      break;
    case StepToggleGrid: ToggleGrid(); break;
    default: break;
  }
}

// The level a menu chose, read afresh: of the set shown, or, in a test as
// player, the editor's level as it stands.
LevelRecord* ReadChosenLevel(const BoardScreen& board, int index) {
  // During a test the index plays no part, because the editor's level may hold changes that the
  // set does not.
  return board.testing ? CopyOfEditedLevel(board) : ReadLevel(LevelSetPath, index);
}

int RunModeMenu(const BoardScreen& board, ModalAnswer* answer) {
  int index = -1;
  // EditorMenu also gets the answer, since it may save or rename before it closes; PlayMenu
  // reports only a choice and an index.
  int choice = board.playMode ? PlayMenu(board, &index) : EditorMenu(board, &index, answer);
  if (choice != MenuLoadLevel) return choice;
  answer->level = ReadChosenLevel(board, index);
  answer->levelIndex = index;
  // A level that cannot be read leaves the one shown as it is.
  return answer->level ? MenuLoadLevel : MenuStay;
}

int RunModal(const BoardScreen& board, const ModalStep& step, ModalAnswer* answer) {
  // Taken before the switch because ModalLevelDone declares its own answer, which hides the
  // parameter; the next level reaches the caller through this pointer.
  LevelRecord** next = &answer->level;
  switch (step.kind) {
    case ModalRun: {
      RunOutcome outcome = {RunEndStopped, -1};
      int solved = RunMachine(board.level, &outcome);
      answer->runEnd = outcome.end;
      answer->runEndCell = outcome.cell;
      // Without a start there was no run to count, so the counter in ScreenRun is not read.
      answer->runCalls = outcome.end == RunEndNoStart ? 0 : ScreenRun.stateCalls;
      return solved;
    }
    case ModalLevelDone: {
      ModalAnswer answer = AskAfterSolvedLevel(board);
      *next = answer.level;
      return answer.result;
    }
    case ModalModeMenu:
      return RunModeMenu(board, answer);
    case ModalHint:
      answer->hint = SearchHint(board);
      answer->switches = {1, CheatFlag, Settings.AllowExtraTools, Settings.AllowAllTools};
      return 0;
    case ModalHelp:
      if (step.arg)
        ShowHelp("gamehelp.hlp", "Mr. Tikko Help");
      else
        ShowHelp("edithelp.hlp", "Level Editor Help");
      return 0;
    case ModalOptions:
      RunOptions(1);
      return 0;
    case ModalPartOptions:
      PartOptionsDialog(step.arg, board.level, answer);
      return 0;
    case ModalSave:
      return SaveCurrentLevel(board, answer);
    case ModalScreenshot:
      return SaveScreenShot("shot_ed.pcx");
    case ModalCheckLevel:
      return CheckLevelCommand(board);
    case ModalTestAsPlayer:
      StartTestAsPlayer(board, answer);
      return 0;
    default:
      return 0;
  }
}

}  // namespace

void ShowChange(const BoardScreen& board, const BoardChange& change) {
  // The command has already changed the record, so every step draws from its final state. Order
  // matters, as later steps paint over earlier ones.
  for (int i = 0; i < change.count; ++i) ShowStep(board, change.steps[i]);
}

// The record is const here: a modal step reports through the answer, and AfterModal makes the
// changes. The pointer is read last because it may have moved while a dialog or run was on.
ModalAnswer RunModalStep(const BoardScreen& board, const ModalStep& step) {
  ModalAnswer answer = AnswerOf(0);
  answer.result = RunModal(board, step, &answer);
  answer.x = CanvasMouseX();
  answer.y = CanvasMouseY();
  return answer;
}

// Draws a change, runs its modal step and lets AfterModal turn the answer into the next change,
// until one asks for no modal step. A run, for example, takes two rounds if the change after it
// has none. Answers 1 to leave the screen, 0 to stay; leaving is tested first, so a modal step in
// the same change is not run.
int CarryOut(BoardScreen* board, BoardChange change) {
  for (;;) {
    ShowChange(*board, change);
    if (change.leave) return 1;
    if (change.modal.kind == ModalNone) return 0;
    ModalStep step = change.modal;
    change = AfterModal(board, step, RunModalStep(*board, step));
  }
}
