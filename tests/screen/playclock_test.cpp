#include <gtest/gtest.h>

#include <climits>

#include "core/board/playclock.h"

TEST(PlayClockTest, CountsWholeSecondsAcrossReads) {
  StartClockAt(5, 1000);
  EXPECT_EQ(ReadClockMinutesAt(1000), 5);
  EXPECT_EQ(ReadClockMinutesAt(1059), 5);  // 359 seconds
  EXPECT_EQ(ReadClockMinutesAt(1061), 6);
  EXPECT_EQ(PlayClock.seconds, 361);
  EXPECT_EQ(ReadClockMinutesAt(1061 + 3600), 66);
}

TEST(PlayClockTest, NeverRunsBackwardsOrOverflows) {
  StartClockAt(2, 5000);
  EXPECT_EQ(ReadClockMinutesAt(4000), 2);  // wall clock set back
  EXPECT_EQ(ReadClockMinutesAt(4060), 3);  // counts on from the new mark
  StartClockAt(-4, 0);
  EXPECT_EQ(ReadClockMinutesAt(0), 0);
  StartClockAt(INT_MAX, 0);
  EXPECT_EQ(ReadClockMinutesAt(0), INT_MAX / 60);
  EXPECT_EQ(ReadClockMinutesAt(2000000000), INT_MAX / 60);
}
