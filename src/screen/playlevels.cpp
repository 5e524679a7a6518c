// "Levels..." of the play menu: the set's levels with the solved ones marked,
// from which the player goes to any solved level or the first unsolved one.
#include <string>
#include <vector>

#include "core/model/levelset.h"
#include "core/progress/progress.h"
#include "dialogs/dialogs.h"
#include "screen/boardmenus.h"
#include "screen/boardscreen.h"
#include "screen/dialogkit.h"
#include "screen/playprogress.h"
#include "system/globals.h"

namespace {

std::vector<std::string> Rows;  // "* " before a solved level's name

char* RowEntry(int index, int* size) {
  if (index < 0) {
    *size = static_cast<int>(Rows.size());
    return nullptr;
  }
  return &Rows[index][0];
}

enum { LevelsList = 4, LevelsOK = 5 };
DIALOG LevelsDialog[] = {
    BOARD_DIALOG_HEAD(232, 264, "Levels..."),
    // A double click on a row chooses it, as OK does.
    {SkinListProc, 16, 32, 200, 176, 235, 231, 0, D_EXIT, 0, 0, (void*)RowEntry, nullptr, nullptr},
    BOARD_OK_BUTTON(224),
    BOARD_DIALOG_END,
};

}  // namespace

int PlayLevelsDialog() {
  int count = 0;
  char** names = ReadLevelNames(LevelSetPath, &count);
  if (!names || count <= 0) return -1;
  std::vector<unsigned char> solved = SolvedLevelsOfSet(count);
  Rows.clear();
  for (int i = 0; i < count; i++) Rows.push_back(std::string(solved[i] ? "* " : "  ") + names[i]);
  FreeLevelNames(names, count);
  DIALOG* list = &LevelsDialog[LevelsList];
  list->d1 = Board.levelIndex;
  list->d2 = 0;
  int closedBy = RunBoardDialog(LevelsDialog, LevelsList);
  int chosen = closedBy == LevelsList || closedBy == LevelsOK ? list->d1 : -1;
  Rows.clear();
  if (chosen < 0 || chosen == Board.levelIndex) return -1;
  if (!LevelOpenToPlayer(solved.data(), count, chosen)) {
    SkinAlert("Solve the levels before it first.", nullptr, nullptr, "OK", nullptr, 13, 0);
    return -1;
  }
  return chosen;
}
