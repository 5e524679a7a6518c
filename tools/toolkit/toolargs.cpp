#include "toolkit/toolargs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "core/model/levelset.h"

long ParseCount(const char* text) {
  if (*text < '0' || *text > '9') return -1;
  errno = 0;
  char* end = nullptr;
  long value = strtol(text, &end, 10);
  if (*end != '\0' || errno == ERANGE) return -1;
  return value;
}

bool ReadSetAndIndex(const char* tool, const char* usage, int argc, char** argv, long* index) {
  if (argc < 3) {
    fputs(usage, stderr);
    return false;
  }
  *index = ParseCount(argv[2]);
  if (*index >= 0 && *index <= 0x7fffffff) return true;
  fprintf(stderr, "%s: INDEX must be a level number, not %s\n", tool, argv[2]);
  return false;
}

LevelRecord* ReadNamedLevel(const char* tool, const char* path, long index) {
  LevelRecord* level = ReadLevel(path, static_cast<int>(index));
  if (level != nullptr) return level;
  int count = CountLevels(path);
  if (count == 0)
    fprintf(stderr, "%s: no level can be read from %s\n", tool, path);
  else
    fprintf(stderr, "%s: %s has %d level%s; there is no level %ld\n", tool, path, count,
            count == 1 ? "" : "s", index);
  return nullptr;
}
