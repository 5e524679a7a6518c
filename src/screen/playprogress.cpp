// Reading and updating the progress file as the game is played.
#include "screen/playprogress.h"

#include "core/model/levelset.h"
#include "core/progress/progress.h"
#include "dialogs/dialogs.h"
#include "system/globals.h"

const char* ProgressFileName = "progress.txt";

namespace {

const char* SetPath() { return LevelSetPath ? LevelSetPath : ""; }

// Set when the last level of the set was solved in this game.
int SetFinished = 0;

// Each trouble with the file is told once a game, not at every level.
int ToldKeptAside = 0, ToldUnsaved = 0;

void Load(GameProgress* progress) { LoadProgress(ProgressFileName, progress); }

void Tell(int* told, const char* line1, const char* line2) {
  if (*told) return;
  *told = 1;
  SkinAlert(line1, line2, "", "OK", nullptr, 13, 0);
}

// The change made to the progress as it is now, also when another game
// saved it since this one last read it.
void Update(const ProgressChange& change) {
  ProgressSave save = UpdateProgressFile(ProgressFileName, change);
  if (save.keptAside)
    Tell(&ToldKeptAside, "Part of progress.txt could not be read.",
         "The file as it was is kept as progress.txt.damaged.");
  if (save.result != 0) Tell(&ToldUnsaved, "Unable to save your progress.", ProgressFileName);
}

}  // namespace

int ContinueFromProgress(int* level, int* minutes, int* cheat) {
  GameProgress progress;
  Load(&progress);
  const SetProgress* set = ProgressOfSet(&progress, SetPath(), 0);
  if (!set || set->level < 0) return 0;
  *level = set->level;
  *minutes = set->minutes;
  *cheat = set->cheat;
  return 1;
}

void NoteProgressReached(int level, int minutes, int cheat) {
  SetFinished = 0;
  Update([&](GameProgress* progress) {
    SetProgress* set = ProgressOfSet(progress, SetPath(), 1);
    if (!set) return 0;
    int before = set->level, beforeMinutes = set->minutes;
    NoteLevelReached(set, level, minutes, cheat);
    return set->level != before || set->minutes != beforeMinutes ? 1 : 0;
  });
}

void NoteProgressLeft(int level, int minutes, int cheat) {
  if (!SetFinished) NoteProgressReached(level, minutes, cheat);
}

void NoteProgressSolved(int level, int last) {
  if (last) SetFinished = 1;
  LevelRecord* read = ReadLevel(SetPath(), level);
  Update([&](GameProgress* progress) {
    SetProgress* set = ProgressOfSet(progress, SetPath(), 1);
    if (!set) return 0;
    if (read) NoteLevelSolved(set, LevelFingerprint(read));
    if (last) ForgetLevelReached(set);
    return 1;
  });
  if (read) FreeLevel(read);
}

std::vector<unsigned char> SolvedLevelsOfSet(int count) {
  std::vector<unsigned char> solved(count > 0 ? count : 0, 0);
  GameProgress progress;
  Load(&progress);
  const SetProgress* set = ProgressOfSet(&progress, SetPath(), 0);
  if (!set || set->solved.empty()) return solved;
  for (int i = 0; i < count; i++) {
    LevelRecord* read = ReadLevel(SetPath(), i);
    if (!read) continue;
    solved[i] = IsLevelSolved(set, LevelFingerprint(read)) ? 1 : 0;
    FreeLevel(read);
  }
  return solved;
}
