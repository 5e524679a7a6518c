// Whether a level source keeps its promises: the stored solution is one a
// player can make and solves the level in the machine's own run, and every
// tool its needs lines name is proven necessary by the solver.
#ifndef TIKKO_LEVELS_LEVELCHECK_H
#define TIKKO_LEVELS_LEVELCHECK_H

#include <string>

#include "core/levels/levelsource.h"

struct LevelCheckLimits {
  long maxRunCalls;     // a stored solution's run longer than this does not solve
  double proofSeconds;  // each needs proof may search this long; 0 or less: no limit
};

struct LevelCheck {
  int line;             // source line of the first promise broken; 0 when all hold
  std::string problem;  // what is wrong there, for a designer to read
};

void DefaultLevelCheckLimits(LevelCheckLimits* limits);

// Checks one level in the order a designer would mend it: the place lines,
// then the run, then each needs kind in turn; the first broken promise is
// the answer.
LevelCheck CheckLevel(const LevelSource& level, const LevelCheckLimits& limits);

#endif
