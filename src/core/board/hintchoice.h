// What the hint chose: the answer of the hint's modal step, which the board
// screen's commands carry out (core/board/hint.h).
#ifndef TIKKO_CORE_BOARD_HINTCHOICE_H
#define TIKKO_CORE_BOARD_HINTCHOICE_H

enum HintKind {
  HintNone = -1,   // no hint was asked for (not in play mode): nothing to do or say
  HintPlace,       // put `code` on (column, row): a part of a fewest-part solution
  HintTakeBack,    // take the player's part on (column, row) back
  HintSolved,      // the board as it is solves the level: nothing to add
  HintUnsolvable,  // no solution with the level's tools
  HintGaveUp,      // no answer within the time
  HintCancelled,   // the player stopped it
};

struct HintChoice {
  int kind;  // HintKind
  int code, column, row;
  // A part of the player's that the level does not need (HintPlace and
  // HintSolved): the cell, or -1 for none.
  int spare = -1;
};

// A hint that placed or took back a part adds this to the play clock, so
// best times stay honest.
constexpr int HintPenaltySeconds = 5 * 60;

#endif
