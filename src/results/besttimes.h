// The game's best-times table and its file "tikko.bst".
#ifndef TIKKO_RESULTS_BESTTIMES_H
#define TIKKO_RESULTS_BESTTIMES_H

#include "core/progress/besttimetable.h"

extern BestTimeEntry BestTimesTable[BestTimeCount];
extern const char* BestTimesFile;  // "tikko.bst"

void ResetBestTimes();
int LoadBestTimes();  // nonzero when at least one byte was read
// Replaces "tikko.bst" whole through a new file renamed over it: nonzero
// when all 420 bytes are in place; on failure the old file stays as it was.
int SaveBestTimes();
// Saves a new entry into the table as the file holds it now (another game
// may have saved since): nonzero when the file holds the result. The table
// in memory becomes that merged table.
int SaveNewBestTime(const BestTimeEntry& entry);

#endif
