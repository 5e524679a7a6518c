#include "run_fixture.h"

namespace {

const int Dx[5] = {0, 1, 0, -1, 0};  // by direction number 1 right .. 4 up
const int Dy[5] = {0, 0, 1, 0, -1};

class Behaviour : public RunTest {
 protected:
  // A runner on the centre of the cell before (5, 5), heading into it.
  void Approach(int direction, int colour = 1, int size = 1) {
    Aim(5 - Dx[direction], 5 - Dy[direction], Dx[direction], Dy[direction], colour, size);
  }
};

TEST_F(Behaviour, EnteringEachFamilyFromEachSide) {
  struct {
    int code, direction, colour, size;
    StateRoutine state;
    int colourAfter, sizeAfter;
  } cases[] = {
      // Curve 1 joins left and top: entered moving right or down.
      {1, 1, 1, 1, Curving, 1, 1},   {1, 2, 1, 1, Curving, 1, 1},
      {1, 3, 1, 1, Walking, 1, 1},   {1, 4, 1, 1, Walking, 1, 1},
      {3, 3, 1, 1, Curving, 1, 1},   {3, 4, 1, 1, Curving, 1, 1},
      {3, 1, 1, 1, Walking, 1, 1},   {13, 1, 1, 1, Walking, 1, 1},  // size 2 curve
      {5, 1, 1, 1, Walking, 1, 1},   {5, 1, 2, 1, Curving, 2, 1},   // colour 2 curve
      {25, 1, 1, 2, Curving, 1, 2},  // any size, colour 1
      {37, 1, 1, 1, Reversing, 1, 1}, {37, 3, 1, 1, Reversing, 1, 1},
      {37, 2, 1, 1, Walking, 1, 1},  {38, 2, 1, 1, Reversing, 1, 1},
      {38, 4, 1, 1, Reversing, 1, 1}, {38, 1, 1, 1, Walking, 1, 1},
      {55, 1, 1, 1, Reversing, 1, 1}, {55, 3, 1, 1, Walking, 1, 1},
      {58, 4, 1, 1, Reversing, 1, 1}, {58, 2, 1, 1, Walking, 1, 1},
      {91, 2, 1, 1, Deflecting, 1, 1}, {92, 3, 1, 1, Deflecting, 1, 1},
      {109, 1, 1, 1, ChangingUp, 2, 1}, {109, 3, 2, 1, ChangingDown, 1, 1},
      {109, 3, 1, 1, Walking, 1, 1}, {109, 1, 2, 1, Walking, 2, 1},
      {113, 1, 1, 1, Walking, 1, 1},  // size 2 only
      {121, 1, 1, 1, ChangingUp, 1, 2}, {121, 3, 1, 2, ChangingDown, 1, 1},
      {121, 1, 2, 1, Walking, 2, 1},  // colour 1 only
      {130, 2, 2, 1, ChangingUp, 2, 2}, {133, 4, 1, 2, ChangingUp, 2, 2},
      {133, 1, 2, 1, ChangingDown, 1, 1}, {134, 3, 2, 1, ChangingUp, 2, 2},
      {134, 2, 1, 2, ChangingDown, 1, 1}, {135, 1, 1, 1, Teleporting, 1, 1},
      {139, 1, 1, 1, Walking, 1, 1}, {142, 1, 1, 1, Walking, 1, 1},
      {140, 1, 1, 1, Failing, 1, 1}, {140, 2, 2, 2, Failing, 2, 2},
      {157, 1, 1, 1, EnteringExit, 1, 1}, {157, 3, 1, 1, Walking, 1, 1},
      {165, 1, 1, 1, Walking, 1, 1}, {165, 1, 1, 2, EnteringExit, 1, 2},
      {0, 1, 1, 1, Walking, 1, 1},   {500, 1, 1, 1, Walking, 1, 1},
      {-3, 2, 2, 2, Walking, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " direction " << c.direction);
    memset(&level, 0, sizeof level);
    Put(5, 5, c.code);
    Approach(c.direction, c.colour, c.size);
    EXPECT_EQ(StepsToNextCell(), c.direction <= 2 ? 16 : 17);
    EXPECT_EQ(run.runner.state, c.state);
    EXPECT_EQ(run.runner.colour, c.colourAfter);
    EXPECT_EQ(run.runner.size, c.sizeAfter);
  }
}

// Where the runner heads once it has passed the cell's centre.
TEST_F(Behaviour, TurnsOfCurvesMirrorsAndBumpers) {
  struct {
    int code, direction, after;
  } cases[] = {
      {1, 1, 4},  {1, 2, 3},  {2, 2, 1},  {2, 3, 4},  {3, 3, 2},  {3, 4, 1},  {4, 4, 3},
      {4, 1, 2},  {91, 1, 4}, {91, 4, 1}, {91, 3, 2}, {91, 2, 3}, {92, 1, 2}, {92, 2, 1},
      {92, 3, 4}, {92, 4, 3}, {37, 1, 3}, {37, 3, 1}, {38, 4, 2}, {57, 3, 1}, {1, 3, 3},
  };
  for (const auto& c : cases) {
    memset(&level, 0, sizeof level);
    Put(5, 5, c.code);
    Approach(c.direction);
    Step(40);
    EXPECT_EQ(DirectionNumber(run.runner.dx, run.runner.dy), c.after)
        << "code " << c.code << " direction " << c.direction;
  }
}

TEST_F(Behaviour, CurvePathStepCounts) {
  struct {
    int code, direction;
    long enterStep, leaveStep;
    int x, y;
  } cases[] = {
      // Positive: 8 straight, 8 diagonal, the turn, straight out.
      {1, 1, 16, 41, 160, 143},
      // Negative: 8 straight, 7 diagonal, a turn without movement, straight out.
      {3, 3, 17, 42, 160, 176},
  };
  for (const auto& c : cases) {
    memset(&level, 0, sizeof level);
    Put(5, 5, c.code);
    Approach(c.direction);
    EXPECT_EQ(StepsToNextCell(), c.enterStep);
    EXPECT_EQ(StepsToNextCell(), c.leaveStep - c.enterStep);
    EXPECT_EQ(run.runner.x, c.x);
    EXPECT_EQ(run.runner.y, c.y);
    EXPECT_EQ(run.runner.state, Walking);
  }
  // Sound 44 after 8 steps in the cell; the curve acts after the 11th.
  memset(&level, 0, sizeof level);
  events.clear();
  calls = 0;
  Put(5, 5, 1);
  SetAction(1, ActionRotateRight);
  Approach(1);
  Step(16 + 8);
  EXPECT_EQ(Count(true, 44), 0);
  Step(1);
  EXPECT_EQ(Count(true, 44), 1);
  Step(1);
  EXPECT_EQ(At(5, 5), 1);
  Step(1);
  EXPECT_EQ(At(5, 5), 2);
  EXPECT_EQ(events.back().call, 16 + 11);
}

TEST_F(Behaviour, StraightPassTakes32StepsAndEndsTake80) {
  Put(1, 0, 141);
  PrepareRun(&run, &level);
  EXPECT_EQ(StepsToNextCell(), 16);
  for (int i = 0; i < 13; i++) EXPECT_EQ(StepsToNextCell(), 32);
  EXPECT_EQ(Step(32), 0);  // leaves the board after column 15
  EXPECT_EQ(run.runner.state, Failing);
  EXPECT_EQ(run.runner.x, 496 - 15);
  EXPECT_EQ(Count(true, 39), 0);
  EXPECT_EQ(Step(79), 0);
  EXPECT_EQ(Count(true, 39), 1);
  EXPECT_EQ(Step(1), -1);
  EXPECT_EQ(calls, 16 + 13 * 32 + 32 + 80);
}

TEST_F(Behaviour, SolvedStraightRun) {
  Put(0, 0, 141);
  Put(3, 0, 157);
  long made = 0;
  EXPECT_EQ(RunHeadless(&run, &level, 100000, &calls), 1);
  EXPECT_EQ(calls, 176);
  EXPECT_EQ(run.runner.x, 96 - 16);
  EXPECT_EQ(run.runner.animation, AnimSuccess);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].entry, 40);
  EXPECT_EQ(events[0].call, 96);
  EXPECT_EQ(RunHeadless(&run, &level, 175, &made), 0);
}

