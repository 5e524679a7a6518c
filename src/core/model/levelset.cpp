// Level set files, read and written field by field as 32-bit little-endian
// integers and fixed-size NUL-terminated texts.
#include "core/model/levelset.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// The existing set, read whole so that a new version can be built from it.
int ReadSetForRewrite(const char* path, std::vector<unsigned char>* image) {
  if (ReadRegularFile(path, MaxLevelSetBytes, image) != 0) return LevelSetWriteFailed;
  if (!IsLevelSetImage(image->data(), image->size())) return LevelSetNotASet;
  return 0;
}

// Puts the record at index of the image, or right after the last whole record
// (over any stray trailing bytes) when index is past the last one.
void PutLevelInto(std::vector<unsigned char>* image, const LevelRecord* level, long long index) {
  long long count = WholeRecords(static_cast<long long>(image->size()));
  if (index >= count) {
    index = count;
    image->resize(static_cast<size_t>(LevelOffset(count + 1)));
  }
  EncodeLevel(level, image->data() + LevelOffset(index));
}

int ReplaceSet(const char* path, const std::vector<unsigned char>& image) {
  return ReplaceFileWith(path, image.data(), image.size()) == 0 ? 0 : LevelSetWriteFailed;
}

}  // namespace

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

char** ReadLevelNames(const char* path, int* count) {
  *count = 0;
  int levels = CountLevels(path);
  char** names = static_cast<char**>(calloc(static_cast<size_t>(levels) + 1, sizeof(char*)));
  if (names == nullptr) return nullptr;
  for (int i = 0; i < levels; i++) {
    LevelRecord* level = ReadLevel(path, i);
    names[i] = strdup(level != nullptr ? level->name : "");
    FreeLevel(level);
    if (names[i] == nullptr) break;
    *count = i + 1;
  }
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
  std::vector<unsigned char> image;
  int problem = ReadSetForRewrite(path, &image);
  if (problem != 0) return problem;
  EncodeHeader(header, image.data());
  return ReplaceSet(path, image);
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
  std::vector<unsigned char> image;
  int problem = ReadSetForRewrite(path, &image);
  if (problem != 0) return problem;
  PutLevelInto(&image, level, index);
  return ReplaceSet(path, image);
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
