#include "run_fixture.h"

namespace {

using PrepareRunTest = RunTest;

TEST_F(PrepareRunTest, StartCodeGivesColourSizeAndDirection) {
  struct {
    int code, colour, size, dx, dy;
  } cases[] = {{141, 1, 1, 1, 0},  {142, 1, 1, 0, 1},  {143, 1, 1, -1, 0}, {144, 1, 1, 0, -1},
               {145, 2, 1, 1, 0},  {150, 1, 2, 0, 1},  {156, 2, 2, 0, -1}};
  for (const auto& c : cases) {
    memset(&level, 0, sizeof level);
    Put(4, 7, c.code);
    ASSERT_EQ(PrepareRun(&run, &level), 1);
    const Runner& r = run.runner;
    EXPECT_EQ(r.colour, c.colour) << c.code;
    EXPECT_EQ(r.size, c.size) << c.code;
    EXPECT_EQ(r.dx, c.dx) << c.code;
    EXPECT_EQ(r.dy, c.dy) << c.code;
    EXPECT_EQ(r.x, 128);
    EXPECT_EQ(r.y, 224);
    EXPECT_EQ(r.animation, NormalLook(c.colour, c.size));
    EXPECT_EQ(r.state, Walking);
  }
}

TEST_F(PrepareRunTest, ChoosesStartAndExitByVisitingOrder) {
  Put(3, 2, 141);
  Put(9, 8, 142);
  Put(9, 5, 143);  // the upper one of the rightmost column
  Put(2, 13, 157);
  Put(12, 4, 158);
  Put(12, 9, 159);  // the lowest exit of the rightmost column
  ASSERT_EQ(PrepareRun(&run, &level), 1);
  EXPECT_EQ(run.runner.x, 9 * 32);
  EXPECT_EQ(run.runner.y, 5 * 32);
  EXPECT_EQ(run.exit.x, 12);
  EXPECT_EQ(run.exit.y, 9);
  EXPECT_EQ(run.level, &level);
  // Without an exit the old position stays.
  memset(&level, 0, sizeof level);
  Put(0, 0, 141);
  PrepareRun(&run, &level);
  EXPECT_EQ(run.exit.x, 12);
  EXPECT_EQ(run.exit.y, 9);
}

TEST_F(PrepareRunTest, NoStartCellAnswersZero) {
  Put(5, 5, 157);
  EXPECT_EQ(PrepareRun(&run, &level), 0);
  long made = -1;
  EXPECT_EQ(RunHeadless(&run, &level, 100000, &made), -1);
  EXPECT_EQ(made, 0);
}

TEST_F(PrepareRunTest, TeleporterPairsAndTokens) {
  Put(1, 1, 136);
  Put(1, 9, 136);
  Put(6, 2, 136);  // a third one replaces end 2
  Put(4, 4, 138);  // alone
  Put(2, 2, 139);
  Put(7, 7, 139);
  Put(0, 0, 141);
  PrepareRun(&run, &level);
  EXPECT_EQ(run.tokens, 2);
  const TeleporterPair& pair = run.pairs[1];
  EXPECT_EQ(pair.end1.x, 1);
  EXPECT_EQ(pair.end1.y, 1);
  EXPECT_EQ(pair.end2.x, 6);
  EXPECT_EQ(pair.end2.y, 2);
  CellPos partner;
  ASSERT_TRUE(FindPartner(&run, {1, 1}, &partner));
  EXPECT_EQ(partner.x, 6);
  ASSERT_TRUE(FindPartner(&run, {6, 2}, &partner));
  EXPECT_EQ(partner.y, 1);
  EXPECT_FALSE(FindPartner(&run, {1, 9}, &partner));  // the middle one
  EXPECT_FALSE(FindPartner(&run, {4, 4}, &partner));  // alone
  EXPECT_EQ(run.pairs[3].end1.x, 4);
  EXPECT_EQ(run.pairs[3].end2.x, -1);
  EXPECT_EQ(run.pairs[0].end1.x, -1);
}

TEST_F(PrepareRunTest, MoveCellAndPairEnds) {
  Put(0, 0, 141);
  Put(3, 3, 135);
  Put(8, 8, 135);
  Put(5, 5, 160);
  Put(4, 3, 1);
  PrepareRun(&run, &level);
  struct {
    CellPos from, to;
    bool moved;
  } refused[] = {{{3, 3}, {4, 3}, false}, {{3, 3}, {3, -1}, false}, {{15, 3}, {16, 3}, false},
                 {{0, 0}, {-1, 0}, false}, {{3, 3}, {3, 14}, false}};
  for (const auto& c : refused) {
    EXPECT_FALSE(MoveCell(&run, c.from, c.to));
    EXPECT_EQ(At(3, 3), 135);
    EXPECT_EQ(At(4, 3), 1);
  }
  ASSERT_TRUE(MoveCell(&run, {3, 3}, {3, 4}));
  EXPECT_EQ(At(3, 3), 0);
  EXPECT_EQ(At(3, 4), 135);
  CellPos partner;
  ASSERT_TRUE(FindPartner(&run, {8, 8}, &partner));
  EXPECT_EQ(partner.x, 3);
  EXPECT_EQ(partner.y, 4);
  ASSERT_TRUE(MoveCell(&run, {5, 5}, {6, 5}));
  EXPECT_EQ(run.exit.x, 6);
  EXPECT_EQ(run.exit.y, 5);
  // The first matching end is moved, end 1 before end 2; no match changes nothing.
  RelocatePairEnd(&run, {8, 8}, {100, 100});
  EXPECT_EQ(run.pairs[0].end2.x, 100);
  RelocatePairEnd(&run, {9, 9}, {1, 1});
  EXPECT_EQ(run.pairs[0].end1.x, 3);
  RelocatePairEnd(&run, {3, 4}, {-1, -1});
  EXPECT_FALSE(FindPartner(&run, {100, 100}, &partner));
}

}  // namespace