TEST_F(Behaviour, TokensKeepTheExitClosed) {
  Put(0, 0, 37);
  Put(1, 0, 141);
  Put(3, 0, 157);
  Put(5, 0, 139);
  Put(7, 0, 37);
  long made = 0;
  EXPECT_EQ(RunHeadless(&run, &level, 100000, &made), 1);
  EXPECT_TRUE(HasEffect(AnimToken, 5, 0));
  EXPECT_TRUE(HasEffect(AnimToken, 3, 0));  // the exit opens
  EXPECT_EQ(run.tokens, 0);
  EXPECT_EQ(At(5, 0), 0);
  // Out: passes the closed exit, takes the token, back past the exit
  // against its direction, bounced at column 0, then in.
  EXPECT_EQ(made, 592);
}

TEST_F(Behaviour, EachActionOnAPassedPart) {
  struct {
    int action;
    int cell, up, right, down, left;  // codes after the centre; (5, 4) holds 37 first
    bool sound;
  } cases[] = {
      {ActionNone, 2, 37, 0, 0, 0, false},
      {ActionRotateLeft, 1, 37, 0, 0, 0, true},
      {ActionRotateRight, 3, 37, 0, 0, 0, true},
      {ActionRotate180, 4, 37, 0, 0, 0, true},
      {ActionFlipHorizontal, 1, 37, 0, 0, 0, true},
      {ActionFlipVertical, 3, 37, 0, 0, 0, true},
      {ActionSpin45, 57, 37, 0, 0, 0, true},
      {ActionSwitchColour, 6, 37, 0, 0, 0, true},
      {ActionSwitchSize, 14, 37, 0, 0, 0, true},
      {ActionMoveUp, 2, 37, 0, 0, 0, false},  // occupied: nothing
      {ActionMoveRight, 0, 37, 2, 0, 0, true},
      {ActionMoveDown, 0, 37, 0, 2, 0, true},
      {ActionMoveLeft, 0, 37, 0, 0, 2, true},
      {ActionVanish, 0, 37, 0, 0, 0, true},
      {ActionSwapUp, 37, 2, 0, 0, 0, true},
      {ActionSwapRight, 0, 37, 2, 0, 0, true},
      {ActionSwapDown, 0, 37, 0, 2, 0, true},
      {ActionSwapLeft, 0, 37, 0, 0, 2, true},
      {ActionRebound, 0, 37, 2, 0, 0, true},
      {19, 2, 37, 0, 0, 0, false},
      {-4, 2, 37, 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "action " << c.action);
    memset(&level, 0, sizeof level);
    events.clear();
    Put(5, 5, 2);  // joins top and right: a runner moving right passes it
    Put(5, 4, 37);
    SetAction(1, c.action);
    Approach(1);
    Step(32);
    EXPECT_EQ(At(5, 5), c.cell);
    EXPECT_EQ(At(5, 4), c.up);
    EXPECT_EQ(At(6, 5), c.right);
    EXPECT_EQ(At(5, 6), c.down);
    EXPECT_EQ(At(4, 5), c.left);
    EXPECT_EQ(Count(true, 43), c.sound ? 1 : 0);
    bool vanish = c.action == ActionVanish;
    EXPECT_EQ(HasEffect(AnimVanish, 5, 5), vanish);
    EXPECT_EQ(HasEffect(AnimPartChanged, 5, 5), c.sound && !vanish);
  }
}

