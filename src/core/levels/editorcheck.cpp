// Check Level for the editor, on the solver's play-mode entry point.
#include "core/levels/editorcheck.h"

#include <chrono>

#include "core/board/toolrules.h"
#include "core/levels/levelsource.h"

namespace {

constexpr size_t LongestLine = 72;  // the message box stays on the screen

// The starting position shared by every solver run of one check, so that the runs differ only in
// the kind left out and the time allowed.
struct Played {
  LevelRecord level;  // as play mode prepares it
  unsigned char lock[BoardCells];
  int threads;
  const std::atomic<bool>* cancel;
};

// Runs the solver once on the prepared level. A value of 0 for without leaves out no kind, which
// works because tool kinds start at 1.
int Solve(const Played& played, int without, double seconds, SolveResult* result) {
  SolveOptions options;
  DefaultSolveOptions(&options);
  options.threads = played.threads;
  options.seconds = seconds;
  options.cancel = played.cancel;
  if (without > 0) options.without[without] = 1;
  return SolvePlayLevel(&played.level, played.lock, nullptr, &options, result);
}

// A kind the solution does without is not needed; a kind it uses is needed
// exactly when no solution does without it.
void JudgeTools(const LevelRecord* level, const Played& played, EditorCheck* check) {
  unsigned char used[ToolKindCount] = {};
  for (int i = 0; i < check->solution.partCount; i++) {
    int code = check->solution.parts[i].code;
    // Codes outside 0 to LastCellCode are passed over and mark no kind as used.
    if (code >= 0 && code <= LastCellCode) used[PartKindOf(code)] = 1;
  }
  // All kinds share this one time budget, which starts after the first solve has ended. The whole
  // check is therefore allowed about twice CheckSeconds, however many kinds are given.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(CheckSeconds);
  SolveResult without;
  for (int kind = 1; kind <= LastToolKind; kind++) {
    if (level->tools[kind].count <= 0) continue;
    if (!used[kind]) {
      check->verdict[kind] = ToolNotNeeded;
      continue;
    }
    double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
    // Once the budget is spent, the remaining used kinds are not tried and come out as undecided.
    int outcome = left > 0 ? Solve(played, kind, left, &without) : SolveGaveUp;
    // Only SolveNone proves a need. Each kind is left out alone, so the verdicts do not add up: if
    // kind 2 or kind 5 can each do the same job, both are not needed, yet the level may fail
    // without the two together.
    check->verdict[kind] = outcome == SolveNone     ? ToolNeeded
                           : outcome == SolveSolved ? ToolNotNeeded
                                                    : ToolUndecided;
  }
}

// Every word brings its own leading blank, so the list follows a label such as "Needed:" directly,
// and an empty list means that no kind has this verdict.
std::string KindList(const EditorCheck& check, int verdict) {
  std::string list;
  for (int kind = 1; kind <= LastToolKind; kind++)
    if (check.verdict[kind] == verdict) list += " " + KindWord(kind);
  return list;
}

// A line of 72 characters stays whole; one of 80 keeps its first 69 and gets three dots, which
// makes 72 again. The cut may fall inside a word.
std::string Fitted(const std::string& line) {
  return line.size() <= LongestLine ? line : line.substr(0, LongestLine - 3) + "...";
}

}  // namespace

void CheckLevelAsPlayed(const LevelRecord* level, int threads, const std::atomic<bool>* cancel,
                        EditorCheck* check) {
  *check = EditorCheck{};
  // Preparation changes counts in the record, so it works on a copy and the level being edited
  // stays as it is.
  Played played;
  played.level = *level;
  played.threads = threads;
  played.cancel = cancel;
  int panelRowState[PanelRows];
  // Must run before the first Solve, since played.lock holds no values until then. The panel row
  // states are filled only because the call asks for them.
  PrepareLevelForPlay(&played.level, played.lock, panelRowState);
  check->outcome = Solve(played, 0, CheckSeconds, &check->solution);
  // The verdicts start from the parts of a found solution, so without one they keep their initial
  // values.
  if (check->outcome == SolveSolved) JudgeTools(level, played, check);
}

void EditorCheckLines(const EditorCheck& check, std::string lines[3]) {
  // All three lines are emptied first, so the early returns below leave no text from an earlier
  // check.
  for (int i = 0; i < 3; i++) lines[i].clear();
  if (check.outcome == SolveNone) {
    lines[0] = "No solution with these tools.";
    return;
  }
  if (check.outcome != SolveSolved) {
    lines[0] = "No answer within 10 seconds.";
    return;
  }
  int parts = check.solution.partCount;
  lines[0] = "Solvable with " + std::to_string(parts) + (parts == 1 ? " part." : " parts.");
  std::string needed = KindList(check, ToolNeeded), undecided = KindList(check, ToolUndecided);
  std::string spare = KindList(check, ToolNotNeeded);
  // Undecided kinds come last and are mentioned only when there are some, so a line that is too
  // long loses them before the needed ones.
  lines[1] = Fitted("Needed:" + (needed.empty() ? std::string(" none") : needed) +
                    (undecided.empty() ? "" : "; not proven:" + undecided));
  lines[2] = Fitted("Given but not needed:" + (spare.empty() ? std::string(" none") : spare));
}
