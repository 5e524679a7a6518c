// How the menus meet the board screen: the menu of the mode, and loading
// another level of the set.
#include "core/model/levelset.h"
#include "screen/boardmenus.h"
#include "screen/boardscreen.h"
#include "system/globals.h"

int OpenModeMenu() {
  SetMouseCursor(PointerNormal);
  int answer = Board.playMode ? PlayMenu() : EditorMenu();
  if (answer != 0) return 0;
  if (Board.selectedTool == NoTool) SetMouseCursor(PointerNoTool);
  // The press that closed the last dialog is no click on the board screen.
  IgnoreHeldButtons();
  return 1;
}

int LoadCurrentLevel(int index) {
  LevelRecord* level = ReadLevel(LevelSetPath, index);
  if (level == nullptr) return -1;
  FreeLevel(Board.level);
  Board.level = level;
  Board.levelIndex = index;
  ResetForLevel();
  return 0;
}
