// The hint of play mode: one step towards a solution the solver finds from
// the board as the player left it. Choosing it (ChooseHint) may take
// seconds and runs on a worker thread; applying it (ApplyHint) is a command
// of the board screen.
#ifndef TIKKO_CORE_BOARD_HINT_H
#define TIKKO_CORE_BOARD_HINT_H

#include <atomic>
#include <string>

#include "core/board/boardcommands.h"
#include "core/board/boardstate.h"
#include "core/board/hintchoice.h"
#include "core/board/toolrules.h"
#include "core/model/model.h"

// The hint for a level as play mode holds it (prepared for play, the
// player's parts on the board, `lock` marking the level's own parts): the
// first part of a fewest-part solution that keeps every part the player
// placed; when none keeps them all, the player's part whose taking back
// allows a solution with the fewest parts (or, when no single part does but
// an empty board can be solved, the player's first part). The choice is
// the solver's, the same on any number of threads. When every part of the
// player's can stay, the first (column by column, each from the top) without
// which the level is solved adding no more parts than with it is named as
// not needed. Searches for at most `seconds` in all, with `threads`
// threads, until *cancel is set.
HintChoice ChooseHint(const LevelRecord* level, const unsigned char* lock, double seconds, int threads,
                      const std::atomic<bool>* cancel);

// The line that tells the player what the hint did or why it did nothing.
const char* HintText(int kind);
// That line, with "The curve at 5,5 is not needed." after it for a part not
// needed (`spareCode` on the spare cell, -1 none).
std::string HintLine(int kind, int spareCell, int spareCode);

// Carries the hint out on the board as the player's clicks would (placing
// spends the tool, taking back refunds it), marks its cell and shows its
// line; the other kinds only show their line, HintNone not even that. A hint
// that changed the board ends with StepHintTaken.
BoardChange ApplyHint(BoardScreen* board, const HintChoice& hint, ToolRules switches);

#endif
