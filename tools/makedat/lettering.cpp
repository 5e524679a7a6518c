// Text shapes cut from the library's built-in font.
#include "lettering.h"

#include <allegro.h>
#include <cstring>

// Draws text with Allegro's built-in font into a scratch bitmap and copies it to a Canvas of ones
// and zeros, which the other functions enlarge or search for ink.
Canvas BuiltinTextCanvas(const char* text) {
  int w = text_length(font, text), h = text_height(font);
  // An empty text measures 0 wide; one blank column stands in for it.
  if (w < 1) w = 1;
  BITMAP* scratch = create_bitmap(w, h);
  clear_to_color(scratch, 0);
  textout_ex(scratch, font, text, 0, 0, 1, 0);
  Canvas c = MakeCanvas(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) c.region[y * w + x] = getpixel(scratch, x, y) ? 1 : 0;
  destroy_bitmap(scratch);
  return c;
}

Canvas ScaledTextCanvas(const char* text, int scale) {
  Canvas small = BuiltinTextCanvas(text);
  Canvas big = MakeCanvas(small.w * scale, small.h * scale);
  for (int y = 0; y < big.h; y++)
    for (int x = 0; x < big.w; x++) big.region[y * big.w + x] = small.region[(y / scale) * small.w + x / scale];
  return big;
}

void GlyphInkColumns(int c, int* first, int* last) {
  char text[2] = {(char)c, 0};
  Canvas g = BuiltinTextCanvas(text);
  *first = -1;
  *last = -1;
  // Columns run left to right, so the first ink fixes *first and later ink moves *last.
  for (int x = 0; x < g.w; x++)
    for (int y = 0; y < g.h; y++)
      if (g.region[y * g.w + x]) {
        if (*first < 0) *first = x;
        *last = x;
      }
}
