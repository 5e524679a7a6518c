// The game palette's colours and the bands they come in.
#include "palette.h"

// Fills the 256-entry game palette with colour bands and single colours, with channels from 0 to
// 63 as Allegro's palettes use them. BuildGamePalette first blacks out every entry, then lets Band
// blend each run through three key colours, and sets the single entries last, so these win
// wherever an index is written twice. Colours are kept as ints while they are blended and narrowed
// to bytes only when stored.
struct Rgb {
  int r, g, b;
};

static void Set(PaletteColour* palette, int index, Rgb c) {
  palette[index].r = (unsigned char)c.r;
  palette[index].g = (unsigned char)c.g;
  palette[index].b = (unsigned char)c.b;
}

// Gives the value num / den of the way from a to b, rounded to the nearest: Mix(2, 12, 1, 4) is 2
// + (10 + 2) / 4 = 5. Division truncates towards zero, so b is reached exactly only when a is not
// above it; the bands below never fall in any channel.
static int Mix(int a, int b, int num, int den) { return a + ((b - a) * num + den / 2) / den; }

// A band from dark through mid to light; the mid point sits at 60 % so the
// saturated shades get most entries.
static void Band(PaletteColour* palette, int first, int count, Rgb dark, Rgb mid, Rgb light) {
  // With 16 entries midAt is 9: entries 0 to 9 run from dark to mid and 10 to 15 on to light. A
  // band needs at least 3 entries, or midAt would be 0 and Mix would divide by it.
  int midAt = (count - 1) * 3 / 5;
  for (int i = 0; i < count; i++) {
    Rgb c;
    if (i <= midAt) {
      c = {Mix(dark.r, mid.r, i, midAt), Mix(dark.g, mid.g, i, midAt), Mix(dark.b, mid.b, i, midAt)};
    } else {
      // n starts at 1, so the mid colour isn't repeated, and reaches d at the last entry, which is
      // exactly light.
      int n = i - midAt, d = count - 1 - midAt;
      c = {Mix(mid.r, light.r, n, d), Mix(mid.g, light.g, n, d), Mix(mid.b, light.b, n, d)};
    }
    Set(palette, first + i, c);
  }
}

void BuildGamePalette(PaletteColour* palette) {
  // Entries that nothing below sets stay black.
  for (int i = 0; i < 256; i++) Set(palette, i, {0, 0, 0});
  Band(palette, SlateFirst, SlateCount, {2, 2, 3}, {12, 13, 19}, {28, 30, 38});
  Band(palette, GreyFirst, GreyCount, {4, 4, 4}, {36, 36, 36}, {63, 63, 63});
  Band(palette, WarmDarkFirst, WarmDarkCount, {10, 2, 1}, {18, 4, 1}, {26, 7, 2});
  Band(palette, WarmFirst, WarmCount, {34, 8, 2}, {63, 26, 6}, {63, 52, 36});
  Band(palette, CoolFirst, CoolCount, {1, 4, 12}, {6, 38, 63}, {44, 60, 63});
  Band(palette, GreenFirst, GreenCount, {2, 9, 3}, {16, 46, 12}, {46, 63, 40});
  Band(palette, SilverFirst, SilverCount, {16, 17, 21}, {42, 43, 47}, {63, 63, 63});
  Band(palette, VioletFirst, VioletCount, {8, 3, 16}, {26, 10, 46}, {40, 24, 60});
  Band(palette, LilacFirst, LilacCount, {44, 30, 62}, {52, 42, 63}, {60, 56, 63});
  Band(palette, PinkFirst, PinkCount, {14, 2, 8}, {58, 12, 38}, {63, 44, 56});
  Band(palette, RedFirst, RedCount, {10, 0, 0}, {60, 6, 4}, {63, 40, 36});
  Band(palette, BrownFirst, BrownCount, {8, 4, 2}, {38, 24, 11}, {58, 46, 30});
  Band(palette, TealFirst, TealCount, {1, 8, 8}, {8, 42, 38}, {40, 63, 58});
  Band(palette, NightFirst, NightCount, {2, 2, 9}, {12, 11, 32}, {28, 28, 54});
  Band(palette, GoldFirst, GoldCount, {12, 7, 0}, {54, 38, 4}, {63, 62, 42});
  Band(palette, AmberFirst, AmberCount, {22, 9, 1}, {63, 40, 8}, {63, 58, 34});
  Band(palette, SkyFirst, SkyCount, {14, 22, 42}, {30, 42, 60}, {54, 58, 63});
  Band(palette, LimeFirst, LimeCount, {10, 16, 2}, {36, 52, 6}, {56, 63, 36});
  const Rgb pure[PureCount] = {{63, 0, 0}, {0, 63, 0}, {0, 0, 63}, {63, 63, 0},
                               {0, 63, 63}, {63, 0, 63}, {63, 40, 0}};
  for (int i = 0; i < PureCount; i++) Set(palette, PureFirst + i, pure[i]);

  Set(palette, ColTitleShadow, {2, 2, 3});
  // Dark and quiet behind the parts, yet light enough that a disabled label
  // (the library's mid colour is 8) reads, dimmed, on the dialog face.
  Set(palette, ColBoardBackdrop, {16, 17, 23});
  Set(palette, ColTitleBar, {10, 14, 30});
  Set(palette, ColFocus, {63, 56, 8});
  Set(palette, ColBevelLightStrong, {54, 54, 58});
  Set(palette, ColHighlight, {63, 63, 46});
  Set(palette, ColIdentity, {32, 32, 34});
  Set(palette, ColBestTimes, {63, 54, 22});
  Set(palette, ColSlider, {16, 36, 60});
  Set(palette, ColGrey0, {8, 8, 10});
  Set(palette, ColGrey1, {17, 17, 20});
  Set(palette, ColGrey2, {25, 25, 28});
  Set(palette, ColGrey3, {33, 33, 37});
  Set(palette, ColGrey4, {45, 45, 49});
  Set(palette, ColGrey5, {60, 60, 62});
  Set(palette, ColButton, {29, 29, 33});
  Set(palette, ColWhite, {63, 63, 63});
  Set(palette, 253, {20, 20, 22});
  Set(palette, 254, {48, 48, 50});
  Set(palette, ColFallbackBackdrop, {6, 9, 9});
}
