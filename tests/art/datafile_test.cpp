// The datafile writer: what it writes, the library reads back unchanged.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "artfixture.h"
#include "core/resources/datacheck.h"
#include "datafile.h"

namespace {

std::string ScratchPath(const char* name) {
  return std::string(::testing::TempDir()) + "/" + name;
}

TEST(DatafileWriter, StartsWithTheUncompressedMagics) {
  std::vector<DatObject> none;
  // With no objects the file is just its 12-byte header: two four-letter magics and a big-endian
  // object count, whose low byte is bytes[11].
  Bytes bytes = EncodeDatafile(none);
  ASSERT_EQ(bytes.size(), 12u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "slh.ALL.");
  EXPECT_EQ(bytes[11], 0);
}

TEST(DatafileWriter, RoundTripsEveryKind) {
  StartLibraryWithoutDisplay();
  BITMAP* picture = create_bitmap(5, 3);
  // Zeros leave holes for the sprite and the other pixels all differ, so a shift shows: (1, 0)
  // becomes 11, while (4, 0) gets 0 because 12 % 4 is 0.
  for (int y = 0; y < 3; y++)
    for (int x = 0; x < 5; x++) putpixel(picture, x, y, (x * 3 + y * 7) % 4 == 0 ? 0 : 10 + x + 5 * y);
  PaletteColour pal[256];
  // Levels stay within 0 to 63, and the channels differ: entry 77 is (13, 50, 19), so swapped red
  // and green would show.
  for (int i = 0; i < 256; i++) pal[i] = {(unsigned char)(i % 64), (unsigned char)(63 - i % 64), (unsigned char)(i / 4)};
  std::vector<short> wave = {-32768, -1, 0, 1, 32767, 1234};
  MonoGlyph glyph = {3, 2, {0xa0, 0x40}};
  const unsigned char raw[4] = {1, 2, 3, 250};
  std::vector<DatObject> objects = {MakeBitmapObject("A", picture), MakeRleSpriteObject("B", picture),
                                    MakePaletteObject("C", pal), MakeSampleObject("D", 11025, wave),
                                    MakeMonoFontObject("E", 'A', {glyph, glyph}),
                                    MakeRawObject("F", raw, 4)};
  std::string path = ScratchPath("roundtrip.dat");
  ASSERT_EQ(WriteDatafile(path.c_str(), objects), 0);
  DATAFILE* d = load_datafile(path.c_str());
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d[0].type, DAT_BITMAP);
  EXPECT_TRUE(SamePixels((BITMAP*)d[0].dat, 0, 0, picture, 0, 0, 5, 3));
  ASSERT_EQ(d[1].type, DAT_RLE_SPRITE);
  BITMAP* drawn = create_bitmap(5, 3);
  // draw_rle_sprite skips zero pixels, so the target must already hold 0 there to match the
  // picture.
  clear_to_color(drawn, 0);
  draw_rle_sprite(drawn, (RLE_SPRITE*)d[1].dat, 0, 0);
  EXPECT_TRUE(SamePixels(drawn, 0, 0, picture, 0, 0, 5, 3));
  ASSERT_EQ(d[2].type, DAT_PALETTE);
  const RGB* rgb = (const RGB*)d[2].dat;
  EXPECT_EQ(rgb[77].r, pal[77].r);
  EXPECT_EQ(rgb[77].g, pal[77].g);
  EXPECT_EQ(rgb[200].b, pal[200].b);
  ASSERT_EQ(d[3].type, DAT_SAMPLE);
  SAMPLE* s = (SAMPLE*)d[3].dat;
  EXPECT_EQ(s->freq, 11025);
  ASSERT_EQ(s->len, wave.size());
  // The library keeps 16-bit samples unsigned around 32768, so -32768 is stored as 0 and 32767 as
  // 65535.
  for (size_t i = 0; i < wave.size(); i++) EXPECT_EQ((int)((unsigned short*)s->data)[i] - 32768, wave[i]);
  ASSERT_EQ(d[4].type, DAT_FONT);
  // Background -1 leaves unlit pixels alone; without this clear, (1, 0) would still hold 11 from
  // the sprite.
  clear_to_color(drawn, 0);
  textout_ex(drawn, (FONT*)d[4].dat, "B", 0, 0, 9, -1);  // 1 0 1 / 0 1 0
  EXPECT_EQ(getpixel(drawn, 0, 0), 9);
  EXPECT_EQ(getpixel(drawn, 1, 0), 0);
  EXPECT_EQ(getpixel(drawn, 2, 0), 9);
  EXPECT_EQ(getpixel(drawn, 1, 1), 9);
  EXPECT_EQ(text_length((FONT*)d[4].dat, "AB"), 6);
  ASSERT_EQ(d[5].type, DAT_DATA);
  ASSERT_EQ(d[5].size, 4);
  EXPECT_EQ(((unsigned char*)d[5].dat)[3], 250);
  EXPECT_EQ(d[6].type, (int)DAT_END);
  // The property belongs to the datafile, so it is read before unload_datafile frees it.
  EXPECT_STREQ(get_datafile_property(&d[0], DAT_ID('N', 'A', 'M', 'E')), "A");
  unload_datafile(d);
  destroy_bitmap(drawn);
  destroy_bitmap(picture);
}

