#include "run/rundriver.h"

// Placeholders until the run driver lands.
AnimationRecord AnimationTable[AnimationCount];
BITMAP* RunBitmap = nullptr;
int SpeedFactor = 1;
void BuildAnimationTable() {}
int RunMachine(const LevelRecord*) { return 0; }
