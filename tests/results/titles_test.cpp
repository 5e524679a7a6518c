// The time of a game as text and the title it earns.
#include <gtest/gtest.h>

#include <climits>

#include "results/titles.h"

namespace {

// One input with its three results. The text gives the whole duration, while counted is the time
// limited to 0 to 1309, so 2000 minutes read as "1 day 9 hours 20 minutes" but count as 1309.
struct TimeCase {
  int32_t minutes;
  const char* text;
  int32_t counted;
  const char* title;
};

// Days and hours are left out when zero, minutes never are: 1440 gives "1 day 0 minutes". The
// largest value is 1491308 * 1440 + 127, hence 2 hours 7 minutes at the end.
const TimeCase TimeCases[] = {
    {0, "0 minutes", 0, "Mr./Mrs./Miss/Ms. Tikko"},
    {1, "1 minute", 1, "Mr./Mrs./Miss/Ms. Tikko"},
    {59, "59 minutes", 59, "Mr./Mrs./Miss/Ms. Tikko"},
    {60, "1 hour 0 minutes", 60, "Mr./Mrs./Miss/Ms. Tikko"},
    {61, "1 hour 1 minute", 61, "Mr./Mrs./Miss/Ms. Tikko"},
    {119, "1 hour 59 minutes", 119, "Mr./Mrs./Miss/Ms. Tikko"},
    {120, "2 hours 0 minutes", 120, "Master of Maintenance"},
    {479, "7 hours 59 minutes", 479, "The Pipe-Meister"},
    {960, "16 hours 0 minutes", 960, "If-It-Ain't-Broke..."},
    {1199, "19 hours 59 minutes", 1199, "Workmanship Challenged"},
    {1200, "20 hours 0 minutes", 1200, "Police Dispatcher"},
    {1309, "21 hours 49 minutes", 1309, "Police Dispatcher"},
    {1440, "1 day 0 minutes", 1309, "Police Dispatcher"},
    {1501, "1 day 1 hour 1 minute", 1309, "Police Dispatcher"},
    {2000, "1 day 9 hours 20 minutes", 1309, "Police Dispatcher"},
    {3000, "2 days 2 hours 0 minutes", 1309, "Police Dispatcher"},
    {5000, "3 days 11 hours 20 minutes", 1309, "Police Dispatcher"},
    {INT32_MAX, "1491308 days 2 hours 7 minutes", 1309, "Police Dispatcher"},
    // The wall clock set back during play.
    {-1, "0 minutes", 0, "Mr./Mrs./Miss/Ms. Tikko"},
    {INT32_MIN, "0 minutes", 0, "Mr./Mrs./Miss/Ms. Tikko"},
};

TEST(Titles, TimeTextCountedMinutesAndTitle) {
  for (const TimeCase& c : TimeCases) {
    EXPECT_EQ(FormatDuration(c.minutes), c.text) << c.minutes;
    EXPECT_EQ(CountedMinutes(c.minutes), c.counted) << c.minutes;
    // All three functions get the raw minutes, so the title lookup must cope with negative and
    // huge values by itself.
    EXPECT_STREQ(TitleForMinutes(c.minutes), c.title) << c.minutes;
  }
}

}  // namespace
