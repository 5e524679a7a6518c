// "Levels..." of the play menu: the set's levels with the solved ones marked,
// from which the player goes to any solved level or the first unsolved one.
#include <string>
#include <vector>

#include "core/model/levelset.h"
#include "core/progress/progress.h"
#include "dialogs/dialogs.h"
#include "screen/boardmenus.h"
#include "screen/parsearch.h"
#include "screen/playprogress.h"
#include "system/globals.h"

int PlayLevelsDialog(int shown) {
  int count = 0;
  char** names = ReadLevelNames(LevelSetPath, &count);
  if (!names || count <= 0) return -1;
  std::vector<unsigned char> solved = SolvedLevelsOfSet(count);
  CollectPars();
  std::vector<std::string> marked = LevelRowsOfSet(names, count, solved);
  std::vector<char*> rows;
  for (std::string& row : marked) rows.push_back(&row[0]);
  FreeLevelNames(names, count);
  int chosen = ChooseLevelRow("Levels...", rows.data(), count, 0, shown);
  if (chosen < 0 || chosen == shown) return -1;
  if (!LevelOpenToPlayer(solved.data(), count, chosen)) {
    SkinAlert("Solve the levels before it first.", nullptr, nullptr, "OK", nullptr, 13, 0);
    return -1;
  }
  NoteLevelBegun(chosen, 0);
  return chosen;
}
