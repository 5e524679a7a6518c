// The hint's choice on small levels, checked against the solver.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>

#include "core/board/hint.h"
#include "core/levels/levelsource.h"
#include "default_source.h"
#include "core/board/toolrules.h"
#include "core/solve/solver.h"

namespace {

constexpr int StartRight = FirstStartCode, ExitRight = FirstExitCode;
constexpr int Curve = 1;  // the small orange curve: codes 1..4

// Start (2, 3) moving right, exit (12, 10) taking runners moving right, two
// curves: the fewest-part solutions have two parts.
struct PlayLevel {
  LevelRecord level;
  unsigned char lock[BoardCells];
  PlayLevel(int curves, bool withExit = true) {
    memset(&level, 0, sizeof level);
    level.board[CellIndex(2, 3)] = StartRight;
    if (withExit) level.board[CellIndex(12, 10)] = ExitRight;
    level.tools[Curve].count = curves;
    int rows[PanelRows];
    PrepareLevelForPlay(&level, lock, rows);
  }
  void PlayerPuts(int code, int x, int y) {
    level.board[CellIndex(x, y)] = code;
    level.tools[Curve].count--;
  }
  int Solve(const unsigned char* keep, SolveResult* result) const {
    SolveOptions options;
    DefaultSolveOptions(&options);
    return SolvePlayLevel(&level, lock, keep, &options, result);
  }
  HintChoice Hint(const std::atomic<bool>* cancel = nullptr, int threads = 1) const {
    return ChooseHint(&level, lock, 3.0, threads, cancel);
  }
};

// From an empty board, hint after hint builds a fewest-part solution.
TEST(Hint, HintsFromAnEmptyBoardSolveWithTheFewestParts) {
  PlayLevel play(2);
  for (int step = 0; step < 2; step++) {
    HintChoice hint = play.Hint();
    ASSERT_EQ(HintPlace, hint.kind) << step;
    EXPECT_EQ(Curve, PartKindOf(hint.code));
    EXPECT_EQ(CodeEmpty, play.level.board[CellIndex(hint.column, hint.row)]);
    play.PlayerPuts(hint.code, hint.column, hint.row);
  }
  EXPECT_EQ(HintSolved, play.Hint().kind);
  SolveResult result;
  unsigned char keepAll[BoardCells];
  for (int i = 0; i < BoardCells; i++) keepAll[i] = !play.lock[i] && play.level.board[i] != CodeEmpty;
  ASSERT_EQ(SolveSolved, play.Solve(keepAll, &result));
  EXPECT_EQ(0, result.partCount) << "the two hinted parts solve the level";
}

// A curve the player put on the runner's row: when a solution keeps it the
// hint adds to it, when none does the hint takes it back.
TEST(Hint, AWrongPartIsTakenBack) {
  int takenBack = 0;
  for (int code = 1; code <= 4; code++) {
    SCOPED_TRACE(code);
    PlayLevel play(2);
    play.PlayerPuts(code, 5, 3);
    unsigned char keep[BoardCells] = {};
    keep[CellIndex(5, 3)] = 1;
    SolveResult result;
    int kept = play.Solve(keep, &result);
    HintChoice hint = play.Hint();
    if (kept == SolveSolved) {
      EXPECT_EQ(HintPlace, hint.kind);
    } else {
      ASSERT_EQ(SolveNone, kept);
      EXPECT_EQ(HintTakeBack, hint.kind);
      EXPECT_EQ(5, hint.column);
      EXPECT_EQ(3, hint.row);
      takenBack++;
    }
  }
  EXPECT_GT(takenBack, 0) << "some turn of the curve is in no solution";
}

// Of several parts of the player's, the one that no solution keeps is taken
// back, wherever the others lie: a part of another kind off the runner's
// path comes first on the board, a wrong turn on its row second.
TEST(Hint, OfSeveralPartsTheOneInTheWayIsTakenBack) {
  int checked = 0;
  for (int code = 1; code <= 4; code++) {
    SCOPED_TRACE(code);
    PlayLevel alone(2);
    alone.PlayerPuts(code, 5, 3);
    if (alone.Hint().kind != HintTakeBack) continue;  // this turn can be part of a solution
    PlayLevel play(2);
    play.level.board[CellIndex(0, 0)] = KindFirstCode[2];  // its one tool, given and placed
    play.level.tools[2].count = 0;
    play.PlayerPuts(code, 5, 3);
    HintChoice hint = play.Hint();
    EXPECT_EQ(HintTakeBack, hint.kind);
    EXPECT_EQ(5, hint.column);
    EXPECT_EQ(3, hint.row);
    checked++;
  }
  EXPECT_GT(checked, 0);
}

// When taking back either of two parts allows a solution, the one whose
// taking back leaves the fewer parts to place goes: a first curve that turns
// the runner down on (5, 3) needs one more part, a curve on (5, 7) that then
// turns it away, taken back instead, leaves two.
TEST(Hint, OfTwoPartsInTheWayTheOneLeavingFewerPartsIsTakenBack) {
  int checked = 0;
  for (int first = 1; first <= 4; first++)
    for (int away = 1; away <= 4; away++) {
      PlayLevel play(3);
      play.PlayerPuts(first, 5, 3);
      play.PlayerPuts(away, 5, 7);
      unsigned char keep[BoardCells] = {};
      SolveResult result;
      keep[CellIndex(5, 3)] = keep[CellIndex(5, 7)] = 1;
      if (play.Solve(keep, &result) != SolveNone) continue;
      keep[CellIndex(5, 7)] = 0;
      if (play.Solve(keep, &result) != SolveSolved || result.partCount != 1) continue;
      keep[CellIndex(5, 3)] = 0;
      keep[CellIndex(5, 7)] = 1;
      if (play.Solve(keep, &result) != SolveSolved || result.partCount != 2) continue;
      SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(away));
      HintChoice hint = play.Hint();
      EXPECT_EQ(HintTakeBack, hint.kind);
      EXPECT_EQ(5, hint.column);
      EXPECT_EQ(7, hint.row);
      checked++;
    }
  EXPECT_GT(checked, 0) << "some pair of turns is such a case";
}

