// The game's frame stepping on memory bitmaps and the headless runner give
// the same outcome after the same number of state calls, for every default
// level with and without its stored solution, at every speed and with frames
// of different lengths.
#include <gtest/gtest.h>

#include <string>

#include "fakeresources.h"
#include "core/levels/levelsource.h"
#include "../levels/default_source.h"
#include "core/run/effects.h"
#include "run/rundriver.h"
#include "core/run/runstep.h"
#include "system/settings.h"

namespace {

constexpr long MaxCalls = 100000;

struct Outcome {
  int result;
  long calls;
};

// As RunMachine's frame loop does it, without the screen and the input: each
// frame takes its elapsed ticks (1 to 3 here) times the speed factor.
Outcome RunOnScreen(const LevelRecord* level, int gameSpeed) {
  Settings.GameSpeed = gameSpeed;
  if (!BeginRun(level)) return {-1, ScreenRun.stateCalls};
  int result = 0;
  for (int frame = 0; result == 0 && ScreenRun.stateCalls < MaxCalls; ++frame)
    result = RunFrame((1 + frame % 3) * SpeedFactor);
  EndRun();
  return {result, ScreenRun.stateCalls};
}

Outcome RunWithoutScreen(const LevelRecord* level) {
  Outcome out = {0, 0};
  out.result = RunHeadless(level, MaxCalls, &out.calls);
  return out;
}

TEST(SameStepping, GameFramesAndHeadlessRunAgree) {
  SetUpFakeScreen();
  BuildAnimationTable();
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(ReadDefaultLevelSource(), &set, &error)) << error;
  ASSERT_GE(set.levels.size(), 8u);
  int gameSpeed = 0;
  for (const LevelSource& level : set.levels) {
    SCOPED_TRACE(level.record.name);
    // The stored solution as a player's clicks make it.
    LevelRecord solved;
    std::string problem;
    ASSERT_TRUE(ReplaySolution(level, &solved, &problem)) << problem;
    const LevelRecord* boards[2] = {&level.record, &solved};
    for (const LevelRecord* board : boards) {
      gameSpeed = (gameSpeed + 1) % 4;
      Outcome headless = RunWithoutScreen(board);
      Outcome onScreen = RunOnScreen(board, gameSpeed);
      EXPECT_EQ(onScreen.result, headless.result) << "speed " << gameSpeed;
      if (headless.result != 0)
        EXPECT_EQ(onScreen.calls, headless.calls) << "speed " << gameSpeed;
      else
        EXPECT_GE(onScreen.calls, MaxCalls);
    }
    EXPECT_EQ(RunWithoutScreen(&solved).result, 1);
  }
}

}  // namespace
