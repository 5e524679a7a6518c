// Drawing the steps of a change and running the modal steps.
#include "screen/boardview.h"

#include "dialogs/dialogs.h"
#include "dialogs/options.h"
#include "core/resources/resources.h"
#include "run/rundriver.h"
#include "screen/boarddraw.h"
#include "screen/boardmenus.h"
#include "screen/boardscreen.h"
#include "screen/hintview.h"
#include "screen/runendview.h"
#include "screen/testasplayer.h"
#include "core/board/hint.h"
#include "core/model/levelset.h"
#include "core/run/runoutcome.h"
#include "system/globals.h"
#include "system/present.h"
#include "system/screenshot.h"

namespace {

// A cell index runs down the columns, BoardRows * x + y: index BoardRows + 2 is column 1, row 2.
int CellX(int cell) { return BoardLeft + CellSize * (cell / BoardRows); }
int CellY(int cell) { return BoardTop + CellSize * (cell % BoardRows); }
int SlotY(int slot) { return PanelTop + SlotSize * slot; }

// The frame, the panel kept by StepKeepPanel and the board, as after Options
// (the backdrop and the border tile may have changed).
void RedrawScreen() {
  scare_mouse();
  PresentAndRetrace();
  blit(ResBitmap(ResScreenBackground), screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
  DrawScreenFrame();
  DrawBoard();
  // Needs an earlier StepKeepPanel to have filled the bitmap. ShowToolBarAtOnce uses the same
  // bitmap for the composed tool bar, so that step must not come between the two.
  blit(SidePanelBitmap, screen, 0, 0, SidePanelX, PanelTop, PanelWidth, PanelHeight);
  unscare_mouse();
}

// Leaves out the side panel and tool bar, which need steps of their own. Unlike RedrawScreen it
// does not hide the pointer, so the change has to do that around it.
void DrawWholeScreen() {
  blit(ResBitmap(ResScreenBackground), screen, 0, 0, 0, 0, ScreenWidth, ScreenHeight);
  DrawScreenFrame();
  DrawBoard();
}

// The tool bar of the record's page at once: counts and actions as the level has them.
void ShowToolBarAtOnce() {
  ComposeToolBar();
  // The bitmap's left edge stands for SidePanelX on the screen. The tool bar therefore starts
  // ToolIconX - SidePanelX pixels into it, and the width copied is what remains to its right.
  blit(SidePanelBitmap, screen, ToolIconX - SidePanelX, 0, ToolIconX, PanelTop,
       PanelWidth - (ToolIconX - SidePanelX), PanelHeight);
}

// What a and b mean depends on the step's kind: a is a cell index, a slot, a row, a part kind, a
// sound or a pointer.
void ShowStep(const BoardStep& step) {
  switch (step.kind) {
    case StepDrawCell:
      DrawCell(step.a / BoardRows, step.a % BoardRows);
      // The mark of the run's end stays while the pointer passes over it.
      if (Board.runEndShown && step.a == Board.runEndCell) DrawRunEndMark(step.a);
      break;
    case StepHighlightCell: DrawHighlight(screen, CellX(step.a), CellY(step.a)); break;
    case StepDrawBoard: DrawBoard(); break;
    case StepFigures: RedrawKindFigures(step.a); break;
    case StepSlotFigures: DrawToolFigures(screen, step.a); break;
    case StepUnmarkSlot: DrawUnmarkedSlot(step.a, step.b); break;
    case StepDrawSlot: DrawToolSlot(step.a); break;
    case StepHighlightSlot: DrawHighlight(screen, ToolIconX, SlotY(step.a)); break;
    case StepRowLook: DrawSideButton(step.a, step.b); break;
    case StepHighlightRow: DrawHighlight(screen, SidePanelX, SlotY(step.a)); break;
    case StepSidePanel: DrawSidePanel(); break;
    case StepSlideShut: HideToolBar(); break;
    case StepShowPage: ShowToolPage(); break;
    case StepShowToolBar: ShowToolBarAtOnce(); break;
    case StepHidePanel: HidePanel(); break;
    case StepShowPanel: ShowPanel(); break;
    case StepWholeScreen: DrawWholeScreen(); break;
    case StepKeepPanel:
      blit(screen, SidePanelBitmap, SidePanelX, PanelTop, 0, 0, PanelWidth, PanelHeight);
      break;
    case StepRedrawScreen: RedrawScreen(); break;
    case StepPointer: SetMouseCursor(step.a); break;
    case StepSound: PlayScreenSound(step.a); break;
    case StepIgnoreHeld: IgnoreHeldButtons(); break;
    // Stays hidden across the following steps until StepShowMouse. Allegro wants each scare_mouse
    // matched by one unscare_mouse, so a change must carry both; pairs inside a step, as in
    // RedrawScreen, may nest.
    case StepHideMouse: scare_mouse(); break;
    case StepShowMouse: unscare_mouse(); break;
    case StepRunEndMark: DrawRunEndMark(step.a); break;
    case StepRunEndLine: DrawRunEndLine(RunEndText(step.a)); break;
    case StepEraseRunEnd: EraseRunEndLine(); break;
    case StepPointerTo: PlacePointer(step.a, step.b); break;
    case StepHintLine: DrawRunEndLine(HintText(step.a)); break;
    default: break;
  }
}

// The level a menu chose, read afresh: of the set shown, or, in a test as
// player, the editor's level as it stands.
LevelRecord* ReadChosenLevel(int index) {
  return Board.testing ? CopyOfTestedLevel() : ReadLevel(LevelSetPath, index);
}

int RunModeMenu(ModalAnswer* answer) {
  int index = -1;
  int choice = Board.playMode ? PlayMenu(&index) : EditorMenu(&index);
  // Only loading a level needs more than the choice itself; the other choices go back with the
  // answer's level untouched.
  if (choice != MenuLoadLevel) return choice;
  answer->level = ReadChosenLevel(index);
  answer->levelIndex = index;
  // A level that cannot be read leaves the one shown as it is.
  return answer->level ? MenuLoadLevel : MenuStay;
}

int RunModal(const ModalStep& step, ModalAnswer* answer) {
  // Taken here because the ModalLevelDone case declares a local answer that hides the parameter.
  // Through next the level still reaches the caller's record.
  LevelRecord** next = &answer->level;
  switch (step.kind) {
    case ModalRun: {
      // What is reported if RunMachine leaves the outcome as it is: stopped, with no cell.
      RunOutcome outcome = {RunEndStopped, -1};
      int solved = RunMachine(Board.level, &outcome);
      answer->runEnd = outcome.end;
      answer->runEndCell = outcome.cell;
      return solved;
    }
    case ModalLevelDone: {
      ModalAnswer answer = AskAfterSolvedLevel();
      *next = answer.level;
      // Only the level and the result are carried over from the local answer; its other fields are
      // dropped.
      return answer.result;
    }
    case ModalModeMenu:
      return RunModeMenu(answer);
    case ModalHint:
      HintCommand();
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
      // The count and action travel in the answer's own fields, so the result is just 0.
      PartOptionsDialog(step.arg, Board.level, answer);
      return 0;
    case ModalSave:
      return SaveCurrentLevel();
    case ModalScreenshot:
      return SaveScreenShot("shot_ed.pcx");
    case ModalCheckLevel:
      return CheckLevelCommand();
    case ModalTestAsPlayer:
      TestAsPlayerCommand();
      return 0;
    default:
      return 0;
  }
}

}  // namespace

// The order of the steps matters, since later ones draw over earlier ones; a change with no steps
// draws nothing.
void ShowChange(const BoardChange& change) {
  for (int i = 0; i < change.count; ++i) ShowStep(change.steps[i]);
}

ModalAnswer RunModalStep(const ModalStep& step) {
  ModalAnswer answer = AnswerOf(0);
  // RunModal fills the other fields through the pointer, while its return value becomes the
  // result.
  answer.result = RunModal(step, &answer);
  // Read after the modal step, as the player may have moved the pointer while it ran.
  answer.x = CanvasMouseX();
  answer.y = CanvasMouseY();
  return answer;
}

// Takes the change by value because the loop replaces it with each follow-up. A run, for example,
// is drawn up to its start, played by RunModalStep, and its outcome turned by AfterModal into the
// next change, which may ask for another modal step.
int CarryOut(BoardChange change) {
  for (;;) {
    ShowChange(change);
    // Tested before the modal step, so a change that leaves the screen never opens one.
    if (change.leave) return 1;
    if (change.modal.kind == ModalNone) return 0;
    // A copy, so that the step does not depend on change, which the next line overwrites.
    ModalStep step = change.modal;
    change = AfterModal(&Board, step, RunModalStep(step));
  }
}
