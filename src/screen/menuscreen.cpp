// Loading another level of the set from a menu.
#include "core/model/levelset.h"
#include "screen/boardmenus.h"
#include "screen/boardscreen.h"
#include "screen/boardview.h"
#include "screen/testasplayer.h"
#include "screen/unsavedwork.h"
#include "system/globals.h"

int LoadCurrentLevel(int index) {
  // A test as player starts again from the level as the editor has it.
  LevelRecord* level = Board.testing ? CopyOfTestedLevel() : ReadLevel(LevelSetPath, index);
  if (level == nullptr) return -1;
  ShowChange(LoadLevel(&Board, level, index));
  NoteLevelSaved();
  return 0;
}
