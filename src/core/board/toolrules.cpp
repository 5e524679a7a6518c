// The placing, removing and turning rules of the board screen's clicks, on plain data.
#include "core/board/toolrules.h"

#include "core/board/boardinput.h"

#include "core/resources/resources.h"

const int ToolPages[ToolPageCount][ToolSlots] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0},
    {10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0, 0, 0},
    {19, 20, 21, 22, 23, 24, 25, 26, 27, 0, 0, 0, 0, 0},
    {28, 29, 30, 31, 32, 33, 34, 35, 36, 0, 0, 0, 0, 0},
    {37, 38, 39, 40, 41, 42, 43, 44, 0, 0, 0, 0, 0, 0},
    {45, 46, 47, 48, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {51, 52, 53, 54, 55, 56, 57, 58, 0, 0, 0, 0, 0, 0},
};

namespace {


bool IsKnownCode(int code) { return code >= CodeEmpty && code <= LastCellCode; }

int CountOrZero(int count) { return count < 0 ? 0 : count; }

// Play mode: may one more part of this kind go down?
bool PlayAllows(const ToolRules& rules, int count) {
  if (rules.allowAllTools) return true;
  if (rules.allowExtraTools && count >= 0) return true;
  return count > 0;
}

// Index of the first cell (columns left to right, rows top down) whose code
// lies in first..last, or -1.
int FindFirstCell(const LevelRecord* level, int first, int last) {
  for (int i = 0; i < BoardCells; ++i)
    if (level->board[i] >= first && level->board[i] <= last) return i;
  return -1;
}

// Start and exit cells move: the board's existing one of the family goes
// first, then the new one is placed.
ClickOutcome MoveStartOrExit(BoardEdit* edit, int tool, int x, int y, int first, int last) {
  ClickOutcome out = {0, -1, -1};
  int code = edit->level->board[CellIndex(x, y)];
  if (code != CodeEmpty && !(code >= first && code <= last)) return out;
  int old = FindFirstCell(edit->level, first, last);
  if (old >= 0) {
    edit->level->board[old] = CodeEmpty;
    out.clearedCell = old;
  }
  if (PlaceTool(edit, tool, x, y)) out.figuresKind = tool;
  out.sound = SndHighlight;
  return out;
}

// Teleporters come in pairs: the level may never hold more of one code than
// the mode allows, counting the tools still to be placed.
bool TeleporterFits(const BoardEdit* edit, int kind) {
  int onBoard = CountCodeOnBoard(edit->level, KindFirstCode[kind]);
  int tools = CountOrZero(edit->level->tools[kind].count);
  if (!edit->rules.playMode) return onBoard + tools <= 1;
  if (!edit->rules.cheatFlag) return onBoard + tools <= 2;
  return onBoard <= 1;
}

ClickOutcome ClickWithTool(BoardEdit* edit, int tool, int x, int y, int buttons) {
  ClickOutcome out = {0, -1, -1};
  int index = CellIndex(x, y);
  if (buttons & 1) {
    if (tool >= FirstExitKind && tool <= LastExitKind)
      return MoveStartOrExit(edit, tool, x, y, FirstExitCode, LastExitCode);
    if (tool >= FirstStartKind && tool <= LastStartKind)
      return MoveStartOrExit(edit, tool, x, y, FirstStartCode, LastStartCode);
    if (edit->level->board[index] != CodeEmpty) return out;
    if (tool >= FirstTeleporterKind && tool <= LastTeleporterKind) {
      if (!TeleporterFits(edit, tool)) return out;
      if (PlaceTool(edit, tool, x, y)) out.figuresKind = tool;
      out.sound = SndHighlight;
      return out;
    }
    if (PlaceTool(edit, tool, x, y)) out.figuresKind = tool;
    out.sound = SndHighlight;  // also when the tool count refused
    return out;
  }
  // Right: turned clockwise; Shift+right: turned back, exactly undoing it.
  if (buttons == ButtonRight || buttons == (ButtonRight | ButtonShift)) {
    out.sound = SndHighlight;
    int code = edit->level->board[index];
    edit->level->board[index] = buttons == ButtonRight ? ApplyTransform(code, ActionRotateRight) : TurnBack(code);
  }
  return out;
}

ClickOutcome ClickWithoutTool(BoardEdit* edit, int x, int y, int buttons) {
  ClickOutcome out = {SndMenuChoice, -1, -1};
  const ToolRules& rules = edit->rules;
  if (buttons & 1) {
    int refund = rules.playMode && !rules.cheatFlag;
    out.figuresKind = RemovePart(edit, x, y, refund);
  } else if (buttons == 2 && !rules.playMode) {
    out.figuresKind = RemovePart(edit, x, y, 1);
  }
  return out;
}

}  // namespace

