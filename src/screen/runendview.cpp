// The run's end line and cell mark on the screen.
#include "screen/runendview.h"

#include <allegro.h>

#include "core/board/layout.h"
#include "core/model/model.h"

namespace {

// The strip between the board's well and the screen's bottom bevel.
constexpr int StripX = BoardLeft, StripY = BoardTop + BoardPixelHeight + 5;
constexpr int StripW = BoardPixelWidth, StripH = 10;
constexpr int LineBack = 1, LineInk = 252, MarkInk = 140;  // slate, white, red

BITMAP* Kept = nullptr;  // the strip as it was before the line

}  // namespace

void DrawRunEndLine(const char* text) {
  if (!Kept) {
    Kept = create_bitmap(StripW, StripH);
    if (!Kept) return;
    blit(screen, Kept, StripX, StripY, 0, 0, StripW, StripH);
  }
  int width = text_length(font, text) + 8;
  if (width > StripW) width = StripW;
  blit(Kept, screen, 0, 0, StripX, StripY, StripW, StripH);
  rectfill(screen, StripX, StripY, StripX + width - 1, StripY + StripH - 1, LineBack);
  textout_ex(screen, font, text, StripX + 4, StripY + (StripH - text_height(font)) / 2, LineInk, -1);
}

void EraseRunEndLine() {
  if (!Kept) return;
  blit(Kept, screen, 0, 0, StripX, StripY, StripW, StripH);
  destroy_bitmap(Kept);
  Kept = nullptr;
}

void DrawRunEndMark(int cell) {
  int x = BoardLeft + CellSize * (cell / BoardRows), y = BoardTop + CellSize * (cell % BoardRows);
  rect(screen, x, y, x + CellSize - 1, y + CellSize - 1, MarkInk);
  rect(screen, x + 1, y + 1, x + CellSize - 2, y + CellSize - 2, MarkInk);
}
