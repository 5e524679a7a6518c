// The best-times table, its file image and its merging save.
#include "core/progress/besttimetable.h"

#include <cstdio>
#include <cstring>

#include "core/model/safefile.h"

const BestTimeEntry DefaultBestTimes[BestTimeCount] = {
    {"Pell Varrow", "But it worked in the level editor!", 30},
    {"Ned \"The Ned\" Varrow", "That'll be another $5.", 110},
    {"Bisko", "Woof.", 115},
    {"Orrin Spade", "No Comment", 130},
    {"Anon.", "...wrote a lot of important stuff.", 200},
};

void EncodeBestTimes(const BestTimeEntry* table, unsigned char out[BestTimesFileBytes]) {
  for (int i = 0; i < BestTimeCount; i++) {
    unsigned char* entry = out + i * BestTimeEntryBytes;
    memcpy(entry, table[i].name, BestTimeTextSize);
    memcpy(entry + BestTimeTextSize, table[i].quote, BestTimeTextSize);
    uint32_t minutes = static_cast<uint32_t>(table[i].minutes);
    for (int b = 0; b < 4; b++)
      entry[2 * BestTimeTextSize + b] = static_cast<unsigned char>(minutes >> (8 * b));
  }
}

void DecodeBestTimes(const unsigned char in[BestTimesFileBytes], BestTimeEntry* table) {
  for (int i = 0; i < BestTimeCount; i++) {
    const unsigned char* entry = in + i * BestTimeEntryBytes;
    memcpy(table[i].name, entry, BestTimeTextSize);
    memcpy(table[i].quote, entry + BestTimeTextSize, BestTimeTextSize);
    uint32_t minutes = 0;
    for (int b = 0; b < 4; b++) minutes |= static_cast<uint32_t>(entry[2 * BestTimeTextSize + b]) << (8 * b);
    table[i].minutes = static_cast<int32_t>(minutes);
    // A text from the file may lack its terminator; whoever shows it relies on one.
    table[i].name[BestTimeTextSize - 1] = 0;
    table[i].quote[BestTimeTextSize - 1] = 0;
  }
}

int InsertBestTime(BestTimeEntry* table, int32_t minutes) {
  const int last = BestTimeCount - 1;
  if (minutes > table[last].minutes) return -1;
  int place = 0;
  for (int i = last - 1; i >= 0; i--) {
    if (table[i].minutes < minutes) {
      place = i + 1;
      break;
    }
  }
  memmove(&table[place + 1], &table[place], (last - place) * sizeof table[0]);
  BestTimeEntry* entry = &table[place];
  memset(entry, 0, sizeof *entry);
  strcpy(entry->name, "Your Name");
  strcpy(entry->quote, "\"A Quote\"");
  entry->minutes = minutes;
  return place;
}

int ReadBestTimesFile(const char* path, BestTimeEntry* table) {
  // Checked and read through one open file: a FIFO or device (which would
  // block) counts as missing, even one put there after a look at the name.
  FILE* file = OpenRegularFile(path, "rb");
  if (!file) return 0;
  // Bytes beyond a short file keep what the table held before.
  unsigned char image[BestTimesFileBytes];
  EncodeBestTimes(table, image);
  size_t got = fread(image, 1, BestTimesFileBytes, file);
  fclose(file);
  if (got == 0) return 0;
  DecodeBestTimes(image, table);
  return 1;
}

int WriteBestTimesFile(const char* path, const BestTimeEntry* table) {
  unsigned char image[BestTimesFileBytes];
  EncodeBestTimes(table, image);
  return ReplaceFileWith(path, image, sizeof image);
}

int SaveBestTimeMerged(const char* path, BestTimeEntry* table, const BestTimeEntry& entry) {
  FileLock lock;
  LockBeside(path, &lock);  // without it the save still merges what it reads
  BestTimeEntry merged[BestTimeCount];
  memcpy(merged, table, sizeof merged);
  ReadBestTimesFile(path, merged);
  int result = 0;
  int place = InsertBestTime(merged, entry.minutes);
  if (place >= 0) {
    merged[place] = entry;
    result = WriteBestTimesFile(path, merged);
  }
  Unlock(&lock);
  memcpy(table, merged, sizeof merged);
  return result;
}
