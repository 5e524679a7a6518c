// The best-times table and its file "tikko.bst": five entries of 84 bytes
// (name 40, quote 40, minutes as signed 32-bit little-endian), no header.
#include "results/besttimes.h"

#include <allegro.h>

#include <cstring>

#include "core/model/safefile.h"

BestTimeEntry BestTimesTable[BestTimeCount];
const char* BestTimesFile = "tikko.bst";

static const BestTimeEntry DefaultBestTimes[BestTimeCount] = {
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
    uint32_t minutes = (uint32_t)table[i].minutes;
    for (int b = 0; b < 4; b++) entry[2 * BestTimeTextSize + b] = (unsigned char)(minutes >> (8 * b));
  }
}

void DecodeBestTimes(const unsigned char in[BestTimesFileBytes], BestTimeEntry* table) {
  for (int i = 0; i < BestTimeCount; i++) {
    const unsigned char* entry = in + i * BestTimeEntryBytes;
    memcpy(table[i].name, entry, BestTimeTextSize);
    memcpy(table[i].quote, entry + BestTimeTextSize, BestTimeTextSize);
    uint32_t minutes = 0;
    for (int b = 0; b < 4; b++) minutes |= (uint32_t)entry[2 * BestTimeTextSize + b] << (8 * b);
    table[i].minutes = (int32_t)minutes;
    // A text from the file may lack its terminator; whoever shows it relies on one.
    table[i].name[BestTimeTextSize - 1] = 0;
    table[i].quote[BestTimeTextSize - 1] = 0;
  }
}

void ResetBestTimes() { memcpy(BestTimesTable, DefaultBestTimes, sizeof BestTimesTable); }

int LoadBestTimes() {
  // Checked and read through one open file: a FIFO or device (which would
  // block) counts as missing, even one put there after a look at the name.
  FILE* file = OpenRegularFile(BestTimesFile, "rb");
  if (!file) return 0;
  // Bytes beyond a short file keep what the table held before.
  unsigned char image[BestTimesFileBytes];
  EncodeBestTimes(BestTimesTable, image);
  size_t got = fread(image, 1, BestTimesFileBytes, file);
  fclose(file);
  if (got == 0) return 0;
  DecodeBestTimes(image, BestTimesTable);
  return 1;
}

int SaveBestTimes() {
  unsigned char image[BestTimesFileBytes];
  EncodeBestTimes(BestTimesTable, image);
  return ReplaceFileWith(BestTimesFile, image, sizeof image) == 0;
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
