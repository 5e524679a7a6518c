// The time of a finished game as text, and the title it earns. Plain code
// without the graphics library, shared by the completion screen and the
// Best Times list.
#ifndef TIKKO_RESULTS_TITLES_H
#define TIKKO_RESULTS_TITLES_H

#include <cstdint>
#include <string>

constexpr int TitleCount = 11;
constexpr int MinutesPerTitle = 120;
// Slower games all earn the last title and enter the best times as this.
constexpr int32_t SlowestCountedMinutes = 1309;

extern const char* const TitleTable[TitleCount];

// "1 day 2 hours 3 minutes": days and hours appear only when not 0, the
// minutes always. A negative time (the wall clock set back) reads as 0.
std::string FormatDuration(int32_t minutes);

// The minutes as the title and the best times count them: 0 to 1309.
int32_t CountedMinutes(int32_t minutes);

// The title a game of this many minutes earns.
const char* TitleForMinutes(int32_t minutes);

#endif
