// A best-times table and its file: five entries of 84 bytes (name 40, quote
// 40, minutes as signed 32-bit little-endian), no header, fastest first.
// Saving a new time re-reads the file under its lock and puts the time into
// the table the file holds then, so two games on one file both keep theirs.
#ifndef TIKKO_PROGRESS_BESTTIMETABLE_H
#define TIKKO_PROGRESS_BESTTIMETABLE_H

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

extern const BestTimeEntry DefaultBestTimes[BestTimeCount];

// The file image, little-endian, entry 1 first.
void EncodeBestTimes(const BestTimeEntry* table, unsigned char out[BestTimesFileBytes]);
void DecodeBestTimes(const unsigned char in[BestTimesFileBytes], BestTimeEntry* table);

// Puts a new entry for this time into the table: after every faster time and
// before every equal or slower one, dropping the fifth entry, with the name
// "Your Name" and the quote "\"A Quote\"". Answers its place 0..4, or -1
// when the time is slower than the fifth entry and nothing changes.
int InsertBestTime(BestTimeEntry* table, int32_t minutes);

// Reads the table file over table, as far as it goes (a short file leaves
// the rest as it was): 1 when at least one byte was read, else 0 (missing,
// empty, or not a regular file).
int ReadBestTimesFile(const char* path, BestTimeEntry* table);

// Replaces the file with the table whole: 0 or -1 (the old file kept).
int WriteBestTimesFile(const char* path, const BestTimeEntry* table);

// Saves a new entry: under the lock beside the file, the table the file
// holds now (else *table as it was, when the file cannot be read) gets the
// entry where the rules put it, and is written back and left in *table.
// Answers 0 when the file holds the result (also when the entry is no longer
// fast enough for it), -1 when the file could not be written.
int SaveBestTimeMerged(const char* path, BestTimeEntry* table, const BestTimeEntry& entry);

#endif
