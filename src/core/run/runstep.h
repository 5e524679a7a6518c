// Stepping a prepared run: the one routine through which the game's frame
// loop, the headless runner, the tools and the fuzzer advance the machine.
#ifndef TIKKO_RUN_RUNSTEP_H
#define TIKKO_RUN_RUNSTEP_H

#include "core/model/model.h"

struct RunState;

constexpr int MaxSpeedFactor = 8;
constexpr int MaxGameSpeed = 3;  // the GameSpeed setting: factor 1 << speed

// Ages the run's effects by `steps`, then calls the runner's state with step
// 1 up to `steps` times, counting each call in run->stateCalls. Answers 1
// solved, -1 failed (both stop the batch at once), 0 to go on.
int AdvanceRun(RunState* run, int steps);
// Skipping what cannot matter, for searches that run many boards. Each of
// these leaves the run exactly as stepping it call by call would.
// QuietSteps answers how many state calls from now surely change nothing but
// the runner's position, one pixel a call straight on: no cell is entered,
// no centre reached where anything happens (0 when that is not known).
long QuietSteps(const RunState* run);
// Makes that many calls at once: the runner moves on, run->stateCalls counts
// them. Only for at most QuietSteps calls; no effects are aged.
void SkipQuietSteps(RunState* run, long steps);
// When the run's outcome is settled (failing, succeeding, or entering an
// open exit straight on), answers the state calls until it ends, the last
// one included, and sets *result (1 or -1) as AdvanceRun would; else -1.
long CallsToEnd(const RunState* run, int* result);

// Speed factor (1, 2, 4 or 8) for a GameSpeed setting; values outside 0..3
// are brought in.
int SpeedFactorOf(int gameSpeed);

// Runs a level as the machine does, without drawing: PrepareRun, then
// AdvanceRun until a state answers 1 or -1, or maxCalls calls were made.
// Hooks may read run->stateCalls for the number of the call in progress;
// *calls gets the calls made. Answers 1 solved, -1 failed (a board without
// start cell fails at once with 0 calls), 0 still running.
int RunHeadless(RunState* run, const LevelRecord* level, long maxCalls, long* calls);
// The same on a run of its own, without hooks.
int RunHeadless(const LevelRecord* level, long maxCalls, long* calls);

#endif
