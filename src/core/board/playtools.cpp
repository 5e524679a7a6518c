// The tools a level gives, page by page.
#include "core/board/playtools.h"

#include "core/board/toolrules.h"

int KindIsGiven(const LevelRecord* level, int kind) {
  // Kind 0 fills the unused slots of ToolPages, so it must not count as a tool.
  if (!level || kind <= 0 || kind > LastToolKind) return 0;
  // A count of 0 means used up only after PrepareLevelForPlay has turned the initial zeros into
  // -1.
  return level->tools[kind].count >= 0;
}

int FirstGivenKindOn(const LevelRecord* level, int page) {
  if (page < 0 || page >= PlayPages) return NoTool;
  for (int slot = 0; slot < ToolSlots; ++slot)
    if (KindIsGiven(level, ToolPages[page][slot])) return ToolPages[page][slot];
  return NoTool;
}

ToolStart FirstGivenTool(const LevelRecord* level) {
  for (int page = 0; page < PlayPages; ++page) {
    int kind = FirstGivenKindOn(level, page);
    if (kind != NoTool) return {page, kind};
  }
  return {0, NoTool};
}

int NextGivenPage(const LevelRecord* level, int page, int step) {
  step = step < 0 ? -1 : 1;
  for (int i = 1; i <= PlayPages; ++i) {
    // The remainder can be negative in C++, hence the second one: page 0 with step -1 gives -1,
    // then 5.
    int p = ((page + step * i) % PlayPages + PlayPages) % PlayPages;
    if (FirstGivenKindOn(level, p) != NoTool) return p;
  }
  return -1;
}
