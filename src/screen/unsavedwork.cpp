// Asking before unsaved changes to the level edited are lost.
#include "screen/unsavedwork.h"

#include <string>

#include "core/board/layout.h"
#include "core/board/unsavedwork.h"
#include "core/model/levelset.h"
#include "dialogs/closebutton.h"
#include "screen/boardinput.h"
#include "screen/boardmenus.h"
#include "screen/dialogkit.h"
#include "system/globals.h"
#include "system/windowtitle.h"

namespace {

enum { AnswerSave = 1, AnswerDiscard = 2, AnswerCancel = 3 };

// The pointer of the tool in hand again after a message.
void RestorePointer(const BoardScreen& board) {
  if (board.selectedTool == NoTool) SetMouseCursor(PointerNoTool);
}

int AskToSave(const BoardScreen& board) {
  SetMouseCursor(PointerNormal);
  int answer = SkinAlert3("Save the changes to this level?", nullptr, nullptr, "Save", "Discard",
                          "Cancel", EnterKey, 'd', 0);
  RestorePointer(board);
  // The press that closed the question is no click on the board.
  IgnoreHeldButtons();
  return answer;
}

}  // namespace

void NoteLevelSaved(BoardScreen* board) {
  if (board->level == nullptr || board->playMode) return;
  LevelRecord* stored = ReadLevel(LevelSetPath, board->levelIndex);
  NoteSavedLevel(board, stored);
  if (stored != nullptr) FreeLevel(stored);
}

int ConfirmLeavingLevel(BoardScreen* board) {
  if (!HasUnsavedChanges(board)) return 1;
  int answer = AskToSave(*board);
  if (answer != AnswerSave) return answer == AnswerDiscard;
  int saved = SaveCurrentLevel(board) == 0;
  RestorePointer(*board);
  return saved;
}

int ConfirmClosingWindow(BoardScreen* board) {
  if (!HasUnsavedChanges(board)) return 1;
  // The question is a dialog like any other: it would close at once, and
  // on the Escape the close button put into the keyboard buffer.
  CloseButtonPressed = 0;
  clear_keybuf();
  int go = ConfirmLeavingLevel(board);
  if (go) CloseButtonPressed = 1;
  return go;
}

void ShowEditorTitle(const BoardScreen& board) {
  if (board.level == nullptr || board.playMode) return;
  std::string title = EditorWindowTitle(LevelSetPath, board.level->name, HasUnsavedChanges(&board));
  SetWindowTitle(title.c_str());
}

void ShowGameTitle() {
  SetWindowTitle(nullptr);
}
