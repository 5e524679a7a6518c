// The Best Times list: each entry as three lines, the name in the text colour
// and the quote and time in the detail colour.
#include "results/results.h"

#include <cstdlib>
#include <string>

#include "core/model/levelset.h"
#include "system/globals.h"

void ShowBestTimes() {
  LoadBestTimes();  // another game on the same folder may have saved since
  // Each set has a table of its own: the title names the set.
  LevelSetHeader* header = LevelSetPath ? ReadHeader(LevelSetPath) : nullptr;
  std::string title = "Best Times";
  if (header && header->name[0]) title += std::string(": ") + header->name;
  free(header);
  SetResultsTitle(title.c_str());
  for (int i = 0; i < BestTimeCount; i++) {
    const BestTimeEntry& entry = BestTimesTable[i];
    int item = ResultsFirstLine + 3 * i;
    SetResultsLine(3 * i + 1, entry.name);
    SetResultsLine(3 * i + 2, entry.quote);
    SetResultsLine(3 * i + 3, FormatDuration(entry.minutes).c_str());
    ResultsDialog[item].fg = ResultsTextColour;
    ResultsDialog[item + 1].fg = ResultsDetailColour;
    ResultsDialog[item + 2].fg = ResultsDetailColour;
  }
  RunResultsDialog();
  // The completion screen shows every line in the text colour.
  for (int i = 0; i < BestTimeCount; i++) {
    int item = ResultsFirstLine + 3 * i;
    ResultsDialog[item + 1].fg = ResultsTextColour;
    ResultsDialog[item + 2].fg = ResultsTextColour;
  }
}
