// The game's best-times table and its file "tikko.bst".
#include "results/besttimes.h"

#include <cstring>

BestTimeEntry BestTimesTable[BestTimeCount];
const char* BestTimesFile = "tikko.bst";

void ResetBestTimes() { memcpy(BestTimesTable, DefaultBestTimes, sizeof BestTimesTable); }

int LoadBestTimes() { return ReadBestTimesFile(BestTimesFile, BestTimesTable); }

int SaveBestTimes() { return WriteBestTimesFile(BestTimesFile, BestTimesTable) == 0; }

int SaveNewBestTime(const BestTimeEntry& entry) {
  return SaveBestTimeMerged(BestTimesFile, BestTimesTable, entry) == 0;
}
