// A level built cell by cell, a runner aimed by hand, and every sound and
// effect of the steps recorded with the number of the state call.
#ifndef TIKKO_TESTS_RUN_FIXTURE_H
#define TIKKO_TESTS_RUN_FIXTURE_H

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/run/runner.h"
#include "core/run/runstep.h"

struct RunEvent {
  long call;
  bool sound;
  int entry;  // sound entry or animation
  int column, row;
};

class RunTest : public ::testing::Test {
 protected:
  LevelRecord level;
  RunState run = {};
  std::vector<RunEvent> events;
  long calls = 0;

  void SetUp() override {
    memset(&level, 0, sizeof level);
    run.hooks = {RecordSound, RecordEffect, this};
  }

  static void RecordSound(void* self, int entry) {
    RunTest* t = static_cast<RunTest*>(self);
    t->events.push_back({t->run.stateCalls, true, entry, 0, 0});
  }
  static void RecordEffect(void* self, int animation, int column, int row) {
    RunTest* t = static_cast<RunTest*>(self);
    t->events.push_back({t->run.stateCalls, false, animation, column, row});
  }

  void Put(int x, int y, int code) { level.board[CellIndex(x, y)] = code; }
  int At(int x, int y) const { return run.board[CellIndex(x, y)]; }
  void SetAction(int kind, int action) { level.tools[kind].action = action; }

  // Prepares the run, then puts a walking runner on the centre of (x, y).
  void Aim(int x, int y, int dx, int dy, int colour = 1, int size = 1) {
    PrepareRun(&run, &level);
    Place(x, y, dx, dy, colour, size);
  }
  // Puts a walking runner on the centre of (x, y) of the current run.
  void Place(int x, int y, int dx, int dy, int colour = 1, int size = 1) {
    Runner& r = run.runner;
    r = {NormalLook(colour, size), colour, size, 32 * x, 32 * y, dx, dy, 0, 0, 0, 0, Walking};
  }

  // Up to n state calls through the machine's stepping, one at a time;
  // answers the last result (stops at 1 or -1).
  int Step(long n) {
    int result = 0;
    for (long i = 0; i < n && result == 0; i++) {
      calls++;
      result = AdvanceRun(&run, 1);
    }
    return result;
  }

  // State calls until the runner's cell or state differs from the current one.
  long StepsToNextCell(long limit = 200) {
    CellPos start = CellOfPosition(run.runner.x, run.runner.y);
    StateRoutine state = run.runner.state;
    for (long i = 1; i <= limit; i++) {
      Step(1);
      CellPos now = CellOfPosition(run.runner.x, run.runner.y);
      if (now.x != start.x || now.y != start.y || run.runner.state != state) return i;
    }
    return -1;
  }

  int Count(bool sound, int entry) const {
    int n = 0;
    for (const RunEvent& e : events) n += e.sound == sound && e.entry == entry;
    return n;
  }
  bool HasEffect(int animation, int column, int row) const {
    for (const RunEvent& e : events)
      if (!e.sound && e.entry == animation && e.column == column && e.row == row) return true;
    return false;
  }
};

#endif
