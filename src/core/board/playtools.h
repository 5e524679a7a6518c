// Which tools a level gives the player, for the tool bar of play mode: the
// page and tool a level opens on, the pages Tab goes through, and the kinds
// drawn dimmed because they cannot be placed.
#ifndef TIKKO_CORE_BOARD_PLAYTOOLS_H
#define TIKKO_CORE_BOARD_PLAYTOOLS_H

#include "core/model/model.h"

// A kind the level gives (its count is not -1, the mark of play mode's
// preparation for a kind not given), used up or not. Kind 0 and the start
// and exit kinds are never given.
int KindIsGiven(const LevelRecord* level, int kind);

struct ToolStart {
  int page;  // 0..5
  int kind;  // a part kind, or NoTool
};
// The first page (0..5) holding a kind the level gives, and the first such
// kind on it; page 0 and no tool when the level gives none.
ToolStart FirstGivenTool(const LevelRecord* level);

// The next (step 1) or previous (step -1) page after `page` holding a kind
// the level gives, going round; `page` itself when it is the only one, -1
// when no page holds one.
int NextGivenPage(const LevelRecord* level, int page, int step);
// The first kind the level gives on `page`, or NoTool.
int FirstGivenKindOn(const LevelRecord* level, int page);

#endif
