// The resource file is checked before any entry is taken on trust.
#include <vector>

#include "system/resourcecheck.h"
#include "core/resources/resources.h"
#include "test_support.h"

namespace {

// The numbers that no test here picks out fall through to DAT_RLE_SPRITE: 12 is an RLE sprite
// while its neighbour 13 is a bitmap.
int KindOf(int entry) {
  if (entry == 0) return DAT_FONT;
  if (entry == 20) return DAT_DATA;
  if (entry == 21) return DAT_PALETTE;
  if (entry >= 34 && entry <= 49) return DAT_SAMPLE;
  if ((entry >= 1 && entry <= 4) || (entry >= 13 && entry <= 19) || entry == 22 ||
      (entry >= 31 && entry <= 33) || (entry >= 283 && entry <= 286))
    return DAT_BITMAP;
  if (entry == 58) return DAT_DATA;
  return DAT_RLE_SPRITE;
}

// Entries of the right kinds; the objects themselves are never looked at.
std::vector<DATAFILE> CompleteFile() {
  // Static, so the pointers stored in the entries stay valid after the vector is returned. All
  // entries share it, and it is as large as the largest size claimed, the 65536 of the colour map.
  static char payload[65536];
  std::vector<DATAFILE> data(ResourceEntryCount + 1);
  for (int i = 0; i < ResourceEntryCount; i++) {
    data[i].type = KindOf(i);
    data[i].dat = payload;
    data[i].size = i == ResColorMap ? 65536 : 16;
  }
  data[ResourceEntryCount].type = DAT_END;
  return data;
}

TEST(ResourceCheck, CompleteFileIsUsable) {
  auto data = CompleteFile();
  EXPECT_TRUE(ResourceFileUsable(data.data()));
  data[58].type = DAT_SAMPLE;  // the unused entry may be anything
  EXPECT_TRUE(ResourceFileUsable(data.data()));
}

TEST(ResourceCheck, FileWithTooFewEntriesIsRefused) {
  auto data = CompleteFile();
  // An end marker here cuts the file off just before entry 294.
  data[294].type = DAT_END;
  EXPECT_FALSE(ResourceFileUsable(data.data()));
  EXPECT_FALSE(ResourceFileUsable(nullptr));
}

TEST(ResourceCheck, EntryOfAnotherKindIsRefused) {
  for (int entry : {0, 1, 12, 19, 20, 21, 33, 46, 57, 59, 234, 238, 283, 286, 294}) {
    auto data = CompleteFile();
    // A bitmap turns into an RLE sprite and everything else into a bitmap, so the new type differs
    // from the expected one for each entry in the list.
    data[entry].type = KindOf(entry) == DAT_BITMAP ? DAT_RLE_SPRITE : DAT_BITMAP;
    EXPECT_FALSE(ResourceFileUsable(data.data())) << entry;
  }
}

TEST(ResourceCheck, ShortColourMapIsRefused) {
  auto data = CompleteFile();
  // One byte less than the 65536 that CompleteFile gives this entry.
  data[ResColorMap].size = 65535;
  EXPECT_FALSE(ResourceFileUsable(data.data()));
}

}  // namespace
