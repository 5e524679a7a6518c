// Cutting the game's proportional text font.
#include "textfont.h"

#include <allegro.h>

#include "lettering.h"

// GlyphTextWidth and DrawGlyphText add up the same glyph widths, so a text measures as wide as it
// draws.
static const int SpaceWidth = 4;

static MonoGlyph CutGlyph(int c) {
  char text[2] = {(char)c, 0};
  Canvas g = BuiltinTextCanvas(text);
  int first, last;
  GlyphInkColumns(c, &first, &last);
  MonoGlyph glyph;
  glyph.height = g.h;
  // An empty glyph has no ink columns, so it gets the span 0..2, which the sum below turns into 2
  // - 0 + 2 = 4, SpaceWidth.
  if (first < 0) {  // space and other empty glyphs
    first = 0;
    last = SpaceWidth - 2;
  }
  glyph.width = last - first + 2;  // one column of spacing on the right
  // Eight pixels go to a byte, rounded up: width 6 takes 1 byte, width 9 takes 2. DrawGlyphText
  // repeats this sum and must change with it.
  int rowBytes = (glyph.width + 7) / 8;
  glyph.rows.assign(rowBytes * glyph.height, 0);
  for (int y = 0; y < g.h; y++)
    for (int x = first; x <= last; x++)
      if (g.region[y * g.w + x]) glyph.rows[y * rowBytes + (x - first) / 8] |= (unsigned char)(0x80 >> ((x - first) % 8));
  return glyph;
}

std::vector<MonoGlyph> BuildTextFont() {
  std::vector<MonoGlyph> glyphs;
  for (int c = FontFirstChar; c <= FontLastChar; c++) glyphs.push_back(CutGlyph(c));
  return glyphs;
}

// Bytes from 128 up arrive unsigned, so they fall above the range and become '?' instead of giving
// a negative index. The glyphs must cover the whole range BuildTextFont makes.
static const MonoGlyph* GlyphOf(const std::vector<MonoGlyph>& glyphs, unsigned char c) {
  if (c < FontFirstChar || c > FontLastChar) c = '?';
  return &glyphs[c - FontFirstChar];
}

int DrawGlyphText(BITMAP* target, const std::vector<MonoGlyph>& glyphs, const char* text, int x,
                  int y, int colour) {
  int start = x;
  for (const char* p = text; *p; p++) {
    const MonoGlyph* g = GlyphOf(glyphs, (unsigned char)*p);
    int rowBytes = (g->width + 7) / 8;
    for (int gy = 0; gy < g->height; gy++)
      for (int gx = 0; gx < g->width; gx++)
        if (g->rows[gy * rowBytes + gx / 8] & (0x80 >> (gx % 8))) putpixel(target, x + gx, y + gy, colour);
    x += g->width;
  }
  return x - start;
}

int GlyphTextWidth(const std::vector<MonoGlyph>& glyphs, const char* text) {
  int w = 0;
  for (const char* p = text; *p; p++) w += GlyphOf(glyphs, (unsigned char)*p)->width;
  return w;
}
