/*
 * Wraps one level in a complete set image in memory, replaces the file with it whole, and later
 * decodes it back as record 0.
 */
#include "core/model/recovery.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/model/levelset.h"
#include "core/model/safefile.h"

std::string RecoveryFileName(const char* setPath, int levelIndex) {
  const char* slash = strrchr(setPath, '/');
  std::string name = slash ? slash + 1 : setPath;
  return name + ".level-" + std::to_string(levelIndex + 1) + ".unsaved";
}

int WriteRecoveryFile(const char* path, const LevelRecord* level) {
  std::vector<uint8_t> bytes(LevelSetHeaderBytes + LevelRecordBytes);
  LevelSetHeader header;
  MakeNewHeader(&header);
  EncodeHeader(&header, bytes.data());
  EncodeLevel(level, bytes.data() + LevelSetHeaderBytes);
  return ReplaceFileWith(path, bytes.data(), bytes.size());
}

LevelRecord* ReadRecoveryFile(const char* path) {
  // ReadLevel never looks at the header, so without this test any long enough file would decode as
  // a level.
  if (!IsLevelSetFile(path)) return nullptr;
  return ReadLevel(path, 0);
}
