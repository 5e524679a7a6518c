// One frame of a run at speed factor 8 on memory bitmaps: erase the runner
// and the effects, age the effects and step the runner, draw, copy.
#include <benchmark/benchmark.h>

#include <cstring>

#include "fakeresources.h"
#include "core/run/effects.h"
#include "run/rundriver.h"
#include "system/globals.h"

namespace {

// A runner bouncing for ever between two bumpers whose action turns them in
// place, so every bounce adds a 64-pixel effect and a sound.
void MakeBouncingLevel(LevelRecord* level) {
  memset(level, 0, sizeof *level);
  level->board[CellIndex(1, 6)] = 141;  // start, moving right
  level->board[CellIndex(0, 6)] = 41;   // bumpers of any colour sending back horizontal travel
  level->board[CellIndex(6, 6)] = 41;
  level->board[CellIndex(3, 6)] = 133;  // colour switch on the way
  level->tools[12].action = ActionRotate180;
}

void StartRun(const LevelRecord* level) {
  PrepareRun(&ScreenRun, level);
  DrawRunBoard();
}

void BM_RunFrame(benchmark::State& state) {
  SetUpFakeScreen();
  BuildAnimationTable();
  RunBitmap = create_bitmap(512, 448);
  SpeedFactor = 8;
  static LevelRecord level;
  MakeBouncingLevel(&level);
  StartRun(&level);
  long effectsDrawn = 0, restarts = 0;
  for (auto _ : state) {
    EraseRunPictures();
    if (AdvanceRun(&ScreenRun, SpeedFactor) != 0) {
      StartRun(&level);
      ++restarts;
    }
    DrawRunPictures();
    effectsDrawn += ScreenRun.effects.count;
    blit(RunBitmap, screen, 0, 0, 16, 16, 512, 448);
  }
  state.counters["effects"] = benchmark::Counter((double)effectsDrawn, benchmark::Counter::kAvgIterations);
  state.counters["restarts"] = (double)restarts;
  destroy_bitmap(RunBitmap);
  RunBitmap = nullptr;
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
