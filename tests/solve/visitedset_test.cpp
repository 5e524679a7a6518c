// The visited table: what it keeps, and what a full bucket gives up.
#include <gtest/gtest.h>

#include "core/solve/visitedset.h"

namespace {

TEST(VisitedSet, KeepsSetsAndForgetsTheDeepestFirst) {
  VisitedSet set;
  ASSERT_TRUE(CreateVisitedSet(&set, 1));  // one bucket: every set meets in it
  uint64_t a = PlacementHash(3, 17), b = PlacementHash(4, 17), c = PlacementHash(3, 18);
  EXPECT_NE(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(a ^ b, b ^ a);  // a set's hash does not depend on the order
  EXPECT_FALSE(IsVisited(&set, a));
  MarkVisited(&set, a, 1);
  MarkVisited(&set, a ^ b, 2);
  MarkVisited(&set, a ^ b ^ c, 3);
  MarkVisited(&set, b, 1);
  EXPECT_TRUE(IsVisited(&set, a));
  EXPECT_TRUE(IsVisited(&set, a ^ b ^ c));
  MarkVisited(&set, c, 1);  // full: the set of three makes room
  EXPECT_TRUE(IsVisited(&set, c));
  EXPECT_FALSE(IsVisited(&set, a ^ b ^ c));
  MarkVisited(&set, a ^ c, 2);  // as deep as the deepest there: it takes its place
  EXPECT_TRUE(IsVisited(&set, a ^ c));
  EXPECT_FALSE(IsVisited(&set, a ^ b));
  uint64_t deep = b ^ c ^ a ^ PlacementHash(0, 1);
  MarkVisited(&set, deep, 4);  // full of shallower sets: the deeper one is left out
  EXPECT_FALSE(IsVisited(&set, deep));
  EXPECT_TRUE(IsVisited(&set, a) && IsVisited(&set, b) && IsVisited(&set, c));
  DestroyVisitedSet(&set);
  ASSERT_TRUE(CreateVisitedSet(&set, 1000));
  for (int i = 0; i < 200; i++) MarkVisited(&set, PlacementHash(i, 1), 1);
  int kept = 0;
  for (int i = 0; i < 200; i++) kept += IsVisited(&set, PlacementHash(i, 1));
  EXPECT_GE(kept, 190);  // a table with room forgets little
  DestroyVisitedSet(&set);
}

}  // namespace
