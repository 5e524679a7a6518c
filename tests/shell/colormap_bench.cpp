// How long building the colour map takes: every entry searches the palette.
#include <benchmark/benchmark.h>

#include <vector>

#include "shell/colortables.h"

static void BM_ComputeColorMap(benchmark::State& state) {
  PaletteColour palette[256];
  for (int i = 0; i < 256; i++)
    palette[i] = {(unsigned char)((i * 37) % 64), (unsigned char)((i * 11 + i / 64 * 5) % 64),
                  (unsigned char)(i / 4)};
  std::vector<unsigned char> table(ColorMapBytes);
  for (auto _ : state) {
    ComputeColorMap(table.data(), palette, nullptr);
    benchmark::DoNotOptimize(table.data());
  }
}
BENCHMARK(BM_ComputeColorMap)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
