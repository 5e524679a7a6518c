/*
 * Checks the small board functions that turn a cell code into its class, a pixel position into a
 * cell, a step into a direction number and an action into the neighbouring cell. Each test walks a
 * table of inputs and shares no state with the others. The rows sit mostly at the edges of ranges,
 * where a wrong bound or rounding shows first.
 */
#include <gtest/gtest.h>

#include "core/run/runner.h"

namespace {

// The rows take the first and last codes of the families, such as 1 and 36 or 37 and 54. A size or
// colour of 3 stands for either one. Codes outside 0 to 172 give family -1 and zeros.
TEST(ClassifyCell, FamiliesAndValues) {
  struct {
    int code;
    CellClass want;
  } cases[] = {
      {0, {0, 0, 0, 0}},      {1, {1, 1, 1, 1}},      {36, {1, 3, 3, 4}},
      {14, {1, 2, 1, 2}},     {37, {2, 1, 1, 1}},     {44, {2, 2, 1, 2}},
      {54, {2, 3, 3, 2}},     {55, {3, 1, 1, 1}},     {90, {3, 3, 3, 4}},
      {91, {4, 1, 1, 1}},     {108, {4, 3, 3, 2}},    {109, {5, 1, 3, 1}},
      {120, {5, 3, 3, 4}},    {121, {6, 3, 1, 1}},    {125, {6, 3, 2, 1}},
      {132, {6, 3, 3, 4}},    {133, {7, 3, 3, 0}},    {134, {8, 3, 3, 0}},
      {135, {9, 3, 3, 0}},    {138, {9, 3, 3, 0}},    {139, {10, 3, 3, 0}},
      {140, {11, 3, 3, 0}},   {141, {12, 1, 1, 1}},   {150, {12, 2, 1, 2}},
      {156, {12, 2, 2, 4}},   {157, {13, 1, 1, 1}},   {172, {13, 2, 2, 4}},
      {-1, {-1, 0, 0, 0}},    {173, {-1, 0, 0, 0}},   {-2147483647 - 1, {-1, 0, 0, 0}},
      {2147483647, {-1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    CellClass got = ClassifyCell(c.code);
    EXPECT_EQ(got.family, c.want.family) << c.code;
    EXPECT_EQ(got.size, c.want.size) << c.code;
    EXPECT_EQ(got.colour, c.want.colour) << c.code;
    EXPECT_EQ(got.orientation, c.want.orientation) << c.code;
  }
}

// Positions round to the nearest 32-pixel cell: 495 + 16 is 511, still column 15, while 496
// reaches 16. Below zero, -17 must give -1, where plain integer division of -1 by 32 would give 0.
// Far positions such as -1000 also stop at -1.
TEST(BoardHelpers, CellOfPosition) {
  struct {
    int x, y, column, row;
  } cases[] = {{-16, 0, 0, 0},  {-17, 0, -1, 0}, {496, 0, 16, 0}, {495, 0, 15, 0},
               {15, 15, 0, 0},  {16, 16, 1, 1},  {0, -17, 0, -1}, {0, 432, 0, 14},
               {0, 431, 0, 13}, {-1000, -1000, -1, -1}};
  for (const auto& c : cases) {
    CellPos p = CellOfPosition(c.x, c.y);
    EXPECT_EQ(p.x, c.column) << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.row) << c.x << "," << c.y;
  }
}

// Only steps of exactly 1 or -1 count, and dy wins over dx: (5, 1) is 2 and (1, -1) is 4.
TEST(BoardHelpers, DirectionNumber) {
  struct {
    int dx, dy, number;
  } cases[] = {{1, 0, 1}, {0, 1, 2}, {-1, 0, 3}, {0, -1, 4}, {0, 0, 0},
               {2, 0, 0}, {5, 1, 2}, {0, 2, 0}, {1, -1, 4}};
  for (const auto& c : cases) EXPECT_EQ(DirectionNumber(c.dx, c.dy), c.number) << c.dx << c.dy;
}

// Actions 9 to 12 and 14 to 17 go up, right, down and left. The result may lie off the board, such
// as row -1 or column 16, so callers must check or wrap it.
TEST(BoardHelpers, NeighbourCellIsUnbounded) {
  struct {
    int action, x, y, nx, ny;
  } cases[] = {{9, 3, 0, 3, -1},  {14, 3, 4, 3, 3},  {10, 15, 4, 16, 4}, {15, 2, 4, 3, 4},
               {11, 3, 13, 3, 14}, {16, 3, 4, 3, 5}, {12, 0, 4, -1, 4},  {17, 2, 4, 1, 4}};
  for (const auto& c : cases) {
    CellPos p = NeighbourCell(c.action, c.x, c.y);
    EXPECT_EQ(p.x, c.nx) << c.action;
    EXPECT_EQ(p.y, c.ny) << c.action;
  }
}

// The shapes themselves are checked against the built resource file's frames
// (tests/art/resourcefile_test.cpp).
TEST(AnimationShapes, NormalLooksAreTheFirstFour) {
  // The index is the first argument less 1, plus twice the second less 1: (2, 2) gives 1 + 2 = 3.
  EXPECT_EQ(NormalLook(1, 1), 0);
  EXPECT_EQ(NormalLook(2, 1), 1);
  EXPECT_EQ(NormalLook(1, 2), 2);
  EXPECT_EQ(NormalLook(2, 2), 3);
}

}  // namespace
