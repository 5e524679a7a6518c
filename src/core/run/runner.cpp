// The data of one run and the operations that keep it consistent: the
// RunBoard, the exit, the tokens, the teleporter pairs and the Runner's start.
#include "core/run/runner.h"

#include <cstring>

int32_t RunBoard[BoardCells];
const LevelRecord* RunLevel = nullptr;
CellPos ExitPosition = {0, 0};  // kept by a board without exit: start on the board
int32_t TokenCount = 0;
TeleporterPair TeleporterPairs[4];
Runner TheRunner = {AnimLookColour1Size1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, Failing};
long RunStateCalls = 0;
RunHooks TheRunHooks = {nullptr, nullptr, nullptr};

void PlayRunSound(int entry) {
  if (TheRunHooks.playSound != nullptr) TheRunHooks.playSound(TheRunHooks.context, entry);
}

void AddEffect(int animation, int column, int row) {
  if (TheRunHooks.addEffect != nullptr)
    TheRunHooks.addEffect(TheRunHooks.context, animation, column, row);
}

static bool SameCell(CellPos a, CellPos b) { return a.x == b.x && a.y == b.y; }

bool MoveCell(CellPos from, CellPos to) {
  if (!IsInsideBoard(from.x, from.y) || !IsInsideBoard(to.x, to.y)) return false;
  int32_t& target = RunBoard[CellIndex(to.x, to.y)];
  if (target != CodeEmpty) return false;
  int32_t code = RunBoard[CellIndex(from.x, from.y)];
  if (IsTeleporterCode(code)) RelocatePairEnd(from, to);
  target = code;
  RunBoard[CellIndex(from.x, from.y)] = CodeEmpty;
  if (IsExitCode(code)) ExitPosition = to;
  return true;
}

void RelocatePairEnd(CellPos from, CellPos to) {
  for (TeleporterPair& pair : TeleporterPairs) {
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

bool FindPartner(CellPos cell, CellPos* partner) {
  for (const TeleporterPair& pair : TeleporterPairs) {
    CellPos other;
    if (SameCell(pair.end1, cell)) {
      other = pair.end2;
    } else if (SameCell(pair.end2, cell)) {
      other = pair.end1;
    } else {
      continue;
    }
    if (other.x == -1 && other.y == -1) return false;
    *partner = other;
    return true;
  }
  return false;
}

// One pass over the board, column by column and row by row: the last exit
// visited wins, a third teleporter of a code replaces end 2, and the start is
// the topmost start cell of the rightmost column that holds one.
static bool ScanBoard(const LevelRecord* level, CellPos* start) {
  const CellPos none = {-1, -1};
  for (TeleporterPair& pair : TeleporterPairs) pair = {none, none};
  TokenCount = 0;
  memcpy(RunBoard, level->board, sizeof RunBoard);
  bool found = false;
  for (int x = 0; x < BoardColumns; x++) {
    bool startInColumn = false;
    for (int y = 0; y < BoardRows; y++) {
      int32_t code = RunBoard[CellIndex(x, y)];
      if (code < FirstTeleporterCode) continue;  // nothing to note
      if (IsExitCode(code)) {
        ExitPosition = {x, y};
      } else if (IsStartCode(code)) {
        if (!startInColumn) *start = {x, y};
        startInColumn = found = true;
      } else if (IsTeleporterCode(code)) {
        TeleporterPair& pair = TeleporterPairs[code - FirstTeleporterCode];
        if (pair.end1.x == -1) pair.end1 = {x, y};
        else pair.end2 = {x, y};
      } else if (code == CodeToken) {
        TokenCount++;
      }
    }
  }
  return found;
}

int NormalLook(int colour, int size) { return (colour - 1) + 2 * (size - 1); }

int PrepareRun(const LevelRecord* level) {
  RunLevel = level;
  RunStateCalls = 0;
  CellPos start = {0, 0};
  Runner& r = TheRunner;
  if (!ScanBoard(level, &start)) {
    // Nothing to run: a runner that can only fail, should anyone step it.
    r = {AnimFailure, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, Failing};
    return 0;
  }
  static const int StartDx[4] = {1, 0, -1, 0};
  static const int StartDy[4] = {0, 1, 0, -1};
  int n = RunBoard[CellIndex(start.x, start.y)] - FirstStartCode;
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