namespace {

// Two runs side by side never touch each other, and a copy of a run goes on
// exactly as the original: the loop test and a parallel search rely on both.
TEST_F(PrepareRunTest, RunsAreValuesOfTheirOwn) {
  Put(0, 0, 141);   // start, moving right
  Put(4, 0, 39);    // a curve sends it down
  Put(4, 6, 140);   // onto a hazard
  Put(2, 0, 135);   // a teleporter pair on the way
  Put(9, 3, 135);
  SetAction(0, ActionRotate180);
  LevelRecord other = {};
  other.board[CellIndex(3, 3)] = 141;
  other.board[CellIndex(0, 3)] = 37;
  other.board[CellIndex(8, 3)] = 37;  // bounces for ever
  long aloneCalls = 0, otherCalls = 0;
  int alone = RunHeadless(&level, 5000, &aloneCalls);
  ASSERT_NE(alone, 0);
  ASSERT_EQ(RunHeadless(&other, 5000, &otherCalls), 0);
  RunState a = {}, b = {};
  ASSERT_EQ(PrepareRun(&a, &level), 1);
  ASSERT_EQ(PrepareRun(&b, &other), 1);
  int resultA = 0, resultB = 0;
  while (resultA == 0 && a.stateCalls < 5000) {
    resultA = AdvanceRun(&a, 3);
    if (resultB == 0) resultB = AdvanceRun(&b, 5);
    if (a.stateCalls == 99) {
      RunState copy = a;
      EXPECT_TRUE(SameRunFuture(&copy, &a));
      int copyResult = 0;
      while (copyResult == 0 && copy.stateCalls < 5000) copyResult = AdvanceRun(&copy, 1);
      EXPECT_EQ(copyResult, alone);
      EXPECT_EQ(copy.stateCalls, aloneCalls);
    }
  }
  EXPECT_EQ(resultA, alone);
  EXPECT_EQ(a.stateCalls, aloneCalls);
  EXPECT_EQ(resultB, 0);
  RunState c = b;
  EXPECT_TRUE(SameRunFuture(&b, &c));
  c.board[CellIndex(15, 13)] = 1;
  EXPECT_FALSE(SameRunFuture(&b, &c));
  c = b;
  c.runner.x++;
  EXPECT_FALSE(SameRunFuture(&b, &c));
  c = b;
  c.stateCalls++;  // the counter is not the run's future
  c.effects.count = 0;
  EXPECT_TRUE(SameRunFuture(&b, &c));
}

}  // namespace
