// The completion screen after the last level of a set: the time played, the
// cheat remark and the title the time earns; then the offer of a best time.
#include "results/results.h"

#include <string>

#include "system/globals.h"

int HintsUsed = 0;

int ShowCompletion(int32_t minutes) {
  // The time shown is the whole time; the title and the best times count
  // at most 1309 minutes.
  std::string played = FormatDuration(minutes);
  int32_t counted = CountedMinutes(minutes);
  SetResultsTitle("Congratulations!");
  SetResultsLine(1, "You have successfully completed Mr. Tikko in");
  SetResultsLine(2, played.c_str());
  SetResultsLine(3, CheatFlag ? "(But you had to cheat to do it.)" : "(And you didn't even cheat.)");
  SetResultsLine(4, "You have thus earned the title of");
  SetResultsLine(5, TitleForMinutes(counted));
  // Each hint added five minutes to the time above.
  std::string hints = HintsUsed == 0   ? std::string("You used no hints.")
                      : HintsUsed == 1 ? std::string("You used 1 hint.")
                                       : "You used " + std::to_string(HintsUsed) + " hints.";
  SetResultsLine(6, "");
  SetResultsLine(7, hints.c_str());
  for (int line = 8; line <= ResultsLineCount; line++) SetResultsLine(line, "");
  RunResultsDialog();
  OfferBestTime(counted);
  return 1;
}
