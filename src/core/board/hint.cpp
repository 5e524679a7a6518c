// Choosing the hint with the solver and carrying it out.
#include "core/board/hint.h"

#include <chrono>
#include <cstring>

#include "core/board/runend.h"
#include "core/board/statusline.h"
#include "core/solve/solver.h"

namespace {

using Clock = std::chrono::steady_clock;

// HintText indexes this by HintKind, so the order must follow the enum, from HintPlace to
// HintCancelled.
const char* const Texts[] = {
    "Hint: a part of a solution was placed.",
    "Hint: this part is in no solution; it was taken back.",
    "Hint: the board solves the level as it is. Press P.",
    "Hint: this level cannot be solved with its tools.",
    "Hint: no answer within 3 seconds.",
    "Hint: stopped.",
};

// The lock marks the cells filled before play began, so a filled cell without it holds a part the
// player placed.
int IsPlayersPart(const LevelRecord* level, const unsigned char* lock, int cell) {
  return level->board[cell] != CodeEmpty && !lock[cell];
}

// One search that keeps the parts marked in keep, within what is left of
// the time; 0 seconds left is a search given up.
int Search(const LevelRecord* level, const unsigned char* lock, const unsigned char* keep,
           Clock::time_point deadline, int threads, const std::atomic<bool>* cancel, SolveResult* result) {
  // The searches of one hint share a single deadline: if the first takes 2.2 of 3 seconds, 0.8
  // remain for all the others.
  double left = std::chrono::duration<double>(deadline - Clock::now()).count();
  // `result` stays untouched here, so callers may read it only after SolveSolved.
  if (left <= 0.001) return SolveGaveUp;
  SolveOptions options;
  DefaultSolveOptions(&options);
  options.seconds = left;
  options.threads = threads;
  options.cancel = cancel;
  return SolvePlayLevel(level, lock, keep, &options, result);
}

// The hint spends or gives back a tool: an empty cell the pointer rests on,
// elsewhere, shows the part in hand as the new count allows.
void RemarkRestingPointer(const BoardScreen* board, int hintCell, BoardChange* change) {
  const HoverMark& hover = board->boardHover;
  if (!hover.inside) return;
  int cell = CellIndex(hover.a, hover.b);
  if (cell == hintCell || board->level->board[cell] != CodeEmpty || change->count + 2 > MaxBoardSteps) return;
  change->steps[change->count++] = {StepHideMouse, 0, 0};
  change->steps[change->count++] = {StepDrawCell, cell, 0};
  MarkBoardHover(board, change);
  if (change->count < MaxBoardSteps) change->steps[change->count++] = {StepShowMouse, 0, 0};
}

// Meant for outcomes that are neither SolveSolved nor SolveNone: whatever is not a cancel counts
// as giving up.
HintChoice Stop(int outcome) {
  return {outcome == SolveCancelled ? HintCancelled : HintGaveUp, 0, 0, 0};
}

// Cells are numbered down each column, so the quotient by BoardRows is the column and the
// remainder the row.
HintChoice TakeBack(int cell) { return {HintTakeBack, 0, cell / BoardRows, cell % BoardRows}; }

// The first of the player's parts without which the level is solved with
// at most `added` parts more (the other parts kept): it only spends a tool.
// A search that runs out of time names none.
int SparePart(const LevelRecord* level, const unsigned char* lock, unsigned char* keep, int added,
              Clock::time_point deadline, int threads, const std::atomic<bool>* cancel) {
  for (int i = 0; i < BoardCells; i++) {
    if (!keep[i]) continue;
    keep[i] = 0;
    SolveResult result;
    double left = std::chrono::duration<double>(deadline - Clock::now()).count();
    int outcome = SolveGaveUp;
    if (left > 0.001) {
      SolveOptions options;
      DefaultSolveOptions(&options);
      options.seconds = left;
      options.threads = threads;
      options.cancel = cancel;
      options.maxParts = added;
      outcome = SolvePlayLevel(level, lock, keep, &options, &result);
    }
    keep[i] = 1;
    if (outcome == SolveSolved) return i;
    if (outcome != SolveNone) return -1;
  }
  return -1;
}


}  // namespace

