// Skipping quiet steps and settled endings changes nothing: the default
// levels, with and without their solutions and with cells and actions
// changed at random, run call by call and with skips side by side reach the
// same state at every call the skipping run makes, every sound and effect
// falls on a call it makes, and a settled ending comes when it said.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../levels/default_source.h"
#include "core/levels/levelsource.h"
#include "core/run/runner.h"
#include "core/run/runstep.h"

namespace {

struct Random {
  uint32_t state;
  int Below(int n) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<uint32_t>(n));
  }
};

struct Recorder {
  RunState run;
  std::vector<long> eventCalls;
};

void RecordSound(void* self, int) {
  Recorder* r = static_cast<Recorder*>(self);
  r->eventCalls.push_back(r->run.stateCalls);
}
void RecordEffect(void* self, int, int, int) { RecordSound(self, 0); }

// Answers the number of calls the skipping run made for real; *stepped gets
// the calls the plain run made.
long CompareRuns(const LevelRecord* level, long maxCalls, long* stepped) {
  static Recorder plain;
  static RunState fast;
  plain.run = {};
  plain.eventCalls.clear();
  plain.run.hooks = {RecordSound, RecordEffect, &plain};
  fast = {};
  if (!PrepareRun(&plain.run, level)) return 0;
  PrepareRun(&fast, level);
  std::vector<long> realCalls;
  long real = 0;
  while (fast.stateCalls < maxCalls) {
    int ending = 0;
    long left = CallsToEnd(&fast, &ending);
    if (left >= 0) {
      int result = 0;
      while (plain.run.stateCalls < fast.stateCalls && result == 0) result = AdvanceRun(&plain.run, 1);
      EXPECT_TRUE(SameRunFuture(&plain.run, &fast));
      while (result == 0) result = AdvanceRun(&plain.run, 1);
      EXPECT_EQ(result, ending);
      EXPECT_EQ(plain.run.stateCalls, fast.stateCalls + left);
      break;
    }
    long quiet = QuietSteps(&fast);
    SkipQuietSteps(&fast, quiet);
    int result = AdvanceRun(&fast, 1);
    realCalls.push_back(fast.stateCalls);
    real++;
    int plainResult = 0;
    while (plain.run.stateCalls < fast.stateCalls && plainResult == 0)
      plainResult = AdvanceRun(&plain.run, 1);
    EXPECT_EQ(plainResult, result);
    EXPECT_EQ(plain.run.stateCalls, fast.stateCalls);
    if (!SameRunFuture(&plain.run, &fast)) {
      ADD_FAILURE() << "runs differ after call " << fast.stateCalls;
      break;
    }
    if (result != 0) break;
  }
  for (long call : plain.eventCalls) {
    if (call > fast.stateCalls) break;  // the settled ending's own sounds
    bool made = std::binary_search(realCalls.begin(), realCalls.end(), call);
    if (!made) {
      ADD_FAILURE() << "an event in skipped call " << call;
      break;
    }
  }
  *stepped = plain.run.stateCalls;
  return real;
}

TEST(Skipping, SameRunsCallForCall) {
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(ReadDefaultLevelSource(), &set, &error)) << error;
  Random random = {2024};
  long calls = 0, real = 0;
  for (const LevelSource& source : set.levels) {
    LevelRecord solved;
    std::string problem;
    ASSERT_TRUE(ReplaySolution(source, &solved, &problem)) << problem;
    for (int variant = 0; variant < 24; variant++) {
      LevelRecord level = variant % 2 ? solved : source.record;
      for (int i = variant / 2; i > 0; i--) {
        int cell = random.Below(BoardCells);
        int pick = random.Below(4);
        level.board[cell] = pick == 0 ? CodeEmpty : pick == 1 ? random.Below(LastCellCode + 1)
                                                              : 130 + random.Below(LastCellCode - 129);
        level.tools[random.Below(ToolKindCount)].action = random.Below(ActionCount);
      }
      SCOPED_TRACE(std::string(source.record.name) + " variant " + std::to_string(variant));
      long stepped = 0;
      real += CompareRuns(&level, 20000, &stepped);
      calls += stepped;
    }
  }
  printf("%ld real calls stood for %ld\n", real, calls);
  EXPECT_LT(real * 4, calls);
}

}  // namespace
