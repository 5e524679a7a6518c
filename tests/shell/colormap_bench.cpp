// How long building the colour map takes: the plain computation (every entry
// searches the whole palette) beside the game's, which remembers each answer,
// on the game's own palette and on a synthetic one; and BuildColorMap as
// "/cmap" runs it (palette from the resource file, progress on the console).
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fcntl.h>
#include <vector>

#include "palette.h"
#include "plain_colormap.h"
#include "system/colormap.h"
#include "core/resources/colortables.h"
#include "system/globals.h"
#include "core/resources/resources.h"

static void MakePalette(PaletteColour* palette) {
  for (int i = 0; i < 256; i++)
    palette[i] = {(unsigned char)((i * 37) % 64), (unsigned char)((i * 11 + i / 64 * 5) % 64),
                  (unsigned char)(i / 4)};
}

static void FillPalette(PaletteColour* palette, int64_t which) {
  if (which == 0) BuildGamePalette(palette);
  else MakePalette(palette);
}

// Argument 0: the game's palette; 1: the synthetic one.
static void BM_PlainColorMap(benchmark::State& state) {
  PaletteColour palette[256];
  FillPalette(palette, state.range(0));
  std::vector<unsigned char> table(ColorMapBytes);
  for (auto _ : state) {
    PlainComputeColorMap(table.data(), palette);
    benchmark::DoNotOptimize(table.data());
  }
}
BENCHMARK(BM_PlainColorMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_ComputeColorMap(benchmark::State& state) {
  PaletteColour palette[256];
  FillPalette(palette, state.range(0));
  std::vector<unsigned char> table(ColorMapBytes);
  for (auto _ : state) {
    ComputeColorMap(table.data(), palette, nullptr);
    benchmark::DoNotOptimize(table.data());
  }
}
BENCHMARK(BM_ComputeColorMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_BuildColorMap(benchmark::State& state) {
  PaletteColour colours[256];
  MakePalette(colours);
  static PALETTE palette;
  for (int i = 0; i < 256; i++) palette[i] = {colours[i].r, colours[i].g, colours[i].b, 0};
  static DATAFILE entries[ResPalette + 2];
  entries[ResPalette] = {palette, DAT_PALETTE, (long)sizeof palette, nullptr};
  entries[ResPalette + 1].type = DAT_END;
  ResourceFile = entries;
  // The progress dots go nowhere while measuring.
  fflush(stdout);
  int console = dup(1);
  int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, 1);
  for (auto _ : state) {
    BuildColorMap();
    benchmark::DoNotOptimize(&ColorMap);
  }
  fflush(stdout);
  dup2(console, 1);
  close(console);
  close(nowhere);
  ResourceFile = nullptr;
}
BENCHMARK(BM_BuildColorMap)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
END_OF_MAIN()
