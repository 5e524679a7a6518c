// What the part options offer and accept: the actions per kind, the count
// typed as text, the teleporter limit.
#include <gtest/gtest.h>

#include <string>

#include "core/board/partrules.h"

namespace {

// Joins the returned rows in their order, so one string comparison checks the number of rows, the
// actions and their sequence.
std::string Offered(int kind) {
  int actions[ActionCount];
  int rows = OfferedActions(kind, actions);
  std::string out;
  for (int i = 0; i < rows; i++) out += (i ? " " : "") + std::to_string(actions[i]);
  return out;
}

const std::string Moves = "9 10 11 12 13 14 15 16 17 18";

// The list for every kind 0..48, written out from the table of kinds.
std::string Expected(int kind) {
  if (kind >= 43) return "0 " + Moves;
  std::string out = "0 1 2 3 4 5";
  if (kind <= 36) {
    out += " 6";
    // Kind 7 is a multiple of neither 3 nor 9 and gets both 7 and 8; kind 3 loses 7 only; kinds 0
    // and 9 lose both.
    if (kind % 3 != 0) out += " 7";
    if (kind % 9 != 0) out += " 8";
  } else if (kind == 39) {
    out += " 7";
  } else if (kind == 42) {
    out += " 8";
  } else {
    out += " 7 8";
  }
  return out + " " + Moves;
}

TEST(PartRules, OfferedActionsOfEveryKind) {
  for (int kind = 0; kind <= LastToolKind; kind++) EXPECT_EQ(Expected(kind), Offered(kind)) << "kind " << kind;
}

TEST(PartRules, OfferedActionsSpotChecks) {
  EXPECT_EQ("0 1 2 3 4 5 6 " + Moves, Offered(0)) << "an empty slot";
  EXPECT_EQ("0 1 2 3 4 5 6 " + Moves, Offered(9)) << "curve of any size and colour";
  EXPECT_EQ("0 1 2 3 4 5 6 7 8 " + Moves, Offered(7));
  EXPECT_EQ("0 1 2 3 4 5 6 8 " + Moves, Offered(3)) << "curve of any colour";
  EXPECT_EQ("0 " + Moves, Offered(43));
  EXPECT_EQ("0 " + Moves, Offered(48));
}

TEST(PartRules, RowOfActionFallsBackToNone) {
  int actions[ActionCount];
  int rows = OfferedActions(43, actions);
  // The list for kind 43 starts 0 9 10 11 12, so row 4 holds action 12. An action that is not in
  // the list falls back to row 0, which holds action 0.
  EXPECT_EQ(4, RowOfAction(actions, rows, ActionMoveLeft));
  EXPECT_EQ(0, RowOfAction(actions, rows, ActionRotateLeft)) << "not offered";
  EXPECT_EQ(0, RowOfAction(actions, rows, ActionNone));
}

struct CountCase {
  const char* text;
  int old;
  int want;
};

TEST(PartRules, CountFromText) {
  // Digits are read up to the first other character, after optional blanks and a sign. Without a
  // digit the old count stays, so "-" keeps 8 while "-5" is a number and is raised to 0. Values
  // above 99 become 99, even one too large for 32 bits.
  const CountCase cases[] = {
      {"7a", 3, 7},  {"", 3, 3},   {"0", 3, 0},   {"150", 3, 99}, {"99", 0, 99},
      {"a7", 4, 4},  {" 12", 0, 12}, {"-5", 8, 0}, {"-", 8, 8},    {"99999999999", 1, 99},
      {"05", 9, 5},
  };
  for (const CountCase& c : cases) EXPECT_EQ(c.want, CountFromText(c.text, c.old)) << '"' << c.text << '"';
}

TEST(PartRules, CountToTextShowsTheClampedCount) {
  // Room for two digits and the terminator, which is enough only because the count is limited to
  // 0..99 before it is written.
  char text[3];
  const struct {
    int count;
    const char* want;
  } cases[] = {{0, "0"}, {7, "7"}, {10, "10"}, {99, "99"}, {150, "99"}, {-1, "0"}};
  for (const auto& c : cases) {
    CountToText(c.count, text);
    EXPECT_STREQ(c.want, text) << c.count;
  }
}

TEST(PartRules, TeleporterKindsKeepTwoEndsAtMost) {
  // The last argument is the number already on the board, and the result is at most 2 minus that:
  // 2 - 1 = 1 here. With 3 on the board the difference is -1 and the result 0. Kinds 44 and 49
  // check both sides of the limited range 45..48.
  EXPECT_EQ(1, LimitTeleporterCount(45, 5, 1)) << "one on the board: a count of 5 becomes 1";
  EXPECT_EQ(2, LimitTeleporterCount(48, 2, 0));
  EXPECT_EQ(0, LimitTeleporterCount(46, 3, 2));
  EXPECT_EQ(1, LimitTeleporterCount(47, 1, 1));
  EXPECT_EQ(0, LimitTeleporterCount(45, 4, 3)) << "never below 0";
  EXPECT_EQ(50, LimitTeleporterCount(44, 50, 9)) << "other kinds keep their count";
  EXPECT_EQ(7, LimitTeleporterCount(49, 7, 5));
}

}  // namespace
