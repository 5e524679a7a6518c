// Reading and updating the progress file as the game is played.
#include "screen/playprogress.h"

#include "core/model/levelset.h"
#include "core/model/safefile.h"
#include "core/progress/progress.h"
#include "dialogs/dialogs.h"
#include "screen/gameclock.h"
#include "system/gamefolders.h"
#include "system/globals.h"

// Keeps the player's place, solved levels, best results and pars for the level set at
// LevelSetPath. The reading functions load the progress file afresh on each call, while the noting
// functions hand a lambda to Update, which applies it and tells of trouble. Solved marks, bests
// and pars go by a level's fingerprint, not its index. NoteLevelBegun has to come before
// NoteProgressSolved for the minutes to count from the level's start.
const char* ProgressFileName = "progress.txt";

namespace {

// LevelSetPath may be null; what is called with the path gets a string either way.
const char* SetPath() { return LevelSetPath ? LevelSetPath : ""; }

// Set when the last level of the set was solved in this game.
int SetFinished = 0;

// Each trouble with the file is told once a game, not at every level.
int ToldKeptAside = 0, ToldUnsaved = 0;

void Load(GameProgress* progress) { LoadProgress(ProgressFileName, progress); }

void Tell(int* told, const char* line1, const char* line2) {
  // Each trouble has its own flag, so telling of one does not silence the other.
  if (*told) return;
  *told = 1;
  SkinAlert(line1, line2, "", "OK", nullptr, 13, 0);
}

// The change made to the progress as it is now, also when another game
// saved it since this one last read it.
void Update(const ProgressChange& change) {
  ProgressSave save = UpdateProgressFile(ProgressFileName, change);
  if (save.keptAside)
    Tell(&ToldKeptAside,
         save.nothingRead ? "progress.txt could not be read." : "Part of progress.txt could not be read.",
         "The file as it was is kept as progress.txt.damaged.");
  if (save.result != 0) Tell(&ToldUnsaved, "Unable to save your progress.", ProgressFileName);
}

// The level play mode came to and the clock's seconds then.
int BegunLevel = -1, BegunSeconds = 0;

// The pars the game brings for its shipped sets, read once; they are known
// by the levels' fingerprints, so one list serves both.
const std::vector<LevelPar>& GamePars() {
  static std::vector<LevelPar> pars;
  static int read = 0;
  // Marked before the files are tried, so a missing one is not looked for again; the other's pars
  // still count.
  if (!read) {
    read = 1;
    for (const char* name : {"default.par", "expert.par"}) {
      std::vector<unsigned char> bytes;
      if (ReadRegularFile(DataFilePath(name).c_str(), 1 << 20, &bytes) != 0) continue;
      std::vector<LevelPar> more = ParseParList(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      pars.insert(pars.end(), more.begin(), more.end());
    }
  }
  return pars;
}

}  // namespace

int ContinueFromProgress(int* level, int* minutes, int* cheat, int* hints) {
  GameProgress progress;
  Load(&progress);
  const SetProgress* set = ProgressOfSet(&progress, SetPath(), 0);
  // A set can have solved marks and yet no level to continue at, which a negative level stands
  // for. The outputs are then left alone, so the caller sets them beforehand.
  if (!set || set->level < 0) return 0;
  *level = set->level;
  *minutes = set->minutes;
  *cheat = set->cheat;
  *hints = set->hints;
  return 1;
}

void NoteProgressReached(int level, int minutes, int cheat, int hints) {
  // A new level reached means play goes on, so NoteProgressLeft may note again.
  SetFinished = 0;
  Update([&](GameProgress* progress) {
    SetProgress* set = ProgressOfSet(progress, SetPath(), 1);
    if (!set) return 0;
    // Copied first, because NoteLevelReached changes the set in place and the lambda's answer
    // compares old with new.
    int before = set->level, beforeMinutes = set->minutes;
    NoteLevelReached(set, level, minutes, cheat, hints);
    return set->level != before || set->minutes != beforeMinutes ? 1 : 0;
  });
}

void NoteProgressLeft(int level, int minutes, int cheat, int hints) {
  // Noting the last level here after the set was finished would bring back the place that
  // NoteProgressSolved made it forget.
  if (!SetFinished) NoteProgressReached(level, minutes, cheat, hints);
}

void NoteLevelBegun(int level, int fresh) {
  if (!fresh && level == BegunLevel) return;
  BegunLevel = level;
  BegunSeconds = ReadClockSeconds();
}

void NoteProgressSolved(int level, int last, int parts) {
  if (last) SetFinished = 1;
  // Whole minutes, rounded down: begun at 130 seconds and solved at 315 gives 185 / 60 = 3. For a
  // level that was not noted as begun, the clock's full minutes count.
  int minutes = level == BegunLevel ? (ReadClockSeconds() - BegunSeconds) / 60 : ReadClockMinutes();
  LevelRecord* read = ReadLevel(SetPath(), level);
  Update([&](GameProgress* progress) {
    SetProgress* set = ProgressOfSet(progress, SetPath(), 1);
    if (!set) return 0;
    // An unreadable level gets no solved mark and no best, but the last one still ends the set's
    // run.
    if (read) NoteLevelSolved(set, LevelFingerprint(read));
    if (read) NoteBest(&set->best, LevelFingerprint(read), parts, minutes);
    if (last) ForgetLevelReached(set);
    return 1;
  });
  // Freed only after Update, since the lambda takes fingerprints from it.
  if (read) FreeLevel(read);
}

std::vector<unsigned char> SolvedLevelsOfSet(int count) {
  std::vector<unsigned char> solved(count > 0 ? count : 0, 0);
  GameProgress progress;
  Load(&progress);
  const SetProgress* set = ProgressOfSet(&progress, SetPath(), 0);
  // With nothing solved, no level needs to be read for its fingerprint.
  if (!set || set->solved.empty()) return solved;
  for (int i = 0; i < count; i++) {
    LevelRecord* read = ReadLevel(SetPath(), i);
    // The entry stays 0, so the list keeps one entry for each index.
    if (!read) continue;
    solved[i] = IsLevelSolved(set, LevelFingerprint(read)) ? 1 : 0;
    FreeLevel(read);
  }
  return solved;
}

namespace {

// The game's par file first, then the pars the search kept.
int ParOf(const SetProgress* set, uint64_t fingerprint) {
  const LevelPar* par = FindPar(GamePars(), fingerprint);
  // Callers pass the set unchecked, so it may be null here.
  if (!par && set) par = FindPar(set->pars, fingerprint);
  return par ? par->par : ParUnknown;
}

}  // namespace

std::vector<std::string> LevelRowsOfSet(char** names, int count, const std::vector<unsigned char>& solved) {
  GameProgress progress;
  Load(&progress);
  const SetProgress* set = ProgressOfSet(&progress, SetPath(), 0);
  std::vector<std::string> rows;
  for (int i = 0; i < count; i++) {
    const LevelBest* best = nullptr;
    // A level that cannot be read still gets its row, with this unknown par and no best.
    LevelPar par = {0, ParUnknown};
    LevelRecord* read = ReadLevel(SetPath(), i);
    if (read) {
      uint64_t fingerprint = LevelFingerprint(read);
      if (set) best = FindBest(set->best, fingerprint);
      par.par = ParOf(set, fingerprint);
      FreeLevel(read);
    }
    // The solved list may be shorter than count; levels beyond its end show as unsolved.
    int isSolved = i < static_cast<int>(solved.size()) && solved[i];
    rows.push_back(LevelRowText(i + 1, names[i], isSolved, best, &par));
  }
  return rows;
}

int ParOfLevelAt(int index) {
  LevelRecord* level = ReadLevel(SetPath(), index);
  if (!level) return ParUnknown;
  uint64_t fingerprint = LevelFingerprint(level);
  FreeLevel(level);
  GameProgress progress;
  Load(&progress);
  return ParOf(ProgressOfSet(&progress, SetPath(), 0), fingerprint);
}

std::vector<LevelPar> KnownPars() {
  // A copy, so that adding the set's pars leaves the shared list as it is.
  std::vector<LevelPar> known = GamePars();
  GameProgress progress;
  Load(&progress);
  const SetProgress* set = ProgressOfSet(&progress, SetPath(), 0);
  if (set) known.insert(known.end(), set->pars.begin(), set->pars.end());
  return known;
}

void NoteParsFound(const std::vector<LevelPar>& found) {
  // Without finds the progress file is not touched.
  if (found.empty()) return;
  Update([&](GameProgress* progress) {
    SetProgress* set = ProgressOfSet(progress, SetPath(), 1);
    if (!set) return 0;
    for (const LevelPar& p : found) NotePar(&set->pars, p.fingerprint, p.par);
    return 1;
  });
}
