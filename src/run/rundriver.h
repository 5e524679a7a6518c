// Running the machine on the screen: the frame loop, the animation table with
// its pictures, and the drawing of run cells, the runner and the effects.
#ifndef TIKKO_RUN_RUNDRIVER_H
#define TIKKO_RUN_RUNDRIVER_H

#include <allegro.h>
#include "core/model/model.h"
#include "core/run/runner.h"
#include "core/run/runoutcome.h"

struct AnimationRecord {
  RLE_SPRITE* frames[10];
  int count;
  int width;
  int height;
  int translucent;
};

extern AnimationRecord AnimationTable[AnimationCount];
extern BITMAP* RunBitmap;
// The run the screen shows: BeginRun prepares it, RunFrame steps it, the
// drawing below reads it, and its hooks put sounds in the mixer and effects
// in its list.
extern RunState ScreenRun;
extern int SpeedFactor;  // 1, 2, 4 or 8

void BuildAnimationTable();
// Nonzero when the runner reached the exit and the success animation ended;
// *outcome (when given) tells how the run ended and where.
int RunMachine(const LevelRecord* level, RunOutcome* outcome = nullptr);
// RunMachine's parts without the screen and the input: BeginRun prepares the
// run and draws the board on a new RunBitmap (0 when there is nothing to
// run); RunFrame erases, advances `steps` steps and draws one frame (answers
// as AdvanceRun; a frame that ends the run is not drawn); EndRun releases the
// RunBitmap.
int BeginRun(const LevelRecord* level);
int RunFrame(int steps);
void EndRun();

// Drawing on the RunBitmap (board pixels).
void DrawRunCell(int column, int row, int code);
void RestoreArea(int x, int y, int w, int h);
void DrawAnimationFrame(int animation, int x, int y, int frame);
// The whole board of ScreenRun over the backdrop, without the runner.
void DrawRunBoard();
// One frame's erase and draw of the runner and every effect.
void EraseRunPictures();
void DrawRunPictures();

// Sounds and effects of ScreenRun go to the mixer and its effect list.
void InstallRunHooks();
// Waits for a key; nonzero when it was P.
int WaitPauseKey();
// A speed key's change (1 faster, -1 slower): the GameSpeed setting itself
// moves one step within 0..3 and is saved as the Options dialog saves it, so
// the dialog, this run and the next agree; SpeedFactor follows. Answers 0, or
// -1 when the settings file could not be written.
int ChangeRunSpeed(int change);
// The run's speed keys, for a key as readkey gives it: 1 for keypad +, the
// main keyboard's + and =; -1 for keypad - and the main keyboard's -; 0 for
// every other key.
int SpeedChangeOfKey(int key);

#endif