TEST_F(Behaviour, ReboundPushesAPartAlong) {
  Put(0, 5, 141);
  Put(3, 5, 2);
  Put(10, 5, 38);  // lets horizontal travel pass
  Put(3, 9, 2);
  SetAction(1, ActionRebound);
  long made = 0;
  EXPECT_EQ(RunHeadless(&run, &level, 100000, &made), -1);
  EXPECT_EQ(At(3, 5), 0);
  EXPECT_EQ(At(9, 5), 2);  // stopped by the bumper
  EXPECT_EQ(At(10, 5), 38);
  EXPECT_EQ(At(3, 9), 2);
  EXPECT_EQ(Count(true, 43), 6);  // pushed from 3 to 9
  // At the board edge the push stops too.
  memset(&level, 0, sizeof level);
  Put(0, 5, 141);
  Put(3, 5, 2);
  SetAction(1, ActionRebound);
  EXPECT_EQ(RunHeadless(&run, &level, 100000, &made), -1);
  EXPECT_EQ(At(15, 5), 2);
}

TEST_F(Behaviour, ReboundUsesTheArrivingDirectionAtABumper) {
  Put(0, 5, 141);
  Put(4, 5, 37);  // sends the runner back: the push goes right
  SetAction(10, ActionRebound);
  Aim(0, 5, 1, 0);
  Step(4 * 32 + 1);
  EXPECT_EQ(At(5, 5), 37);
  EXPECT_EQ(run.runner.dx, -1);
}

