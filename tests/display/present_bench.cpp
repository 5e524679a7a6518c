// How long showing the canvas takes per frame at scales 1 to 4, as a share of
// the 60 Hz frame budget: the whole canvas changed (the worst frame: a screen
// drawn afresh) and a run's frame (a 32 x 32 runner moving over the board).
// Needs an X display on which a window of scale 4 fits (present_bench.sh
// starts one); each frame waits until the X server has shown it.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

#include "system/present.h"
#include "system/settings.h"

// The library's wait for the X server to carry out what it was sent.
extern "C" void _xwin_flush_buffers(void);

namespace {

constexpr double FrameBudgetSeconds = 1.0 / 60;

int OpenDisplayOnce() {
  static int opened = -1;
  if (opened != -1) return opened;
  opened = 0;
  if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0 || install_timer() < 0 ||
      install_keyboard() < 0 || install_mouse() < 0)
    return opened;
  Settings.WindowScale = 1;
  if (OpenCanvasDisplay(2) != 0) return opened;
  set_palette(default_palette);
  opened = 1;
  return opened;
}

// Runs frames at a scale, drawing each with draw(frame), and reports the
// share of the frame budget a frame took.
template <typename Draw>
void PresentFrames(benchmark::State& state, Draw draw) {
  int scale = static_cast<int>(state.range(0));
  if (!OpenDisplayOnce()) {
    state.SkipWithError("no X display");
    return;
  }
  if (LargestWindowScale() < scale) {
    state.SkipWithError("the desktop is too small for this scale");
    return;
  }
  Settings.WindowScale = scale;
  ApplyWindowScale();
  int frame = 0;
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    draw(frame++);
    PresentCanvas();
    _xwin_flush_buffers();
  }
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  state.counters["budget_share"] = spent.count() / static_cast<double>(state.iterations()) / FrameBudgetSeconds;
}

void WholeCanvasFrames(benchmark::State& state) {
  PresentFrames(state, [](int frame) { clear_to_color(screen, 16 + frame % 200); });
}

void RunFrames(benchmark::State& state) {
  clear_to_color(screen, 8);
  PresentFrames(state, [](int frame) {
    int x = 16 + frame % 480;
    rectfill(screen, x - 1, 160, x + 30, 191, 8);  // the runner's old place
    rectfill(screen, x, 160, x + 31, 191, 200);
  });
}

BENCHMARK(WholeCanvasFrames)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RunFrames)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
