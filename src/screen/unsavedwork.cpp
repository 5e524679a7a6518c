// Asking before unsaved changes to the level edited are lost.
#include "screen/unsavedwork.h"

#include <cstdio>
#include <string>

#include "core/board/layout.h"
#include "core/board/unsavedwork.h"
#include "core/model/levelset.h"
#include "core/model/recovery.h"
#include "dialogs/closebutton.h"
#include "screen/boardmenus.h"
#include "screen/boardview.h"
#include "screen/dialogkit.h"
#include "screen/testasplayer.h"
#include "system/globals.h"
#include "system/input.h"
#include "system/windowtitle.h"

namespace {

enum { AnswerFirst = 1, AnswerSecond = 2, AnswerEscape = 3 };

// The pointer of the tool in hand again after a message.
void RestorePointer(const BoardScreen& board) {
  if (board.selectedTool == NoTool) SetMouseCursor(PointerNoTool);
}

// A question over the editor: answers which button closed it (AnswerEscape
// for Escape and the close button).
int AskEditor(const BoardScreen& board, const char* line1, const char* line2, const char* first,
              const char* second, const char* third, int secondKey) {
  SetMouseCursor(PointerNormal);
  int answer = SkinAlert3(line1, line2, nullptr, first, second, third, EnterKey, secondKey, 0);
  RestorePointer(board);
  // The press that closed the question is no click on the board.
  IgnoreHeldButtons();
  return answer;
}

int AskToSave(const BoardScreen& board) {
  return AskEditor(board, "Save the changes to this level?", nullptr, "Save", "Discard", "Cancel", 'd');
}

}  // namespace

LevelRecord* ReadStoredLevel(const BoardScreen& board) {
  if (board.level == nullptr || board.playMode) return nullptr;
  return ReadLevel(LevelSetPath, board.levelIndex);
}

void NoteLevelSaved(const BoardScreen& board, ModalAnswer* answer) {
  if (board.level == nullptr || board.playMode) return;
  if (answer->stored != nullptr) FreeLevel(answer->stored);
  answer->saved = 1;
  answer->stored = ReadStoredLevel(board);
}

void NoteLevelAsStored(BoardScreen* board) {
  LevelRecord* stored = ReadStoredLevel(*board);
  NoteSavedLevel(board, stored);
  if (stored != nullptr) FreeLevel(stored);
}

int ConfirmLeavingLevel(const BoardScreen& board, ModalAnswer* answer) {
  if (!HasUnsavedChanges(&board)) return 1;
  int asked = AskToSave(board);
  if (asked != AnswerFirst) return asked == AnswerSecond;
  int saved = SaveCurrentLevel(board, answer) == 0;
  RestorePointer(board);
  return saved;
}

int ConfirmRevert(const BoardScreen& board) {
  if (!HasUnsavedChanges(&board)) return 1;
  return AskEditor(board, "Revert to the saved level?", "Your changes will be lost.", "Revert",
                   "Cancel", nullptr, 0) == AnswerFirst;
}

void KeepUnsavedWork(const BoardScreen* board) {
  const BoardScreen* editor = EditedBoard(board);
  if (!HasUnsavedChanges(editor)) return;
  WriteRecoveryFile(RecoveryFileName(LevelSetPath, editor->levelIndex).c_str(), editor->level);
}

void OfferKeptWork(BoardScreen* board) {
  int count = CountLevels(LevelSetPath);
  for (int i = 0; i < count; i++) {
    std::string path = RecoveryFileName(LevelSetPath, i);
    LevelRecord* kept = ReadRecoveryFile(path.c_str());
    if (kept == nullptr) continue;
    std::string line = "Restore the unsaved changes to level " + std::to_string(i + 1) + "?";
    int answer = AskEditor(*board, line.c_str(), nullptr, "Restore", "Discard", nullptr, 'd');
    if (answer == AnswerFirst) {
      if (i != board->levelIndex) CarryOut(board, LoadLevel(board, ReadLevel(LevelSetPath, i), i));
      NoteLevelAsStored(board);
      CarryOut(board, RestoreLevel(board, kept));
    }
    // Escape (or the close button) leaves the question for the next time.
    if (answer != AnswerEscape) remove(path.c_str());
    FreeLevel(kept);
    return;
  }
}

int ConfirmClosingWindow(const BoardScreen& board, ModalAnswer* answer) {
  // A signal asks nobody: the work is kept for the next opening of the set.
  if (EndingSignal()) {
    KeepUnsavedWork(&board);
    return 1;
  }
  if (!HasUnsavedChanges(&board)) return 1;
  // The question is a dialog like any other: it would close at once, and
  // on the Escape the close button put into the keyboard buffer.
  CloseButtonPressed = 0;
  ForgetWaitingKeys();
  int go = ConfirmLeavingLevel(board, answer);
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
