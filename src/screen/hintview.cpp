// Ctrl+H in play mode: the hint searched on a worker thread while the screen
// stays live, with a line that says it is thinking and Escape to stop it.
#include "screen/hintview.h"

#include <allegro.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "core/board/hint.h"
#include "dialogs/closebutton.h"
#include "dialogs/dialogs.h"
#include "results/results.h"
#include "core/board/layout.h"
#include "screen/boardview.h"
#include "screen/gameclock.h"
#include "screen/runendview.h"
#include "system/globals.h"
#include "system/present.h"
#include "system/settings.h"

namespace {

constexpr double HintSeconds = 3;
constexpr int HintPenaltySeconds = 5 * 60;

// The search works on its own copies, so nothing is shared with the screen.
struct HintJob {
  LevelRecord level;
  unsigned char lock[BoardCells];
  std::atomic<bool> cancel{false};
  std::atomic<bool> done{false};
  HintChoice choice;
};

void Think(HintJob* job) {
  job->choice = ChooseHint(&job->level, job->lock, HintSeconds, 0, &job->cancel);
  job->done = true;
}

}  // namespace

void HintCommand(BoardScreen* board) {
  ToolRules switches = {1, CheatFlag, Settings.AllowExtraTools, Settings.AllowAllTools};
  if (!board->playMode || !board->level) return;
  HintJob* job = new HintJob;
  job->level = *board->level;
  memcpy(job->lock, board->lockMask, sizeof job->lock);
  std::thread worker(Think, job);
  static const char* const Thinking[] = {"Thinking.   (Esc stops)", "Thinking..  (Esc stops)",
                                         "Thinking... (Esc stops)"};
  int shown = -1;
  for (int pass = 0; !job->done; pass++) {
    int dots = (pass / 20) % 3;
    if (dots != shown) {
      scare_mouse();
      DrawRunEndLine(Thinking[dots]);
      unscare_mouse();
      shown = dots;
    }
    PresentCanvas();
    while (keypressed())
      if ((readkey() >> 8) == KEY_ESC) job->cancel = true;
    if (CloseButtonPressed) job->cancel = true;
    rest(10);
  }
  worker.join();
  scare_mouse();
  EraseRunEndLine();
  unscare_mouse();
  int changed = 0;
  CarryOut(board, ApplyHint(board, job->choice, switches, &changed));
  delete job;
  if (!changed) return;
  // A hint costs five minutes of the clock, so best times stay honest.
  AddClockPenalty(HintPenaltySeconds);
  HintsUsed++;
}