int CountCodeOnBoard(const LevelRecord* level, int code) {
  int n = 0;
  for (int i = 0; i < BoardCells; ++i)
    if (level->board[i] == code) ++n;
  return n;
}

int PlaceTool(BoardEdit* edit, int kind, int x, int y) {
  if (!IsInsideBoard(x, y)) return 0;
  int index = CellIndex(x, y);
  if (edit->lockMask[index]) return 0;
  if (!edit->rules.playMode) {
    if (kind < 1 || kind >= PartKindCount) return 0;
    edit->level->board[index] = KindFirstCode[kind];
    return 1;
  }
  // Only tool kinds carry a count; nothing else can be given to a player.
  if (kind < 1 || kind > LastToolKind) return 0;
  ToolAllowance& allowance = edit->level->tools[kind];
  if (!PlayAllows(edit->rules, allowance.count)) return 0;
  edit->level->board[index] = KindFirstCode[kind];
  if (allowance.count > 0) --allowance.count;
  return 1;
}

int RemovePart(BoardEdit* edit, int x, int y, int refund) {
  if (!IsInsideBoard(x, y)) return -1;
  int index = CellIndex(x, y);
  int code = edit->level->board[index];
  if (!IsKnownCode(code)) {
    // A code no part has (a damaged file): clear it, there is nothing to refund.
    edit->level->board[index] = CodeEmpty;
    return -1;
  }
  if (code == CodeEmpty || code >= FirstStartCode) return -1;
  int refunded = -1;
  if (refund) {
    if (edit->rules.playMode && edit->lockMask[index]) return -1;
    int kind = PartKindOf(code);
    if (kind > LastToolKind) return -1;
    ToolAllowance& allowance = edit->level->tools[kind];
    int count = CountOrZero(allowance.count) + 1;
    allowance.count = count > MaxToolCount ? MaxToolCount : count;
    refunded = kind;
  }
  edit->level->board[index] = CodeEmpty;
  return refunded;
}

ClickOutcome ClickCell(BoardEdit* edit, int tool, int x, int y, int buttons) {
  if (!IsInsideBoard(x, y)) return ClickOutcome{0, -1, -1};
  if (tool >= 0) return ClickWithTool(edit, tool, x, y, buttons);
  return ClickWithoutTool(edit, x, y, buttons & ~ButtonShift);
}

int PreviewCode(const LevelRecord* shown, const unsigned char* lockMask, ToolRules rules, int tool, int x, int y) {
  if (tool < 0 || !IsInsideBoard(x, y)) return CodeEmpty;
  int index = CellIndex(x, y);
  if (shown->board[index] != CodeEmpty || lockMask[index]) return CodeEmpty;
  // What a left click would do, done on copies.
  LevelRecord level = *shown;
  unsigned char lock[BoardCells];
  for (int i = 0; i < BoardCells; ++i) lock[i] = lockMask[i];
  BoardEdit trial = {&level, lock, rules};
  ClickWithTool(&trial, tool, x, y, ButtonLeft);
  return level.board[index];
}

void PrepareLevelForPlay(LevelRecord* level, unsigned char* lockMask, int* panelRowState) {
  for (int i = 0; i < BoardCells; ++i) lockMask[i] = level->board[i] != CodeEmpty ? LockedCell : 0;
  for (int page = 0; page < PlayPages; ++page) {
    int lit = 0;
    for (int slot = 0; slot < ToolSlots; ++slot)
      if (level->tools[ToolPages[page][slot]].count > 0) lit = 1;
    panelRowState[page] = lit;
  }
  for (int row = 6; row <= 8; ++row) panelRowState[row] = -1;
  for (int kind = 0; kind < ToolKindCount; ++kind)
    if (level->tools[kind].count == 0) level->tools[kind].count = -1;
}
