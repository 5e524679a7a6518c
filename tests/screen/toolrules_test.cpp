// The rules of clicks on the board in both modes, and the play preparation.
#include <gtest/gtest.h>

#include <cstring>

#include "core/board/toolrules.h"

namespace {

// Both cases of a cleared clicked cell expect index 75, which is 5 * 14 + 5.
constexpr int CX = 5, CY = 5;  // the clicked cell
// Has to be -1 and not 0, because 0 is a real cell index: one case moves the start away from cell
// 0. It stands for no other cell, no cleared cell, no figures to redraw and also for no tool in
// hand.
constexpr int None = -1;

// One click, told as the state before it and the state and answer expected after it. The rows fill
// the fields by position, so a field added or moved here shifts the meaning of every row.
struct ClickCase {
  const char* name;
  int play, cheat, extra, all;
  int tool, buttons;
  int code;        // code of the clicked cell before
  int locked;
  int otherCell;   // another cell index holding otherCode, or None
  int otherCode;
  // A count of -1 means the kind was not given, while 0 means given but used up. The difference
  // shows with extra tools: a count of 0 still places a part, -1 does not. A refund turns -1 into
  // 1, not 0, and stops at 99.
  int countKind, count;  // a tool count before the click
  int wantCode, wantCount, wantSound, wantCleared, wantFigures;
};

// In the table S36 goes with an empty hand and S45 with a tool in hand. Neither proves a change: a
// used-up tool and a locked cell still answer S45. Only three refusals are silent: an occupied
// cell, a teleporter with one left, and an exit on a part.
const int S45 = 45, S36 = 36;
// Index 209, behind the clicked cell's 75. An exit scan from the start of the board therefore
// meets a clicked exit first, and the one at 209 stays where it is.
const int Exit = 15 * 14 + 13;

const ClickCase Cases[] = {
    // name                              play ch ex al tool btn code lock other oc  kind cnt   code cnt snd cleared figures
    {"play places a given tool",          1, 0, 0, 0, 1, 1, 0, 0, None, 0, 1, 1, 1, 0, S45, None, 1},
    {"play refuses a used-up tool",       1, 0, 0, 0, 1, 1, 0, 0, None, 0, 1, 0, 0, 0, S45, None, None},
    {"extra tools go beyond the count",   1, 1, 1, 0, 1, 1, 0, 0, None, 0, 1, 0, 1, 0, S45, None, 1},
    {"extra tools need a given kind",     1, 1, 1, 0, 1, 1, 0, 0, None, 0, 1, -1, 0, -1, S45, None, None},
    {"all tools place any kind",          1, 1, 0, 1, 1, 1, 0, 0, None, 0, 1, -1, 1, -1, S45, None, 1},
    {"a locked cell refuses a part",      1, 1, 0, 1, 1, 1, 0, 1, None, 0, 1, 5, 0, 5, S45, None, None},
    {"left on an occupied cell",          1, 0, 0, 0, 1, 1, 37, 0, None, 0, 1, 3, 37, 3, 0, None, None},
    {"play removal refunds",              1, 0, 0, 0, None, 1, 5, 0, None, 0, 2, 0, 0, 1, S36, None, 2},
    {"refund stops at 99",                1, 0, 0, 0, None, 1, 5, 0, None, 0, 2, 99, 0, 99, S36, None, 2},
    {"refund of a kind not given",        1, 0, 0, 0, None, 1, 5, 0, None, 0, 2, -1, 0, 1, S36, None, 2},
    {"cheat removal gives nothing back",  1, 1, 0, 0, None, 1, 5, 0, None, 0, 2, 0, 0, 0, S36, None, None},
    {"locked part stays with refund",     1, 0, 0, 0, None, 1, 5, 1, None, 0, 2, 0, 5, 0, S36, None, None},
    {"play right without tool",           1, 0, 0, 0, None, 2, 5, 0, None, 0, 2, 0, 5, 0, S36, None, None},
    {"play right turns a placed part",    1, 0, 0, 0, 1, 2, 5, 0, None, 0, 2, 0, 6, 0, S45, None, None},
    {"editor places without counting",    0, 0, 0, 0, 1, 1, 0, 0, None, 0, 1, 3, 1, 3, S45, None, 1},
    {"editor right removal refunds",      0, 0, 0, 0, None, 2, 5, 0, None, 0, 2, 0, 0, 1, S36, None, 2},
    {"editor left removal only empties",  0, 0, 0, 0, None, 1, 5, 0, None, 0, 2, 0, 0, 0, S36, None, None},
    {"start cells are not removed",       0, 0, 0, 0, None, 1, 142, 0, None, 0, 1, 0, 142, 0, S36, None, None},
    {"tokens are not refunded",           0, 0, 0, 0, None, 2, 139, 0, None, 0, 1, 0, 139, 0, S36, None, None},
    {"unknown codes are cleared",         0, 0, 0, 0, None, 2, 200, 0, None, 0, 1, 0, 0, 0, S36, None, None},
    {"right turns a start cell",          0, 0, 0, 0, 1, 2, 144, 0, None, 0, 1, 0, 141, 0, S45, None, None},
    {"right on an empty cell",            0, 0, 0, 0, 1, 2, 0, 0, None, 0, 1, 0, 0, 0, S45, None, None},
    {"editor token",                      0, 0, 0, 0, 49, 1, 0, 0, None, 0, 1, 0, 139, 0, S45, None, 49},
    {"editor teleporter with one left",   0, 0, 0, 0, 45, 1, 0, 0, 20, 135, 45, 1, 0, 1, 0, None, None},
    {"editor teleporter without tools",   0, 0, 0, 0, 45, 1, 0, 0, 20, 135, 45, 0, 135, 0, S45, None, 45},
    {"play teleporter completes a pair",  1, 0, 0, 0, 45, 1, 0, 0, 20, 135, 45, 1, 135, 0, S45, None, 45},
    {"cheat teleporter: one on board",    1, 1, 1, 0, 45, 1, 0, 0, 20, 135, 45, 0, 135, 0, S45, None, 45},
    {"exit moves to an empty cell",       0, 0, 0, 0, 56, 1, 0, 0, Exit, 158, 1, 0, 161, 0, S45, Exit, 56},
    {"exit scan finds the clicked one",   0, 0, 0, 0, 55, 1, 160, 0, Exit, 158, 1, 0, 157, 0, S45, 75, 55},
    {"exit does not go on a part",        0, 0, 0, 0, 56, 1, 1, 0, Exit, 158, 1, 0, 1, 0, 0, None, None},
    {"start moves from its old cell",     0, 0, 0, 0, 53, 1, 0, 0, 0, 142, 1, 0, 149, 0, S45, 0, 53},
    {"start clicked on itself",           0, 0, 0, 0, 51, 1, 150, 0, None, 0, 1, 0, 141, 0, S45, 75, 51},
};

}  // namespace

