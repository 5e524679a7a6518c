// The pictures a player reads: parts tell apart, the menu and its
// highlights line up, icons and digits differ, the screen frame floods.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "artfixture.h"
#include "core/board/layout.h"
#include "core/resources/resources.h"
#include "palette.h"
#include "shell/menu.h"

namespace {

int Inked(BITMAP* b, int x0, int y0, int w, int h) {
  int n = 0;
  for (int y = y0; y < y0 + h; y++)
    for (int x = x0; x < x0 + w; x++) n += getpixel(b, x, y) != 0;
  return n;
}

TEST(PartPictures, AreAllDistinctAndVisible) {
  ASSERT_NE(ResourceFile(), nullptr);
  std::vector<BITMAP*> parts;
  for (int n = 1; n <= 160; n++) parts.push_back(PictureOf(ResPartPictures + n));
  for (int a = 0; a < 160; a++) {
    EXPECT_GT(Inked(parts[a], 0, 0, 32, 32), 40) << "picture " << a + 1;
    for (int b = a + 1; b < 160; b++)
      EXPECT_FALSE(SamePixels(parts[a], 0, 0, parts[b], 0, 0, 32, 32)) << a + 1 << " and " << b + 1;
  }
  for (BITMAP* p : parts) destroy_bitmap(p);
}

TEST(PartPictures, ClosedExitsDifferFromOpenOnes) {
  ASSERT_NE(ResourceFile(), nullptr);
  for (int n = 145; n <= 160; n++) {
    BITMAP* open = PictureOf(ResPartPictures + n);
    BITMAP* shut = PictureOf(ResClosedExits + n);
    EXPECT_FALSE(SamePixels(open, 0, 0, shut, 0, 0, 32, 32)) << n;
    destroy_bitmap(open);
    destroy_bitmap(shut);
  }
}

// Width of the inked area along the middle row.
int InkedWidth(BITMAP* b) {
  int first = -1, last = -1;
  for (int x = 0; x < b->w; x++)
    if (getpixel(b, x, b->h / 2)) {
      if (first < 0) first = x;
      last = x;
    }
  return first < 0 ? 0 : last - first + 1;
}

// Ink within three pixels of the middle of a cell edge: right, bottom,
// left, top.
bool InkAtEdge(BITMAP* b, int side) {
  for (int along = 15; along <= 16; along++)
    for (int depth = 0; depth < 3; depth++) {
      int inward = side < 2 ? 31 - depth : depth;
      int px = side % 2 ? along : inward, py = side % 2 ? inward : along;
      if (getpixel(b, px, py)) return true;
    }
  return false;
}

struct EdgeCase {
  int picture;
  bool right, bottom, left, top;
};

// Orientation reads from the picture: curves reach the two sides they join,
// exits and start arrows mark the side the way in or out lies on.
TEST(PartPictures, OrientationShowsOnTheCellEdges) {
  ASSERT_NE(ResourceFile(), nullptr);
  const EdgeCase cases[] = {
      {1, false, false, true, true},    {2, true, false, false, true},   // curve: left+top, top+right
      {3, true, true, false, false},    {4, false, true, true, false},   // right+bottom, bottom+left
      {29, false, false, true, true},   {32, false, true, true, false},  // wide, any size alike
      {145, false, false, true, false}, {146, false, false, false, true},  // exits: the way in
      {147, true, false, false, false}, {148, false, true, false, false},
      {141, true, false, false, false}, {142, false, true, false, false},  // start: the way out
      {143, false, false, true, false}, {144, false, false, false, true},
  };
  for (const EdgeCase& c : cases) {
    BITMAP* b = PictureOf(ResPartPictures + c.picture);
    EXPECT_EQ(InkAtEdge(b, 0), c.right) << c.picture;
    EXPECT_EQ(InkAtEdge(b, 1), c.bottom) << c.picture;
    EXPECT_EQ(InkAtEdge(b, 2), c.left) << c.picture;
    EXPECT_EQ(InkAtEdge(b, 3), c.top) << c.picture;
    destroy_bitmap(b);
  }
}

// A "/" mirror runs from the lower left to the upper right, "\" the other way.
TEST(PartPictures, MirrorPlatesLeanTheirWay) {
  ASSERT_NE(ResourceFile(), nullptr);
  for (int p = 91; p <= 108; p++) {
    BITMAP* b = PictureOf(ResPartPictures + p);
    bool slash = (p - 91) % 2 == 0;
    EXPECT_EQ(getpixel(b, 6, 25) != 0, slash) << p;
    EXPECT_EQ(getpixel(b, 6, 6) != 0, !slash) << p;
    destroy_bitmap(b);
  }
}

TEST(RunnerLooks, ShowTwoColoursInTwoSizes) {
  ASSERT_NE(ResourceFile(), nullptr);
  BITMAP* look[4];
  for (int g = 0; g < 4; g++) look[g] = PictureOf(ResStartBackgrounds + g);
  // Entries: colour 1 small, colour 2 small, colour 1 large, colour 2 large.
  EXPECT_GT(InkedWidth(look[2]), InkedWidth(look[0]) + 6);
  EXPECT_GT(InkedWidth(look[3]), InkedWidth(look[1]) + 6);
  EXPECT_NE(getpixel(look[0], 16, 16), getpixel(look[1], 16, 16));
  EXPECT_NE(getpixel(look[2], 16, 16), getpixel(look[3], 16, 16));
  for (BITMAP* b : look) destroy_bitmap(b);
}

TEST(Animations, FramesOfEachAnimationDiffer) {
  ASSERT_NE(ResourceFile(), nullptr);
  const int firsts[] = {5, 23, 50, 267, 275, 287, 239, 246, 253, 260};
  const int counts[] = {8, 8, 8, 8, 8, 8, 7, 7, 7, 7};
  for (int a = 0; a < 10; a++) {
    BITMAP* first = PictureOf(firsts[a]);
    BITMAP* last = PictureOf(firsts[a] + counts[a] - 1);
    EXPECT_GT(Inked(first, 0, 0, first->w, first->h), 0) << firsts[a];
    EXPECT_FALSE(SamePixels(first, 0, 0, last, 0, 0, first->w, first->h)) << firsts[a];
    destroy_bitmap(first);
    destroy_bitmap(last);
  }
}

// The rim of an unlit plaque in the menu picture.
constexpr int PlaqueRim = NightFirst + 9;

// Walking from (x, y) by (dx, dy) up to `limit`: the last pixel of the first
// run of the plaque rim, or -1 when none comes.
int RimEnd(BITMAP* b, int x, int y, int dx, int dy, int limit) {
  int step = dx + dy, end = -1;
  for (int at = dx ? x : y; step * (limit - at) >= 0; at += step) {
    int pixel = dx ? getpixel(b, at, y) : getpixel(b, x, at);
    if (pixel == PlaqueRim)
      end = at;
    else if (end >= 0)
      break;
  }
  return end;
}

// The game's clickable rectangles of the main menu frame the plaques the
// menu picture shows: each rectangle holds one plaque in its middle, and no
// plaque lies outside every rectangle.
TEST(MainMenu, ButtonsSitWhereTheMenuPictureHasThem) {
  ASSERT_NE(ResourceFile(), nullptr);
  BITMAP* menu = PictureOf(ResMenuPicture);
  const int buttons = MenuButtonCount;
  for (int i = 1; i <= buttons; i++) {
    const DIALOG& d = MainMenuDialog[i];
    SCOPED_TRACE(static_cast<const char*>(d.dp));
    // From the middle outwards, the plaque's rim comes first in each direction.
    int cx = d.x + d.w / 2, cy = d.y + d.h / 2;
    int x0 = RimEnd(menu, cx, cy, -1, 0, d.x), x1 = RimEnd(menu, cx, cy, 1, 0, d.x + d.w - 1);
    int y0 = RimEnd(menu, cx, cy, 0, -1, d.y), y1 = RimEnd(menu, cx, cy, 0, 1, d.y + d.h - 1);
    ASSERT_TRUE(x0 >= 0 && x1 >= 0 && y0 >= 0 && y1 >= 0) << "no plaque in the middle of the rectangle";
    EXPECT_EQ(x0 - d.x, d.x + d.w - 1 - x1) << "left and right margins";
    EXPECT_EQ(y0 - d.y, d.y + d.h - 1 - y1) << "top and bottom margins";
    EXPECT_GT(x0, d.x);
    EXPECT_GT(y0, d.y);
  }
  int outside = 0;
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 640; x++) {
      if (getpixel(menu, x, y) != PlaqueRim) continue;
      bool inside = false;
      for (int i = 1; i <= buttons; i++) {
        const DIALOG& d = MainMenuDialog[i];
        inside = inside || (x >= d.x && x < d.x + d.w && y >= d.y && y < d.y + d.h);
      }
      outside += !inside;
    }
  EXPECT_EQ(outside, 0);
  destroy_bitmap(menu);
}

