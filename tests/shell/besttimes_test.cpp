// The best-times file "tikko.bst": the default table byte for byte, missing,
// empty, short and damaged files, and saving.
#include <cstring>
#include <string>

#include "results/besttimes.h"
#include "test_support.h"

namespace {

class BestTimesTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    memset(BestTimesTable, 0, sizeof BestTimesTable);  // the start-up contents
  }
};

// The file image of one entry, built by hand.
void PutEntry(std::vector<unsigned char>* image, int index, const char* name, const char* quote,
              int32_t minutes) {
  unsigned char* e = image->data() + index * 84;
  memset(e, 0, 84);
  memcpy(e, name, strlen(name));
  memcpy(e + 40, quote, strlen(quote));
  uint32_t m = (uint32_t)minutes;
  for (int b = 0; b < 4; b++) e[80 + b] = (unsigned char)(m >> (8 * b));
}

std::vector<unsigned char> DefaultImage() {
  std::vector<unsigned char> image(420);
  PutEntry(&image, 0, "Pell Varrow", "But it worked in the level editor!", 30);
  PutEntry(&image, 1, "Ned \"The Ned\" Varrow", "That'll be another $5.", 110);
  PutEntry(&image, 2, "Bisko", "Woof.", 115);
  PutEntry(&image, 3, "Orrin Spade", "No Comment", 130);
  PutEntry(&image, 4, "Anon.", "...wrote a lot of important stuff.", 200);
  return image;
}

TEST_F(BestTimesTest, DefaultTableIsSavedByteForByte) {
  ResetBestTimes();
  EXPECT_EQ(strlen(BestTimesTable[1].name), 20u);
  ASSERT_TRUE(SaveBestTimes());
  EXPECT_EQ(ReadFileBytes("tikko.bst"), DefaultImage());
}

TEST_F(BestTimesTest, MissingOrEmptyFileReadsNothing) {
  EXPECT_FALSE(LoadBestTimes());
  WriteFileBytes("tikko.bst", {});
  EXPECT_FALSE(LoadBestTimes());
  EXPECT_EQ(BestTimesTable[0].name[0], 0);
  EXPECT_EQ(BestTimesTable[4].minutes, 0);
}

TEST_F(BestTimesTest, FileRoundTripsThroughTheTable) {
  std::vector<unsigned char> image(420);
  PutEntry(&image, 0, "A", "first", 1);
  PutEntry(&image, 1, "B", "second", 70000);
  PutEntry(&image, 2, "C", "", -5);
  PutEntry(&image, 3, "Thirty-nine characters of a long name!!", "q", 2147483647);
  PutEntry(&image, 4, "E", "last", 0);
  WriteFileBytes("tikko.bst", image);
  ASSERT_TRUE(LoadBestTimes());
  EXPECT_STREQ(BestTimesTable[1].quote, "second");
  EXPECT_EQ(BestTimesTable[1].minutes, 70000);
  EXPECT_EQ(BestTimesTable[2].minutes, -5);
  EXPECT_EQ(BestTimesTable[3].minutes, 2147483647);
  EXPECT_STREQ(BestTimesTable[3].name, "Thirty-nine characters of a long name!!");
  remove("tikko.bst");
  ASSERT_TRUE(SaveBestTimes());
  EXPECT_EQ(ReadFileBytes("tikko.bst"), image);
}

TEST_F(BestTimesTest, ShortFileFillsTheTableOnlyAsFarAsItGoes) {
  std::vector<unsigned char> image = DefaultImage();
  image.resize(84 + 40 + 3);  // entry 1, entry 2's name and 3 bytes of its quote
  WriteFileBytes("tikko.bst", image);
  ASSERT_TRUE(LoadBestTimes());
  EXPECT_STREQ(BestTimesTable[0].name, "Pell Varrow");
  EXPECT_EQ(BestTimesTable[0].minutes, 30);
  EXPECT_STREQ(BestTimesTable[1].name, "Ned \"The Ned\" Varrow");
  EXPECT_STREQ(BestTimesTable[1].quote, "Tha");
  EXPECT_EQ(BestTimesTable[1].minutes, 0);
  EXPECT_STREQ(BestTimesTable[2].name, "");
  EXPECT_EQ(BestTimesTable[4].minutes, 0);
  EXPECT_EQ(ReadFileBytes("tikko.bst").size(), image.size());  // not repaired
}

TEST_F(BestTimesTest, ShortFileLeavesEarlierContentsBehindIt) {
  ResetBestTimes();
  std::vector<unsigned char> image(84);
  PutEntry(&image, 0, "Quick", "Fast", 3);
  WriteFileBytes("tikko.bst", image);
  ASSERT_TRUE(LoadBestTimes());
  EXPECT_STREQ(BestTimesTable[0].name, "Quick");
  EXPECT_STREQ(BestTimesTable[1].name, "Ned \"The Ned\" Varrow");
  EXPECT_EQ(BestTimesTable[4].minutes, 200);
}

TEST_F(BestTimesTest, UnterminatedTextsEndInsideTheirField) {
  WriteFileBytes("tikko.bst", std::vector<unsigned char>(420, 'x'));
  ASSERT_TRUE(LoadBestTimes());
  for (int i = 0; i < BestTimeCount; i++) {
    EXPECT_EQ(strlen(BestTimesTable[i].name), 39u) << i;
    EXPECT_EQ(strlen(BestTimesTable[i].quote), 39u) << i;
  }
}

TEST_F(BestTimesTest, LongerFileReadsItsFirst420Bytes) {
  std::vector<unsigned char> image = DefaultImage();
  image.resize(1000, 0xff);
  WriteFileBytes("tikko.bst", image);
  ASSERT_TRUE(LoadBestTimes());
  EXPECT_EQ(BestTimesTable[4].minutes, 200);
}

TEST_F(BestTimesTest, SaveThatCannotCreateTheFileAnswersFalse) {
  const char* saved = BestTimesFile;
  BestTimesFile = "no-such-folder/tikko.bst";
  ResetBestTimes();
  EXPECT_FALSE(SaveBestTimes());
  BestTimesFile = saved;
  EXPECT_TRUE(ReadFileBytes("no-such-folder/tikko.bst").empty());
}

TEST_F(BestTimesTest, SaveReplacesAnOlderLongerFile) {
  WriteFileBytes("tikko.bst", std::vector<unsigned char>(900, 1));
  ResetBestTimes();
  ASSERT_TRUE(SaveBestTimes());
  EXPECT_EQ(ReadFileBytes("tikko.bst"), DefaultImage());
}

}  // namespace