TEST(ClickCellTest, RulesOfBothModes) {
  for (const ClickCase& c : Cases) {
    SCOPED_TRACE(c.name);
    LevelRecord level;
    // The zeroes leave every kind given but used up, and every cell empty, until the case sets its
    // own values.
    memset(&level, 0, sizeof level);
    unsigned char lock[BoardCells] = {0};
    int index = CellIndex(CX, CY);
    level.board[index] = c.code;
    if (c.otherCell != None) level.board[c.otherCell] = c.otherCode;
    // The case has a plain 0 or 1; the lock array wants the LockedCell mark.
    lock[index] = c.locked ? LockedCell : 0;
    level.tools[c.countKind].count = c.count;
    // The edit only points at the level and the lock, so the click changes the local records that
    // the checks below read. The rules follow in the order play, cheat, extra, all.
    BoardEdit edit = {&level, lock, {c.play, c.cheat, c.extra, c.all}};

    ClickOutcome out = ClickCell(&edit, c.tool, CX, CY, c.buttons);

    EXPECT_EQ(level.board[index], c.wantCode);
    EXPECT_EQ(level.tools[c.countKind].count, c.wantCount);
    EXPECT_EQ(out.sound, c.wantSound);
    EXPECT_EQ(out.clearedCell, c.wantCleared);
    EXPECT_EQ(out.figuresKind, c.wantFigures);
    // The other cell must be untouched unless it is the one the click was to clear. This covers
    // the teleporter cases, where 135 stays at cell 20, and the exit left at 209 when the clicked
    // exit is the one found.
    if (c.otherCell != None && c.wantCleared != c.otherCell && c.otherCell != index) {
      EXPECT_EQ(level.board[c.otherCell], c.otherCode);
    }
    // A cleared cell that is also the clicked one is left out, since it has been filled again: a
    // start clicked on itself reports cell 75 as cleared and then holds 141.
    if (c.wantCleared != None && c.wantCleared != index) {
      EXPECT_EQ(level.board[c.wantCleared], 0);
    }
  }
}

TEST(ClickCellTest, SecondPlacementWithOneToolIsRefused) {
  LevelRecord level;
  memset(&level, 0, sizeof level);
  unsigned char lock[BoardCells] = {0};
  level.tools[1].count = 1;
  BoardEdit edit = {&level, lock, {1, 0, 0, 0}};
  // The first placement takes the count from 1 to 0, so the second call finds nothing left. It
  // must then answer 0 and leave both the cell and the count alone, not take the count to -1,
  // which would mean a kind not given.
  EXPECT_EQ(PlaceTool(&edit, 1, 0, 0), 1);
  EXPECT_EQ(PlaceTool(&edit, 1, 1, 0), 0);
  EXPECT_EQ(level.board[CellIndex(1, 0)], 0);
  EXPECT_EQ(level.tools[1].count, 0);
  // Kinds without a count are never placed in play mode.
  EXPECT_EQ(PlaceTool(&edit, KindToken, 2, 0), 0);
  EXPECT_EQ(PlaceTool(&edit, 0, 2, 0), 0);
}

