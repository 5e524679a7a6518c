// The editor's menu: every command on the level set being edited.
#include <cstdlib>

#include "core/model/levelset.h"
#include "screen/boardmenus.h"
#include "screen/dialogkit.h"
#include "screen/unsavedwork.h"
#include "system/globals.h"
#include "dialogs/choosers.h"

namespace {

enum {
  AppendItem = 4,
  SaveItem,
  SaveAsItem,
  RevertItem,
  SelectItem,
  ExitItem,
  OKItem,
  LevelOptionsItem,
  LevelSetOptionsItem,
  CheckLevelItem,
  TestAsPlayerItem,
};
DIALOG EditorMenuDialog[] = {
    BOARD_DIALOG_HEAD(232, 394, "Editor"),
    BOARD_BUTTON(16, 32, 200, 18, 0, "Append New Level"),
    BOARD_BUTTON(16, 64, 200, 18, 0, "Save Current Level"),
    BOARD_BUTTON(16, 96, 200, 18, 0, "Save Level As"),
    BOARD_BUTTON(16, 128, 200, 18, 0, "Revert to Saved"),
    BOARD_BUTTON(16, 160, 200, 18, 0, "Select Level"),
    BOARD_BUTTON(16, 320, 200, 18, 0, "Exit to Main Menu"),
    BOARD_OK_BUTTON(352),
    BOARD_BUTTON(16, 192, 200, 18, 0, "Level Options"),
    BOARD_BUTTON(16, 224, 200, 18, 0, "Level Set Options"),
    BOARD_BUTTON(16, 256, 200, 18, 0, "Check Level"),
    BOARD_BUTTON(16, 288, 200, 18, 0, "Test as Player"),
    BOARD_DIALOG_END,
};

// A new level at the end of the set becomes the level edited. When it cannot
// be written the level being edited stays.
int AppendNewLevel(const BoardScreen& board, int* levelIndex, ModalAnswer* answer) {
  if (!ConfirmLeavingLevel(board, answer)) return MenuStay;
  LevelRecord* level = NewLevel();
  if (level == nullptr) return MenuStay;
  int result = ReportSaveResult(AppendLevel(level, LevelSetPath), LevelSetPath);
  FreeLevel(level);
  if (result != 0) return MenuStay;
  *levelIndex = CountLevels(LevelSetPath) - 1;
  return MenuLoadLevel;
}

// Writes the level edited into an existing set, at a level the designer picks
// or after its last one.
void SaveIntoExistingSet(const BoardScreen& board, const char* path) {
  int index = SelectLevelDialog(1, path, board.levelIndex);
  if (index < 0) return;
  int result = index == CountLevels(path) ? AppendLevel(board.level, path)
                                         : WriteLevel(board.level, path, index);
  ReportSaveResult(result, path);
}

// A new set holds only the level edited.
void SaveAsNewSet(const BoardScreen& board, const char* path) {
  LevelSetHeader header;
  MakeNewHeader(&header);
  int result = CreateLevelSet(path, &header);
  if (result == 0) result = WriteLevel(board.level, path, 0);
  ReportSaveResult(result, path);
}

// Editing goes on in the set that was open before, whatever was chosen.
void SaveLevelAs(const BoardScreen& board, ModalAnswer* answer) {
  char* path = ChooseLevelSet();
  if (path != nullptr) {
    // A file that is no level set (a picture, a text) is never written into.
    if (!FileExists(path))
      SaveAsNewSet(board, path);
    else if (IsLevelSetFile(path))
      SaveIntoExistingSet(board, path);
    else
      ReportSaveResult(LevelSetNotASet, path);
    free(path);
  }
  NoteLevelSaved(board, answer);  // Save Level As may have written this very level
}

int SelectAnotherLevel(const BoardScreen& board, int* levelIndex, ModalAnswer* answer) {
  int index = SelectLevelDialog(0, LevelSetPath, board.levelIndex);
  if (index < 0 || index == board.levelIndex || !ConfirmLeavingLevel(board, answer)) return MenuStay;
  *levelIndex = index;
  return MenuLoadLevel;
}

}  // namespace

int EditorMenu(const BoardScreen& board, int* levelIndex, ModalAnswer* answer) {
  switch (RunBoardDialog(EditorMenuDialog, -1)) {
    case AppendItem:
      return AppendNewLevel(board, levelIndex, answer);
    case SaveItem:
      SaveCurrentLevel(board, answer);
      break;
    case SaveAsItem:
      SaveLevelAs(board, answer);
      return MenuRedrawBoard;
    case RevertItem:
      if (!ConfirmRevert(board)) break;
      *levelIndex = board.levelIndex;
      return MenuLoadLevel;
    case SelectItem:
      return SelectAnotherLevel(board, levelIndex, answer);
    case LevelOptionsItem:
      LevelOptionsDialog(board, answer);
      break;
    case LevelSetOptionsItem:
      LevelSetOptionsDialog();
      break;
    case CheckLevelItem:
      return MenuCheckLevel;
    case TestAsPlayerItem:
      return MenuTestAsPlayer;
    case ExitItem:
      return ConfirmLeavingLevel(board, answer) ? MenuLeave : MenuStay;
    default:
      break;  // OK or Escape
  }
  return MenuStay;
}
