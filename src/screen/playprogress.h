// The game's use of the progress file "progress.txt" (beside "tikko.bst"):
// Play! continues at the furthest level reached, and play mode notes the
// levels reached and solved as it goes. A file that cannot be read or
// written never stops the game.
#ifndef TIKKO_SCREEN_PLAYPROGRESS_H
#define TIKKO_SCREEN_PLAYPROGRESS_H

#include <vector>

extern const char* ProgressFileName;  // "progress.txt"

// Play!: the level, minutes and extra-tools flag to continue the current
// level set with; answers 0 (level 0, 0 minutes) when it has no progress.
int ContinueFromProgress(int* level, int* minutes, int* cheat);
// Play mode is on `level` of the current set with the clock at `minutes`.
void NoteProgressReached(int level, int minutes, int cheat);
// Play mode left on `level`: noted as reached, unless the set was just
// finished.
void NoteProgressLeft(int level, int minutes, int cheat);
// The level of the current set at `level` was solved; `last` when it was
// the set's last level (a new game then starts at the first level again).
void NoteProgressSolved(int level, int last);
// Which of the current set's first `count` levels are solved (1) or not (0).
std::vector<unsigned char> SolvedLevelsOfSet(int count);

#endif
