/*
 * Fills a 256 by 256 table of palette indices, one row for each colour effect and one column for
 * each palette colour. ComputeColorMap picks the effect and strength of a row, BuildColorMapRow
 * works out the wanted colour in 0..255 channels, and NearestColour turns that into the closest
 * index the palette has.
 */
#include "shell/colortables.h"

// Compares on the palette's 0..63 scale, hence the division by 4. On a tie the lowest index wins.
int NearestColour(const PaletteColour* palette, int red, int green, int blue) {
  auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
  int r = clamp(red) / 4, g = clamp(green) / 4, b = clamp(blue) / 4;
  int best = 1000000, bestIndex = 0;
  for (int i = 0; i < 256; i++) {
    int dr = palette[i].r - r, dg = palette[i].g - g, db = palette[i].b - b;
    int distance = dr * dr + dg * dg + db * db;
    if (distance < best) {
      best = distance;
      bestIndex = i;
    }
  }
  return bestIndex;
}

// Each part is rounded down by itself: weight 128 with p and c both 100 gives 50 + 49 = 99.
static int BlendChannel(int weight, int p, int c) {
  return (weight * p) / 255 + ((255 - weight) * c) / 255;
}

void BuildColorMapRow(unsigned char* table, const PaletteColour* palette, int row,
                      int p1, int p2, int p3, int weight, int mode) {
  unsigned char* out = table + row * 256;
  for (int d = 0; d < 256; d++) {
    // Copied without a search, which would merge equal palette colours into the lowest index.
    if (mode == RowIdentity) {
      out[d] = (unsigned char)d;
      continue;
    }
    int cr = palette[d].r * 4, cg = palette[d].g * 4, cb = palette[d].b * 4;
    int r, g, b;
    if (mode == RowAdd) {
      r = cr + p1;
      g = cg + p2;
      b = cb + p3;
    } else if (mode == RowRampBlend) {
      int first = p1, last = p2, offset = p3;
      int brightness = (cr + cg + cb) / 3;
      // With ramp 192..205, brightness 128 and offset 30 this is 192 + 6 + 1 = 199.
      int t = first + (brightness * (last - first)) / 255 + ((last - first) * offset) / 255;
      if (t > last) t = last;
      r = BlendChannel(weight, palette[t].r * 4, cr);
      g = BlendChannel(weight, palette[t].g * 4, cg);
      b = BlendChannel(weight, palette[t].b * 4, cb);
    } else {
      r = BlendChannel(weight, p1, cr);
      g = BlendChannel(weight, p2, cg);
      b = BlendChannel(weight, p3, cb);
    }
    out[d] = (unsigned char)NearestColour(palette, r, g, b);
  }
}

// Row groups: 0..63 darken, 64..127 lighten, 128 identity, 129..191 tint
// along the ramp 192..205, 192..255 add a glow.
void ComputeColorMap(unsigned char* table, const PaletteColour* palette,
                     void (*progress)(int row)) {
  for (int i = 0; i < 256; i++) {
    if (i < 64) {
      BuildColorMapRow(table, palette, i, 0, 0, 0, 4 * i, RowBlend);
    } else if (i < 128) {
      BuildColorMapRow(table, palette, i, 255, 255, 255, 4 * (i - 64), RowBlend);
    } else if (i == 128) {
      BuildColorMapRow(table, palette, i, 0, 0, 0, 0, RowIdentity);
    } else if (i < 192) {
      int k = i - 128;
      BuildColorMapRow(table, palette, i, 192, 205, 3 * k, 15 * k, RowRampBlend);
    } else {
      // Red starts late because k / 16 is a whole number: 0 up to k = 15, then 64 at k = 32.
      int k = i - 192;
      BuildColorMapRow(table, palette, i, k * (k / 16), 3 * k, 4 * k, 0, RowAdd);
    }
    if (progress) progress(i);
  }
}
