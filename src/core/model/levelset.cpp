// Level set files, read and written field by field as 32-bit little-endian
// integers and fixed-size NUL-terminated texts.
#include "core/model/levelset.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/model/safefile.h"

namespace {

const char NewName[] = "No Name";
const char NewAuthor[] = "Anonymous";
const int NameOffset = 1288;

void PutInt(uint8_t* out, int32_t value) {
  uint32_t u = static_cast<uint32_t>(value);
  out[0] = static_cast<uint8_t>(u);
  out[1] = static_cast<uint8_t>(u >> 8);
  out[2] = static_cast<uint8_t>(u >> 16);
  out[3] = static_cast<uint8_t>(u >> 24);
}

int32_t GetInt(const uint8_t* in) {
  uint32_t u = static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 |
               static_cast<uint32_t>(in[2]) << 16 | static_cast<uint32_t>(in[3]) << 24;
  return static_cast<int32_t>(u);
}

// The text up to its terminator (at most size - 1 characters), zeros after it.
void PutText(uint8_t* out, const char* text, int size) {
  size_t length = strnlen(text, static_cast<size_t>(size - 1));
  memset(out, 0, static_cast<size_t>(size));
  memcpy(out, text, length);
}

// A field without terminator is cut at the field's end.
void GetText(const uint8_t* in, char* text, int size) {
  memcpy(text, in, static_cast<size_t>(size));
  text[size - 1] = '\0';
}

int32_t Clamp(int32_t value, int32_t low, int32_t high) {
  return value < low ? low : value > high ? high : value;
}

long long LevelOffset(long long index) {
  return LevelSetHeaderBytes + static_cast<long long>(LevelRecordBytes) * index;
}

// Whole records in an image of size bytes.
long long WholeRecords(long long size) {
  return size < LevelSetHeaderBytes ? 0 : (size - LevelSetHeaderBytes) / LevelRecordBytes;
}

// What a rewrite changes: the header, or one level record (at index, or
// right after the last whole record when index is past it).
struct SetChange {
  const LevelSetHeader* header;
  const LevelRecord* level;
  long long index;
};

// The new version of the set streams from the old file into the new one:
// the bytes before the change, the changed bytes, the bytes after it. Only the
// set's first bytes and one record are ever in memory. An appended record
// goes right after the last whole record, over any stray trailing bytes.
int WriteChangedSet(int oldFd, long long size, const uint8_t* oldHeader, const SetChange& change,
                    Replacement* r) {
  uint8_t header[LevelSetHeaderBytes];
  memcpy(header, oldHeader, sizeof header);
  if (change.header) EncodeHeader(change.header, header);
  if (WriteReplacement(r, header, sizeof header) != 0) return -1;
  if (!change.level) return CopyIntoReplacement(r, oldFd, LevelSetHeaderBytes, size - LevelSetHeaderBytes);
  long long count = WholeRecords(size);
  long long index = change.index < count ? change.index : count;
  long long at = LevelOffset(index);
  uint8_t record[LevelRecordBytes];
  EncodeLevel(change.level, record);
  if (CopyIntoReplacement(r, oldFd, LevelSetHeaderBytes, at - LevelSetHeaderBytes) != 0 ||
      WriteReplacement(r, record, sizeof record) != 0)
    return -1;
  if (index == count) return 0;
  return CopyIntoReplacement(r, oldFd, at + LevelRecordBytes, size - at - LevelRecordBytes);
}

// Writes the changed set through a new file renamed over the old one.
int RewriteSet(const char* path, const SetChange& change) {
  FILE* file = OpenRegularFile(path, "rb");
  if (!file) return LevelSetWriteFailed;
  int fd = fileno(file);
  struct stat info;
  uint8_t header[LevelSetHeaderBytes];
  int result = 0;
  if (fstat(fd, &info) != 0 || info.st_size > MaxLevelSetBytes) {
    result = LevelSetWriteFailed;
  } else if (info.st_size < LevelSetHeaderBytes ||
             pread(fd, header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
             !IsLevelSetImage(header, sizeof header)) {
    result = LevelSetNotASet;
  } else {
    Replacement r;
    if (BeginReplacement(path, &r) != 0) {
      result = LevelSetWriteFailed;
    } else {
      int written = WriteChangedSet(fd, info.st_size, header, change, &r) == 0;
      if (FinishReplacement(&r, written) != 0) result = LevelSetWriteFailed;
    }
  }
  fclose(file);
  return result;
}

}  // namespace

static_assert(sizeof(LevelRecord) == sizeof(LevelRecord::board) + sizeof(LevelRecord::tools) +
                                          sizeof(LevelRecord::name) &&
                  sizeof(ToolAllowance) == sizeof(ToolAllowance::count) + sizeof(ToolAllowance::action),
              "EncodeLevel and DecodeLevel write and read every field of a level");

void EncodeLevel(const LevelRecord* level, uint8_t out[LevelRecordBytes]) {
  for (int i = 0; i < BoardCells; i++) PutInt(out + 4 * i, level->board[i]);
  for (int k = 0; k < ToolKindCount; k++) {
    PutInt(out + 4 * (BoardCells + 2 * k), level->tools[k].count);
    PutInt(out + 4 * (BoardCells + 2 * k + 1), level->tools[k].action);
  }
  PutText(out + NameOffset, level->name, LevelNameSize);
}

// Cell codes are kept as they are (unknown ones classify as nothing); counts
// and actions are brought into their ranges so no user can index past a table.
void DecodeLevel(const uint8_t in[LevelRecordBytes], LevelRecord* level) {
  for (int i = 0; i < BoardCells; i++) level->board[i] = GetInt(in + 4 * i);
  for (int k = 0; k < ToolKindCount; k++) {
    level->tools[k].count = Clamp(GetInt(in + 4 * (BoardCells + 2 * k)), 0, MaxToolCount);
    int32_t action = GetInt(in + 4 * (BoardCells + 2 * k + 1));
    level->tools[k].action = action >= 0 && action < ActionCount ? action : ActionNone;
  }
  GetText(in + NameOffset, level->name, LevelNameSize);
}

void EncodeHeader(const LevelSetHeader* header, uint8_t out[LevelSetHeaderBytes]) {
  PutText(out, header->name, LevelSetTextSize);
  PutText(out + LevelSetTextSize, header->author, LevelSetTextSize);
}

void DecodeHeader(const uint8_t in[LevelSetHeaderBytes], LevelSetHeader* header) {
  GetText(in, header->name, LevelSetTextSize);
  GetText(in + LevelSetTextSize, header->author, LevelSetTextSize);
}

int IsLevelSetImage(const uint8_t* bytes, size_t size) {
  if (bytes == nullptr || size < static_cast<size_t>(LevelSetHeaderBytes)) return 0;
  return memchr(bytes, 0, LevelSetTextSize) != nullptr &&
                 memchr(bytes + LevelSetTextSize, 0, LevelSetTextSize) != nullptr
             ? 1
             : 0;
}

int IsLevelSetFile(const char* path) {
  FILE* file = OpenRegularFile(path, "rb");
  if (file == nullptr) return 0;
  uint8_t header[LevelSetHeaderBytes];
  size_t got = fread(header, 1, sizeof header, file);
  fclose(file);
  return IsLevelSetImage(header, got);
}

int CountLevels(const char* path) {
  long long count = WholeRecords(RegularFileSize(path));
  return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

LevelRecord* ReadLevel(const char* path, int index) {
  if (index < 0) return nullptr;
  FILE* file = OpenRegularFile(path, "rb");
  if (file == nullptr) return nullptr;
  uint8_t bytes[LevelRecordBytes];
  bool whole = fseek(file, static_cast<long>(LevelOffset(index)), SEEK_SET) == 0 &&
               fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
  fclose(file);
  if (!whole) return nullptr;
  LevelRecord* level = static_cast<LevelRecord*>(malloc(sizeof(LevelRecord)));
  if (level != nullptr) DecodeLevel(bytes, level);
  return level;
}

// One pass through the file from its first record to its last.
char** ReadLevelNames(const char* path, int* count) {
  *count = 0;
  FILE* file = OpenRegularFile(path, "rb");
  if (file == nullptr) return static_cast<char**>(calloc(1, sizeof(char*)));
  struct stat info;
  long long levels = fstat(fileno(file), &info) == 0 ? WholeRecords(info.st_size) : 0;
  if (levels > INT_MAX) levels = INT_MAX;
  char** names = static_cast<char**>(calloc(static_cast<size_t>(levels) + 1, sizeof(char*)));
  if (names == nullptr || fseek(file, LevelSetHeaderBytes, SEEK_SET) != 0) {
    fclose(file);
    return names;
  }
  uint8_t record[LevelRecordBytes];
  char name[LevelNameSize];
  for (long long i = 0; i < levels; i++) {
    // A file cut short while we read gives empty names for the rest.
    if (fread(record, 1, sizeof record, file) == sizeof record) {
      GetText(record + NameOffset, name, LevelNameSize);
    } else {
      name[0] = '\0';
    }
    names[i] = strdup(name);
    if (names[i] == nullptr) break;
    *count = static_cast<int>(i + 1);
  }
  fclose(file);
  return names;
}

void FreeLevelNames(char** names, int count) {
  if (names == nullptr) return;
  for (int i = 0; i < count; i++) free(names[i]);
  free(names);
}

// A file too short to hold a whole header has none.
LevelSetHeader* ReadHeader(const char* path) {
  FILE* file = OpenRegularFile(path, "rb");
  if (file == nullptr) return nullptr;
  uint8_t bytes[LevelSetHeaderBytes];
  bool whole = fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
  fclose(file);
  if (!whole) return nullptr;
  LevelSetHeader* header = static_cast<LevelSetHeader*>(malloc(sizeof(LevelSetHeader)));
  if (header != nullptr) DecodeHeader(bytes, header);
  return header;
}

int WriteHeader(const char* path, const LevelSetHeader* header) {
  return RewriteSet(path, {header, nullptr, 0});
}

void MakeNewLevel(LevelRecord* level) {
  memset(level, 0, sizeof *level);
  level->board[CellIndex(0, 0)] = 142;
  level->board[CellIndex(15, 13)] = 158;
  memcpy(level->name, NewName, sizeof NewName);
}

void MakeNewHeader(LevelSetHeader* header) {
  memset(header, 0, sizeof *header);
  memcpy(header->name, NewName, sizeof NewName);
  memcpy(header->author, NewAuthor, sizeof NewAuthor);
}

LevelRecord* NewLevel() {
  LevelRecord* level = static_cast<LevelRecord*>(malloc(sizeof(LevelRecord)));
  if (level != nullptr) MakeNewLevel(level);
  return level;
}

// The record goes right after the last whole record, over any stray trailing
// bytes, so that it can be read back as the new last level.
int AppendLevel(const LevelRecord* level, const char* path) {
  return WriteLevel(level, path, INT_MAX);
}

int WriteLevel(const LevelRecord* level, const char* path, int index) {
  if (index < 0) return LevelSetWriteFailed;
  return RewriteSet(path, {nullptr, level, index});
}

int CreateLevelSet(const char* path, const LevelSetHeader* header) {
  uint8_t bytes[LevelSetHeaderBytes + LevelRecordBytes];
  EncodeHeader(header, bytes);
  LevelRecord level;
  MakeNewLevel(&level);
  EncodeLevel(&level, bytes + LevelSetHeaderBytes);
  return CreateFileWith(path, bytes, sizeof bytes) == 0 ? 0 : LevelSetWriteFailed;
}

void FreeLevel(LevelRecord* level) { free(level); }
