// Level set files: a 160-byte header followed by 1328-byte level records, all
// integers 32-bit little-endian, read and written field by field.
#ifndef TIKKO_MODEL_LEVELSET_H
#define TIKKO_MODEL_LEVELSET_H

#include <cstddef>
#include <cstdint>
#include "core/model/model.h"

constexpr int LevelSetHeaderBytes = 160;
constexpr int LevelRecordBytes = 1328;

// Byte images of the file's records. Decoding keeps cell codes as they are
// (unknown ones classify as nothing), brings counts into 0..99 and turns
// actions outside 0..18 into 0, and always terminates the texts.
void EncodeLevel(const LevelRecord* level, uint8_t out[LevelRecordBytes]);
void DecodeLevel(const uint8_t in[LevelRecordBytes], LevelRecord* level);
void EncodeHeader(const LevelSetHeader* header, uint8_t out[LevelSetHeaderBytes]);
void DecodeHeader(const uint8_t in[LevelSetHeaderBytes], LevelSetHeader* header);

// Whether bytes read as a level set: a whole header whose two texts each end
// within their field. Anything else (a text file, a picture) is never written
// into as a level set.
int IsLevelSetImage(const uint8_t* bytes, size_t size);
// 1 when path is a regular file whose first bytes read as a level set.
int IsLevelSetFile(const char* path);

// Answers of the writing operations besides 0 (success). After either failure
// the file at the path is exactly as it was.
constexpr int LevelSetWriteFailed = -1;  // missing, unreadable, too large, or the disk refused
constexpr int LevelSetNotASet = -2;      // the file there is not a level set: nothing written
// The largest set the writers rewrite, and the largest whose dump the source
// compiler takes back.
constexpr long long MaxLevelSetBytes = 64LL << 20;

// Every operation opens the file, does its work and closes it again. Only
// regular files count: a FIFO, a device or a folder is a missing file.
// Reading operations answer nullptr (or 0 levels). Writing ones stream the
// new version from the old file into a new file renamed over the old, with
// only the header and one record in memory.
int CountLevels(const char* path);
LevelRecord* ReadLevel(const char* path, int index);
// Heap array of CountLevels heap strings, read in one pass; *count receives
// their number.
char** ReadLevelNames(const char* path, int* count);
void FreeLevelNames(char** names, int count);
// None also for a file shorter than the header.
LevelSetHeader* ReadHeader(const char* path);
int WriteHeader(const char* path, const LevelSetHeader* header);
LevelRecord* NewLevel();
void MakeNewLevel(LevelRecord* level);  // fills a record as a new level
void MakeNewHeader(LevelSetHeader* header);  // "No Name", "Anonymous"
// Writes right after the last whole record (over stray trailing bytes).
int AppendLevel(const LevelRecord* level, const char* path);
int WriteLevel(const LevelRecord* level, const char* path, int index);
// Fails (-1) when anything exists at path.
int CreateLevelSet(const char* path, const LevelSetHeader* header);
void FreeLevel(LevelRecord* level);

#endif
