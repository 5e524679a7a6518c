// The translucent drawing's colour map computed from a palette.
#include "core/resources/colortables.h"

#include <vector>

// The palette's channels laid out one array per channel, in 16 bits, so the
// distance of every entry can be computed in one straight pass the compiler
// vectorises eight entries at a time (a distance is at most 3 x 63 x 63).
struct PaletteChannels {
  short r[256], g[256], b[256];
};

static void SplitChannels(const PaletteColour* palette, PaletteChannels* channels) {
  for (int i = 0; i < 256; i++) {
    channels->r[i] = palette[i].r;
    channels->g[i] = palette[i].g;
    channels->b[i] = palette[i].b;
  }
}

static int Clamp(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Channels in 0..63. The smallest distance first, then the lowest index that
// has it: among equal distances the lowest index wins.
static int NearestOfChannels(const PaletteChannels& p, int r, int g, int b) {
  short distance[256];
  short best = 0x7fff;
  for (int i = 0; i < 256; i++) {
    short dr = (short)(p.r[i] - r), dg = (short)(p.g[i] - g), db = (short)(p.b[i] - b);
    distance[i] = (short)(dr * dr + dg * dg + db * db);
    best = distance[i] < best ? distance[i] : best;
  }
  short index = 255;
  for (int i = 0; i < 256; i++) {
    short candidate = distance[i] == best ? (short)i : (short)255;
    index = candidate < index ? candidate : index;
  }
  return index;
}

int NearestColour(const PaletteColour* palette, int red, int green, int blue) {
  PaletteChannels channels;
  SplitChannels(palette, &channels);
  return NearestOfChannels(channels, Clamp(red) / 4, Clamp(green) / 4, Clamp(blue) / 4);
}

// Only some 25 000 of the 64 x 64 x 64 channel triples are ever asked for
// while a table is built, most of them many times: each answer is kept.
struct NearestMemo {
  PaletteChannels channels;
  std::vector<short> answer = std::vector<short>(64 * 64 * 64, -1);
};

static int NearestRemembered(NearestMemo* memo, int red, int green, int blue) {
  int r = Clamp(red) / 4, g = Clamp(green) / 4, b = Clamp(blue) / 4;
  short& answer = memo->answer[(r << 12) | (g << 6) | b];
  if (answer < 0) answer = (short)NearestOfChannels(memo->channels, r, g, b);
  return answer;
}

static int BlendChannel(int weight, int p, int c) {
  return (weight * p) / 255 + ((255 - weight) * c) / 255;
}

static void FillRow(unsigned char* table, const PaletteColour* palette, NearestMemo* memo,
                    int row, int p1, int p2, int p3, int weight, int mode) {
  unsigned char* out = table + row * 256;
  for (int d = 0; d < 256; d++) {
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
    out[d] = (unsigned char)NearestRemembered(memo, r, g, b);
  }
}

void BuildColorMapRow(unsigned char* table, const PaletteColour* palette, int row,
                      int p1, int p2, int p3, int weight, int mode) {
  NearestMemo memo;
  SplitChannels(palette, &memo.channels);
  FillRow(table, palette, &memo, row, p1, p2, p3, weight, mode);
}

// Row groups: 0..63 darken, 64..127 lighten, 128 identity, 129..191 tint
// along the ramp 192..205, 192..255 add a glow.
void ComputeColorMap(unsigned char* table, const PaletteColour* palette,
                     void (*progress)(int row)) {
  NearestMemo memo;
  SplitChannels(palette, &memo.channels);
  for (int i = 0; i < 256; i++) {
    if (i < 64) {
      FillRow(table, palette, &memo, i, 0, 0, 0, 4 * i, RowBlend);
    } else if (i < 128) {
      FillRow(table, palette, &memo, i, 255, 255, 255, 4 * (i - 64), RowBlend);
    } else if (i == 128) {
      FillRow(table, palette, &memo, i, 0, 0, 0, 0, RowIdentity);
    } else if (i < 192) {
      int k = i - 128;
      FillRow(table, palette, &memo, i, 192, 205, 3 * k, 15 * k, RowRampBlend);
    } else {
      int k = i - 192;
      FillRow(table, palette, &memo, i, k * (k / 16), 3 * k, 4 * k, 0, RowAdd);
    }
    if (progress) progress(i);
  }
}
