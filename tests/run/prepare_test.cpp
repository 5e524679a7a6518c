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
    ASSERT_EQ(PrepareRun(&level), 1);
    const Runner& r = TheRunner;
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
  ASSERT_EQ(PrepareRun(&level), 1);
  EXPECT_EQ(TheRunner.x, 9 * 32);
  EXPECT_EQ(TheRunner.y, 5 * 32);
  EXPECT_EQ(ExitPosition.x, 12);
  EXPECT_EQ(ExitPosition.y, 9);
  EXPECT_EQ(RunLevel, &level);
  // Without an exit the old position stays.
  memset(&level, 0, sizeof level);
  Put(0, 0, 141);
  PrepareRun(&level);
  EXPECT_EQ(ExitPosition.x, 12);
  EXPECT_EQ(ExitPosition.y, 9);
}

TEST_F(PrepareRunTest, NoStartCellAnswersZero) {
  Put(5, 5, 157);
  EXPECT_EQ(PrepareRun(&level), 0);
  long made = -1;
  EXPECT_EQ(RunHeadless(&level, 100000, &made), -1);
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
  PrepareRun(&level);
  EXPECT_EQ(TokenCount, 2);
  const TeleporterPair& pair = TeleporterPairs[1];
  EXPECT_EQ(pair.end1.x, 1);
  EXPECT_EQ(pair.end1.y, 1);
  EXPECT_EQ(pair.end2.x, 6);
  EXPECT_EQ(pair.end2.y, 2);
  CellPos partner;
  ASSERT_TRUE(FindPartner({1, 1}, &partner));
  EXPECT_EQ(partner.x, 6);
  ASSERT_TRUE(FindPartner({6, 2}, &partner));
  EXPECT_EQ(partner.y, 1);
  EXPECT_FALSE(FindPartner({1, 9}, &partner));  // the middle one
  EXPECT_FALSE(FindPartner({4, 4}, &partner));  // alone
  EXPECT_EQ(TeleporterPairs[3].end1.x, 4);
  EXPECT_EQ(TeleporterPairs[3].end2.x, -1);
  EXPECT_EQ(TeleporterPairs[0].end1.x, -1);
}

TEST_F(PrepareRunTest, MoveCellAndPairEnds) {
  Put(0, 0, 141);
  Put(3, 3, 135);
  Put(8, 8, 135);
  Put(5, 5, 160);
  Put(4, 3, 1);
  PrepareRun(&level);
  struct {
    CellPos from, to;
    bool moved;
  } refused[] = {{{3, 3}, {4, 3}, false}, {{3, 3}, {3, -1}, false}, {{15, 3}, {16, 3}, false},
                 {{0, 0}, {-1, 0}, false}, {{3, 3}, {3, 14}, false}};
  for (const auto& c : refused) {
    EXPECT_FALSE(MoveCell(c.from, c.to));
    EXPECT_EQ(At(3, 3), 135);
    EXPECT_EQ(At(4, 3), 1);
  }
  ASSERT_TRUE(MoveCell({3, 3}, {3, 4}));
  EXPECT_EQ(At(3, 3), 0);
  EXPECT_EQ(At(3, 4), 135);
  CellPos partner;
  ASSERT_TRUE(FindPartner({8, 8}, &partner));
  EXPECT_EQ(partner.x, 3);
  EXPECT_EQ(partner.y, 4);
  ASSERT_TRUE(MoveCell({5, 5}, {6, 5}));
  EXPECT_EQ(ExitPosition.x, 6);
  EXPECT_EQ(ExitPosition.y, 5);
  // The first matching end is moved, end 1 before end 2; no match changes nothing.
  RelocatePairEnd({8, 8}, {100, 100});
  EXPECT_EQ(TeleporterPairs[0].end2.x, 100);
  RelocatePairEnd({9, 9}, {1, 1});
  EXPECT_EQ(TeleporterPairs[0].end1.x, 3);
  RelocatePairEnd({3, 4}, {-1, -1});
  EXPECT_FALSE(FindPartner({100, 100}, &partner));
}

}  // namespace
