// tikko-levels compile SRC.lvl OUT.set
// tikko-levels dump IN.set [-o FILE]
// Turns a level set source into a .set file, and any .set file back into
// source text (without solutions, which a .set does not hold).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "levels/levelsource.h"
#include "model/levelset.h"

namespace {

const char Usage[] =
    "usage: tikko-levels compile SRC.lvl OUT.set\n"
    "       tikko-levels dump IN.set [-o FILE]\n";

bool ReadTextFile(const char* path, std::string* text) {
  FILE* file = fopen(path, "rb");
  if (file == nullptr) return false;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) text->append(buffer, n);
  bool ok = ferror(file) == 0;
  fclose(file);
  return ok;
}

bool WriteAll(FILE* file, const void* data, size_t size) {
  return fwrite(data, 1, size, file) == size;
}

int Compile(const char* sourcePath, const char* outPath) {
  std::string text, error;
  if (!ReadTextFile(sourcePath, &text)) {
    fprintf(stderr, "tikko-levels: cannot read %s\n", sourcePath);
    return 1;
  }
  LevelSetSource set;
  if (!ParseLevelSource(text, &set, &error)) {
    fprintf(stderr, "%s: %s\n", sourcePath, error.c_str());
    return 1;
  }
  // A stored solution must be one a player could make.
  for (const LevelSource& level : set.levels) {
    std::string problem = CheckSolutionTools(level);
    if (!problem.empty()) {
      fprintf(stderr, "%s: line %d: the solution of level \"%s\": %s\n", sourcePath, level.line,
              level.record.name, problem.c_str());
      return 1;
    }
  }
  FILE* out = fopen(outPath, "wb");
  if (out == nullptr) {
    fprintf(stderr, "tikko-levels: cannot write %s\n", outPath);
    return 1;
  }
  uint8_t header[LevelSetHeaderBytes];
  EncodeHeader(&set.header, header);
  bool ok = WriteAll(out, header, sizeof header);
  for (const LevelSource& level : set.levels) {
    uint8_t record[LevelRecordBytes];
    EncodeLevel(&level.record, record);
    ok = ok && WriteAll(out, record, sizeof record);
  }
  ok = fclose(out) == 0 && ok;
  if (!ok) {
    fprintf(stderr, "tikko-levels: writing %s failed\n", outPath);
    remove(outPath);
    return 1;
  }
  return 0;
}

int Dump(const char* setPath, const char* outPath) {
  LevelSetHeader* header = ReadHeader(setPath);
  if (header == nullptr) {
    fprintf(stderr, "tikko-levels: %s is not a level set (missing or shorter than its header)\n",
            setPath);
    return 1;
  }
  LevelSetSource set;
  set.header = *header;
  free(header);
  int count = CountLevels(setPath);
  for (int i = 0; i < count; i++) {
    LevelRecord* record = ReadLevel(setPath, i);
    if (record == nullptr) {
      fprintf(stderr, "tikko-levels: cannot read level %d of %s\n", i, setPath);
      return 1;
    }
    set.levels.emplace_back();
    set.levels.back().record = *record;
    FreeLevel(record);
  }
  std::string text = FormatLevelSource(set);
  FILE* out = outPath != nullptr ? fopen(outPath, "wb") : stdout;
  if (out == nullptr) {
    fprintf(stderr, "tikko-levels: cannot write %s\n", outPath);
    return 1;
  }
  bool ok = WriteAll(out, text.data(), text.size());
  ok = (out == stdout ? fflush(out) : fclose(out)) == 0 && ok;
  if (!ok) fprintf(stderr, "tikko-levels: writing the dump failed\n");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && strcmp(argv[1], "compile") == 0) return Compile(argv[2], argv[3]);
  if (argc == 3 && strcmp(argv[1], "dump") == 0) return Dump(argv[2], nullptr);
  if (argc == 5 && strcmp(argv[1], "dump") == 0 && strcmp(argv[3], "-o") == 0)
    return Dump(argv[2], argv[4]);
  fputs(Usage, stderr);
  return 2;
}
