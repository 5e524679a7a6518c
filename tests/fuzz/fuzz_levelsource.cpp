// Reads arbitrary bytes as level set source text, the form designers
// exchange. Whatever parses must format back to a source that parses to the
// same header and records, and its solutions must replay without harm; any
// out-of-bounds access, undefined behaviour or broken round trip is a find.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/levels/levelsource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  LevelSetSource set;
  std::string error;
  if (!ParseLevelSource(text, &set, &error)) {
    if (error.empty()) abort();  // a refusal always says why
    return 0;
  }
  for (const LevelSource& level : set.levels) CheckSolutionTools(level);
  LevelSetSource again;
  if (!ParseLevelSource(FormatLevelSource(set), &again, &error)) abort();
  if (memcmp(&again.header, &set.header, sizeof set.header) != 0) abort();
  if (again.levels.size() != set.levels.size()) abort();
  for (size_t i = 0; i < set.levels.size(); i++)
    if (memcmp(&again.levels[i].record, &set.levels[i].record, sizeof(LevelRecord)) != 0) abort();
  return 0;
}
