// A generated help picture: numbered bands down a 160-pixel-wide page.
#include <stdio.h>

#include <allegro.h>

#include "gallery.h"

// Draws a page of sixteen bands in two alternating greys, each labelled with its top row (0, 40,
// up to 600), and saves it as PCX.
enum { PictureWidth = 160, PictureHeight = 640, BandHeight = 40 };

int WriteTestPicture(const char* path) {
  BITMAP* picture = create_bitmap(PictureWidth, PictureHeight);
  if (!picture) return -1;
  for (int band = 0; band * BandHeight < PictureHeight; band++) {
    int y = band * BandHeight;
    rectfill(picture, 0, y, PictureWidth - 1, y + BandHeight - 1, (band & 1) ? 233 : 232);
    char text[32];
    snprintf(text, sizeof(text), "Help row %d", y);
    textout_ex(picture, font, text, 8, y + 8, 235, -1);
    textout_ex(picture, font, "Hold a button", 8, y + 22, 36, -1);
    hline(picture, 0, y, PictureWidth - 1, 230);
  }
  rect(picture, 0, 0, PictureWidth - 1, PictureHeight - 1, 36);
  // Pixels are palette indices, so the palette in force is saved with them; set it before this
  // call.
  PALETTE palette;
  get_palette(palette);
  int failed = save_pcx(path, picture, palette);
  destroy_bitmap(picture);
  return failed ? -1 : 0;
}