TEST_F(Behaviour, SwapsWrapRoundTheBoard) {
  // A part in column 15 moving an exit from column 0 of its row.
  Put(15, 2, 3);  // joins right and bottom: a runner moving down passes
  Put(0, 2, 157);
  SetAction(1, ActionSwapRight);
  Aim(15, 1, 0, 1);
  Step(32);
  EXPECT_EQ(At(0, 2), 3);
  EXPECT_EQ(At(15, 2), 157);
  EXPECT_EQ(run.exit.x, 15);
  EXPECT_EQ(run.exit.y, 2);
  EXPECT_TRUE(HasEffect(AnimPartChanged, 0, 2));
  // Swap Up in row 0 reaches row 13.
  memset(&level, 0, sizeof level);
  Put(4, 0, 1);  // joins left and top: a runner moving left passes
  Put(4, 13, 139);
  SetAction(1, ActionSwapUp);
  Aim(5, 0, -1, 0);
  Step(32);
  EXPECT_EQ(At(4, 13), 1);
  EXPECT_EQ(At(4, 0), 139);
}

TEST_F(Behaviour, SwapsCarryTeleporterPairs) {
  Put(5, 5, 2);
  Put(6, 5, 135);  // pair 0: (6, 5) and (9, 9)
  Put(9, 9, 135);
  SetAction(1, ActionSwapRight);
  Aim(4, 5, 1, 0);
  Step(32);
  EXPECT_EQ(At(5, 5), 135);
  CellPos partner;
  ASSERT_TRUE(FindPartner(&run, {5, 5}, &partner));
  EXPECT_EQ(partner.x, 9);
  // Two ends of one pair trading places stay a pair.
  memset(&level, 0, sizeof level);
  Put(5, 5, 135);
  Put(5, 6, 135);
  SetAction(45, ActionSwapDown);
  Aim(4, 5, 1, 0);
  Step(32);
  EXPECT_EQ(run.pairs[0].end1.x, 5);
  EXPECT_EQ(run.pairs[0].end1.y, 6);
  EXPECT_EQ(run.pairs[0].end2.x, 5);
  EXPECT_EQ(run.pairs[0].end2.y, 5);
  EXPECT_EQ(run.runner.x, 5 * 32 + 1);  // jumped to (5, 6), then the swap
  EXPECT_EQ(run.runner.y, 6 * 32);
  // Ends of two pairs trading places: each pair follows its own part.
  memset(&level, 0, sizeof level);
  Put(6, 5, 135);  // pair 0: (6, 5) and (1, 1)
  Put(1, 1, 135);
  Put(7, 5, 136);  // pair 1: (7, 5) and (2, 2)
  Put(2, 2, 136);
  SetAction(45, ActionSwapRight);
  PrepareRun(&run, &level);
  TriggerPart(&run, 6, 5);
  EXPECT_EQ(At(6, 5), 136);
  EXPECT_EQ(At(7, 5), 135);
  ASSERT_TRUE(FindPartner(&run, {1, 1}, &partner));
  EXPECT_EQ(partner.x, 7);
  ASSERT_TRUE(FindPartner(&run, {2, 2}, &partner));
  EXPECT_EQ(partner.x, 6);
}

