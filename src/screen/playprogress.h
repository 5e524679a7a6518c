// The game's use of the progress file "progress.txt" (beside "tikko.bst"):
// Play! continues at the furthest level reached, and play mode notes the
// levels reached and solved as it goes. A file that cannot be read or
// written never stops the game.
#ifndef TIKKO_SCREEN_PLAYPROGRESS_H
#define TIKKO_SCREEN_PLAYPROGRESS_H

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/progress/levelrecords.h"

extern const char* ProgressFileName;  // "progress.txt"

// Play!: the level, minutes and extra-tools flag to continue the current
// level set with; answers 0 (level 0, 0 minutes) when it has no progress.
int ContinueFromProgress(int* level, int* minutes, int* cheat, int* hints);
// Play mode is on `level` of the current set with the clock at `minutes`
// and `hints` hints used.
void NoteProgressReached(int level, int minutes, int cheat, int hints);
// Play mode left on `level`: noted as reached, unless the set was just
// finished.
void NoteProgressLeft(int level, int minutes, int cheat, int hints);
// Play mode came to `level`: its minutes count from now (a restart of the
// same level, or `level` again, keeps the count going; `fresh` starts anew).
void NoteLevelBegun(int level, int fresh);
// The level of the current set at `level` was solved with `parts` of the
// player's on the board; `last` when it was the set's last level (a new
// game then starts at the first level again). The level's records keep the
// fewest parts and the fewest minutes since it was begun.
void NoteProgressSolved(int level, int last, int parts);
// Which of the current set's first `count` levels are solved (1) or not (0).
std::vector<unsigned char> SolvedLevelsOfSet(int count);
// The rows of Levels... for the set's `count` levels named `names`: number,
// name, solved mark, fewest parts against par, a star at par.
std::vector<std::string> LevelRowsOfSet(char** names, int count, const std::vector<unsigned char>& solved);

// The par of the current set's level at `index`: from the game's par file
// for its default set's levels, else as the par search kept it in progress;
// ParUnknown when there is none.
int ParOfLevelAt(int index);
// The pars already known or searched for (by fingerprint), for the search.
std::vector<LevelPar> KnownPars();
// Keeps found pars with the current set's progress.
void NoteParsFound(const std::vector<LevelPar>& found);

#endif
