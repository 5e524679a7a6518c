// Every level of the default set: its board alone is not solved, its
// solution solves it, and the solution uses only the tools the level gives.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "default_source.h"
#include "core/levels/levelsource.h"
#include "core/model/levelset.h"
#include "core/progress/levelrecords.h"
#include "core/progress/progress.h"
#include "core/run/runner.h"
#include "core/run/runstep.h"

namespace {

bool ReadWhole(const char* path, std::string* text) {
  FILE* file = fopen(path, "rb");
  if (file == nullptr) return false;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) text->append(buffer, n);
  fclose(file);
  return true;
}

TEST(DefaultLevels, EachIsAPuzzleItsSolutionSolves) {
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(ReadDefaultLevelSource(), &set, &error)) << error;
  ASSERT_GE(set.levels.size(), 8u);
  for (const LevelSource& level : set.levels) {
    SCOPED_TRACE(level.record.name);
    EXPECT_FALSE(level.solution.empty());
    EXPECT_EQ(CheckSolutionTools(level), "");
    long calls = 0;
    EXPECT_NE(RunHeadless(&level.record, 100000, &calls), 1);
    LevelRecord solved = WithSolution(level);
    EXPECT_EQ(RunHeadless(&solved, 100000, &calls), 1);
    LevelRecord played;
    std::string problem;
    ASSERT_TRUE(ReplaySolution(level, &played, &problem)) << problem;
    EXPECT_EQ(RunHeadless(&played, 100000, &calls), 1);  // made by a player's clicks
  }
}

// The pars the build found, by the fingerprint of each level as the compiled
// set holds it: every level has one, at least one part (no level solves as
// it is) and at most the parts of its stored solution.
TEST(DefaultLevels, EachHasAParNoLargerThanItsSolution) {
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(ReadDefaultLevelSource(), &set, &error)) << error;
  std::string text;
  ASSERT_TRUE(ReadWhole(DEFAULT_PARS_PATH, &text)) << DEFAULT_PARS_PATH;
  std::vector<LevelPar> pars = ParseParList(text.data(), text.size());
  EXPECT_EQ(set.levels.size(), pars.size());
  for (const LevelSource& level : set.levels) {
    SCOPED_TRACE(level.record.name);
    uint8_t image[LevelRecordBytes];
    LevelRecord stored;
    EncodeLevel(&level.record, image);
    DecodeLevel(image, &stored);
    const LevelPar* par = FindPar(pars, LevelFingerprint(&stored));
    ASSERT_NE(nullptr, par);
    EXPECT_GE(par->par, 1);
    EXPECT_LE(par->par, static_cast<int>(level.solution.size()));
  }
}

// A tool the solution does not use is there to mislead: one of it, placed
// anywhere and turned any way, must not solve the level on its own.
TEST(DefaultLevels, ToolsTheSolutionLeavesOutSolveNothing) {
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(ReadDefaultLevelSource(), &set, &error)) << error;
  for (const LevelSource& level : set.levels) {
    SCOPED_TRACE(level.record.name);
    bool used[ToolKindCount] = {};
    for (const Placement& p : level.solution) used[PartKindOf(p.code)] = true;
    for (int kind = 1; kind < ToolKindCount; kind++) {
      if (used[kind] || level.record.tools[kind].count == 0) continue;
      int code = KindFirstCode[kind];
      for (int turn = 0; turn < 4; turn++, code = ApplyTransform(code, ActionRotateRight)) {
        LevelRecord board = level.record;
        for (int cell = 0; cell < BoardCells; cell++) {
          if (board.board[cell] != CodeEmpty) continue;
          board.board[cell] = code;
          long calls = 0;
          EXPECT_NE(RunHeadless(&board, 20000, &calls), 1)
              << CellToken(code) << " at " << cell / BoardRows << " " << cell % BoardRows;
          board.board[cell] = CodeEmpty;
        }
      }
    }
  }
}

// The set as a player meets it: long enough, one-part levels never more
// than three in a row once the first ten have taught the basics, and enough
// long solutions, spare tools and puzzles that move parts about. The proofs
// (level_proofs_test) show that each stored solution has the fewest parts.
TEST(DefaultLevels, TheSetRisesToHardPuzzles) {
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(ReadDefaultLevelSource(), &set, &error)) << error;
  EXPECT_GE(set.levels.size(), 60u);
  const size_t taught = 10;
  int onePartRun = 0, fourOrMore = 0, sixOrMore = 0, decoys = 0, movingHard = 0;
  for (size_t i = 0; i < set.levels.size(); i++) {
    const LevelSource& level = set.levels[i];
    SCOPED_TRACE(level.record.name);
    int parts = static_cast<int>(level.solution.size());
    onePartRun = parts == 1 ? onePartRun + 1 : 0;
    if (i >= taught) {
      EXPECT_LE(onePartRun, 3) << "level " << i + 1;
    }
    fourOrMore += parts >= 4;
    sixOrMore += parts >= 6;
    int given = 0;
    bool moves = false;
    for (const ToolAllowance& tool : level.record.tools) {
      given += tool.count;
      int a = tool.action;
      moves = moves || (a >= ActionMoveUp && a <= ActionMoveLeft) ||
              (a >= ActionSwapUp && a <= ActionRebound);
    }
    decoys += given > parts;
    movingHard += moves && parts >= 3;
  }
  EXPECT_GE(fourOrMore, 15);
  EXPECT_GE(sixOrMore, 6);
  EXPECT_GE(decoys, 10);
  EXPECT_GE(movingHard, 8);
}

// The README's level table (made by tikko-leveltable) lists the levels in
// the set's order with their fewest parts and the tools they need, in its
// columns No., Level, Parts, Solutions, Tools given, Needs, Actions, Needs
// actions and Boards examined.
TEST(DefaultLevels, TheReadmeTableListsEveryLevel) {
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(ReadDefaultLevelSource(), &set, &error)) << error;
  std::string readme;
  ASSERT_TRUE(ReadWhole(README_PATH, &readme));
  std::vector<std::vector<std::string>> rows;  // the cells of each numbered row
  std::istringstream lines(readme);
  std::string line;
  bool inSection = false;
  while (std::getline(lines, line)) {
    if (line.compare(0, 3, "## ") == 0) inSection = line == "## The levels";
    if (!inSection || line.size() < 3 || line.compare(0, 2, "| ") != 0 || !isdigit(static_cast<unsigned char>(line[2])))
      continue;
    std::vector<std::string> cells;
    std::istringstream parts(line.substr(1));
    std::string cell;
    while (std::getline(parts, cell, '|')) cells.push_back(cell.substr(1, cell.size() - 2));
    rows.push_back(cells);
  }
  ASSERT_EQ(rows.size(), set.levels.size());
  for (size_t i = 0; i < rows.size(); i++) {
    const LevelSource& level = set.levels[i];
    SCOPED_TRACE(level.record.name);
    ASSERT_GE(rows[i].size(), 9u);
    EXPECT_EQ(rows[i][0], std::to_string(i + 1));
    EXPECT_EQ(rows[i][1], level.record.name);
    EXPECT_EQ(rows[i][2], std::to_string(level.solution.size()));
    std::string needs;
    for (int kind : level.needs) needs += (needs.empty() ? "`" : ", `") + KindWord(kind) + "`";
    EXPECT_EQ(rows[i][5], needs);
  }
}

}  // namespace
