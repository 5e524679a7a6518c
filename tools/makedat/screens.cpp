// Drawing the full-screen pictures and the side-panel pictures.
#include "screens.h"

#include <allegro.h>

#include "lettering.h"
#include "palette.h"
#include "parts.h"
#include "raster.h"

// The frame outside the wells is one flat grey; the game floods it from
// (1, 1) with the border tile, so the wells must differ from it.
static const int FrameColour = ColGrey3, WellColour = ColGrey0;

BITMAP* DrawBoardScreenBackground() {
  BITMAP* b = create_bitmap(ScreenWidth, ScreenHeight);
  clear_to_color(b, FrameColour);
  rectfill(b, BoardWellLeft, WellTop, BoardWellRight, WellBottom, WellColour);
  rectfill(b, PanelWellLeft, WellTop, PanelWellRight, WellBottom, WellColour);
  for (int i = 0; i < PanelRows; i++) {
    int y = PanelTop + SlotSize * i, last = y + SlotSize - 1;
    const int x = ToolIconX, right = ToolFigureX - 1;
    rectfill(b, x, y, right, last, ColGrey1);  // empty tool slot
    // Dark top and left, light bottom and right make the slot look sunken, the reverse of
    // RaisedButton.
    hline(b, x, y, right, WellColour);
    vline(b, x, y, last, WellColour);
    hline(b, x + 1, last, right, ColGrey2);
    vline(b, right, y + 1, last, ColGrey2);
    rectfill(b, ToolFigureX, y, ToolBarRight, last, ColGrey0);  // figures strip
    hline(b, ToolFigureX, last, ToolBarRight, ColGrey1);
  }
  return b;
}

// Draws a 32 x 32 button at x = 0 with a bevel two pixels wide, the border that DimButton leaves
// alone. Light lines stop early so the shade lines own the lower right corner.
static void RaisedButton(BITMAP* b, int y, int face) {
  rectfill(b, 0, y, 31, y + 31, face);
  hline(b, 0, y, 30, ColGrey5);
  vline(b, 0, y, y + 30, ColGrey5);
  hline(b, 1, y + 1, 29, ColGrey4);
  vline(b, 1, y + 1, y + 29, ColGrey4);
  hline(b, 1, y + 31, 31, ColGrey0);
  vline(b, 31, y + 1, y + 31, ColGrey0);
  hline(b, 2, y + 30, 30, ColGrey1);
  vline(b, 30, y + 2, y + 30, ColGrey1);
}

static void BlankButton(BITMAP* b, int y) {
  rectfill(b, 0, y, 31, y + 31, ColGrey2);
  rect(b, 0, y, 31, y + 31, ColGrey1);
}

// A part picture shrunk to 24 x 24 in the middle of a button.
static void PartIcon(BITMAP* b, int y, int pictureNumber, int underlay) {
  // The part is put together at full size on a scratch bitmap. Index 0 is skipped by both the
  // sprite drawing and the masked stretch, so the button face shows through.
  BITMAP* part = create_bitmap(32, 32);
  clear_to_color(part, 0);
  // An underlay of 0..3 packs colour and size: 2 means colour index 0 and size index 1; -1 means
  // no ball.
  if (underlay >= 0) {
    BITMAP* ball = DrawRunnerLook(underlay % 2, underlay / 2);
    draw_sprite(part, ball, 0, 0);
    destroy_bitmap(ball);
  }
  BITMAP* picture = DrawPartPicture(pictureNumber);
  draw_sprite(part, picture, 0, 0);
  masked_stretch_blit(part, b, 0, 0, 32, 32, 4, y + 4, 24, 24);
  destroy_bitmap(picture);
  destroy_bitmap(part);
}

static void PlayIcon(BITMAP* b, int y) {
  Canvas c = MakeCanvas(32, 32);
  Point tri[3] = {{10, 7}, {25, 16}, {10, 25}};
  FillPolygon(c, tri, 3, 1);
  Material m[2] = {{}, BandMaterial(GreenFirst + 3, GreenCount - 3)};
  RenderCanvas(c, m, b, 0, y);
}

