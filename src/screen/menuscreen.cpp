// Loading another level of the set from a menu.
#include "core/model/levelset.h"
#include "screen/boardmenus.h"
#include "screen/boardscreen.h"
#include "screen/boardview.h"
#include "system/globals.h"

int LoadCurrentLevel(int index) {
  LevelRecord* level = ReadLevel(LevelSetPath, index);
  if (level == nullptr) return -1;
  ShowChange(LoadLevel(&Board, level, index));
  return 0;
}
