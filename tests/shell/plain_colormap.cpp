/*
 * Fills a table of 256 rows by 256 colours with the palette index nearest to each colour after its
 * row's effect. PlainComputeColorMap works on a scale of 0 to 255, mixing through Blend or adding
 * light, and PlainNearest brings the result back to the palette's scale and searches. The caller
 * provides 65536 bytes of table and 256 palette entries.
 */
#include "plain_colormap.h"

static int PlainNearest(const PaletteColour* palette, int red, int green, int blue) {
  auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
  int r = clamp(red) / 4, g = clamp(green) / 4, b = clamp(blue) / 4;
  int best = 1000000, bestIndex = 0;
  for (int i = 0; i < 256; i++) {
    int dr = palette[i].r - r, dg = palette[i].g - g, db = palette[i].b - b;
    int distance = dr * dr + dg * dg + db * db;
    // On a tie the lowest index wins, because only a smaller distance replaces the best.
    if (distance < best) {
      best = distance;
      bestIndex = i;
    }
  }
  return bestIndex;
}

static int Blend(int weight, int p, int c) { return (weight * p) / 255 + ((255 - weight) * c) / 255; }

void PlainComputeColorMap(unsigned char* table, const PaletteColour* palette) {
  for (int row = 0; row < 256; row++) {
    for (int d = 0; d < 256; d++) {
      int cr = palette[d].r * 4, cg = palette[d].g * 4, cb = palette[d].b * 4;
      int r, g, b;
      if (row == 128) {
        // Copied without a search, since a colour that occurs twice in the palette would otherwise
        // turn into its first index.
        table[row * 256 + d] = (unsigned char)d;
        continue;
      }
      if (row < 128) {
        int weight = 4 * (row % 64), p = row < 64 ? 0 : 255;
        r = Blend(weight, p, cr);
        g = Blend(weight, p, cg);
        b = Blend(weight, p, cb);
      } else if (row < 192) {
        // Above k = 17 the weight passes 255 (k = 63 gives 945), so Blend overshoots its target
        // and PlainNearest has to clamp the result.
        int k = row - 128, weight = 15 * k;
        int t = 192 + ((cr + cg + cb) / 3 * 13) / 255 + (13 * 3 * k) / 255;
        // At k = 63 a colour of 252, 252, 252 gives 192 + 12 + 9 = 213, which is held at 205.
        if (t > 205) t = 205;
        r = Blend(weight, palette[t].r * 4, cr);
        g = Blend(weight, palette[t].g * 4, cg);
        b = Blend(weight, palette[t].b * 4, cb);
      } else {
        int k = row - 192;
        r = cr + k * (k / 16);
        g = cg + 3 * k;
        b = cb + 4 * k;
      }
      table[row * 256 + d] = (unsigned char)PlainNearest(palette, r, g, b);
    }
  }
}
