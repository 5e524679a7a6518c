// Text shapes taken from the library's built-in 8 x 8 font.
#ifndef TIKKO_MAKEDAT_LETTERING_H
#define TIKKO_MAKEDAT_LETTERING_H

#include "raster.h"

// Pixels of the text as drawn by the built-in font (1 = ink).
Canvas BuiltinTextCanvas(const char* text);
// The same, scaled up by an integer factor.
Canvas ScaledTextCanvas(const char* text, int scale);
// Columns of the built-in glyph of c that hold ink: first and last (-1 when empty).
void GlyphInkColumns(int c, int* first, int* last);

#endif
