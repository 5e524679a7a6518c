// The pars of a level set the game brings none for: found by the solver on
// a worker thread while the set is played, each level within a time limit,
// and kept in progress.txt by the level's fingerprint, so that each level
// is searched once.
#ifndef TIKKO_SCREEN_PARSEARCH_H
#define TIKKO_SCREEN_PARSEARCH_H

// Play mode begins on the current set at `level`: the levels whose par is
// not known yet are searched, that one first.
void StartParSearch(int level);
// Keeps the pars found so far in progress.txt (main thread).
void CollectPars();
// Stops the search and keeps what it found.
void StopParSearch();

#endif
