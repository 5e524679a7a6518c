// What the game keeps of each level beside its solved mark, by the level's
// fingerprint: the player's records (the fewest parts placed in a solved run
// and the fewest minutes a solve took) and the level's par, the fewest parts
// the solver proves. In progress.txt they are lines of the set:
//
//   solved 9f3a0c2b7d1e4f60 4 12     solved, 4 parts at best, 12 minutes
//   par 9f3a0c2b7d1e4f60 3           the solver proved 3 parts
//   par 0123456789abcdef -           the solver gave up: no par
//
// The shipped sets' pars come with the game in "default.par" and
// "expert.par", made from the sets' sources at build time:
//
//   Mr. Tikko par 1
//   9f3a0c2b7d1e4f60 3
#ifndef TIKKO_PROGRESS_LEVELRECORDS_H
#define TIKKO_PROGRESS_LEVELRECORDS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int ParUnknown = -1;       // the solver gave up
constexpr int MaxRecordParts = 999;  // more than a board holds
constexpr int MaxRecordMinutes = 46655;

struct LevelBest {
  uint64_t fingerprint;
  int parts;    // fewest parts of the player's on the board in a solved run
  int minutes;  // fewest whole minutes from coming to the level to solving it
};

struct LevelPar {
  uint64_t fingerprint;
  int par;  // 0.., or ParUnknown
};

// Keeps the smaller of each record; a new level gets both.
void NoteBest(std::vector<LevelBest>* best, uint64_t fingerprint, int parts, int minutes);
const LevelBest* FindBest(const std::vector<LevelBest>& best, uint64_t fingerprint);
// The first par found for a level stays.
void NotePar(std::vector<LevelPar>* pars, uint64_t fingerprint, int par);
// The entry of the level, or nullptr when its par was never searched.
const LevelPar* FindPar(const std::vector<LevelPar>& pars, uint64_t fingerprint);

// The words of progress lines: a decimal number 0..max filling the whole
// word, and a fingerprint as 16 lower-case hexadecimal digits.
bool ReadDecimalWord(const std::string& word, int max, int* value);
bool ReadFingerprintWord(const std::string& word, uint64_t* value);

// The words of a "solved" line after its fingerprint ("4 12"), and back;
// false when they are not two numbers in range.
bool ReadBestWords(const std::string& parts, const std::string& minutes, int* partsOut, int* minutesOut);
// A par word: a number of parts or "-"; false when it is neither.
bool ReadParWord(const std::string& word, int* par);
std::string ParWord(int par);

// The file of pars: what can be read of it (broken lines are skipped).
std::vector<LevelPar> ParseParList(const char* text, size_t size);
std::string FormatParList(const std::vector<LevelPar>& pars);

// The solved-level box's line: "Par 4: you used 5 parts." ("You used 5
// parts." when the par is unknown).
std::string ParLine(int par, int used);
// A row of Levels...: its number (from 1) and name, then for a solved level
// "solved" with the fewest parts against par and a star at par.
std::string LevelRowText(int number, const char* name, int solved, const LevelBest* best,
                         const LevelPar* par);

// A level set's fingerprint: its levels' fingerprints in order.
uint64_t SetFingerprint(const std::vector<uint64_t>& levels);
// The best-times file of a set: "tikko.bst" for the set named "default.set"
// (wherever it lies), else one of its own named from the set's file name
// (letters, digits, "-" and "_" kept, at most 40) and its fingerprint:
// "my_levels-9f3a0c2b7d1e4f60.bst" for "my levels.set".
std::string BestTimesFileName(const std::string& setName, uint64_t setFingerprint);

#endif