TEST(Hint, UnsolvableStoppedAndAlreadySolved) {
  PlayLevel noExit(2, false);
  EXPECT_EQ(HintUnsolvable, noExit.Hint().kind);
  PlayLevel oneCurve(1);
  EXPECT_EQ(HintUnsolvable, oneCurve.Hint().kind) << "one curve cannot do it";
  std::atomic<bool> cancel{true};
  PlayLevel play(2);
  EXPECT_EQ(HintCancelled, play.Hint(&cancel).kind);
  PlayLevel straight(0);
  straight.level.board[CellIndex(12, 10)] = CodeEmpty;
  straight.level.board[CellIndex(7, 3)] = ExitRight;
  int rows[PanelRows];
  PrepareLevelForPlay(&straight.level, straight.lock, rows);
  EXPECT_EQ(HintSolved, straight.Hint().kind);
  for (int kind = HintPlace; kind <= HintCancelled; kind++) EXPECT_STRNE("", HintText(kind));
}

// The same board gets the same hint on 1, 4 and 8 threads, asked again and
// again, hint after hint until the level is solved: of the level's nine
// two-curve solutions the solver's first by cell.
TEST(Hint, TheSameBoardGetsTheSameHintOnAnyNumberOfThreads) {
  PlayLevel play(2);
  for (int step = 0; step < 3; step++) {
    HintChoice first = play.Hint(nullptr, 1);
    for (int threads : {1, 4, 8})
      for (int again = 0; again < 3; again++) {
        SCOPED_TRACE("step " + std::to_string(step) + ", " + std::to_string(threads) + " threads");
        HintChoice hint = play.Hint(nullptr, threads);
        EXPECT_EQ(first.kind, hint.kind);
        EXPECT_EQ(first.code, hint.code);
        EXPECT_EQ(first.column, hint.column);
        EXPECT_EQ(first.row, hint.row);
        EXPECT_EQ(first.spare, hint.spare);
      }
    if (first.kind != HintPlace) {
      EXPECT_EQ(HintSolved, first.kind);
      break;
    }
    play.PlayerPuts(first.code, first.column, first.row);
  }
}

