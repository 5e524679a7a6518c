// The game's best-times table and its file "tikko.bst".
#include "results/besttimes.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/model/levelset.h"
#include "core/progress/levelrecords.h"
#include "core/progress/progress.h"

BestTimeEntry BestTimesTable[BestTimeCount];
const char* BestTimesFile = "tikko.bst";

void ResetBestTimes() { memcpy(BestTimesTable, DefaultBestTimes, sizeof BestTimesTable); }

int LoadBestTimes() { return ReadBestTimesFile(BestTimesFile, BestTimesTable); }

int SaveBestTimes() { return WriteBestTimesFile(BestTimesFile, BestTimesTable) == 0; }

int SaveNewBestTime(const BestTimeEntry& entry) {
  return SaveBestTimeMerged(BestTimesFile, BestTimesTable, entry) == 0;
}

void UseBestTimesOfSet(const char* setPath) {
  static std::string file;
  if (!setPath) setPath = "default.set";
  std::vector<uint64_t> levels;
  int count = CountLevels(setPath);
  for (int i = 0; i < count; i++) {
    LevelRecord* level = ReadLevel(setPath, i);
    levels.push_back(level ? LevelFingerprint(level) : 0);
    if (level) FreeLevel(level);
  }
  std::string name = BestTimesFileName(SetNameOfPath(setPath), SetFingerprint(levels));
  // The table in memory is already this one (start-up read the default's).
  if (name == BestTimesFile) return;
  file = name;
  BestTimesFile = file.c_str();
  // A short file fills the table as far as it goes, as at start-up.
  memset(BestTimesTable, 0, sizeof BestTimesTable);
  if (!LoadBestTimes()) ResetBestTimes();
}