TEST_F(Behaviour, TeleportersJumpAndTheEnteredOneActs) {
  Put(5, 5, 136);
  Put(10, 8, 136);
  SetAction(46, ActionVanish);
  Aim(4, 5, 1, 0);
  Step(32);
  EXPECT_EQ(run.runner.x, 321);
  EXPECT_EQ(run.runner.y, 256);
  EXPECT_TRUE(HasEffect(AnimTeleport, 5, 5));
  EXPECT_TRUE(HasEffect(AnimTeleport, 10, 8));
  EXPECT_EQ(Count(true, 49), 1);
  EXPECT_EQ(At(5, 5), 0);  // the entered one vanished
  EXPECT_EQ(At(10, 8), 136);
  CellPos partner;
  EXPECT_FALSE(FindPartner(&run, {10, 8}, &partner));
  // Coming back through the partner: no jump, it walks on.
  Place(9, 8, 1, 0);
  Step(33);
  EXPECT_EQ(run.runner.x, 321);
  EXPECT_EQ(Count(true, 49), 1);
  EXPECT_EQ(At(10, 8), 0);
}

// An empty cell is of kind 0: the level's pair 0 acts on every empty cell
// the walking runner crosses.
TEST_F(Behaviour, KindZeroActionOnEmptyCells) {
  Put(0, 5, 141);
  Put(3, 4, 37);
  SetAction(0, ActionSwapUp);
  PrepareRun(&run, &level);
  Step(3 * 32);
  EXPECT_EQ(At(3, 5), 37);
  EXPECT_EQ(At(3, 4), 0);
  EXPECT_EQ(Count(true, 43), 3);
}

TEST_F(Behaviour, UnknownCodesStayAndNeverAct) {
  Put(0, 5, 141);
  Put(3, 5, 999);
  Put(5, 5, -7);
  SetAction(0, ActionVanish);
  long made = 0;
  EXPECT_EQ(RunHeadless(&run, &level, 100000, &made), -1);
  EXPECT_EQ(At(3, 5), 999);
  EXPECT_EQ(At(5, 5), -7);
  TriggerPart(&run, -1, 3);  // outside the board: nothing
  TriggerPart(&run, 16, 0);
}

// A straight walk across the whole empty board in each direction: the part
// of every cell acts when the runner is on its centre, and the board is left
// where CellOfPosition first answers a cell off the board: 16 pixels past the
// last centre moving right or down, 17 moving left or up.
TEST_F(Behaviour, StraightWalksMeetEveryCentreAndLeaveWhereTheRoundingSays) {
  SetAction(0, ActionRotate180);
  struct {
    int x, y, dx, dy, cells;
  } walks[] = {{0, 6, 1, 0, 16}, {15, 6, -1, 0, 16}, {7, 0, 0, 1, 14}, {7, 13, 0, -1, 14}};
  for (const auto& w : walks) {
    events.clear();
    calls = 0;
    Aim(w.x, w.y, w.dx, w.dy);
    long stepsToFail = 0;
    while (run.runner.state == Walking && stepsToFail < 1000) {
      Step(1);
      stepsToFail++;
    }
    ASSERT_EQ(run.runner.state, Failing) << w.dx << " " << w.dy;
    bool positive = w.dx > 0 || w.dy > 0;
    EXPECT_EQ(stepsToFail, 32 * (w.cells - 1) + (positive ? 16 : 17)) << w.dx << " " << w.dy;
    // Every cell after the start acts once, on the step that reaches its centre.
    std::vector<RunEvent> effects;
    for (const RunEvent& e : events)
      if (!e.sound) effects.push_back(e);
    ASSERT_EQ(effects.size(), static_cast<size_t>(w.cells - 1));
    for (int k = 1; k < w.cells; k++) {
      const RunEvent& e = effects[k - 1];
      EXPECT_EQ(e.entry, AnimPartChanged);
      EXPECT_EQ(e.call, 32 * k);
      EXPECT_EQ(e.column, w.x + k * w.dx);
      EXPECT_EQ(e.row, w.y + k * w.dy);
    }
  }
}

}  // namespace