// Big Finish, the default set's last level, has many fewest-part
// solutions: its first hints from an empty board are the same on 1, 4 and
// 8 threads.
TEST(Hint, BigFinishGetsTheSameHintsOnAnyNumberOfThreads) {
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(ReadDefaultLevelSource(), &set, &error)) << error;
  const LevelSource* finish = nullptr;
  for (const LevelSource& level : set.levels)
    if (std::string(level.record.name) == "Big Finish") finish = &level;
  ASSERT_NE(nullptr, finish);
  PlayLevel play(0);
  play.level = finish->record;
  int rows[PanelRows];
  PrepareLevelForPlay(&play.level, play.lock, rows);
  for (int step = 0; step < 2; step++) {
    HintChoice first = ChooseHint(&play.level, play.lock, 60.0, 1, nullptr);
    ASSERT_EQ(HintPlace, first.kind) << step;
    for (int threads : {4, 8}) {
      HintChoice hint = ChooseHint(&play.level, play.lock, 60.0, threads, nullptr);
      EXPECT_EQ(first.code, hint.code) << step << " " << threads;
      EXPECT_EQ(first.column, hint.column) << step << " " << threads;
      EXPECT_EQ(first.row, hint.row) << step << " " << threads;
    }
    BoardEdit edit = {&play.level, play.lock, {1, 0, 0, 0}};
    ClickCell(&edit, PartKindOf(first.code), first.column, first.row, 1);
    for (int turn = 0; turn < 8 && play.level.board[CellIndex(first.column, first.row)] != first.code; turn++)
      ClickCell(&edit, PartKindOf(first.code), first.column, first.row, 2);
    ASSERT_EQ(first.code, play.level.board[CellIndex(first.column, first.row)]);
  }
}

// A part of the player's that the runner never meets can go: the hint
// places its part and names it as not needed; a part every solution keeping
// the others needs is not named.
TEST(Hint, APartTheLevelDoesNotNeedIsNamed) {
  PlayLevel play(3);
  play.PlayerPuts(1, 0, 13);  // a curve in a corner the runner never reaches
  HintChoice hint = play.Hint();
  ASSERT_EQ(HintPlace, hint.kind);
  EXPECT_EQ(CellIndex(0, 13), hint.spare);
  EXPECT_EQ("Hint: a part was placed. The curve at 0,13 is not needed.", HintLine(hint.kind, hint.spare, 1));
  int oneWay = 0;
  for (int code = 1; code < 256 && !oneWay; code++)
    if (DescribeCode(code).family == FamilyOneWay) oneWay = code;
  EXPECT_EQ("Hint: it solves as it is. The one-way bumper at 15,13 is not needed.",
            HintLine(HintSolved, CellIndex(15, 13), oneWay));
  EXPECT_EQ(HintText(HintPlace), HintLine(hint.kind, -1, 0));
  for (int threads : {4, 8}) EXPECT_EQ(hint.spare, play.Hint(nullptr, threads).spare) << threads;

  // Built up by hints, every part is needed.
  PlayLevel built(2);
  for (int step = 0; step < 2; step++) {
    HintChoice next = built.Hint();
    ASSERT_EQ(HintPlace, next.kind);
    EXPECT_EQ(-1, next.spare) << step;
    built.PlayerPuts(next.code, next.column, next.row);
  }
  HintChoice done = built.Hint();
  EXPECT_EQ(HintSolved, done.kind);
  EXPECT_EQ(-1, done.spare);
}

}  // namespace
