// Check Level: the solver works on a thread of its own while the screen shows
// a sign that it is busy and Escape stops it; then the answer in a message
// box whose "Show" button puts a fewest-part solution on the board until the
// next key or click. The level itself never changes.
#include <cstdio>
#include <string>
#include <thread>

#include "core/levels/editorcheck.h"
#include "dialogs/closebutton.h"
#include "dialogs/dialogs.h"
#include "screen/boardmenus.h"
#include "screen/boarddraw.h"
#include "core/board/layout.h"
#include "screen/dialogkit.h"
#include "screen/workerwait.h"
#include "system/globals.h"
#include "system/input.h"

namespace {

constexpr int SignWidth = 260, SignHeight = 56;
constexpr int SignX = (ScreenWidth - SignWidth) / 2, SignY = (ScreenHeight - SignHeight) / 2;
constexpr int TicksPerSecond = 60;
constexpr int ShadowMargin = 4;  // the box's shadow falls outside it
constexpr int UnderX = SignX - ShadowMargin, UnderY = SignY - ShadowMargin;
constexpr int UnderWidth = SignWidth + 2 * ShadowMargin, UnderHeight = SignHeight + 2 * ShadowMargin;

char SignText[40];
// A box in the house style with two centred lines, drawn, never run.
DIALOG Sign[] = {
    {SkinBoxProc, SignX, SignY, SignWidth, SignHeight, 0, 25, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {SkinCTextProc, SignX + SignWidth / 2, SignY + 12, 0, 17, 235, -1, 0, 0, 0, 0, SignText, nullptr, nullptr},
    {SkinCTextProc, SignX + SignWidth / 2, SignY + 30, 0, 17, 235, -1, 0, 0, 0, 0,
     const_cast<char*>("Escape stops the check"), nullptr, nullptr},
    BOARD_DIALOG_END,
};

// The sign while the solver works: what is going on, how to stop it, and
// the seconds gone by, so that a long check visibly lives.
void DrawSign(int seconds) {
  snprintf(SignText, sizeof SignText, "Checking the level... %d s", seconds);
  HidePointer();
  for (DIALOG* d = Sign; d->proc != nullptr; d++) object_message(d, MSG_DRAW, 0);
  ShowPointer();
}

// The solver leaves one core to the game's own loop, so that Escape and the
// sign are never starved.
int CheckThreads() {
  int cores = static_cast<int>(std::thread::hardware_concurrency());
  return cores > 2 ? cores - 1 : 1;
}

// Runs the check on a worker thread; answers false when Escape (or the
// window's close button) stopped it.
bool RunCheck(const LevelRecord* level, EditorCheck* check) {
  BITMAP* under = create_bitmap(UnderWidth, UnderHeight);
  HidePointer();
  if (under) blit(screen, under, UnderX, UnderY, 0, 0, UnderWidth, UnderHeight);
  ShowPointer();
  int shown = -1;
  bool finished = RunWorker(
      [&](const std::atomic<bool>* cancel) { CheckLevelAsPlayed(level, CheckThreads(), cancel, check); },
      [&](long ticks) {
        int seconds = static_cast<int>(ticks / TicksPerSecond);
        if (seconds != shown) DrawSign(shown = seconds);
      });
  HidePointer();
  if (under) blit(under, screen, 0, 0, UnderX, UnderY, UnderWidth, UnderHeight);
  ShowPointer();
  if (under) destroy_bitmap(under);
  return finished;
}

// The solution over the board until a key or a click.
void ShowSolution(const SolveResult& solution) {
  HidePointer();
  for (int i = 0; i < solution.partCount; i++) {
    const SolvePlacement& p = solution.parts[i];
    DrawPart(screen, BoardLeft + CellSize * p.column, BoardTop + CellSize * p.row, p.code);
  }
  ShowPointer();
  ForgetWaitingKeys();
  WaitForKeyOrClick();
}

}  // namespace

int CheckLevelCommand(const BoardScreen& board) {
  if (board.level == nullptr || board.playMode) return 0;
  static EditorCheck check;
  if (!RunCheck(board.level, &check)) return 0;
  std::string lines[3];
  EditorCheckLines(check, lines);
  int solved = check.outcome == SolveSolved && check.solution.partCount > 0;
  const char* line2 = lines[1].empty() ? nullptr : lines[1].c_str();
  const char* line3 = lines[2].empty() ? nullptr : lines[2].c_str();
  // Escape answers 3, like the OK button it is no "Show".
  int answer = SkinAlert3(lines[0].c_str(), line2, line3, "OK", solved ? "Show" : nullptr, nullptr,
                          EnterKey, 's', 0);
  if (answer != 2 || !solved) return 0;
  ShowSolution(check.solution);
  return 1;
}
