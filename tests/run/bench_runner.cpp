// Stepping speed of the machine's rules on a busy loop that never ends:
// curves, mirrors, a teleporter pair, colour and size switches, and actions
// firing on every empty cell, mirror and teleporter the runner crosses.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/run/runner.h"
#include "core/run/runstep.h"

namespace {

LevelRecord BusyLevel() {
  LevelRecord level;
  memset(&level, 0, sizeof level);
  auto put = [&](int x, int y, int code) { level.board[CellIndex(x, y)] = code; };
  put(5, 2, 141);   // start, heading right along row 2
  put(10, 2, 36);   // curve joining bottom and left: right turns down
  put(10, 4, 133);  // colour switch, twice
  put(10, 6, 133);
  put(10, 8, 33);   // curve joining left and top: down turns left
  put(7, 8, 135);   // teleporter pair across (6, 8)
  put(5, 8, 135);
  put(2, 8, 108);   // mirror "\": left turns up
  put(2, 6, 134);   // size switch, twice
  put(2, 4, 134);
  put(2, 2, 107);   // mirror "/": up turns right
  put(14, 12, 139);  // a token far away keeps the exits closed
  put(15, 13, 157);
  level.tools[0].action = ActionRotate180;    // every empty cell acts
  level.tools[36].action = ActionRotate180;   // the mirrors act without changing
  level.tools[45].action = ActionRotateRight;  // so do the teleporters
  return level;
}

void BM_StateCalls(benchmark::State& state) {
  LevelRecord level = BusyLevel();
  RunState run = {};
  PrepareRun(&run, &level);
  long calls = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; i++) benchmark::DoNotOptimize(StepRunner(&run));
    calls += 1000;
  }
  if (run.runner.state == Failing || run.runner.state == Succeeding) state.SkipWithError("loop ended");
  state.counters["calls/s"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StateCalls);

// The same loop through the machine's stepping routine, in frames of the
// highest speed, as the game, the headless runner and the solver step it.
void BM_AdvanceRun(benchmark::State& state) {
  LevelRecord level = BusyLevel();
  RunState run = {};
  PrepareRun(&run, &level);
  long calls = 0;
  for (auto _ : state) {
    for (int i = 0; i < 125; i++) benchmark::DoNotOptimize(AdvanceRun(&run, MaxSpeedFactor));
    calls += 125 * MaxSpeedFactor;
  }
  if (run.runner.state == Failing || run.runner.state == Succeeding) state.SkipWithError("loop ended");
  state.counters["calls/s"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AdvanceRun);

void BM_PrepareRun(benchmark::State& state) {
  LevelRecord level = BusyLevel();
  RunState run = {};
  for (auto _ : state) benchmark::DoNotOptimize(PrepareRun(&run, &level));
}
BENCHMARK(BM_PrepareRun);

}  // namespace
