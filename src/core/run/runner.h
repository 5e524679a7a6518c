// The machine's rules as plain code: cell classification, the run data, the
// Runner and its ten states. No library headers: sounds and effects leave
// through RunHooks, which the drawing side (or a headless tool) fills in.
#ifndef TIKKO_RUN_RUNNER_H
#define TIKKO_RUN_RUNNER_H

#include <cstdint>
#include "core/model/model.h"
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

struct CellPos {
  int32_t x;
  int32_t y;
};

struct Runner;
typedef int (*StateRoutine)(Runner* runner, int step);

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

// Run data, reset by PrepareRun.
extern int32_t RunBoard[BoardCells];
extern const LevelRecord* RunLevel;
extern CellPos ExitPosition;
extern int32_t TokenCount;
extern TeleporterPair TeleporterPairs[4];
extern Runner TheRunner;
extern long RunStateCalls;  // state calls since PrepareRun, the one in progress included

// Where sounds and effects go. Null routines are skipped.
struct RunHooks {
  void (*playSound)(void* context, int entry);
  void (*addEffect)(void* context, int animation, int column, int row);
  void* context;
};
extern RunHooks TheRunHooks;
void PlayRunSound(int entry);
void AddEffect(int animation, int column, int row);

// The cell under the centre of a 32-pixel picture at (x, y): (x + 16) / 32
// rounded down, -1 left of or above the board. Asked twice in every step,
// so it is inline and shifts instead of dividing (the operand is never
// negative there).
inline CellPos CellOfPosition(int x, int y) {
  return {x < -16 ? -1 : (x + 16) >> 5, y < -16 ? -1 : (y + 16) >> 5};
}
int DirectionNumber(int dx, int dy);
CellPos NeighbourCell(int action, int x, int y);
bool MoveCell(CellPos from, CellPos to);
void RelocatePairEnd(CellPos from, CellPos to);
bool FindPartner(CellPos cell, CellPos* partner);

// AnimationTable entry of the runner's normal look (entries 0..3).
int NormalLook(int colour, int size);

// Answers 1 when the board has a start cell, 0 when it has none: the caller
// then ends the run at once as failed, without a single state call.
int PrepareRun(const LevelRecord* level);

// The ten states.
int Walking(Runner* r, int step);
int Teleporting(Runner* r, int step);
int Reversing(Runner* r, int step);
int Deflecting(Runner* r, int step);
int Curving(Runner* r, int step);
int ChangingUp(Runner* r, int step);
int ChangingDown(Runner* r, int step);
int EnteringExit(Runner* r, int step);
int Succeeding(Runner* r, int step);
int Failing(Runner* r, int step);

void EnterCell(Runner* r, int column, int row);
void TriggerPart(int column, int row);

// One state call with step 1: 0 goes on, 1 solved, -1 failed. Runs advance
// through AdvanceRun, which counts the calls.
inline int StepRunner() { return TheRunner.state(&TheRunner, 1); }

#endif
