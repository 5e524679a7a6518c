// The run's record and the operations that keep it consistent: the board, the
// exit, the tokens, the teleporter pairs and the Runner's start.
#include "core/run/runner.h"

#include <cstring>

void PlayRunSound(RunState* run, int entry) {
  if (run->hooks.playSound != nullptr) run->hooks.playSound(run->hooks.context, entry);
}

void AddEffect(RunState* run, int animation, int column, int row) {
  if (run->hooks.addEffect != nullptr) run->hooks.addEffect(run->hooks.context, animation, column, row);
}

static bool SameCell(CellPos a, CellPos b) { return a.x == b.x && a.y == b.y; }

// Compared field by field, not with memcmp, since the struct may hold padding before the state
// pointer whose bytes can differ. A field added to Runner must be added here too, or two runs that
// differ in it would pass as the same.
static bool SameRunner(const Runner& a, const Runner& b) {
  return a.x == b.x && a.y == b.y && a.dx == b.dx && a.dy == b.dy && a.state == b.state &&
         a.steps == b.steps && a.aux == b.aux && a.turned == b.turned && a.colour == b.colour &&
         a.size == b.size && a.frame == b.frame && a.animation == b.animation;
}

// The cheap comparisons come first and the whole board last. Levels are compared by address, so
// runs on two equal copies of a level count as different.
int SameRunFuture(const RunState* a, const RunState* b) {
  if (!SameRunner(a->runner, b->runner)) return 0;
  if (a->tokens != b->tokens || !SameCell(a->exit, b->exit) || a->level != b->level) return 0;
  for (int k = 0; k < 4; k++)
    if (!SameCell(a->pairs[k].end1, b->pairs[k].end1) || !SameCell(a->pairs[k].end2, b->pairs[k].end2))
      return 0;
  return memcmp(a->board, b->board, sizeof a->board) == 0;
}

// Every refusal comes before the first write, so false leaves the run untouched. An occupied
// target refuses the move; nothing is overwritten.
bool MoveCell(RunState* run, CellPos from, CellPos to) {
  if (!IsInsideBoard(from.x, from.y) || !IsInsideBoard(to.x, to.y)) return false;
  int32_t& target = run->board[CellIndex(to.x, to.y)];
  if (target != CodeEmpty) return false;
  int32_t code = run->board[CellIndex(from.x, from.y)];
  // FindPartner looks teleporters up by cell, so the pair has to follow the part or the link would
  // be lost.
  if (IsTeleporterCode(code)) RelocatePairEnd(run, from, to);
  target = code;
  run->board[CellIndex(from.x, from.y)] = CodeEmpty;
  if (IsExitCode(code)) run->exit = to;
  return true;
}

// Changes the first end that matches and stops. A teleporter that ScanBoard displaced from its
// pair matches nothing, and the pairs stay as they are.
void RelocatePairEnd(RunState* run, CellPos from, CellPos to) {
  for (TeleporterPair& pair : run->pairs) {
    if (SameCell(pair.end1, from)) {
      pair.end1 = to;
      return;
    }
    if (SameCell(pair.end2, from)) {
      pair.end2 = to;
      return;
    }
  }
}

bool FindPartner(const RunState* run, CellPos cell, CellPos* partner) {
  for (const TeleporterPair& pair : run->pairs) {
    CellPos other;
    if (SameCell(pair.end1, cell)) {
      other = pair.end2;
    } else if (SameCell(pair.end2, cell)) {
      other = pair.end1;
    } else {
      continue;
    }
    // A teleporter alone of its code has an unset second end, so it has no partner; *partner is
    // not written.
    if (other.x == -1 && other.y == -1) return false;
    *partner = other;
    return true;
  }
  return false;
}

// One pass over the board, column by column and row by row: the last exit
// visited wins, a third teleporter of a code replaces end 2, and the start is
// the topmost start cell of the rightmost column that holds one.
static bool ScanBoard(RunState* run, const LevelRecord* level, CellPos* start) {
  const CellPos none = {-1, -1};
  for (TeleporterPair& pair : run->pairs) pair = {none, none};
  run->tokens = 0;
  memcpy(run->board, level->board, sizeof run->board);
  bool found = false;
  for (int x = 0; x < BoardColumns; x++) {
    bool startInColumn = false;
    for (int y = 0; y < BoardRows; y++) {
      int32_t code = run->board[CellIndex(x, y)];
      // The tests below see only codes from FirstTeleporterCode up; a lower code that needed
      // noting would be passed over here.
      if (code < FirstTeleporterCode) continue;  // nothing to note
      if (IsExitCode(code)) {
        run->exit = {x, y};
      } else if (IsStartCode(code)) {
        // Starts at (2,5) and (2,7) give (2,5); one at (4,3) then replaces it, as the flag is
        // reset for each column.
        if (!startInColumn) *start = {x, y};
        startInColumn = found = true;
      } else if (IsTeleporterCode(code)) {
        TeleporterPair& pair = run->pairs[code - FirstTeleporterCode];
        if (pair.end1.x == -1) pair.end1 = {x, y};
        else pair.end2 = {x, y};
      } else if (code == CodeToken) {
        run->tokens++;
      }
    }
  }
  return found;
}

// Matches the order of the first four AnimationEntry values: colour 2, size 1 gives 1 + 0 = 1;
// colour 1, size 2 gives 0 + 2 = 2.
int NormalLook(int colour, int size) { return (colour - 1) + 2 * (size - 1); }

int PrepareRun(RunState* run, const LevelRecord* level) {
  run->level = level;
  // OutcomeOfRun takes a failed run with a count of 0 for one that never started, so the count
  // must not carry over from an earlier run.
  run->stateCalls = 0;
  ClearEffects(&run->effects);
  CellPos start = {0, 0};
  Runner& r = run->runner;
  if (!ScanBoard(run, level, &start)) {
    // Nothing to run: a runner that can only fail, should anyone step it.
    r = {AnimFailure, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, Failing};
    return 0;
  }
  static const int StartDx[4] = {1, 0, -1, 0};
  static const int StartDy[4] = {0, 1, 0, -1};
  // The start code packs direction, colour and size: n = 13 gives direction 13 % 4 = 1 (down),
  // colour 3 % 2 + 1 = 2 and size 13 / 8 + 1 = 2.
  int n = run->board[CellIndex(start.x, start.y)] - FirstStartCode;
  r.colour = (n / 4) % 2 + 1;
  r.size = n / 8 + 1;
  r.x = CellSize * start.x;
  r.y = CellSize * start.y;
  r.dx = StartDx[n % 4];
  r.dy = StartDy[n % 4];
  r.animation = NormalLook(r.colour, r.size);
  r.frame = 0;
  r.aux = 0;
  r.turned = 0;
  r.steps = 0;
  r.state = Walking;
  return 1;
}
