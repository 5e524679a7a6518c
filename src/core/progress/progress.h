// The player's progress, kept between games in a small text file: per level
// set (by its file name, so a set moved to another folder keeps it) the
// furthest level reached with the minutes played and the extra-tools flag
// then, as a password holds them, and the levels solved, each by a
// fingerprint of its contents (so a set whose levels changed keeps the marks
// of the levels that did not). The file:
//
//   Mr. Tikko progress 1
//   set default.set
//   reached 5 37 0 1
//   solved 9f3a0c2b7d1e4f60 4 12
//   par 9f3a0c2b7d1e4f60 3
//
// ("reached": level, minutes, extra-tools flag, hints used; "solved" and
// "par" as core/progress/levelrecords.h tells. A "reached" line without its
// hints and a "solved" line with only the fingerprint read as before.)
//
// Read line by line and leniently: Windows line ends and a last line without
// its end are fine, a set named twice is one set, and a line that cannot be
// read is skipped (after an unknown line, the entries up to the next set line
// are skipped too: it may have been a damaged set line). A save re-reads the
// file under its lock, makes its change to all that could be read and writes
// it all back; a file that could not be read whole is first kept as
// "NAME.damaged".
#ifndef TIKKO_PROGRESS_PROGRESS_H
#define TIKKO_PROGRESS_PROGRESS_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/progress/levelrecords.h"

constexpr long long MaxProgressBytes = 1 << 20;
constexpr int MaxProgressSets = 1024;
constexpr int MaxSolvedPerSet = 4096;

struct SetProgress {
  std::string name;  // the set's file name, without its folder
  int level = -1;    // furthest level reached (0-based), -1 none
  int minutes = 0;   // minutes played when it was reached (or last left)
  int cheat = 0;     // the extra-tools flag of that game
  int hints = 0;     // hints used in that game (their minutes are in `minutes`)
  std::vector<uint64_t> solved;  // fingerprints of the solved levels
  std::vector<LevelBest> best;   // the player's records of solved levels
  std::vector<LevelPar> pars;    // pars the solver found for the set's levels
};

struct GameProgress {
  std::vector<SetProgress> sets;
};

// The name a set is known by: what follows the last "/" of its path.
std::string SetNameOfPath(const char* path);
// A level's fingerprint: its board, tools and name as read from the set.
uint64_t LevelFingerprint(const LevelRecord* level);

// What reading a file's text found: lines read, and lines skipped because
// they are broken or unknown.
struct ProgressRead {
  int lines = 0;
  int skipped = 0;
};
// Fills *out with every entry that can be read.
ProgressRead ParseProgress(const char* text, size_t size, GameProgress* out);
std::string FormatProgress(const GameProgress& progress);

// The progress of the set at path; with create, a new empty one when there
// is none (nullptr when the name cannot be kept: empty, a control character
// in it, too long, or too many sets).
SetProgress* ProgressOfSet(GameProgress* progress, const char* path, int create);
// Reaching a level: kept when it is further than the furthest, or the same
// level with more minutes.
void NoteLevelReached(SetProgress* set, int level, int minutes, int cheat, int hints = 0);
void NoteLevelSolved(SetProgress* set, uint64_t fingerprint);
int IsLevelSolved(const SetProgress* set, uint64_t fingerprint);
// After the last level: a new game starts at the first level again.
void ForgetLevelReached(SetProgress* set);
// "Levels...": a player may go to any solved level and to the first level
// not solved yet (solved[i] nonzero for each solved level of `count`).
int LevelOpenToPlayer(const unsigned char* solved, int count, int index);

// The file: what can be read of it (0), or no progress when it is missing
// or cannot be read at all (-1). SaveProgress writes progress whole through
// the safe replacement (0 or -1), without merging.
int LoadProgress(const char* path, GameProgress* progress);
int SaveProgress(const char* path, const GameProgress& progress);

// A change to the progress: answers nonzero when it changed anything (else
// nothing is written).
using ProgressChange = std::function<int(GameProgress*)>;

// A save: the file re-read under the lock beside it, the change made to
// what was read, and the result written back. A file that could not be read
// whole is first kept as path + DamagedSuffix (the last such one).
constexpr const char* DamagedSuffix = ".damaged";
struct ProgressSave {
  int result = 0;     // 0 saved or nothing to save, -1 not saved
  int keptAside = 0;  // 1 when the file as it was is now kept aside
  int nothingRead = 0;  // 1 when nothing of that file could be read
};
ProgressSave UpdateProgressFile(const char* path, const ProgressChange& change);

#endif
