// The player's progress, kept between games in a small text file: per level
// set (by its file name, so a set moved to another folder keeps it) the
// furthest level reached with the minutes played and the extra-tools flag
// then, as a password holds them, and the levels solved, each by a
// fingerprint of its contents (so a set whose levels changed keeps the marks
// of the levels that did not). The file:
//
//   Mr. Tikko progress 1
//   set default.set
//   reached 5 37 0
//   solved 9f3a0c2b7d1e4f60
//
// A file that does not read exactly like this is damaged and ignored whole.
#ifndef TIKKO_PROGRESS_PROGRESS_H
#define TIKKO_PROGRESS_PROGRESS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/model.h"

constexpr long long MaxProgressBytes = 1 << 20;
constexpr int MaxProgressSets = 1024;
constexpr int MaxSolvedPerSet = 4096;

struct SetProgress {
  std::string name;  // the set's file name, without its folder
  int level = -1;    // furthest level reached (0-based), -1 none
  int minutes = 0;   // minutes played when it was reached (or last left)
  int cheat = 0;     // the extra-tools flag of that game
  std::vector<uint64_t> solved;  // fingerprints of the solved levels
};

struct GameProgress {
  std::vector<SetProgress> sets;
};

// The name a set is known by: what follows the last "/" of its path.
std::string SetNameOfPath(const char* path);
// A level's fingerprint: its board, tools and name as read from the set.
uint64_t LevelFingerprint(const LevelRecord* level);

// 0 and *out filled, or -1 (damaged) and *out empty.
int ParseProgress(const char* text, size_t size, GameProgress* out);
std::string FormatProgress(const GameProgress& progress);

// The progress of the set at path; with create, a new empty one when there
// is none (nullptr when the name cannot be kept: empty, a control character
// in it, too long, or too many sets).
SetProgress* ProgressOfSet(GameProgress* progress, const char* path, int create);
// Reaching a level: kept when it is further than the furthest, or the same
// level with more minutes.
void NoteLevelReached(SetProgress* set, int level, int minutes, int cheat);
void NoteLevelSolved(SetProgress* set, uint64_t fingerprint);
int IsLevelSolved(const SetProgress* set, uint64_t fingerprint);
// After the last level: a new game starts at the first level again.
void ForgetLevelReached(SetProgress* set);
// "Levels...": a player may go to any solved level and to the first level
// not solved yet (solved[i] nonzero for each solved level of `count`).
int LevelOpenToPlayer(const unsigned char* solved, int count, int index);

// The file: a missing, unreadable or damaged one reads as no progress
// (answer -1); saving goes through the safe replacement (0 or -1).
int LoadProgress(const char* path, GameProgress* progress);
int SaveProgress(const char* path, const GameProgress& progress);

#endif
