// Asking before unsaved changes to the level edited are lost.
#include "screen/unsavedwork.h"

#include <string>

#include "core/board/unsavedwork.h"
#include "core/model/levelset.h"
#include "dialogs/closebutton.h"
#include "screen/boardmenus.h"
#include "screen/boardscreen.h"
#include "screen/dialogkit.h"
#include "system/globals.h"
#include "system/windowtitle.h"

namespace {

enum { AnswerSave = 1, AnswerDiscard = 2, AnswerCancel = 3 };

int AskToSave() {
  SetMouseCursor(PointerNormal);
  int answer = SkinAlert3("Save the changes to this level?", nullptr, nullptr, "Save", "Discard",
                          "Cancel", EnterKey, 'd', 0);
  if (Board.selectedTool == NoTool) SetMouseCursor(PointerNoTool);
  // The press that closed the question is no click on the board.
  IgnoreHeldButtons();
  return answer;
}

}  // namespace

void NoteLevelSaved() {
  if (Board.level == nullptr || Board.playMode) return;
  LevelRecord* stored = ReadLevel(LevelSetPath, Board.levelIndex);
  NoteSavedLevel(&Board, stored);
  if (stored != nullptr) FreeLevel(stored);
}

int ConfirmLeavingLevel() {
  if (!HasUnsavedChanges(&Board)) return 1;
  int answer = AskToSave();
  if (answer == AnswerSave) return SaveCurrentLevel() == 0;
  return answer == AnswerDiscard;
}

int ConfirmClosingWindow() {
  if (!HasUnsavedChanges(&Board)) return 1;
  // The question is a dialog like any other: it would close at once, and
  // on the Escape the close button put into the keyboard buffer.
  CloseButtonPressed = 0;
  clear_keybuf();
  int go = ConfirmLeavingLevel();
  if (go) CloseButtonPressed = 1;
  return go;
}

void ShowEditorTitle() {
  if (Board.level == nullptr || Board.playMode) return;
  std::string title = EditorWindowTitle(LevelSetPath, Board.level->name, HasUnsavedChanges(&Board));
  SetWindowTitle(title.c_str());
}

void ShowGameTitle() {
  SetWindowTitle(nullptr);
}