TEST(Menu, HighlightsChangeTheirButtonOnly) {
  ASSERT_NE(ResourceFile(), nullptr);
  BITMAP* menu = PictureOf(ResMenuPicture);
  for (const MenuButtonArea& b : MenuButtons) {
    SCOPED_TRACE(b.word);
    BITMAP* lit = PictureOf(b.highlight);
    ASSERT_EQ(lit->w, b.w);
    ASSERT_EQ(lit->h, b.h);
    EXPECT_FALSE(SamePixels(lit, 0, 0, menu, b.x, b.y, b.w, b.h));
    // Drawn masked, but fully opaque: nothing of a neighbour shows through.
    EXPECT_EQ(Inked(lit, 0, 0, b.w, b.h), b.w * b.h);
    // The word sits inside the rectangle: its edges match the menu picture.
    EXPECT_TRUE(SamePixels(lit, 0, 0, menu, b.x, b.y, b.w, 2));
    EXPECT_TRUE(SamePixels(lit, 0, b.h - 2, menu, b.x, b.y + b.h - 2, b.w, 2));
    destroy_bitmap(lit);
  }
  destroy_bitmap(menu);
}

// The game puts the hot spot at (3, 1) for pointers 1 and 2 and at (3, 4)
// for 3 and 4: the tip must be there, with nothing above or left of it
// that would look like the pointing part.
TEST(Icons, PointerTipsSitOnTheHotSpots) {
  ASSERT_NE(ResourceFile(), nullptr);
  for (int kind = 1; kind <= 4; kind++) {
    BITMAP* b = PictureOf(kind);
    int hx = 3, hy = kind <= 2 ? 1 : 4;
    EXPECT_NE(getpixel(b, hx, hy), 0) << kind;
    for (int y = 0; y < hy - 1; y++)
      for (int x = 0; x < b->w; x++) EXPECT_EQ(getpixel(b, x, y), 0) << kind << " at " << x << "," << y;
    destroy_bitmap(b);
  }
}

