// The resource file holds every entry at its index, of its kind and size,
// and its colour map is exactly what the game's own code computes.
#include <gtest/gtest.h>

#include <cstring>

#include "artfixture.h"
#include "core/run/runner.h"
#include "core/resources/colortables.h"
#include "core/resources/resources.h"

namespace {

struct EntryRange {
  int first, last;
  int type;
  int w, h;  // 0: any size
};

const EntryRange Ranges[] = {
    {0, 0, DAT_FONT, 0, 0},           {1, 4, DAT_BITMAP, 0, 0},
    {5, 12, DAT_RLE_SPRITE, 32, 32},  {13, 13, DAT_BITMAP, 640, 480},
    {14, 14, DAT_BITMAP, 299, 64},    {15, 15, DAT_BITMAP, 145, 53},
    {16, 16, DAT_BITMAP, 94, 50},     {17, 17, DAT_BITMAP, 179, 55},
    {18, 18, DAT_BITMAP, 143, 62},    {19, 19, DAT_BITMAP, 250, 60},
    {20, 20, DAT_DATA, 0, 0},         {21, 21, DAT_PALETTE, 0, 0},
    {22, 22, DAT_BITMAP, 80, 448},    {23, 30, DAT_RLE_SPRITE, 64, 64},
    {31, 31, DAT_BITMAP, 640, 480},   {32, 32, DAT_BITMAP, 19 * 12, 12},
    {33, 33, DAT_BITMAP, 50, 7},      {34, 49, DAT_SAMPLE, 0, 0},
    {50, 57, DAT_RLE_SPRITE, 32, 32}, {59, 218, DAT_RLE_SPRITE, 32, 32},
    {219, 234, DAT_RLE_SPRITE, 32, 32}, {235, 238, DAT_RLE_SPRITE, 32, 32},
    {239, 266, DAT_RLE_SPRITE, 32, 32}, {267, 282, DAT_RLE_SPRITE, 64, 64},
    {283, 283, DAT_BITMAP, 640, 480}, {284, 286, DAT_BITMAP, 32, 448},
    {287, 294, DAT_RLE_SPRITE, 32, 32},
};

void SizeOf(const DATAFILE* d, int* w, int* h) {
  if (d->type == DAT_BITMAP) {
    *w = ((BITMAP*)d->dat)->w;
    *h = ((BITMAP*)d->dat)->h;
  } else {
    *w = ((RLE_SPRITE*)d->dat)->w;
    *h = ((RLE_SPRITE*)d->dat)->h;
  }
}

TEST(ResourceFile, LoadsWithAllEntries) {
  DATAFILE* data = ResourceFile();
  ASSERT_NE(data, nullptr);
  int count = 0;
  while (data[count].type != DAT_END) count++;
  EXPECT_EQ(count, ResourceEntryCount);
}

TEST(ResourceFile, EveryEntryHasItsKindAndSize) {
  DATAFILE* data = ResourceFile();
  ASSERT_NE(data, nullptr);
  for (const EntryRange& r : Ranges)
    for (int i = r.first; i <= r.last; i++) {
      SCOPED_TRACE(i);
      ASSERT_EQ(data[i].type, r.type);
      if (r.type == DAT_BITMAP || r.type == DAT_RLE_SPRITE) {
        int w, h;
        SizeOf(&data[i], &w, &h);
        if (r.w) {
          EXPECT_EQ(w, r.w);
          EXPECT_EQ(h, r.h);
        }
        if (r.type == DAT_RLE_SPRITE) {
          EXPECT_EQ(((RLE_SPRITE*)data[i].dat)->color_depth, 8);
        } else {
          EXPECT_EQ(bitmap_color_depth((BITMAP*)data[i].dat), 8);
        }
      }
    }
  EXPECT_EQ(data[ResColorMap].size, ColorMapBytes);
}

TEST(ResourceFile, ColourMapIsComputedFromThePalette) {
  DATAFILE* data = ResourceFile();
  ASSERT_NE(data, nullptr);
  const RGB* pal = (const RGB*)data[ResPalette].dat;
  PaletteColour palette[256];
  for (int i = 0; i < 256; i++) palette[i] = {pal[i].r, pal[i].g, pal[i].b};
  static unsigned char expected[ColorMapBytes];
  ComputeColorMap(expected, palette, nullptr);
  EXPECT_EQ(std::memcmp(expected, data[ResColorMap].dat, ColorMapBytes), 0);
}

TEST(ResourceFile, PaletteHoldsTheFixedRoles) {
  DATAFILE* data = ResourceFile();
  ASSERT_NE(data, nullptr);
  const RGB* pal = (const RGB*)data[ResPalette].dat;
  auto level = [&](int i) { return pal[i].r + pal[i].g + pal[i].b; };
  for (int i = 230; i < 235; i++) EXPECT_LT(level(i), level(i + 1)) << "dialog grey " << i;
  EXPECT_LT(level(8), 60);     // the board backdrop is dark
  // Colour 8 is also the label of a disabled item: it reads on the dialog
  // face, yet fainter than an enabled label.
  EXPECT_GT(level(233) - level(8), 30);
  EXPECT_LE(3 * (level(233) - level(8)), 2 * (level(235) - level(233)));
  EXPECT_LT(level(255), 60);   // so is the fallback backdrop
  EXPECT_LT(level(1), 20);     // title shadow
  EXPECT_GT(level(235), 160);  // title and label text
  EXPECT_GT(level(112), 150);  // highlight
  EXPECT_GT(level(160), 110);  // best-times text reads on the dark backdrop
  EXPECT_GT(level(36), 100);   // focus frame is bright
  EXPECT_GT(level(88), level(32));
  EXPECT_GT(level(104), level(16));
  EXPECT_GT(level(235), level(231) + 60);  // button and field text reads on its background
  EXPECT_GT(level(235), level(251) + 60);
}

TEST(ResourceFile, SoundsAreShortMonoAndNotClipped) {
  DATAFILE* data = ResourceFile();
  ASSERT_NE(data, nullptr);
  for (int i = SndSizeDown; i <= SndTeleport; i++) {
    SCOPED_TRACE(i);
    SAMPLE* s = (SAMPLE*)data[i].dat;
    ASSERT_FALSE(s->stereo);
    ASSERT_EQ(s->bits, 16);
    double seconds = s->len / (double)s->freq;
    bool long_one = i == SndFailure || i == SndExitReached;
    EXPECT_LT(seconds, long_one ? 1.5 : 0.5);
    EXPECT_GT(s->len, 0u);
    int peak = 0;
    const unsigned short* v = (const unsigned short*)s->data;
    for (unsigned long k = 0; k < s->len; k++) {
      int a = std::abs((int)v[k] - 32768);
      if (a > peak) peak = a;
    }
    EXPECT_LT(peak, 32000);
    if (i != SndUnused) {
      EXPECT_GT(peak, 8000);
    }
  }
}

TEST(ResourceFile, SoundsDifferFromEachOther) {
  DATAFILE* data = ResourceFile();
  ASSERT_NE(data, nullptr);
  for (int a = SndSizeDown; a <= SndTeleport; a++)
    for (int b = a + 1; b <= SndTeleport; b++) {
      SAMPLE* sa = (SAMPLE*)data[a].dat;
      SAMPLE* sb = (SAMPLE*)data[b].dat;
      bool same = sa->len == sb->len && std::memcmp(sa->data, sb->data, sa->len * 2) == 0;
      EXPECT_FALSE(same) << a << " and " << b;
    }
}

TEST(ResourceFile, FontIsProportionalAndSmall) {
  DATAFILE* data = ResourceFile();
  ASSERT_NE(data, nullptr);
  FONT* f = (FONT*)data[ResTextFont].dat;
  EXPECT_GE(text_height(f), 8);
  EXPECT_LE(text_height(f), 10);
  EXPECT_LT(text_length(f, "i"), text_length(f, "W"));
  EXPECT_GT(text_length(f, " "), 0);
  // Drawn in the colour asked for: a monochrome font.
  BITMAP* b = create_bitmap(40, 10);
  clear_to_color(b, 0);
  textout_ex(b, f, "Ag", 0, 0, 77, -1);
  int inked = 0, other = 0;
  for (int y = 0; y < 10; y++)
    for (int x = 0; x < 40; x++) {
      int c = getpixel(b, x, y);
      if (c == 77) inked++;
      else if (c) other++;
    }
  EXPECT_GT(inked, 10);
  EXPECT_EQ(other, 0);
  destroy_bitmap(b);
}

// Every run animation's frames are pictures of the file: consecutive sprites
// of the animation's size from its first entry. The animations share no
// entry, and the entry just before or after one is not another frame of the
// same size that it leaves out (a miscounted or misplaced animation).
TEST(ResourceFile, RunAnimationsAreItsFrames) {
  DATAFILE* data = ResourceFile();
  ASSERT_NE(data, nullptr);
  int owner[ResourceEntryCount];
  for (int& o : owner) o = -1;
  auto isFrameOfSize = [&](int entry, const AnimationShape& shape) {
    if (entry < 0 || entry >= ResourceEntryCount || data[entry].type != DAT_RLE_SPRITE) return false;
    int w = 0, h = 0;
    SizeOf(&data[entry], &w, &h);
    return w == shape.width && h == shape.height;
  };
  for (int a = 0; a < AnimationCount; a++) {
    SCOPED_TRACE(a);
    const AnimationShape& shape = AnimationShapes[a];
    ASSERT_GE(shape.count, 1);
    ASSERT_LE(shape.count, 10);  // the animation table holds at most ten frames
    for (int f = 0; f < shape.count; f++) {
      int entry = shape.firstEntry + f;
      EXPECT_TRUE(isFrameOfSize(entry, shape)) << "frame " << f << " is entry " << entry;
      if (entry >= 0 && entry < ResourceEntryCount) {
        EXPECT_EQ(owner[entry], -1) << "entry " << entry << " also belongs to " << owner[entry];
        owner[entry] = a;
      }
    }
  }
  for (int a = 0; a < AnimationCount; a++) {
    SCOPED_TRACE(a);
    const AnimationShape& shape = AnimationShapes[a];
    for (int neighbour : {shape.firstEntry - 1, shape.firstEntry + shape.count}) {
      if (neighbour < 0 || neighbour >= ResourceEntryCount || owner[neighbour] != -1) continue;
      // Part pictures are sprites of a runner look's size but no animation's frames.
      if (neighbour > ResPartPictures && neighbour <= ResClosedExits + 160) continue;
      EXPECT_FALSE(isFrameOfSize(neighbour, shape)) << "entry " << neighbour << " left out";
    }
  }
  // Effects fade, glow or tint the board below; runner looks and their
  // changes are drawn solid.
  for (int a = 0; a < AnimationCount; a++)
    EXPECT_EQ(AnimationShapes[a].translucent != 0, a >= AnimSuccess) << a;
}

}  // namespace
