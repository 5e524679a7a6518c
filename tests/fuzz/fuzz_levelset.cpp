// Reads arbitrary bytes as the image of a level set file and runs every
// level for up to 100000 state calls through the game's own stepping, with
// effects added and aged as the game does. Any out-of-bounds access or
// undefined behaviour is a find.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/model/levelset.h"
#include "core/run/effects.h"
#include "core/run/runner.h"
#include "core/run/runstep.h"

namespace {

void AddToList(void* run, int animation, int column, int row) {
  AddEffectToList(&static_cast<RunState*>(run)->effects, animation, column, row);
}

void CheckRun(const RunState& run) {
  const Runner& r = run.runner;
  if (r.animation < 0 || r.animation >= AnimationCount) abort();
  if (r.colour < 1 || r.colour > 2 || r.size < 1 || r.size > 2) abort();
  if (run.tokens < 0) abort();
  if (run.effects.count < 0 || run.effects.count > MaxRunEffects) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < static_cast<size_t>(LevelSetHeaderBytes)) return 0;  // no levels
  LevelSetHeader header;
  DecodeHeader(data, &header);
  if (header.name[LevelSetTextSize - 1] != '\0' || header.author[LevelSetTextSize - 1] != '\0')
    abort();
  size_t levels = (size - LevelSetHeaderBytes) / LevelRecordBytes;
  RunState run = {};
  run.hooks = {nullptr, AddToList, &run};
  for (size_t i = 0; i < levels; i++) {
    LevelRecord level;
    DecodeLevel(data + LevelSetHeaderBytes + LevelRecordBytes * i, &level);
    if (level.name[LevelNameSize - 1] != '\0') abort();
    long calls = 0;
    RunHeadless(&run, &level, 100000, &calls);
    if (calls > 100000) abort();
    CheckRun(run);
  }
  return 0;
}