// The bitmap must stay first, 16 by 16 and named with one letter, because RefusesCorruptedSizes
// patches bytes at fixed offsets.
Bytes SmallFile() {
  StartLibraryWithoutDisplay();
  BITMAP* picture = create_bitmap(16, 16);
  clear_to_color(picture, 5);
  PaletteColour pal[256] = {};
  std::vector<DatObject> objects = {MakeBitmapObject("A", picture), MakeRleSpriteObject("B", picture),
                                    MakePaletteObject("C", pal), MakeSampleObject("D", 8000, {1, 2, 3}),
                                    MakeMonoFontObject("E", 32, {MonoGlyph{3, 2, {0xa0, 0x40}}})};
  destroy_bitmap(picture);
  return EncodeDatafile(objects);
}

TEST(DatafileCheck, AcceptsWhatTheWriterWrites) {
  Bytes bytes = SmallFile();
  EXPECT_EQ(DatafileIsComplete(bytes.data(), bytes.size()), 1);
  EXPECT_EQ(DatafileFileIsComplete(GameFile("tikko.dat").c_str()), 1);
}

// The library's loader crashes on such files; the check refuses them.
TEST(DatafileCheck, RefusesEveryCutOfTheFile) {
  Bytes bytes = SmallFile();
  // The loop stops short of the full length, the one size that is accepted; cut 0 tests empty
  // input.
  for (size_t cut = 0; cut < bytes.size(); cut++)
    EXPECT_EQ(DatafileIsComplete(bytes.data(), cut), 0) << cut;
}

TEST(DatafileCheck, RefusesCorruptedSizes) {
  Bytes good = SmallFile();
  // Offsets: 12-byte file header, then the NAME property (16 bytes with
  // the one-letter name), then type, stored and expanded size, data.
  struct Case {
    // Tag, property name, length and one letter take 4 + 4 + 4 + 1 = 13 bytes, so the first type
    // is at 25, stored size at 29, expanded size at 33 and data at 37.
    size_t offset;
    // Replaces one byte of a big-endian number: 1 at offset 36 turns the expanded size 262 (6
    // header bytes plus 256 pixels) into 257, and 0x7f at 39 turns width 16 into 32528.
    unsigned char value;
  } cases[] = {
      {0, 'X'},         // packfile magic
      {4, 'X'},         // datafile magic
      {8, 0x7f},        // object count far too large
      {12 + 13 + 4, 0x7f},  // stored size of the first object
      {12 + 13 + 8 + 3, 0x01},  // expanded size differs: a packed object
      {12 + 13 + 12 + 2, 0x7f},  // bitmap width larger than its data
  };
  for (const Case& c : cases) {
    // A fresh copy per case keeps earlier damage from causing the refusal.
    Bytes bad = good;
    bad[c.offset] = c.value;
    EXPECT_EQ(DatafileIsComplete(bad.data(), bad.size()), 0) << c.offset;
  }
  EXPECT_EQ(DatafileFileIsComplete("/nonexistent-folder/x.dat"), 0);
}

TEST(DatafileWriter, UnwritablePathReportsFailure) {
  std::vector<DatObject> none;
  EXPECT_EQ(WriteDatafile("/nonexistent-folder/x.dat", none), -1);
}

}  // namespace
