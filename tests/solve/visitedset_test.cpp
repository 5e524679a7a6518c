// The visited table: what it keeps, what a full bucket gives up, and that a
// set is found only when the very same set was kept.
#include <gtest/gtest.h>

#include "core/solve/visitedset.h"

namespace {

VisitedKey Set(std::initializer_list<std::pair<int, int>> placements) {
  VisitedKey key = EmptyVisitedKey();
  int depth = 0;
  for (auto [cell, code] : placements) key = KeyWithPlacement(key, depth++, cell, code);
  return key;
}

TEST(VisitedSet, KeepsSetsAndForgetsTheDeepestFirst) {
  VisitedSet set;
  ASSERT_TRUE(CreateVisitedSet(&set, 1));  // one bucket: every set meets in it
  VisitedKey a = Set({{3, 17}}), b = Set({{4, 17}}), c = Set({{3, 18}});
  VisitedKey ab = Set({{3, 17}, {4, 17}}), ba = Set({{4, 17}, {3, 17}});
  VisitedKey abc = Set({{3, 17}, {4, 17}, {3, 18}}), ac = Set({{3, 17}, {3, 18}});
  EXPECT_FALSE(IsVisited(&set, a));
  MarkVisited(&set, a, 1);
  MarkVisited(&set, ab, 2);
  MarkVisited(&set, abc, 3);
  MarkVisited(&set, b, 1);
  EXPECT_TRUE(IsVisited(&set, a));
  EXPECT_TRUE(IsVisited(&set, ba));  // a set does not depend on the order
  EXPECT_TRUE(IsVisited(&set, abc));
  MarkVisited(&set, c, 1);  // full: the set of three makes room
  EXPECT_TRUE(IsVisited(&set, c));
  EXPECT_FALSE(IsVisited(&set, abc));
  MarkVisited(&set, ac, 2);  // as deep as the deepest there: it takes its place
  EXPECT_TRUE(IsVisited(&set, ac));
  EXPECT_FALSE(IsVisited(&set, ab));
  VisitedKey deep = Set({{4, 17}, {3, 18}, {3, 17}, {0, 1}});
  MarkVisited(&set, deep, 4);  // full of shallower sets: the deeper one is left out
  EXPECT_FALSE(IsVisited(&set, deep));
  EXPECT_TRUE(IsVisited(&set, a) && IsVisited(&set, b) && IsVisited(&set, c));
  DestroyVisitedSet(&set);
  ASSERT_TRUE(CreateVisitedSet(&set, 1000));
  for (int i = 0; i < 200; i++) MarkVisited(&set, Set({{i, 1}}), 1);
  int kept = 0;
  for (int i = 0; i < 200; i++) kept += IsVisited(&set, Set({{i, 1}}));
  EXPECT_GE(kept, 190);  // a table with room forgets little
  DestroyVisitedSet(&set);
}

// Sets that share a bucket, differ in one placement or hold the same
// placements in another order: only the very set kept is found.
TEST(VisitedSet, NeverTakesOneSetForAnother) {
  VisitedSet set;
  ASSERT_TRUE(CreateVisitedSet(&set, 1));
  VisitedKey full = EmptyVisitedKey();
  for (int i = 0; i < VisitedMaxDepth; i++) full = KeyWithPlacement(full, i, 223 - i, 172);
  MarkVisited(&set, full, VisitedMaxDepth);
  EXPECT_TRUE(IsVisited(&set, full));
  VisitedKey other = EmptyVisitedKey();
  for (int i = 0; i < VisitedMaxDepth; i++) other = KeyWithPlacement(other, i, 223 - i, i ? 172 : 171);
  EXPECT_FALSE(IsVisited(&set, other));
  for (int cell = 0; cell < 224; cell++)
    for (int code = 1; code <= 172; code += 57) EXPECT_FALSE(IsVisited(&set, Set({{cell, code}})));
  DestroyVisitedSet(&set);
}

}  // namespace