static void HelpIcon(BITMAP* b, int y) {
  Canvas q = ScaledTextCanvas("?", 3);
  Canvas c = MakeCanvas(32, 32);
  for (int yy = 0; yy < q.h; yy++)
    for (int xx = 0; xx < q.w; xx++)
      if (q.region[yy * q.w + xx] && xx + 5 < 32 && yy + 4 < 32) c.region[(yy + 4) * 32 + xx + 5] = 1;
  Material m[2] = {{}, BandMaterial(GoldFirst + 3, GoldCount - 3)};
  RenderCanvas(c, m, b, 0, y);
}

// The plain pointer: pick this to put the tool down.
static void DropIcon(BITMAP* b, int y) {
  Canvas c = MakeCanvas(32, 32);
  Point arrow[7] = {{9, 5}, {24, 20}, {17.5f, 20}, {21.5f, 27.5f}, {18, 29}, {14, 21.5f}, {9, 26}};
  FillPolygon(c, arrow, 7, 1);
  Material m[2] = {{}, Material{ColInk, SilverFirst + 8, SilverFirst + 12, ColWhite, ColWhite}};
  RenderCanvas(c, m, b, 0, y);
}

// Rows 0..5 show the family of their tool page, 6 token, 7 hazard,
// 8 start and exit, 11 drop tool, 12 run, 13 help; 9 and 10 do nothing.
static void RowIcon(BITMAP* b, int row) {
  // First picture of the family on each page. The row is the index, so the table needs one entry
  // for each row below RowToken.
  static const int pagePicture[6] = {1, 37, 55, 91, 109, 135};
  int y = SlotSize * row;
  if (row < RowToken) PartIcon(b, y, pagePicture[row], -1);
  else if (row == RowToken) PartIcon(b, y, 139, -1);
  else if (row == RowHazard) PartIcon(b, y, 140, -1);
  else if (row == RowStartExit) PartIcon(b, y, 141, 0);
  else if (row == RowDropTool) DropIcon(b, y);
  else if (row == RowRun) PlayIcon(b, y);
  else if (row == RowHelp) HelpIcon(b, y);
}

// Greys out an icon: every colour but the frame's is pulled to a dim grey
// of similar brightness.
static void DimButton(BITMAP* b, int y, const PaletteColour* pal) {
  for (int yy = y + 2; yy < y + 30; yy++)
    for (int x = 2; x < 30; x++) {
      int c = getpixel(b, x, yy);
      // The face must be ColGrey3 for this test to spare it; DrawPanelStrip dims only in a look
      // that uses that face.
      if (c == ColGrey3) continue;
      // Averages the channels and maps the result to six greys: 0 gives 19, 32 gives 22, 63 gives
      // 24.
      int level = (pal[c].r + pal[c].g + pal[c].b) / 3;
      putpixel(b, x, yy, GreyFirst + 3 + level * 6 / 64);
    }
}

BITMAP* DrawPanelStrip(int look) {
  PaletteColour pal[256];
  // The bitmap holds just indices, so DimButton needs the colours to judge brightness.
  BuildGamePalette(pal);
  BITMAP* b = create_bitmap(SlotSize, SlotSize * PanelRows);
  for (int row = 0; row < PanelRows; row++) {
    int y = SlotSize * row;
    if (row == RowSpare || row == PanelBlankRow) {
      BlankButton(b, y);
      continue;
    }
    RaisedButton(b, y, look == LookHover ? ColGrey4 : ColGrey3);
    RowIcon(b, row);
    // Only the pages and the editor tools have an "unavailable" look.
    if (look == LookState0 && row <= RowStartExit) DimButton(b, y, pal);
    // Drawn last, since the ring replaces the outermost line of the bevel.
    if (look == LookHover) rect(b, 0, y, 31, y + 31, ColFocus);
  }
  return b;
}

