// Prints, for the whole-program play-through, the clicks that make each
// level's stored solution: per level "level INDEX PARTS", then per part
// "part PAGE SLOT COLUMN ROW TURNS" (the tool page's side-panel row, the
// tool-bar slot, the cell, the right clicks that turn the placed tool into
// the part).
//   level_clicks SOURCE.lvl
#include <cstdio>
#include <string>

#include "core/board/toolrules.h"
#include "core/levels/levelsource.h"
#include "toolkit/toolargs.h"

namespace {

bool FindSlot(int kind, int* page, int* slot) {
  for (*page = 0; *page < PlayPages; ++*page)
    for (*slot = 0; *slot < ToolSlots; ++*slot)
      if (ToolPages[*page][*slot] == kind) return true;
  return false;
}

int TurnsTo(int code) {
  const int turnsToGoRound = 4;
  int placed = KindFirstCode[PartKindOf(code)];
  for (int turns = 0; turns < turnsToGoRound; turns++, placed = ApplyTransform(placed, ActionRotateRight))
    if (placed == code) return turns;
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  LevelSetSource set;
  if (argc != 2 || !ReadLevelSourceFile(argv[1], &set, &error)) {
    fprintf(stderr, "usage: level_clicks SOURCE.lvl (a readable level source) %s\n", error.c_str());
    return 3;
  }
  for (size_t i = 0; i < set.levels.size(); i++) {
    const LevelSource& level = set.levels[i];
    printf("level %zu %zu\n", i, level.solution.size());
    for (const Placement& p : level.solution) {
      int page = 0, slot = 0, turns = TurnsTo(p.code);
      if (!FindSlot(PartKindOf(p.code), &page, &slot) || turns < 0) {
        fprintf(stderr, "level_clicks: level %zu: %s is no tool\n", i, CellToken(p.code).c_str());
        return 1;
      }
      printf("part %d %d %d %d %d\n", page, slot, p.column, p.row, turns);
    }
  }
  return 0;
}
