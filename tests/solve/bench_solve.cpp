// Speed of the solver on the whole default level set: boards run per second
// and state calls per second, one pass over every level per iteration.
#include <benchmark/benchmark.h>

#include <string>

#include "../levels/default_source.h"

#include "core/levels/levelsource.h"
#include "core/solve/solver.h"

namespace {

LevelSetSource DefaultSet() {
  LevelSetSource set;
  std::string error;
  ParseLevelSource(ReadDefaultLevelSource(), &set, &error);
  return set;
}

void BM_SolveDefaultSet(benchmark::State& state) {
  LevelSetSource set = DefaultSet();
  if (set.levels.empty()) state.SkipWithError("no default levels");
  SolveOptions options;
  DefaultSolveOptions(&options);
  static SolveResult result;
  long runs = 0, calls = 0;
  for (auto _ : state) {
    for (const LevelSource& level : set.levels) {
      if (SolveLevel(&level.record, &options, &result) != SolveSolved) state.SkipWithError("unsolved");
      runs += result.runs;
      calls += result.calls;
    }
  }
  state.counters["runs/s"] = benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kIsRate);
  state.counters["calls/s"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveDefaultSet)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