TEST(ClickCellTest, OutsideTheBoardChangesNothing) {
  LevelRecord level;
  memset(&level, 0, sizeof level);
  unsigned char lock[BoardCells] = {0};
  BoardEdit edit = {&level, lock, {0, 0, 0, 0}};
  // Column 16 is one past the last. With all rules 0 this is the editor, where counts don't limit
  // placing, so only the position can be the reason for the refusal.
  ClickOutcome out = ClickCell(&edit, 1, 16, 0, 1);
  EXPECT_EQ(out.sound, 0);
  // Counts over the board instead of looking at one cell, so a part that landed in a wrong cell is
  // noticed too.
  EXPECT_EQ(CountCodeOnBoard(&level, 1), 0);
  EXPECT_EQ(RemovePart(&edit, -1, 3, 1), -1);
}

TEST(PrepareLevelForPlayTest, LocksPartsLightsPagesAndMarksKindsNotGiven) {
  LevelRecord level;
  memset(&level, 0, sizeof level);
  level.board[CellIndex(0, 0)] = 142;
  level.board[CellIndex(3, 4)] = 1;
  level.tools[2].count = 3;    // page 0
  level.tools[46].count = 1;   // page 5
  level.tools[20].count = 0;   // page 2 stays dark
  level.tools[30].action = 4;  // an action alone gives no tools
  unsigned char lock[BoardCells];
  // Filled with a value that is neither free nor locked, so the 0 expected for an empty cell must
  // really have been written.
  memset(lock, 7, sizeof lock);
  int rows[14];
  // The 5 marks rows that the preparation leaves alone: rows 0 to 5 become 1 or 0 by their page's
  // tools, 6 to 8 become -1, and 9 to 13 keep the 5.
  for (int& r : rows) r = 5;

  PrepareLevelForPlay(&level, lock, rows);

  EXPECT_EQ(lock[CellIndex(0, 0)], LockedCell);
  EXPECT_EQ(lock[CellIndex(3, 4)], LockedCell);
  EXPECT_EQ(lock[CellIndex(1, 0)], 0);
  const int wantRows[14] = {1, 0, 0, 0, 0, 1, -1, -1, -1, 5, 5, 5, 5, 5};
  for (int r = 0; r < 14; ++r) EXPECT_EQ(rows[r], wantRows[r]) << "row " << r;
  EXPECT_EQ(level.tools[2].count, 3);
  EXPECT_EQ(level.tools[46].count, 1);
  // In a stored level a count of 0 means not given and becomes -1 here, which frees 0 to mean used
  // up during play. Kind 30 gets -1 as well, though its action survives.
  for (int kind : {0, 1, 20, 30, 48}) EXPECT_EQ(level.tools[kind].count, -1) << "kind " << kind;
  EXPECT_EQ(level.tools[30].action, 4);
}

// The part in hand shown over a cell is what a left click would put there,
// under the same rules; nothing where a click would place nothing.
TEST(PreviewCodeTest, WhatALeftClickWouldPlace) {
  const struct {
    const char* name;
    int play, cheat, extra, all;
    int tool, code, locked, count;
    int want;
  } cases[] = {
      {"editor, a curve", 0, 0, 0, 0, 1, 0, 0, 0, KindFirstCode[1]},
      {"editor, an exit moves here", 0, 0, 0, 0, FirstExitKind + 1, 0, 0, 0, KindFirstCode[FirstExitKind + 1]},
      {"editor, a coin", 0, 0, 0, 0, KindToken, 0, 0, 0, CodeToken},
      {"an occupied cell", 0, 0, 0, 0, 1, 37, 0, 0, CodeEmpty},
      {"no tool", 0, 0, 0, 0, None, 0, 0, 0, CodeEmpty},
      {"play, a tool left", 1, 0, 0, 0, 1, 0, 0, 1, KindFirstCode[1]},
      {"play, none left", 1, 0, 0, 0, 1, 0, 0, 0, CodeEmpty},
      {"play, extra tools", 1, 1, 1, 0, 1, 0, 0, 0, KindFirstCode[1]},
      {"play, a kind not given", 1, 1, 1, 0, 1, 0, 0, -1, CodeEmpty},
      {"play, all tools", 1, 1, 0, 1, 1, 0, 0, -1, KindFirstCode[1]},
      {"play, a locked cell", 1, 0, 0, 1, 1, 0, 1, 5, CodeEmpty},
  };
  for (const auto& c : cases) {
    LevelRecord level;
    memset(&level, 0, sizeof level);
    unsigned char lock[BoardCells] = {};
    level.board[CellIndex(CX, CY)] = c.code;
    lock[CellIndex(CX, CY)] = c.locked ? LockedCell : 0;
    // The guard keeps the no-tool case from writing to tools[-1], and kinds above LastToolKind get
    // no count.
    if (c.tool >= 1 && c.tool <= LastToolKind) level.tools[c.tool].count = c.count;
    ToolRules rules = {c.play, c.cheat, c.extra, c.all};
    // Rules and lock are passed as for a real click. The locked case has an empty cell, all tools
    // and a count of 5, so only the lock can make its preview empty.
    EXPECT_EQ(c.want, PreviewCode(&level, lock, rules, c.tool, CX, CY)) << c.name;
    EXPECT_EQ(c.code, level.board[CellIndex(CX, CY)]) << c.name << ": the level itself is left alone";
  }
}
