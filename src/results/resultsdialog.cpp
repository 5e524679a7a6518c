// The full-screen dialog shared by the completion screen and the Best Times
// list: resource picture 13 with a title and 15 centred lines over it.
#include "results/results.h"

#include <cstdio>

#include "dialogs/dialogs.h"
#include "system/globals.h"
#include "core/resources/resources.h"

namespace {

// Texts of the title and of the lines 1..15; the dialog points at them.
char TitleText[ResultsTextSize];
char LineText[ResultsLineCount + 1][ResultsTextSize];

constexpr int LineX = 320, FirstLineY = 97, LineStep = 17, LineH = 17, LineW = 100;

}  // namespace

#define RESULTS_LINE(n)                                                                   \
  {SkinCTextProc, LineX, FirstLineY + LineStep * ((n) - 1), LineW, LineH, ResultsTextColour, \
   -1, 0, 0, 0, 0, LineText[n], nullptr, nullptr}

DIALOG ResultsDialog[] = {
    {d_bitmap_proc, 0, 0, 640, 480, 0, 255, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {SkinCTextProc, 320, 72, 100, 17, 234, -1, 0, 0, 0, 0, TitleText, nullptr, nullptr},
    {SkinCTextProc, 321, 72, 100, 17, 235, -1, 0, 0, 0, 0, TitleText, nullptr, nullptr},
    RESULTS_LINE(1),  RESULTS_LINE(2),  RESULTS_LINE(3),  RESULTS_LINE(4),  RESULTS_LINE(5),
    RESULTS_LINE(6),  RESULTS_LINE(7),  RESULTS_LINE(8),  RESULTS_LINE(9),  RESULTS_LINE(10),
    RESULTS_LINE(11), RESULTS_LINE(12), RESULTS_LINE(13), RESULTS_LINE(14), RESULTS_LINE(15),
    {SkinButtonProc, 296, 380, 64, 28, 235, 0, 13, D_EXIT, 0, 0, (void*)"OK", nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

#undef RESULTS_LINE

void SetResultsTitle(const char* text) { snprintf(TitleText, sizeof TitleText, "%s", text); }

void SetResultsLine(int line, const char* text) {
  if (line < 1 || line > ResultsLineCount) return;
  snprintf(LineText[line], sizeof LineText[line], "%s", text);
}

const char* ResultsLineText(int line) {
  if (line < 1 || line > ResultsLineCount) return "";
  return LineText[line];
}

void RunResultsDialog() {
  ResultsDialog[ResultsPicture].dp = ResBitmap(ResResultsBackdrop);
  SetMouseCursor(ResPointerNormal);
  // A key pressed while the machine was still running must not close it unseen.
  ForgetWaitingKeys();
  RunDialog(ResultsDialog, -1);
}
