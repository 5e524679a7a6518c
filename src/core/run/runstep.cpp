// The machine's one stepping loop, and the headless run built on it.
#include "core/run/runstep.h"

#include "core/run/effects.h"
#include "core/run/runner.h"

int AdvanceRun(RunState* run, int steps) {
  AgeEffects(&run->effects, steps);
  // Counted in a local and only written out: adding to the counter in memory
  // would make every step wait for the one before it.
  long calls = run->stateCalls;
  for (int i = 0; i < steps; ++i) {
    run->stateCalls = ++calls;  // the hooks read the number of the call in progress
    int result = StepRunner(run);
    if (result != 0) return result;
  }
  return 0;
}

int SpeedFactorOf(int gameSpeed) {
  if (gameSpeed < 0) gameSpeed = 0;
  if (gameSpeed > MaxGameSpeed) gameSpeed = MaxGameSpeed;
  return 1 << gameSpeed;
}

int RunHeadless(RunState* run, const LevelRecord* level, long maxCalls, long* calls) {
  int result = PrepareRun(run, level) ? 0 : -1;
  while (result == 0 && run->stateCalls < maxCalls) {
    // Batches as large as a frame at the highest speed; the outcome and the
    // number of calls do not depend on the batch size.
    long left = maxCalls - run->stateCalls;
    result = AdvanceRun(run, left < MaxSpeedFactor ? static_cast<int>(left) : MaxSpeedFactor);
  }
  *calls = run->stateCalls;
  return result;
}

int RunHeadless(const LevelRecord* level, long maxCalls, long* calls) {
  RunState run = {};
  return RunHeadless(&run, level, maxCalls, calls);
}