TEST(Icons, NineteenDistinctActionIcons) {
  ASSERT_NE(ResourceFile(), nullptr);
  BITMAP* strip = PictureOf(ResActionIcons);
  for (int a = 0; a < 19; a++) {
    EXPECT_GT(Inked(strip, 12 * a, 0, 12, 12), 6) << a;
    for (int b = a + 1; b < 19; b++) EXPECT_FALSE(SamePixels(strip, 12 * a, 0, strip, 12 * b, 0, 12, 12)) << a << " " << b;
  }
  destroy_bitmap(strip);
}

TEST(Icons, TenDistinctDigits) {
  ASSERT_NE(ResourceFile(), nullptr);
  BITMAP* strip = PictureOf(ResDigits);
  for (int a = 0; a < 10; a++) {
    EXPECT_GT(Inked(strip, 5 * a, 0, 5, 7), 5) << a;
    for (int b = a + 1; b < 10; b++) EXPECT_FALSE(SamePixels(strip, 5 * a, 0, strip, 5 * b, 0, 5, 7)) << a << " " << b;
  }
  destroy_bitmap(strip);
}

TEST(Icons, DigitsAndIconsReadOnTheFiguresStrip) {
  ASSERT_NE(ResourceFile(), nullptr);
  BITMAP* screenPicture = PictureOf(ResScreenBackground);
  BITMAP* digits = PictureOf(ResDigits);
  int strip = getpixel(screenPicture, 616, 32 * 3 + 19);
  for (int x = 0; x < 50; x++)
    for (int y = 0; y < 7; y++) EXPECT_NE(getpixel(digits, x, y), strip);
  destroy_bitmap(digits);
  destroy_bitmap(screenPicture);
}

