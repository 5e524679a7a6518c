// Pointers, action icons and digits drawn from character art.
#include "icons.h"

#include <allegro.h>

#include "palette.h"
#include "raster.h"

#include <cmath>

// Character art: '.' transparent, '#' light, 'o' dark outline, 'r' colour 1,
// 'b' colour 2, 'y' accent, 'g' grey.
static int ArtColour(char c) {
  // Anything not listed, '.' included, falls to the default and becomes transparent, so a mistyped
  // character in the art shows up as a hole and not as an error.
  switch (c) {
    case '#': return ColWhite;
    case 'o': return ColInk;
    case 'r': return WarmFirst + 6;
    case 'b': return CoolFirst + 9;
    case 'y': return ColFocus;
    case 'g': return GreyFirst + 8;
    default: return ColTransparent;
  }
}

// Each row is read up to its terminating zero, so the width comes from the strings and only the
// height is passed in. Transparent characters are written too, which means the art replaces what
// lies under it instead of being laid over it. Every row pointer up to height must be set.
static void PaintArt(BITMAP* target, int ox, int oy, const char* const* rows, int height) {
  for (int y = 0; y < height; y++)
    for (int x = 0; rows[y][x]; x++) putpixel(target, ox + x, oy + y, ArtColour(rows[y][x]));
}

// The tip is the outline pixel in row 0, column 0, so the offset DrawPointer paints at is also the
// place of the tip.
static const char* const ArrowPointer[16] = {
    "oo..............", "o#o.............", "o##o............", "o###o...........",
    "o####o..........", "o#####o.........", "o######o........", "o#######o.......",
    "o########o......", "o#####oooo......", "o##o##o.........", "o#o.o##o........",
    "oo..o##o........", ".....o##o.......", ".....o##o.......", "......oo........"};

// A hand with the index finger up.
static const char* const HandPointer[16] = {
    "...oo...........", "..o##o..........", "..o##o..........", "..o##o..........",
    "..o##ooo........", "..o##o##ooo.....", "..o##o##o##oo...", "ooo##o##o##o#o..",
    "o#o########o#o..", "o#o##########o..", "o############o..", ".o###########o..",
    "..o#########o...", "...o########o...", "...o#######o....", "....ooooooo....."};

// The game sets the hot spot to (3, 1) for the arrows and (3, 4) for the
// hands: the arrow's tip and the fingertip sit there.
BITMAP* DrawPointer(int kind) {
  // The art is 16 x 16 and the bitmap 20 x 20, which leaves room for the offsets below: the arrow
  // fills rows 1 to 16 and the hand rows 3 to 18. The caller owns the returned bitmap.
  BITMAP* b = create_bitmap(20, 20);
  clear_to_color(b, ColTransparent);
  // Kinds 1 and 2 are arrows, anything higher is a hand. The hand goes to (0, 3), so the first
  // light pixel of its finger, row 1 and column 3 of the art, lands on (3, 4).
  if (kind <= 2) PaintArt(b, 3, 1, ArrowPointer, 16);
  else PaintArt(b, 0, 3, HandPointer, 16);
  if (kind == 2 || kind == 4)  // spare pointers: the same shapes in gold
    for (int y = 0; y < b->h; y++)
      for (int x = 0; x < b->w; x++)
        if (getpixel(b, x, y) == ColWhite) putpixel(b, x, y, GoldFirst + 11);
  return b;
}

