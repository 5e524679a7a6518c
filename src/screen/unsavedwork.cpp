// Asking before unsaved changes to the level edited are lost.
#include "screen/unsavedwork.h"

#include <cstdio>
#include <string>

#include "core/board/layout.h"
#include "core/board/unsavedwork.h"
#include "core/model/levelset.h"
#include "core/model/recovery.h"
#include "dialogs/closebutton.h"
#include "screen/boardinput.h"
#include "screen/boardmenus.h"
#include "screen/boardview.h"
#include "screen/dialogkit.h"
#include "screen/testasplayer.h"
#include "system/globals.h"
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

void NoteLevelSaved(BoardScreen* board) {
  if (board->level == nullptr || board->playMode) return;
  LevelRecord* stored = ReadLevel(LevelSetPath, board->levelIndex);
  NoteSavedLevel(board, stored);
  if (stored != nullptr) FreeLevel(stored);
}

int ConfirmLeavingLevel(BoardScreen* board) {
  if (!HasUnsavedChanges(board)) return 1;
  int answer = AskToSave(*board);
  if (answer != AnswerFirst) return answer == AnswerSecond;
  int saved = SaveCurrentLevel(board) == 0;
  RestorePointer(*board);
  return saved;
}

int ConfirmRevert(BoardScreen* board) {
  if (!HasUnsavedChanges(board)) return 1;
  return AskEditor(*board, "Revert to the saved level?", "Your changes will be lost.", "Revert",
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
      NoteLevelSaved(board);
      CarryOut(board, RestoreLevel(board, kept));
    }
    // Escape (or the close button) leaves the question for the next time.
    if (answer != AnswerEscape) remove(path.c_str());
    FreeLevel(kept);
    return;
  }
}

int ConfirmClosingWindow(BoardScreen* board) {
  // A signal asks nobody: the work is kept for the next opening of the set.
  if (EndingSignal()) {
    KeepUnsavedWork(board);
    return 1;
  }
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
