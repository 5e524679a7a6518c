// Running the machine on the screen: the frame loop, the animation table with
// its pictures, and the drawing of run cells, the runner and the effects.
#ifndef TIKKO_RUN_RUNDRIVER_H
#define TIKKO_RUN_RUNDRIVER_H

#include <allegro.h>
#include "model/model.h"
#include "run/runner.h"

struct AnimationRecord {
  RLE_SPRITE* frames[10];
  int count;
  int width;
  int height;
  int translucent;
};

extern AnimationRecord AnimationTable[AnimationCount];
extern BITMAP* RunBitmap;
extern int SpeedFactor;  // 1, 2, 4 or 8

void BuildAnimationTable();
// Nonzero when the runner reached the exit and the success animation ended.
int RunMachine(const LevelRecord* level);

#endif
