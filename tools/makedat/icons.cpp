#include "icons.h"

#include <allegro.h>

#include "palette.h"

// Character art: '.' transparent, '#' light, 'o' dark outline, 'r' colour 1,
// 'b' colour 2, 'y' accent, 'g' grey.
static int ArtColour(char c) {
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

static void PaintArt(BITMAP* target, int ox, int oy, const char* const* rows, int height) {
  for (int y = 0; y < height; y++)
    for (int x = 0; rows[y][x]; x++) putpixel(target, ox + x, oy + y, ArtColour(rows[y][x]));
}

static const char* const ArrowPointer[16] = {
    "oo..............", "o#o.............", "o##o............", "o###o...........",
    "o####o..........", "o#####o.........", "o######o........", "o#######o.......",
    "o########o......", "o#####oooo......", "o##o##o.........", "o#o.o##o........",
    "oo..o##o........", ".....o##o.......", ".....o##o.......", "......oo........"};

// A hand with the index finger up; its tip is the hot spot (3, 4).
static const char* const HandPointer[16] = {
    "...oo...........", "..o##o..........", "..o##o..........", "..o##o..........",
    "..o##ooo........", "..o##o##ooo.....", "..o##o##o##oo...", "ooo##o##o##o#o..",
    "o#o########o#o..", "o#o##########o..", "o############o..", ".o###########o..",
    "..o#########o...", "...o########o...", "...o#######o....", "....ooooooo....."};

BITMAP* DrawPointer(int kind) {
  BITMAP* b = create_bitmap(16, 16);
  clear_to_color(b, ColTransparent);
  PaintArt(b, 0, 0, kind <= 2 ? ArrowPointer : HandPointer, 16);
  if (kind == 2 || kind == 4)  // spare pointers: the same shapes in gold
    for (int y = 0; y < 16; y++)
      for (int x = 0; x < 16; x++)
        if (getpixel(b, x, y) == ColWhite) putpixel(b, x, y, GoldFirst + 11);
  return b;
}

// Icon n shows action n: none, rotate left, rotate right, rotate 180, flip
// horizontally, flip vertically, spin 45, switch colour, switch size, move
// up/right/down/left, vanish, swap up/right/down/left, rebound.
static const char* const ActionArt[ActionCount][12] = {
    {"............", "............", "............", "............", "............", "..oooooooo..",
     "..o######o..", "..oooooooo..", "............", "............", "............", "............"},
    {"...o........", "..o#oooo....", ".o#######o..", "..o#oooo#o..", "...o...o#o..", ".......o#o..",
     ".......o#o..", "...o...o#o..", "..o#oooo#o..", "..o######o..", "...oooooo...", "............"},
    {"........o...", "....oooo#o..", "..o#######o.", "..o#oooo#o..", "..o#o...o...", "..o#o.......",
     "..o#o.......", "..o#o...o...", "..o#oooo#o..", "..o######o..", "...oooooo...", "............"},
    {"............", "...oooooo...", "..o######o..", ".o#oooooo#o.", ".o#o....o#o.", ".o#o....o#o.",
     "ooo#oo..o#o.", "o#####o.o#o.", ".o###o..o#o.", "..o#o...o#o.", "...o....ooo.", "............"},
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

BITMAP* DrawActionIcons() {
  BITMAP* b = create_bitmap(ActionCount * ActionIconSize, ActionIconSize);
  clear_to_color(b, ColTransparent);
  for (int n = 0; n < ActionCount; n++) PaintArt(b, n * ActionIconSize, 0, ActionArt[n], 12);
  return b;
}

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
  for (int y = 0; y < DigitHeight; y++)  // digits in the light dialog grey
    for (int x = 0; x < b->w; x++)
      if (getpixel(b, x, y)) putpixel(b, x, y, ColGrey5);
  return b;
}
