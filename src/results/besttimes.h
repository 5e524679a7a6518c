// The game's best-times table and its file "tikko.bst".
#ifndef TIKKO_RESULTS_BESTTIMES_H
#define TIKKO_RESULTS_BESTTIMES_H

#include "core/progress/besttimetable.h"

extern BestTimeEntry BestTimesTable[BestTimeCount];
// The table's file: "tikko.bst" (the default set's) until a set is chosen.
extern const char* BestTimesFile;

void ResetBestTimes();
int LoadBestTimes();  // nonzero when at least one byte was read
// Replaces "tikko.bst" whole through a new file renamed over it: nonzero
// when all 420 bytes are in place; on failure the old file stays as it was.
int SaveBestTimes();
// Saves a new entry into the table as the file holds it now (another game
// may have saved since): nonzero when the file holds the result. The table
// in memory becomes that merged table.
int SaveNewBestTime(const BestTimeEntry& entry);

// The table of the level set at setPath becomes the one shown and offered:
// BestTimesFile names its file (core/progress/levelrecords.h
// BestTimesFileName) and the table is read from it, or is the default
// table when it cannot be read; the table already in use stays as it is.
// Nothing is written here: start-up and "/clearbest" keep the default set's
// file, a best time saves a set's own.
void UseBestTimesOfSet(const char* setPath);

#endif
