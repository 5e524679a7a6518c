// The editor's undo history of one level: whole level records, stepped back and forth.
#include "core/model/levelhistory.h"

#include <cstring>

namespace {

constexpr int RingSize = UndoSteps + 1;

LevelRecord* StateAt(LevelHistory* history, int step) {
  return &history->states[(history->oldest + step) % RingSize];
}

static_assert(sizeof(LevelRecord) == sizeof(LevelRecord::board) + sizeof(LevelRecord::tools) +
                                          sizeof(LevelRecord::name) &&
                  sizeof(ToolAllowance) == sizeof(ToolAllowance::count) + sizeof(ToolAllowance::action),
              "CopyLevel and SameLevel copy and compare every field of a level");

// A copy whose name field holds zeros after the terminator, so that states
// compare and restore cleanly whatever an edit left behind the name.
void CopyLevel(LevelRecord* to, const LevelRecord* from) {
  memcpy(to->board, from->board, sizeof to->board);
  memcpy(to->tools, from->tools, sizeof to->tools);
  memset(to->name, 0, sizeof to->name);
  memcpy(to->name, from->name, strnlen(from->name, sizeof to->name - 1));
}

}  // namespace

int SameLevel(const LevelRecord* a, const LevelRecord* b) {
  return memcmp(a->board, b->board, sizeof a->board) == 0 &&
         memcmp(a->tools, b->tools, sizeof a->tools) == 0 &&
         strncmp(a->name, b->name, sizeof a->name) == 0;
}

void StartHistory(LevelHistory* history, const LevelRecord* level) {
  history->oldest = 0;
  history->kept = 1;
  history->shown = 0;
  CopyLevel(StateAt(history, 0), level);
}

int NoteLevelState(LevelHistory* history, const LevelRecord* level) {
  if (SameLevel(StateAt(history, history->shown), level)) return 0;
  history->kept = history->shown + 1;  // the undone steps are gone
  if (history->kept == RingSize) {
    history->oldest = (history->oldest + 1) % RingSize;
    history->kept--;
  }
  CopyLevel(StateAt(history, history->kept), level);
  history->kept++;
  history->shown = history->kept - 1;
  return 1;
}

int UndoLevelChange(LevelHistory* history, LevelRecord* level) {
  if (history->shown == 0) return 0;
  history->shown--;
  CopyLevel(level, StateAt(history, history->shown));
  return 1;
}

int RedoLevelChange(LevelHistory* history, LevelRecord* level) {
  if (history->shown + 1 >= history->kept) return 0;
  history->shown++;
  CopyLevel(level, StateAt(history, history->shown));
  return 1;
}
