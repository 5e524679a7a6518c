// A finished game's time as text and the title that time earns.
#include "results/titles.h"

#include <cstdio>

const char* const TitleTable[TitleCount] = {
    "Mr./Mrs./Miss/Ms. Tikko",  // under 2 hours
    "Master of Maintenance",
    "Captain Repair",
    "The Pipe-Meister",
    "Handy-Dude",
    "Not-So-Bad With A Wrench",
    "Partially Handy Man",
    "Mr. Tikko-Maybe",
    "If-It-Ain't-Broke...",
    "Workmanship Challenged",
    "Police Dispatcher",  // 20 hours and more
};

// One part of the time, "1 hour" or "3 hours", with the separator after it.
static void AppendPart(std::string* text, int32_t count, const char* unit, const char* after) {
  char part[48];
  snprintf(part, sizeof part, "%d %s%s%s", (int)count, unit, count == 1 ? "" : "s", after);
  *text += part;
}

std::string FormatDuration(int32_t minutes) {
  if (minutes < 0) minutes = 0;
  int32_t days = minutes / 1440;
  int32_t hours = minutes % 1440 / 60;
  int32_t mins = minutes % 60;
  std::string text;
  if (days > 0) AppendPart(&text, days, "day", " ");
  if (hours > 0) AppendPart(&text, hours, "hour", " ");
  AppendPart(&text, mins, "minute", "");
  return text;
}

int32_t CountedMinutes(int32_t minutes) {
  if (minutes < 0) return 0;
  return minutes > SlowestCountedMinutes ? SlowestCountedMinutes : minutes;
}

const char* TitleForMinutes(int32_t minutes) {
  return TitleTable[CountedMinutes(minutes) / MinutesPerTitle];
}
