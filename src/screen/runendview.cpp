// The strip below the board: the status line, the run's end line that takes
// the strip while it shows, and the mark of the cell where the run ended.
#include "screen/runendview.h"

#include <allegro.h>

#include <cstring>
#include <string>

#include "core/board/layout.h"
#include "core/model/model.h"
#include "system/input.h"

namespace {

// The strip between the board's well (its last line is y 467) and the
// screen's bottom bevel (y 478 and 479), inside the frame.
constexpr int StripX = BoardLeft, StripY = WellBottom + 1;
constexpr int StripW = BoardPixelWidth, StripH = ScreenHeight - 2 - StripY;
constexpr int LineBack = 1, LineInk = 252, MarkInk = 140;  // slate, white, red

BITMAP* Kept = nullptr;   // the strip as it was before the line
BITMAP* Clean = nullptr;  // the strip of the frame alone, for the status line
std::string StatusShown;  // the status line on the strip now

void WriteOnStrip(const char* text) {
  int width = text_length(font, text) + 8;
  if (width > StripW) width = StripW;
  rectfill(screen, StripX, StripY, StripX + width - 1, StripY + StripH - 1, LineBack);
  textout_ex(screen, font, text, StripX + 4, StripY + (StripH - text_height(font)) / 2, LineInk, -1);
}

}  // namespace

// The line takes the whole strip, over the frame alone when that is known.
void DrawRunEndLine(const char* text) {
  if (!Kept) {
    Kept = create_bitmap(StripW, StripH);
    if (!Kept) return;
    blit(screen, Kept, StripX, StripY, 0, 0, StripW, StripH);
  }
  blit(Clean ? Clean : Kept, screen, 0, 0, StripX, StripY, StripW, StripH);
  WriteOnStrip(text);
}

// The strip as it was before the line: the status line it showed then comes
// back at once (a screenshot taken next shows it), later changes after it.
void EraseRunEndLine() {
  if (!Kept) return;
  blit(Kept, screen, 0, 0, StripX, StripY, StripW, StripH);
  destroy_bitmap(Kept);
  Kept = nullptr;
}

void NoteCleanStrip() {
  if (!Clean) Clean = create_bitmap(StripW, StripH);
  if (Clean) blit(screen, Clean, StripX, StripY, 0, 0, StripW, StripH);
  StatusShown.clear();
  if (Kept) {  // a line that shows goes back onto the new frame
    destroy_bitmap(Kept);
    Kept = nullptr;
  }
}

void ShowStatusLine(const char* text) {
  if (Kept || !Clean || StatusShown == text) return;
  HidePointerOver(StripX, StripY, StripW, StripH);
  blit(Clean, screen, 0, 0, StripX, StripY, StripW, StripH);
  if (text[0]) WriteOnStrip(text);
  ShowPointer();
  StatusShown = text;
}

int StatusLineWidth() { return StripW - 8; }
int StatusTextWidth(const char* text) { return text_length(font, text); }

void DrawRunEndMark(int cell) {
  int x = BoardLeft + CellSize * (cell / BoardRows), y = BoardTop + CellSize * (cell % BoardRows);
  rect(screen, x, y, x + CellSize - 1, y + CellSize - 1, MarkInk);
  rect(screen, x + 1, y + 1, x + CellSize - 2, y + CellSize - 2, MarkInk);
}
