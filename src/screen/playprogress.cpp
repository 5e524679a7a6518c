// Reading and updating the progress file as the game is played.
#include "screen/playprogress.h"

#include "core/model/levelset.h"
#include "core/progress/progress.h"
#include "system/globals.h"

// Each call loads the progress file afresh and looks up the current level set by its path, so no
// progress stays in memory between calls. Solved levels are known by a fingerprint of the level
// read from the set, not by their index. The one state kept is SetFinished: solving the last level
// raises it, NoteProgressReached clears it, and NoteProgressLeft notes nothing while it is up.
const char* ProgressFileName = "progress.txt";

namespace {

const char* SetPath() { return LevelSetPath ? LevelSetPath : ""; }

// Set when the last level of the set was solved in this game.
int SetFinished = 0;

}  // namespace

int ContinueFromProgress(int* level, int* minutes, int* cheat) {
  GameProgress progress;
  LoadProgress(ProgressFileName, &progress);
  const SetProgress* set = ProgressOfSet(&progress, SetPath(), 0);
  // A level below 0 counts as no progress, like a missing entry; the three outputs then stay
  // untouched.
  if (!set || set->level < 0) return 0;
  *level = set->level;
  *minutes = set->minutes;
  *cheat = set->cheat;
  return 1;
}

void NoteProgressReached(int level, int minutes, int cheat) {
  SetFinished = 0;
  GameProgress progress;
  LoadProgress(ProgressFileName, &progress);
  SetProgress* set = ProgressOfSet(&progress, SetPath(), 1);
  if (!set) return;
  int before = set->level, beforeMinutes = set->minutes;
  NoteLevelReached(set, level, minutes, cheat);
  // Noting the same level and minutes again writes nothing.
  if (set->level != before || set->minutes != beforeMinutes) SaveProgress(ProgressFileName, progress);
}

void NoteProgressLeft(int level, int minutes, int cheat) {
  // Without this test, leaving after the last level would note again the reached level that
  // NoteProgressSolved had just forgotten.
  if (!SetFinished) NoteProgressReached(level, minutes, cheat);
}

void NoteProgressSolved(int level, int last) {
  if (last) SetFinished = 1;
  LevelRecord* read = ReadLevel(SetPath(), level);
  GameProgress progress;
  LoadProgress(ProgressFileName, &progress);
  SetProgress* set = ProgressOfSet(&progress, SetPath(), 1);
  if (set) {
    if (read) NoteLevelSolved(set, LevelFingerprint(read));
    if (last) ForgetLevelReached(set);
    SaveProgress(ProgressFileName, progress);
  }
  if (read) FreeLevel(read);
}

std::vector<unsigned char> SolvedLevelsOfSet(int count) {
  std::vector<unsigned char> solved(count > 0 ? count : 0, 0);
  GameProgress progress;
  LoadProgress(ProgressFileName, &progress);
  const SetProgress* set = ProgressOfSet(&progress, SetPath(), 0);
  // With nothing solved, no level has to be read.
  if (!set || set->solved.empty()) return solved;
  for (int i = 0; i < count; i++) {
    LevelRecord* read = ReadLevel(SetPath(), i);
    // A level that cannot be read keeps its 0, and later levels keep their index.
    if (!read) continue;
    solved[i] = IsLevelSolved(set, LevelFingerprint(read)) ? 1 : 0;
    FreeLevel(read);
  }
  return solved;
}
