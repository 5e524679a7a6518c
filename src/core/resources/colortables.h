// The 256 x 256 colour map of translucent drawing, computed from a palette.
// Plain code over plain data: the resource builder and the game share it, so
// the table in the resource file is exactly what "/cmap" writes.
#ifndef TIKKO_SHELL_COLORTABLES_H
#define TIKKO_SHELL_COLORTABLES_H

struct PaletteColour {
  unsigned char r, g, b;  // 0..63
};

constexpr int ColorMapBytes = 65536;
enum ColorRowMode { RowBlend = 0, RowIdentity = 1, RowRampBlend = 2, RowAdd = 3 };

// Palette index closest to a colour given in 0..255 channels (clamped).
int NearestColour(const PaletteColour* palette, int red, int green, int blue);
// Fills row `row` of table. For blend and add p1..p3 are the colour's
// channels, for ramp blend the ramp's first index, last index and offset.
void BuildColorMapRow(unsigned char* table, const PaletteColour* palette, int row,
                      int p1, int p2, int p3, int weight, int mode);
// All 256 rows; progress (may be null) is called after each row.
void ComputeColorMap(unsigned char* table, const PaletteColour* palette,
                     void (*progress)(int row));

#endif
