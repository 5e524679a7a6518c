// The level designer's command-line words: tool kinds named by their source
// tokens in tikko-solve, boards printed in tokens by tikko-run, and the
// passwords tikko-levels prints for a set.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <unistd.h>

#include "core/levels/levelsource.h"
#include "core/model/levelset.h"
#include "core/progress/password.h"
#include "../toolrun.h"

namespace {

// Level 0 needs two small red curves (kind 1); level 1 one small red bumper
// (kind 10), with a curve given too.
class DesignerTools : public ::testing::Test {
 protected:
  std::string path;
  void SetUp() override {
    path = NewScratchSet("designer_tools_test");
    LevelRecord level = {};
    level.board[CellIndex(1, 0)] = 141;   // start, moving right
    level.board[CellIndex(12, 4)] = 157;  // exit, entered moving right
    level.tools[1].count = 2;
    strcpy(level.name, "Two curves");
    WriteLevel(&level, path.c_str(), 0);
    level = {};
    level.board[CellIndex(1, 0)] = 142;  // start, moving down
    level.board[CellIndex(1, 2)] = 160;  // exit, entered moving up
    level.tools[1].count = 1;
    level.tools[10].count = 1;
    strcpy(level.name, "A \"bumper\"");
    AppendLevel(&level, path.c_str());
  }
  void TearDown() override { unlink(path.c_str()); }
};

TEST_F(DesignerTools, SolverTakesKindTokensAsWellAsNumbers) {
  struct {
    std::string arguments, first;  // words after FILE.set, each in single quotes
    int exitCode;
  } cases[] = {
      {"'0' '--without' 'C11'", "none", 1},
      {"'0' '--without' '1'", "none", 1},
      {"'0' '--without' 'CJ11'", "none", 1},  // a cell token stands for its kind
      {"'0' '--without' 'C12' 'B11' 'KK' 'T1'", "solved 2", 0},
      {"'1' '--without' 'B11'", "none", 1},
      {"'1' '--without' 'C11' '--max-parts' '3'", "solved 1", 0},
      {"'1' '--without' '10' 'C11'", "none", 1},
      {"'0' '--without' 'B1*' 'C*1'", "solved 2", 0},
      {"'0' '--without' '.'", "tikko-solve: not a tool kind", 3},
      {"'0' '--without' 'S>11'", "tikko-solve: not a tool kind", 3},
      {"'0' '--without' 'c11'", "tikko-solve: not a tool kind", 3},
      {"'0' '--without' '49'", "tikko-solve: not a tool kind", 3},
      {"'0' '--without' '--stats'", "tikko-solve: not a tool kind", 3},  // the next word, as getopt takes it
  };
  for (const auto& c : cases) {
    ToolOutput out = RunToolCommand(TIKKO_SOLVE_PATH, path + " " + c.arguments, " 2>&1");
    EXPECT_EQ(out.exitCode, c.exitCode) << c.arguments;
    EXPECT_EQ(out.text.substr(0, c.first.size()), c.first) << c.arguments << ": " << out.text;
  }
}

// The tokens tikko-run prints read back, as a source's board, to the codes
// it prints without --tokens.
TEST_F(DesignerTools, RunnerPrintsTheBoardInSourceTokens) {
  ToolOutput codes = RunToolCommand(TIKKO_RUN_PATH, path + " 0 --board", " 2>&1");
  ToolOutput tokens = RunToolCommand(TIKKO_RUN_PATH, path + " 0 --board --tokens", " 2>&1");
  ASSERT_EQ(codes.exitCode, 1) << codes.text;
  ASSERT_EQ(tokens.exitCode, 1) << tokens.text;
  std::string first = codes.text.substr(0, codes.text.find('\n') + 1);
  ASSERT_EQ(tokens.text.substr(0, first.size()), first);
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource("level \"x\"\n" + tokens.text.substr(first.size()), &set, &error))
      << error << "\n" << tokens.text;
  EXPECT_NE(tokens.text.find("S>11"), std::string::npos) << tokens.text;
  std::istringstream numbers(codes.text.substr(first.size()));
  for (int y = 0; y < BoardRows; y++) {
    for (int x = 0; x < BoardColumns; x++) {
      int code = -1;
      numbers >> code;
      EXPECT_EQ(set.levels[0].record.board[CellIndex(x, y)], code) << x << " " << y;
    }
  }
}

// Each line is a level's number, the password of a fresh game at it, and its
// name as a source quotes it; the game's password check takes it back.
TEST_F(DesignerTools, PasswordsOpenEachLevelOfAFreshGame) {
  ToolOutput out = RunToolCommand(TIKKO_LEVELS_PATH, "passwords " + path, " 2>&1");
  ASSERT_EQ(out.exitCode, 0) << out.text;
  std::istringstream lines(out.text);
  const char* names[] = {"\"Two curves\"", "\"A \\\"bumper\\\"\""};
  for (int i = 0; i < 2; i++) {
    int number = -1;
    std::string password, name;
    lines >> number >> password;
    std::getline(lines, name);
    EXPECT_EQ(number, i);
    EXPECT_EQ(name, std::string(" ") + names[i]);
    ASSERT_EQ(password.size(), static_cast<size_t>(PasswordLength));
    int level = -1, minutes = -1;
    unsigned char cheat = 9;
    ASSERT_EQ(CheckPassword(&password[0], path.c_str(), &level, &cheat, &minutes), 1) << password;
    EXPECT_EQ(level, i);
    EXPECT_EQ(cheat, 0);
    EXPECT_EQ(minutes, 0);
  }
  EXPECT_TRUE(lines.eof() || lines.peek() == EOF) << out.text;
  EXPECT_EQ(RunToolCommand(TIKKO_LEVELS_PATH, "passwords /nonexistent.set", " 2>&1").exitCode, 1);
}

}  // namespace
