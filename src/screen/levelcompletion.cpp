// After a solved run in play mode: on to the next level of the set, stay on
// this one, or, after the last level, the completion screen.
#include "dialogs/dialogs.h"
#include "core/model/levelset.h"
#include "results/results.h"
#include "screen/boardscreen.h"
#include "system/globals.h"
#include "core/resources/resources.h"

int LevelCompleted() {
  if (Board.levelIndex + 1 == CountLevels(LevelSetPath)) {
    // The clock counts the whole game, minutes carried in by a password too.
    ShowCompletion(ReadClockMinutes());
    return 0;
  }
  SetMouseCursor(ResPointerNormal);
  int answer = SkinAlert("You have completed this level!", "", "", "Next Level!", "Stay Here", 0, 0);
  if (answer == 1) {
    FreeLevel(Board.level);
    Board.levelIndex += 1;
    Board.level = ReadLevel(LevelSetPath, Board.levelIndex);
    ShowPanel();
    ResetForLevel();
  } else {
    // The level stays as it was before the run: the placed parts, the used tools.
    ShowPanel();
    if (Board.selectedTool == NoTool) SetMouseCursor(ResPointerAlternative);
  }
  return -1;
}