// Icon n shows action n: none, rotate left, rotate right, rotate 180, flip
// horizontally, flip vertically, spin 45, switch colour, switch size, move
// up/right/down/left, vanish, swap up/right/down/left, rebound.
static const char* const ActionArt[ActionCount][12] = {
    {"............", "............", "............", "............", "............", "..oooooooo..",
     "..o######o..", "..oooooooo..", "............", "............", "............", "............"},
    {}, {}, {},  // rotations: drawn as turning arrows below
    {".....oo.....", "...o.o#.o...", "..oo.o#.oo..", ".o#o.o#.o#o.", "o##o.o#.o##o", "o##o.o#.o##o",
     ".o#o.o#.o#o.", "..oo.o#.oo..", "...o.o#.o...", ".....o#.....", ".....oo.....", "............"},
    {"............", ".....oo.....", "....o##o....", "...o####o...", "..oooooooo..", "............",
     "oooooooooooo", "############", "............", "..oooooooo..", "...o####o...", "....o##o...."},
    {"............", "......o.....", ".....o#o....", "....o#y#o...", "...o#yyy#o..", "..o#yyyyy#o.",
     "...o#yyy#o..", "....o#y#o...", ".....o#o....", "......o.....", "............", "............"},
    {"....oooo....", "..oorrrboo..", ".orrrrrbbbo.", ".orrrrbbbbo.", "orrrrrbbbbbo", "orrrrbbbbbbo",
     "orrrrbbbbbbo", "orrrbbbbbbbo", ".orrbbbbbbo.", ".orbbbbbbbo.", "..oobbbboo..", "....oooo...."},
    {"............", "......oooo..", ".....o####o.", "....o######o", "....o######o", ".oo.o######o",
     "o##oo######o", "o##o.o####o.", ".oo...oooo..", "............", "............", "............"},
    {".....oo.....", "....o##o....", "...o####o...", "..o######o..", ".o########o.", "oooo####oooo",
     "...o####o...", "...o####o...", "...o####o...", "...o####o...", "...oooooo...", "............"},
    {"......o.....", "......oo....", "......o#o...", "oooooooo#o..", "o#########o.", "o##########o",
     "o#########o.", "oooooooo#o..", "......o#o...", "......oo....", "......o.....", "............"},
    {"............", "...oooooo...", "...o####o...", "...o####o...", "...o####o...", "...o####o...",
     "oooo####oooo", ".o########o.", "..o######o..", "...o####o...", "....o##o....", ".....oo....."},
    {".....o......", "....oo......", "...o#o......", "..o#oooooooo", ".o#########o", "o##########o",
     ".o#########o", "..o#oooooooo", "...o#o......", "....oo......", ".....o......", "............"},
    {"oo........oo", "o#o......o#o", ".o#o....o#o.", "..o#o..o#o..", "...o#oo#o...", "....o##o....",
     "....o##o....", "...o#oo#o...", "..o#o..o#o..", ".o#o....o#o.", "o#o......o#o", "oo........oo"},
    {"...o........", "..o#o.......", ".o###o......", "o#####o.....", "ooo#ooo.....", "..o#o...o#o.",
     "..o#o...o#o.", ".....ooo#ooo", ".....o#####o", "......o###o.", ".......o#o..", "........o..."},
    {"....ooo.....", "....o#oo....", "ooooo###o...", "o#########o.", "ooooo###o...", "....o#oo....",
     "....oo.ooo..", "...o##ooooo.", "..o########o", "...o##ooooo.", "....ooo.....", "............"},
    {"........o...", ".......o#o..", "......o###o.", ".....o#####o", ".....ooo#ooo", ".o#o...o#o..",
     ".o#o...o#o..", "ooo#ooo.....", "o#####o.....", ".o###o......", "..o#o.......", "...o........"},
    {".....ooo....", "....oo#o....", "...o###ooooo", ".o#########o", "...o###ooooo", "....oo#o....",
     "..ooo.oo....", ".ooooo##o...", "o########o..", ".ooooo##o...", ".....ooo....", "............"},
    {"..........oo", "..........og", "...o......og", "..o#o.....og", ".o###oooo.og", "o##########g",
     ".o###oooo#og", "..o#o...o#og", "...o..oo##og", ".....o###o.g", "......ooo.og", "..........oo"},
};

