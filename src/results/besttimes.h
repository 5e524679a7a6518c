// The table of the five fastest completions and its file "tikko.bst".
#ifndef TIKKO_RESULTS_BESTTIMES_H
#define TIKKO_RESULTS_BESTTIMES_H

#include <cstdint>

constexpr int BestTimeTextSize = 40;
constexpr int BestTimeEntryBytes = 84;
constexpr int BestTimeCount = 5;
constexpr int BestTimesFileBytes = BestTimeEntryBytes * BestTimeCount;  // 420

struct BestTimeEntry {
  char name[BestTimeTextSize];
  char quote[BestTimeTextSize];
  int32_t minutes;
};

extern BestTimeEntry BestTimesTable[BestTimeCount];
extern const char* BestTimesFile;  // "tikko.bst"

// The file image, little-endian, entry 1 first.
void EncodeBestTimes(const BestTimeEntry* table, unsigned char out[BestTimesFileBytes]);
void DecodeBestTimes(const unsigned char in[BestTimesFileBytes], BestTimeEntry* table);

void ResetBestTimes();
int LoadBestTimes();  // nonzero when at least one byte was read
// Replaces "tikko.bst" whole through a new file renamed over it: nonzero
// when all 420 bytes are in place; on failure the old file stays as it was.
int SaveBestTimes();

// Puts a new entry for this time into the table: after every faster time and
// before every equal or slower one, dropping the fifth entry, with the name
// "Your Name" and the quote "\"A Quote\"". Answers its place 0..4, or -1
// when the time is slower than the fifth entry and nothing changes.
int InsertBestTime(BestTimeEntry* table, int32_t minutes);

#endif
