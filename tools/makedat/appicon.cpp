// The game's icon, from the parts' own look: a dark board tile, a wide warm
// curve channel joining its left and bottom sides, and the cool runner ball
// in the channel.
#include "appicon.h"

#include <allegro.h>

#include "palette.h"
#include "raster.h"

namespace {

enum { RegNone, RegTile, RegChannel, RegCount };

// The tile: a square with rounded corners, one unit in from the edge.
void FillTile(Canvas& c, float unit) {
  float s = static_cast<float>(c.w), m = unit, r = 5 * unit;
  FillRect(c, m + r, m, s - m - r, s - m, RegTile);
  FillRect(c, m, m + r, s - m, s - m - r, RegTile);
  FillCircle(c, m + r, m + r, r, RegTile);
  FillCircle(c, s - m - r, m + r, r, RegTile);
  FillCircle(c, m + r, s - m - r, r, RegTile);
  FillCircle(c, s - m - r, s - m - r, r, RegTile);
}

}  // namespace

// Drawn on a 32-unit grid like a board cell, scaled to the size.
BITMAP* DrawAppIcon(int size) {
  float unit = size / 32.0f;
  Canvas c = MakeCanvas(size, size);
  FillTile(c, unit);
  Canvas channel = MakeCanvas(size, size);
  FillRing(channel, 1 * unit, 31 * unit, 11 * unit, 24 * unit, RegChannel);
  for (int i = 0; i < size * size; i++)
    if (channel.region[i] && c.region[i]) c.region[i] = RegChannel;

  Material m[RegCount] = {};
  m[RegTile] = Material{ColInk, NightFirst + 1, NightFirst + 3, NightFirst + 6, NightFirst + 8};
  m[RegChannel] = BandMaterial(WarmFirst, WarmCount);
  BITMAP* b = create_bitmap(size, size);
  clear_to_color(b, ColTransparent);
  RenderCanvas(c, m, b, 0, 0);
  // The ball sits in the channel halfway round, a little larger than it is
  // wide so it reads as the runner at every size.
  float ballRadius = 7.5f * unit < 3 ? 3 : 7.5f * unit;
  PaintBall(b, 1 * unit + 17.5f * unit * 0.7071f, 31 * unit - 17.5f * unit * 0.7071f, ballRadius,
            CoolFirst, CoolCount);
  return b;
}