HintChoice ChooseHint(const LevelRecord* level, const unsigned char* lock, double seconds, int threads,
                      const std::atomic<bool>* cancel) {
  Clock::time_point deadline = Clock::now() + std::chrono::microseconds(static_cast<long>(seconds * 1e6));
  SolveResult result;
  unsigned char keep[BoardCells];
  int players = 0, firstPart = -1;
  for (int i = 0; i < BoardCells; i++) {
    keep[i] = IsPlayersPart(level, lock, i) ? 1 : 0;
    if (keep[i] && firstPart < 0) firstPart = i;
    players += keep[i];
  }
  int outcome = Search(level, lock, keep, deadline, threads, cancel, &result);
  if (outcome == SolveSolved) {
    HintChoice hint = {HintSolved, 0, 0, 0};
    if (result.partCount > 0) hint = {HintPlace, result.parts[0].code, result.parts[0].column, result.parts[0].row};
    hint.spare = SparePart(level, lock, keep, result.partCount, deadline, threads, cancel);
    return hint;
  }
  if (outcome != SolveNone) return Stop(outcome);
  if (players == 0) return {HintUnsolvable, 0, 0, 0};
  // No solution keeps every part: the part whose taking back lets the
  // fewest parts solve.
  int best = -1, bestParts = 0;
  for (int i = 0; i < BoardCells; i++) {
    if (!keep[i]) continue;
    keep[i] = 0;
    outcome = Search(level, lock, keep, deadline, threads, cancel, &result);
    keep[i] = 1;
    if (outcome == SolveSolved && (best < 0 || result.partCount < bestParts)) {
      best = i;
      bestParts = result.partCount;
    } else if (outcome != SolveSolved && outcome != SolveNone) {
      return Stop(outcome);
    }
  }
  if (best >= 0) return TakeBack(best);
  // Not one part alone is in the way: is the level solvable at all?
  outcome = Search(level, lock, nullptr, deadline, threads, cancel, &result);
  if (outcome == SolveSolved) return TakeBack(firstPart);
  if (outcome == SolveNone) return {HintUnsolvable, 0, 0, 0};
  return Stop(outcome);
}

const char* HintText(int kind) {
  if (kind < HintPlace || kind > HintCancelled) return "";
  return Texts[kind];
}

std::string HintLine(int kind, int spareCell, int spareCode) {
  if (spareCell < 0 || spareCell >= BoardCells || spareCode == CodeEmpty) return HintText(kind);
  // Shorter, so that the part's name fits below the board too.
  std::string line = kind == HintPlace ? "Hint: a part was placed." : kind == HintSolved ? "Hint: it solves as it is." : HintText(kind);
  return line + " The " + PartFamilyWord(spareCode) + " at " + std::to_string(spareCell / BoardRows) + "," +
         std::to_string(spareCell % BoardRows) + " is not needed.";
}

BoardChange ApplyHint(BoardScreen* board, const HintChoice& hint, ToolRules switches) {
  BoardChange change = {};
  change.modal.kind = ModalNone;
  if (hint.kind == HintNone || !board->level) return change;
  int changed = 0;
  int cell = -1;
  BoardEdit edit = {board->level, board->lockMask, switches};
  edit.rules.playMode = 1;
  if (hint.kind == HintPlace && IsInsideBoard(hint.column, hint.row)) {
    // A left click with the part's kind in hand, then right clicks to turn it.
    int kind = PartKindOf(hint.code);
    ClickOutcome out = ClickCell(&edit, kind, hint.column, hint.row, ButtonLeft);
    for (int turn = 0; turn < 8 && board->level->board[CellIndex(hint.column, hint.row)] != hint.code &&
                       board->level->board[CellIndex(hint.column, hint.row)] != CodeEmpty;
         turn++)
      ClickCell(&edit, kind, hint.column, hint.row, ButtonRight);
    if (out.figuresKind >= 0 && change.count < MaxBoardSteps)
      change.steps[change.count++] = {StepFigures, out.figuresKind, 0};
    cell = CellIndex(hint.column, hint.row);
    changed = board->level->board[cell] != CodeEmpty;
  } else if (hint.kind == HintTakeBack && IsInsideBoard(hint.column, hint.row)) {
    ClickOutcome out = ClickCell(&edit, NoTool, hint.column, hint.row, ButtonLeft);
    if (out.figuresKind >= 0 && change.count < MaxBoardSteps)
      change.steps[change.count++] = {StepFigures, out.figuresKind, 0};
    cell = CellIndex(hint.column, hint.row);
    changed = board->level->board[cell] == CodeEmpty;
  }
  if (cell >= 0 && change.count < MaxBoardSteps) change.steps[change.count++] = {StepDrawCell, cell, 0};
  RemarkRestingPointer(board, cell, &change);
  board->runPath.count = 0;  // a hint marks its own cell only
  BoardChange line = ShowRunEnd(board, 0, cell);
  // The line is the hint's own: the view shows HintText of the kind.
  for (int i = 0; i < line.count && change.count < MaxBoardSteps; i++) {
    BoardStep step = line.steps[i];
    if (step.kind == StepRunEndLine) step = {StepHintLine, hint.kind, hint.spare + 1};
    change.steps[change.count++] = step;
  }
  board->lineKind = StepHintLine;
  board->lineArg = hint.kind;
  board->lineDetail = hint.spare + 1;
  if (changed && change.count < MaxBoardSteps) change.steps[change.count++] = {StepHintTaken, HintPenaltySeconds, 0};
  return change;
}