TEST(ScreenBackground, FrameFloodsWithoutEnteringTheWells) {
  ASSERT_NE(ResourceFile(), nullptr);
  BITMAP* b = PictureOf(ResScreenBackground);
  int frame = getpixel(b, 1, 1);
  const int frameSpots[][2] = {{638, 1}, {1, 478}, {636, 476}, {536, 240}, {320, 472}, {634, 240}};
  for (const auto& p : frameSpots) EXPECT_EQ(getpixel(b, p[0], p[1]), frame) << p[0] << "," << p[1];
  floodfill(b, 1, 1, 0);  // what the border tile fill reaches
  for (int y = 12; y <= 467; y++) {
    for (int x = 12; x <= 531; x++) ASSERT_NE(getpixel(b, x, y), 0) << x << "," << y;
    for (int x = 541; x <= 627; x++) ASSERT_NE(getpixel(b, x, y), 0) << x << "," << y;
  }
  EXPECT_EQ(getpixel(b, 536, 240), 0);
  destroy_bitmap(b);
}

TEST(PanelStrips, BlankLookAndDistinctStates) {
  ASSERT_NE(ResourceFile(), nullptr);
  BITMAP* normal = PictureOf(ResPanelStripNormal);
  BITMAP* hover = PictureOf(ResPanelStripHover);
  BITMAP* lit = PictureOf(ResPanelStripState1);
  int blank = getpixel(normal, 16, 320 + 16);
  int flat = 0;
  for (int y = 322; y < 350; y++)
    for (int x = 2; x < 30; x++) flat += getpixel(normal, x, y) == blank;
  EXPECT_EQ(flat, 28 * 28);  // no icon on the blank look
  for (int row : {0, 5, 12, 13}) {
    EXPECT_FALSE(SamePixels(hover, 0, 32 * row, lit, 0, 32 * row, 32, 32)) << row;
    EXPECT_GT(Inked(lit, 0, 32 * row, 32, 32), 1000) << row;
  }
  for (int a = 0; a < 14; a++)
    for (int b = a + 1; b < 14; b++) {
      if ((a == 9 || a == 10) && (b == 9 || b == 10)) continue;
      EXPECT_FALSE(SamePixels(lit, 0, 32 * a, lit, 0, 32 * b, 32, 32)) << a << " " << b;
    }
  destroy_bitmap(normal);
  destroy_bitmap(hover);
  destroy_bitmap(lit);
}

TEST(GamePictures, HelpBackdropAndTileLoad) {
  StartLibraryWithoutDisplay();
  PALETTE pal;
  for (const char* name : {"gamehelp.hlp", "edithelp.hlp"}) {
    BITMAP* help = load_pcx(GameFile(name).c_str(), pal);
    ASSERT_NE(help, nullptr) << name;
    EXPECT_EQ(help->w, 400);  // a column wide enough to read the keys at a glance
    EXPECT_GT(help->h, 200);
    destroy_bitmap(help);
  }
  BITMAP* back = load_pcx(GameFile("back1.pcx").c_str(), pal);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 512);
  EXPECT_EQ(back->h, 448);
  destroy_bitmap(back);
  BITMAP* tile = load_pcx(GameFile("tile1.pcx").c_str(), pal);
  ASSERT_NE(tile, nullptr);
  // Pattern fills need power-of-two sides.
  EXPECT_EQ(tile->w & (tile->w - 1), 0);
  EXPECT_EQ(tile->h & (tile->h - 1), 0);
  destroy_bitmap(tile);
}

}  // namespace