BITMAP* DrawPanelCover() {
  BITMAP* b = create_bitmap(PanelWidth, PanelHeight);
  clear_to_color(b, ColGrey3);
  const int right = PanelWidth - 1;
  // A slat is 8 rows: one light, five of the face colour and two darker.
  for (int y = 0; y < PanelHeight; y += 8) {  // shutter slats
    hline(b, 0, y, right, ColGrey4);
    hline(b, 0, y + 6, right, ColGrey2);
    hline(b, 0, y + 7, right, ColGrey1);
  }
  rectfill(b, 0, 0, 4, PanelHeight - 1, ColGrey4);  // leading edge
  vline(b, 0, 0, PanelHeight - 1, ColGrey5);
  vline(b, 4, 0, PanelHeight - 1, ColGrey1);
  vline(b, 5, 0, PanelHeight - 1, ColGrey0);
  // Grips start at 24, 124 and so on; with a height of 448 the last, at 424, is cut by the bottom
  // edge.
  for (int y = 24; y < PanelHeight; y += 100) rectfill(b, 1, y, 3, y + 40, ColGrey2);  // grips
  return b;
}

void PaintNightSky(BITMAP* b, int seed) {
  for (int y = 0; y < b->h; y++) {
    // Five shades from 181 at the top to 177 at the bottom, each 96 rows high on a 480-row bitmap.
    int shade = NightFirst + (b->h - 1 - y) * 5 / b->h;
    hline(b, 0, y, b->w - 1, shade);
  }
  // The seed fixes the star pattern, so repeated calls with one seed give the same sky; unsigned
  // overflow just wraps.
  unsigned state = (unsigned)seed * 2654435761u + 1;
  for (int i = 0; i < 220; i++) {
    state = state * 1103515245u + 12345u;
    // The low bits of such a generator repeat quickly, hence the shift before the remainder.
    int x = (state >> 8) % b->w;
    state = state * 1103515245u + 12345u;
    int y = (state >> 8) % b->h;
    int bright = (state >> 20) % 4;
    putpixel(b, x, y, bright == 3 ? ColWhite : SkyFirst + 3 + bright * 2);
  }
}

// Two crossing rectangles and four corner discs make the rounded shape, first in the edge colour,
// then again inset by 3 in the fill. Both rounds share the corner centres, with an inner radius of
// r - 3, so the border is equally wide around the corners; r must not be below 3.
static void RoundedPanel(BITMAP* b, int x0, int y0, int x1, int y1, int r, int fill, int edge) {
  rectfill(b, x0 + r, y0, x1 - r, y1, edge);
  rectfill(b, x0, y0 + r, x1, y1 - r, edge);
  circlefill(b, x0 + r, y0 + r, r, edge);
  circlefill(b, x1 - r, y0 + r, r, edge);
  circlefill(b, x0 + r, y1 - r, r, edge);
  circlefill(b, x1 - r, y1 - r, r, edge);
  int i = 3;
  rectfill(b, x0 + r, y0 + i, x1 - r, y1 - i, fill);
  rectfill(b, x0 + i, y0 + r, x1 - i, y1 - r, fill);
  circlefill(b, x0 + r, y0 + r, r - i, fill);
  circlefill(b, x1 - r, y0 + r, r - i, fill);
  circlefill(b, x0 + r, y1 - r, r - i, fill);
  circlefill(b, x1 - r, y1 - r, r - i, fill);
}

BITMAP* DrawResultsBackdrop() {
  BITMAP* b = create_bitmap(640, 480);
  PaintNightSky(b, 13);
  RoundedPanel(b, 90, 50, 549, 425, 18, NightFirst + 1, GoldFirst + 7);
  // Position and picture number: two tokens above, a curve and a bumper below, each 10 pixels in
  // from the panel's edges.
  static const int corners[4][3] = {{100, 60, 139}, {508, 60, 139}, {100, 384, 1}, {508, 384, 37}};
  for (const auto& c : corners) {
    BITMAP* p = DrawPartPicture(c[2]);
    draw_sprite(b, p, c[0], c[1]);
    destroy_bitmap(p);
  }
  return b;
}
