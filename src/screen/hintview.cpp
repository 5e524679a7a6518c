// Ctrl+H in play mode: the hint searched on a worker thread while the screen
// stays live, with a line that says it is thinking and Escape to stop it.
#include "screen/hintview.h"

#include <cstring>
#include <memory>

#include "core/board/hint.h"
#include "core/board/layout.h"
#include "screen/runendview.h"
#include "screen/workerwait.h"
#include "system/input.h"

namespace {

constexpr double HintSeconds = 3;
constexpr long TicksPerDot = 12;  // the dots move five times a second

// The search works on its own copies, so nothing is shared with the screen.
struct HintJob {
  LevelRecord level;
  unsigned char lock[BoardCells];
  HintChoice choice;
};

}  // namespace

HintChoice SearchHint(const BoardScreen& board) {
  if (!board.playMode || !board.level) return {HintNone, 0, 0, 0};
  auto job = std::make_unique<HintJob>();
  job->level = *board.level;
  memcpy(job->lock, board.lockMask, sizeof job->lock);
  static const char* const Thinking[] = {"Thinking.   (Esc stops)", "Thinking..  (Esc stops)",
                                         "Thinking... (Esc stops)"};
  int shown = -1;
  RunWorker(
      [&](const std::atomic<bool>* cancel) {
        job->choice = ChooseHint(&job->level, job->lock, HintSeconds, 0, cancel);
      },
      [&](long ticks) {
        int dots = static_cast<int>(ticks / TicksPerDot % 3);
        if (dots == shown) return;
        HidePointer();
        DrawRunEndLine(Thinking[dots]);
        ShowPointer();
        shown = dots;
      });
  HidePointer();
  EraseRunEndLine();
  ShowPointer();
  return job->choice;
}
