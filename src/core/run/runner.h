// The machine's rules as plain code: cell classification, the run's record,
// the Runner and its ten states. No library headers: sounds and effects leave
// through the run's RunHooks, which the drawing side (or a headless tool)
// fills in.
#ifndef TIKKO_RUN_RUNNER_H
#define TIKKO_RUN_RUNNER_H

#include <cstdint>
#include "core/model/model.h"
#include "core/run/effects.h"
#include "core/run/runstep.h"  // AdvanceRun and RunHeadless step what PrepareRun sets up

// Shape of each run animation; the drawing side adds the pictures.
enum AnimationEntry {
  AnimLookColour1Size1 = 0,
  AnimLookColour2Size1 = 1,
  AnimLookColour1Size2 = 2,
  AnimLookColour2Size2 = 3,
  AnimSizeChangeColour1 = 4,
  AnimSizeChangeColour2 = 5,
  AnimColourChangeSize1 = 6,
  AnimColourChangeSize2 = 7,
  AnimSuccess = 8,
  AnimFailure = 9,
  AnimVanish = 10,
  AnimToken = 11,  // token collected, exit opening
  AnimTeleport = 12,
  AnimPartChanged = 13,
};
constexpr int AnimationCount = 14;

struct AnimationShape {
  int32_t firstEntry;  // resource entry of frame 0; frames are consecutive
  int32_t count;
  int32_t width;
  int32_t height;
  int32_t translucent;
};
extern const AnimationShape AnimationShapes[AnimationCount];

struct CellClass {
  int32_t family;  // -1 unknown, 0 empty, 1 curve .. 13 exit cell
  int32_t size;    // mask: 1, 2, 3 = any, 0 = none
  int32_t colour;  // mask likewise
  int32_t orientation;  // 1-based direction or 1..2; 0 none
};
// Family numbers: enum Family in model/model.h.
CellClass ClassifyCell(int code);
// The resource entry of the part picture of a cell code, 0 for none (the
// empty cell, a code no part has): an exit is drawn shut while tokens are
// left, on the board screen (the tokens on the board) as in the run.
int CellPictureEntry(int code, int tokensLeft);

struct CellPos {
  int32_t x;
  int32_t y;
};

struct RunState;
typedef int (*StateRoutine)(RunState* run, int step);

struct Runner {
  int32_t animation;  // AnimationTable entry
  int32_t colour;     // 1 or 2
  int32_t size;       // 1 or 2
  int32_t x, y;       // board pixels of the picture's top-left corner
  int32_t dx, dy;
  int32_t frame;
  int32_t aux;
  int32_t turned;
  int32_t steps;
  StateRoutine state;
};

struct TeleporterPair {
  CellPos end1;
  CellPos end2;
};

// Where sounds and effects go. Null routines are skipped; the context is the
// caller's own (it may be the run, for the number of the call in progress).
struct RunHooks {
  void (*playSound)(void* context, int entry);
  void (*addEffect)(void* context, int animation, int column, int row);
  void* context;
};

// One run of the machine: everything its future depends on (the runner and
// the board as the run changed it, the exit, the tokens left, the teleporter
// pairs, the level whose actions apply), its counter and its effects. Set up
// by PrepareRun, which keeps the hooks; a copy goes on exactly as the
// original, and any number of runs may exist at once.
struct RunState {
  Runner runner;
  int32_t board[BoardCells];
  CellPos exit;  // kept by PrepareRun for a board without exit
  int32_t tokens;
  TeleporterPair pairs[4];
  const LevelRecord* level;
  long stateCalls;  // state calls since PrepareRun, the one in progress included
  EffectList effects;
  RunHooks hooks;
};

// Nonzero when two runs go on the same way for ever: the same runner and run
// data (the counter, the effects and the hooks do not count).
int SameRunFuture(const RunState* a, const RunState* b);

void PlayRunSound(RunState* run, int entry);
void AddEffect(RunState* run, int animation, int column, int row);

// The cell under the centre of a 32-pixel picture at (x, y): (x + 16) / 32
// rounded down, -1 left of or above the board. Asked twice in every step,
// so it is inline and shifts instead of dividing (the operand is never
// negative there).
inline CellPos CellOfPosition(int x, int y) {
  return {x < -16 ? -1 : (x + 16) >> 5, y < -16 ? -1 : (y + 16) >> 5};
}
int DirectionNumber(int dx, int dy);
CellPos NeighbourCell(int action, int x, int y);
bool MoveCell(RunState* run, CellPos from, CellPos to);
void RelocatePairEnd(RunState* run, CellPos from, CellPos to);
bool FindPartner(const RunState* run, CellPos cell, CellPos* partner);

// AnimationTable entry of the runner's normal look (entries 0..3).
int NormalLook(int colour, int size);

// Answers 1 when the board has a start cell, 0 when it has none: the caller
// then ends the run at once as failed, without a single state call. The
// effects are cleared, the hooks kept.
int PrepareRun(RunState* run, const LevelRecord* level);

// The ten states.
int Walking(RunState* run, int step);
int Teleporting(RunState* run, int step);
int Reversing(RunState* run, int step);
int Deflecting(RunState* run, int step);
int Curving(RunState* run, int step);
int ChangingUp(RunState* run, int step);
int ChangingDown(RunState* run, int step);
int EnteringExit(RunState* run, int step);
int Succeeding(RunState* run, int step);
int Failing(RunState* run, int step);

void EnterCell(RunState* run, int column, int row);
void TriggerPart(RunState* run, int column, int row);

// One state call with step 1: 0 goes on, 1 solved, -1 failed. Runs advance
// through AdvanceRun, which counts the calls.
inline int StepRunner(RunState* run) { return run->runner.state(run, 1); }

#endif
