// The colour map of translucent drawing: row groups, nearest-colour ties, the
// overshooting ramp rows, and the table staying byte for byte the same.
#include <cstdint>
#include <string>
#include <vector>

#include "system/colormap.h"
#include "system/globals.h"
#include "plain_colormap.h"
#include "test_support.h"

namespace {

std::vector<unsigned char> Compute(const PaletteColour* palette) {
  std::vector<unsigned char> table(ColorMapBytes);
  ComputeColorMap(table.data(), palette, nullptr);
  return table;
}

uint32_t Fnv1a(const std::vector<unsigned char>& bytes) {
  uint32_t hash = 2166136261u;
  for (unsigned char b : bytes) hash = (hash ^ b) * 16777619u;
  return hash;
}

TEST(ColorMap, RowOfIdentityKeepsEveryColour) {
  PaletteColour palette[256];
  MakeSyntheticPalette(palette);
  palette[7] = palette[3];  // even a duplicate colour stays itself
  auto table = Compute(palette);
  for (int d = 0; d < 256; d++) EXPECT_EQ(table[128 * 256 + d], d) << d;
}

TEST(ColorMap, WeightlessRowsMapEachColourToItself) {
  PaletteColour palette[256];
  MakeSyntheticPalette(palette);
  auto table = Compute(palette);
  for (int row : {0, 64, 192})
    for (int d = 0; d < 256; d++) EXPECT_EQ(table[row * 256 + d], d) << "row " << row << " col " << d;
}

TEST(ColorMap, DuplicateColoursResolveToTheLowerIndex) {
  PaletteColour palette[256];
  MakeSyntheticPalette(palette);
  palette[200] = palette[10];
  auto table = Compute(palette);
  EXPECT_EQ(table[0 * 256 + 200], 10);
  EXPECT_EQ(table[192 * 256 + 200], 10);
  for (int row = 0; row < 256; row++) {
    if (row == 128) continue;
    for (int d = 0; d < 256; d++) ASSERT_NE(table[row * 256 + d], 200) << "row " << row << " col " << d;
  }
}

TEST(ColorMap, DarkenAndLightenRowsReachBlackAndWhite) {
  PaletteColour palette[256];
  MakeSyntheticPalette(palette);
  palette[5] = {0, 0, 0};
  palette[6] = {63, 63, 63};
  auto table = Compute(palette);
  // Weight 252 of 255 leaves at most one palette step of the old colour.
  for (int d = 0; d < 256; d++) {
    int dark = table[63 * 256 + d], light = table[127 * 256 + d];
    EXPECT_LE(palette[dark].r + palette[dark].g + palette[dark].b, 3) << d;
    EXPECT_GE(palette[light].r + palette[light].g + palette[light].b, 63 * 3 - 3) << d;
  }
}

// From k = 18 on the weight passes 255 and the blend overshoots beyond the
// ramp colour; the overshoot is clamped to the channel range first.
TEST(ColorMap, OvershootingRampRowsClampBeforeTheSearch) {
  PaletteColour palette[256];
  for (int i = 0; i < 256; i++) palette[i] = {31, 31, 31};
  palette[1] = {0, 0, 0};
  palette[2] = {63, 63, 63};
  palette[3] = {63, 0, 0};
  for (int i = 192; i <= 205; i++) palette[i] = {63, 0, 0};  // the ramp: red
  auto table = Compute(palette);
  for (int k = 18; k <= 63; k++) {
    int row = 128 + k;
    // Grey pushed past red: red saturates at 255, green and blue fall below 0.
    EXPECT_EQ(table[row * 256 + 0], 3) << k;
    // Black pushed past red: only red rises, to the top.
    EXPECT_EQ(table[row * 256 + 1], 3) << k;
  }
  // Below k = 18 a grey only leans towards the ramp colour.
  EXPECT_NE(table[(128 + 1) * 256 + 0], 3);
}

TEST(ColorMap, SamePaletteGivesTheSameBytes) {
  PaletteColour palette[256];
  MakeSyntheticPalette(palette);
  auto first = Compute(palette);
  auto second = Compute(palette);
  EXPECT_EQ(first, second);
}

// The recorded checksum keeps the table byte-identical across changes of the
// code (the resource file carries the table the same code computed).
TEST(ColorMap, TableOfTheSyntheticPaletteIsUnchanged) {
  PaletteColour palette[256];
  MakeSyntheticPalette(palette);
  EXPECT_EQ(Fnv1a(Compute(palette)), 3188199006u);
}

// Remembering the answers must not change a single byte, whatever the
// palette: random colours, many equal colours, and every entry alike.
TEST(ColorMap, RememberedAnswersEqualThePlainSearchOnEveryPalette) {
  PaletteColour palettes[4][256];
  MakeSyntheticPalette(palettes[0]);
  uint32_t seed = 12345;
  for (int i = 0; i < 256; i++) {
    seed = seed * 1103515245u + 12345u;
    palettes[1][i] = {(unsigned char)((seed >> 8) % 64), (unsigned char)((seed >> 16) % 64),
                      (unsigned char)((seed >> 24) % 64)};
    palettes[2][i] = {(unsigned char)(i % 4 * 21), (unsigned char)(i / 4 % 4 * 21),
                      (unsigned char)(i / 16 % 4 * 21)};
    palettes[3][i] = {20, 40, 60};
  }
  for (int p = 0; p < 4; p++) {
    std::vector<unsigned char> plain(ColorMapBytes);
    PlainComputeColorMap(plain.data(), palettes[p]);
    auto table = Compute(palettes[p]);
    for (int i = 0; i < ColorMapBytes; i++)
      ASSERT_EQ(table[i], plain[i]) << "palette " << p << " row " << i / 256 << " col " << i % 256;
  }
}

TEST(ColorMap, NearestColourClampsAndPrefersTheLowerIndex) {
  PaletteColour palette[256];
  for (int i = 0; i < 256; i++) palette[i] = {63, 63, 63};
  palette[9] = {0, 0, 0};
  palette[4] = {10, 0, 0};
  palette[200] = {10, 0, 0};
  EXPECT_EQ(NearestColour(palette, -40, -3, -900), 9);
  EXPECT_EQ(NearestColour(palette, 41, 2, 3), 4);
  EXPECT_EQ(NearestColour(palette, 900, 300, 256), 0);
}

TEST(ColorMap, BuildColorMapPrintsProgressAndSelectsTheTable) {
  PaletteColour palette[256];
  MakeSyntheticPalette(palette);
  FakeResourceFile resources(palette);
  ResourceFile = resources.entries;
  color_map = nullptr;
  memset(&ColorMap, 0, sizeof ColorMap);
  ::testing::internal::CaptureStdout();
  BuildColorMap();
  std::string output = ::testing::internal::GetCapturedStdout();
  ResourceFile = nullptr;
  EXPECT_EQ(output, "Initializing color tables" + std::string(16, '.') + "\n");
  EXPECT_EQ(color_map, &ColorMap);
  std::vector<unsigned char> built(&ColorMap.data[0][0], &ColorMap.data[0][0] + ColorMapBytes);
  EXPECT_EQ(built, Compute(palette));
}

}  // namespace
