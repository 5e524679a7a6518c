/*
 * Tests a clock that keeps played seconds and a time mark; the tests pass in the current time, so
 * nothing depends on the real clock. Starting sets the total from minutes, and each read adds the
 * seconds since the last mark and returns whole minutes.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/board/playclock.h"

TEST(PlayClockTest, CountsWholeSecondsAcrossReads) {
  PlayClockRecord clock;
  StartClockAt(&clock, 5, 1000);
  EXPECT_EQ(ReadClockMinutesAt(&clock, 1000), 5);
  EXPECT_EQ(ReadClockMinutesAt(&clock, 1059), 5);  // 359 seconds
  EXPECT_EQ(ReadClockMinutesAt(&clock, 1061), 6);
  EXPECT_EQ(clock.seconds, 361);
  EXPECT_EQ(ReadClockMinutesAt(&clock, 1061 + 3600), 66);
}

TEST(PlayClockTest, NeverRunsBackwardsOrOverflows) {
  PlayClockRecord clock;
  StartClockAt(&clock, 2, 5000);
  // The backward step adds nothing but moves the mark to 4000, so the next read adds 60 seconds to
  // 120 and gives 3 minutes.
  EXPECT_EQ(ReadClockMinutesAt(&clock, 4000), 2);  // wall clock set back
  EXPECT_EQ(ReadClockMinutesAt(&clock, 4060), 3);  // counts on from the new mark
  StartClockAt(&clock, -4, 0);
  EXPECT_EQ(ReadClockMinutesAt(&clock, 0), 0);
  StartClockAt(&clock, INT_MAX, 0);
  EXPECT_EQ(ReadClockMinutesAt(&clock, 0), INT_MAX / 60);
  EXPECT_EQ(ReadClockMinutesAt(&clock, 2000000000), INT_MAX / 60);
}

// A hint's penalty counts as time played; near the top the total saturates.
TEST(PlayClockTest, PenaltiesAddToTheTimePlayed) {
  PlayClockRecord clock;
  StartClockAt(&clock, 3, 100);
  AddClockSeconds(&clock, 300);
  // 180 seconds at the start, 300 of penalty and 60 elapsed make 540, which is 9 minutes.
  EXPECT_EQ(ReadClockMinutesAt(&clock, 160), 9);
  AddClockSeconds(&clock, -600);
  EXPECT_EQ(ReadClockMinutesAt(&clock, 160), 9) << "nothing is taken away";
  // This start leaves 7 seconds below INT_MAX, so the first penalty reaches the top and the second
  // must not wrap.
  StartClockAt(&clock, INT_MAX / 60, 0);
  AddClockSeconds(&clock, 300);
  AddClockSeconds(&clock, 300);
  EXPECT_EQ(clock.seconds, INT_MAX);
}

// Two clocks keep their own time.
TEST(PlayClockTest, ClocksAreRecordsOfTheirOwn) {
  PlayClockRecord a, b;
  StartClockAt(&a, 1, 0);
  StartClockAt(&b, 10, 0);
  EXPECT_EQ(ReadClockMinutesAt(&a, 120), 3);
  EXPECT_EQ(ReadClockMinutesAt(&b, 60), 11);
}
