// The board screen's status line, in the strip below the board while no
// run-end or hint line takes it: in play the level, the play clock and the
// hints used with their cost; in the editor the cell under the pointer and
// the part there. Worked out as text here; the view draws it when it changes.
#ifndef TIKKO_CORE_BOARD_STATUSLINE_H
#define TIKKO_CORE_BOARD_STATUSLINE_H

#include <string>

struct StatusFacts {
  int playMode;
  int levelIndex, levelCount;  // the level shown (from 0) and the levels of its set
  const char* name;            // the level's name
  int minutes;                 // play: the play clock, hints' minutes included
  int hints;                   // play: hints that changed the board
  int column, row;             // editor: the cell under the pointer, -1 when off the board
  int code;                    // editor: the code of that cell
};

// "Level 3 of 61: First Steps   Time: 12 min   Hints: 1 (+5 min)" in play,
// "Level 3 of 12: Name   Cell 5,7: curve CJ12" in the editor (the level
// alone while the pointer is off the board). The level's name is cut and
// ends in "..." when the whole line measured by `width` would be wider than
// maxWidth.
std::string StatusLineText(const StatusFacts& facts, int (*width)(const char*), int maxWidth);

// The word of a part family ("curve", "one-way bumper", "empty", ...).
const char* PartFamilyWord(int code);

#endif
