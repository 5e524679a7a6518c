// The level generator: scattering is reproducible and keeps to free cells,
// and a proposal is solved by its solution with as few parts as asked, needs
// what it says, and needs its actions.
#include <gtest/gtest.h>

#include <string>

#include "core/levels/levelsource.h"
#include "core/run/runstep.h"
#include "levelgen.h"

namespace {

// Start at (1, 1) moving right, exit at (8, 6) taking runners moving right.
LevelRecord Template(int curves) {
  LevelRecord level = {};
  ParseCellToken("S>11", &level.board[CellIndex(1, 1)]);
  ParseCellToken("E>11", &level.board[CellIndex(8, 6)]);
  int kind = 0;
  ParseKindWord("C11", &kind);
  level.tools[kind].count = curves;
  return level;
}

int Code(const char* token) {
  int code = 0;
  ParseCellToken(token, &code);
  return code;
}

TEST(LevelGenerator, ScatterIsReproducibleAndKeepsToFreeCells) {
  LevelRecord level = Template(2);
  std::vector<int> codes = {Code("$"), Code("X"), Code("X")};
  uint64_t a = 7, b = 7;
  LevelRecord first = Scatter(level, codes, &a);
  LevelRecord again = Scatter(level, codes, &b);
  EXPECT_EQ(a, b);
  int added = 0;
  for (int cell = 0; cell < BoardCells; cell++) {
    EXPECT_EQ(first.board[cell], again.board[cell]);
    if (level.board[cell] != CodeEmpty) {
      EXPECT_EQ(first.board[cell], level.board[cell]);
    }
    added += first.board[cell] != level.board[cell];
  }
  EXPECT_EQ(added, 3);
  LevelRecord other = Scatter(level, codes, &a);  // the seed moved on
  EXPECT_NE(std::vector<int32_t>(first.board, first.board + BoardCells),
            std::vector<int32_t>(other.board, other.board + BoardCells));
}

TEST(LevelGenerator, ProposalsMeetTheirOptions) {
  struct Case {
    int curves, minParts;
    const char* action;  // of the curve kind, or empty
    bool proposed;
  } cases[] = {
      {2, 2, "", true},           // two curves: right, down, right into the exit
      {2, 3, "", false},          // no solution needs three
      {1, 1, "", false},          // one curve cannot do it
      {2, 1, "rotate-180", false},  // the action does nothing the solution needs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.curves) + " curves, at least " + std::to_string(c.minParts));
    LevelRecord level = Template(c.curves);
    if (c.action[0] != '\0') {
      int kind = 0;
      ParseKindWord("C11", &kind);
      for (int a = 1; a <= 18; a++)
        if (std::string(ActionKeyword(a)) == c.action) level.tools[kind].action = a;
    }
    GenerateOptions options = {{}, c.minParts, 5.0, 1, 0, 0, 0};
    LevelSource proposal;
    long runs = 0;
    ASSERT_EQ(Propose(level, options, &proposal, &runs), c.proposed);
    EXPECT_GT(runs, 0);
    if (!c.proposed) continue;
    EXPECT_EQ(static_cast<int>(proposal.solution.size()), 2);
    ASSERT_EQ(proposal.needs.size(), 1u);
    EXPECT_EQ(CheckSolutionTools(proposal), "");
    LevelRecord solved = WithSolution(proposal);
    long calls = 0;
    EXPECT_EQ(RunHeadless(&solved, 100000, &calls), 1);
  }
}

// A hazard far from the runner's way is taken away; a token on it stays.
TEST(LevelGenerator, TidyKeepsOnlyWhatThePuzzleNeeds) {
  LevelRecord level = Template(4);
  LevelRecord board = level;
  ParseCellToken("X", &board.board[CellIndex(14, 12)]);
  ParseCellToken("$", &board.board[CellIndex(4, 10)]);
  GenerateOptions options = {{}, 1, 5.0, 1, 0, 0, 0};
  LevelSource proposal;
  long runs = 0;
  ASSERT_TRUE(Propose(board, options, &proposal, &runs));
  size_t parts = proposal.solution.size();
  EXPECT_GT(parts, 2u);
  Tidy(level, options, &proposal, &runs);
  EXPECT_EQ(proposal.solution.size(), parts);
  EXPECT_EQ(proposal.record.board[CellIndex(14, 12)], CodeEmpty);
  EXPECT_EQ(proposal.record.board[CellIndex(4, 10)], Code("$"));
}

// Two curves can turn the runner down in any of several columns and back in
// any of several rows; hazards where the others put their parts leave one,
// with as many parts, and a proposal that asks for one solution takes it.
TEST(LevelGenerator, TightenLeavesOneSolution) {
  LevelRecord level = Template(2);
  GenerateOptions options = {{}, 2, 5.0, 1, 1, 0, 40};
  LevelSource proposal;
  long runs = 0;
  EXPECT_FALSE(Propose(level, options, &proposal, &runs)) << "not unique yet";
  ASSERT_TRUE(Tighten(options, &level, &runs));
  ProposalMeasures measures;
  ASSERT_TRUE(Propose(level, options, &proposal, &runs, &measures));
  EXPECT_EQ(measures.solutions, 1);
  EXPECT_EQ(proposal.solution.size(), 2u);
  int hazards = 0;
  for (int32_t code : level.board) hazards += code == CodeHazard;
  EXPECT_GT(hazards, 0);
  options.tighten = 0;
  LevelRecord open = Template(2);
  EXPECT_FALSE(Tighten(options, &open, &runs)) << "no hazard allowed";
}

}  // namespace