// A turning arrow: an arc from `from` to `to` degrees (clockwise on screen,
// 0 = right, 90 = down) with its head at `to`.
static Canvas TurnArrow(float from, float to) {
  // The centre (6, 6) is the middle of a 12 x 12 icon. The arc is the part of the ring between
  // radius 2.2 and 4.6, and deg turns degrees into radians.
  const float cx = 6, cy = 6, inner = 2.2f, outer = 4.6f, deg = 3.14159265f / 180;
  Canvas c = MakeCanvas(ActionIconSize, ActionIconSize);
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      // Distances are taken from the pixel's centre, hence the half: pixel (6, 6) lies at (0.5,
      // 0.5) from the middle. This keeps the ring symmetric about the centre.
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::sqrt(dx * dx + dy * dy);
      // atan2 answers between -180 and 180, so angles below `from` are lifted by whole turns
      // before the comparison with `to`. For the arc 180 to 350, a pixel straight above the centre
      // gives -90, becomes 270 and is painted; without the lift it would count as lying before the
      // arc.
      float a = std::atan2(dy, dx) / deg;
      while (a < from) a += 360;
      if (d >= inner && d <= outer && a <= to) c.region[y * c.w + x] = 1;
    }
  // The head sits on the middle radius of the ring, (2.2 + 4.6) / 2 = 3.4 from the centre.
  float a = to * deg, mid = (inner + outer) / 2;
  float px = cx + mid * std::cos(a), py = cy + mid * std::sin(a);
  // (tx, ty) is the direction of travel along the arc as the angle grows, which is clockwise
  // because y runs downwards; (nx, ny) points outwards from the centre.
  float tx = -std::sin(a), ty = std::cos(a), nx = std::cos(a), ny = std::sin(a);
  // The tip lies 3.2 ahead along the arc and the base reaches 3 to each side, wider than the 2.4
  // of the ring. For `to` = 235 the base is centred near (4.05, 3.21) and the tip falls near
  // (6.67, 1.38), up and to the right.
  Point head[3] = {{px + 3.2f * tx, py + 3.2f * ty}, {px + 3.0f * nx, py + 3.0f * ny}, {px - 3.0f * nx, py - 3.0f * ny}};
  FillPolygon(c, head, 3, 1);
  return c;
}

// Light shape with a dark halo, which reads on any strip.
static void PaintIconShape(BITMAP* b, int ox, const Canvas& c) {
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      // Shape pixels are settled first and skip the halo test, since each of them would also find
      // itself among the nine cells searched below.
      if (RegionAt(c, x, y)) {
        putpixel(b, ox + x, y, ColWhite);
        continue;
      }
      // k walks the 3 x 3 block round the pixel: 0 is up left, 4 the pixel itself, 8 down right.
      // At the border this asks RegionAt about cells one step outside the canvas. The halo itself
      // stays within the canvas, so it can't spill into the next icon.
      for (int k = 0; k < 9; k++)
        if (RegionAt(c, x + k % 3 - 1, y + k / 3 - 1)) {
          putpixel(b, ox + x, y, ColInk);
          break;
        }
    }
}

// Icon n starts at x = n * ActionIconSize, so the order of ActionArt is the order of the action
// numbers. The rotations are added afterwards in slots 1 to 3.
BITMAP* DrawActionIcons() {
  BITMAP* b = create_bitmap(ActionCount * ActionIconSize, ActionIconSize);
  clear_to_color(b, ColTransparent);
  // The empty entries of ActionArt hold null row pointers, and testing the first row keeps
  // PaintArt from following them.
  for (int n = 0; n < ActionCount; n++)
    if (ActionArt[n][0]) PaintArt(b, n * ActionIconSize, 0, ActionArt[n], 12);
  // One arc of 255 degrees serves both quarter turns: as drawn for slot 2 and mirrored for slot 1,
  // so the two always match.
  Canvas right = TurnArrow(-20, 235);
  PaintIconShape(b, 1 * ActionIconSize, MirroredX(right));
  PaintIconShape(b, 2 * ActionIconSize, right);
  // The half turn gets a shorter arc over the top, 170 degrees from the left side to just short of
  // the right.
  PaintIconShape(b, 3 * ActionIconSize, TurnArrow(180, 350));
  return b;
}

// Row d is the digit d, so a value picks its picture at x = d * DigitWidth without a lookup.
static const char* const DigitArt[10][7] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "..##.", ".#...", "#....", "#####"},
    {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
};

BITMAP* DrawDigits() {
  BITMAP* b = create_bitmap(10 * DigitWidth, DigitHeight);
  clear_to_color(b, ColTransparent);
  for (int d = 0; d < 10; d++) PaintArt(b, d * DigitWidth, 0, DigitArt[d], DigitHeight);
  // PaintArt leaves the digits white and this pass recolours them. The test takes every nonzero
  // pixel as ink, so it depends on ColTransparent being 0.
  for (int y = 0; y < DigitHeight; y++)  // digits in the light dialog grey
    for (int x = 0; x < b->w; x++)
      if (getpixel(b, x, y)) putpixel(b, x, y, ColGrey5);
  return b;
}
