// Results: the completion screen with its title, the best-time entry dialog
// and the Best Times list, all on the full-screen ResultsDialog.
#ifndef TIKKO_RESULTS_RESULTS_H
#define TIKKO_RESULTS_RESULTS_H

#include <allegro.h>

#include <cstdint>

#include "results/besttimes.h"
#include "results/titles.h"

// ResultsDialog: the picture, the title with its shadow, 15 centred text
// lines and an OK button.
constexpr int ResultsPicture = 0;
constexpr int ResultsTitleShadow = 1;
constexpr int ResultsTitle = 2;
constexpr int ResultsFirstLine = 3;  // line n (1..15) is item 2 + n
constexpr int ResultsLineCount = 15;
constexpr int ResultsOk = 18;
constexpr int ResultsTextColour = 235;
constexpr int ResultsDetailColour = 160;  // quotes and times of the Best Times list
constexpr int ResultsTextSize = 64;       // room for a name, a quote or a time

extern DIALOG ResultsDialog[];
extern DIALOG BestTimeDialog[];
constexpr int BestTimeNameField = 6;
constexpr int BestTimeQuoteField = 7;

// Sets the title (and its shadow) and line n (1..15) of the ResultsDialog.
void SetResultsTitle(const char* text);
void SetResultsLine(int line, const char* text);
const char* ResultsLineText(int line);
// Shows the ResultsDialog over the whole screen until OK, Enter or Escape.
void RunResultsDialog();

// Hints that changed the board in the game being played; a game in play
// mode starts at 0. The completion screen counts them.
extern int HintsUsed;

// The completion screen for a game of this many minutes, then the offer of
// the time to the best times. Answers 1.
int ShowCompletion(int32_t minutes);
// Enters a fast enough time into the table in memory, lets the player name it and saves
// the table. Answers 1 when the time entered the table.
int OfferBestTime(int32_t minutes);
// The best-times table on the ResultsDialog, titled with the current level
// set's name. (The caller chooses the set's table: UseBestTimesOfSet.)
void ShowBestTimes();

#endif
