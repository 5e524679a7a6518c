// Loading another level of the set as the board screen's current level.
#include "model/levelset.h"
#include "screen/boardmenus.h"
#include "screen/boardscreen.h"
#include "shell/globals.h"

int LoadCurrentLevel(int index) {
  LevelRecord* level = ReadLevel(LevelSetPath, index);
  if (level == nullptr) return -1;
  FreeLevel(CurrentLevel);
  CurrentLevel = level;
  CurrentLevelIndex = index;
  ResetForLevel();
  return 0;
}
