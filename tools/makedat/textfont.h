// The game's text font: proportional glyphs cut from the library's 8 x 8
// font, monochrome so text takes the colour it is drawn in.
#ifndef TIKKO_MAKEDAT_TEXTFONT_H
#define TIKKO_MAKEDAT_TEXTFONT_H

#include <vector>

#include "datafile.h"

constexpr int FontFirstChar = 32, FontLastChar = 126;

// Glyphs for FontFirstChar..FontLastChar.
std::vector<MonoGlyph> BuildTextFont();
// Draws text with those glyphs (colour 0 pixels are never written).
// Returns the width drawn.
int DrawGlyphText(BITMAP* target, const std::vector<MonoGlyph>& glyphs, const char* text,
                  int x, int y, int colour);
int GlyphTextWidth(const std::vector<MonoGlyph>& glyphs, const char* text);

#endif
