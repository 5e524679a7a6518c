// The part options' offered actions, count text and teleporter limit, on plain data.
#include "core/board/partrules.h"

namespace {

constexpr int TeleporterEnds = 2;

// Families of tool kinds as the list of actions sees them.
enum OfferGroup {
  GroupPlain,        // kinds 0..36: curves, bumpers, one-way bumpers, mirrors
  GroupColourArrow,  // 37..39
  GroupSizeArrow,    // 40..42
  GroupFixed,        // 43..48: switches and teleporters only move, vanish, swap, rebound
};

OfferGroup GroupOf(int kind) {
  if (kind <= 36) return GroupPlain;
  if (kind <= 39) return GroupColourArrow;
  if (kind <= 42) return GroupSizeArrow;
  return GroupFixed;
}

bool Offers(int kind, int action) {
  if (action == ActionNone || action >= ActionMoveUp) return true;
  OfferGroup group = GroupOf(kind);
  if (group == GroupFixed) return false;
  if (action <= ActionFlipVertical) return true;
  if (action == ActionSpin45) return group == GroupPlain;
  if (action == ActionSwitchColour) {
    // Parts of any colour, and arrows that fit any colour, have no colour to switch.
    if (group == GroupPlain) return kind % 3 != 0;
    return kind != 42;
  }
  // ActionSwitchSize: likewise for the parts of any size and colour.
  if (group == GroupPlain) return kind % 9 != 0;
  return kind != 39;
}

}  // namespace

int OfferedActions(int kind, int actions[ActionCount]) {
  int rows = 0;
  for (int action = 0; action < ActionCount; action++)
    if (Offers(kind, action)) actions[rows++] = action;
  return rows;
}

int RowOfAction(const int* actions, int rows, int action) {
  for (int row = 0; row < rows; row++)
    if (actions[row] == action) return row;
  return 0;
}

int CountFromText(const char* text, int oldCount) {
  const char* p = text;
  while (*p == ' ') p++;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') p++;
  if (*p < '0' || *p > '9') return oldCount;
  int value = 0;
  for (; *p >= '0' && *p <= '9'; p++)
    if (value <= MaxToolCount) value = value * 10 + (*p - '0');
  return negative ? 0 : ClampCount(value);
}

int ClampCount(int count) { return count < 0 ? 0 : count > MaxToolCount ? MaxToolCount : count; }

void CountToText(int count, char text[3]) {
  count = ClampCount(count);
  int i = 0;
  if (count >= 10) text[i++] = static_cast<char>('0' + count / 10);
  text[i++] = static_cast<char>('0' + count % 10);
  text[i] = '\0';
}

int LimitTeleporterCount(int kind, int count, int onBoard) {
  if (kind < FirstTeleporterKind || kind > LastTeleporterKind) return count;
  if (onBoard + count > TeleporterEnds) count = TeleporterEnds - onBoard;
  return count < 0 ? 0 : count;
}
