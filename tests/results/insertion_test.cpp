// Where a new time goes into the best-times table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "results/besttimes.h"

namespace {

// "*" stands for the new entry, other names for the entry that held that time.
struct Row {
  int32_t minutes;
  const char* name;
};

// One insertion: the table before, the new time, the index InsertBestTime must return (-1 when the
// time is too slow), and the table after. Unless before is empty, both lists need BestTimeCount
// entries, as the loops index them without a check.
struct InsertCase {
  std::vector<int32_t> before;  // empty: the default table
  int32_t minutes;
  int place;
  std::vector<Row> after;
};

// In the default table 200 ties with the last entry and pushes it out, while 201 is slower than
// all five and changes nothing. In the disordered table, 600 goes ahead of 1000 but stays behind
// 1, which gives place 4; a search from the top would stop at 900 and give 0.
const InsertCase InsertCases[] = {
    {{}, 200, 4, {{30, "Pell Varrow"}, {110, "Ned \"The Ned\" Varrow"}, {115, "Bisko"},
                  {130, "Orrin Spade"}, {200, "*"}}},
    {{}, 201, -1, {{30, "Pell Varrow"}, {110, "Ned \"The Ned\" Varrow"}, {115, "Bisko"},
                   {130, "Orrin Spade"}, {200, "Anon."}}},
    {{}, 120, 3, {{30, "Pell Varrow"}, {110, "Ned \"The Ned\" Varrow"}, {115, "Bisko"},
                  {120, "*"}, {130, "Orrin Spade"}}},
    {{}, 20, 0, {{20, "*"}, {30, "Pell Varrow"}, {110, "Ned \"The Ned\" Varrow"}, {115, "Bisko"},
                 {130, "Orrin Spade"}}},
    {{}, 110, 1, {{30, "Pell Varrow"}, {110, "*"}, {110, "Ned \"The Ned\" Varrow"}, {115, "Bisko"},
                  {130, "Orrin Spade"}}},
    {{}, 30, 0, {{30, "*"}, {30, "Pell Varrow"}, {110, "Ned \"The Ned\" Varrow"}, {115, "Bisko"},
                 {130, "Orrin Spade"}}},
    // Equal to every entry: before all of them.
    {{50, 50, 50, 50, 50}, 50, 0, {{50, "*"}, {50, "0"}, {50, "1"}, {50, "2"}, {50, "3"}}},
    {{50, 50, 50, 50, 50}, 51, -1, {{50, "0"}, {50, "1"}, {50, "2"}, {50, "3"}, {50, "4"}}},
    // A table out of order (a damaged file) still gives a place inside it.
    {{900, 5, 800, 1, 1000}, 600, 4, {{900, "0"}, {5, "1"}, {800, "2"}, {1, "3"}, {600, "*"}}},
};

// Names each entry after its old index, so the expected rows can tell entries with equal times
// apart.
void FillTable(const std::vector<int32_t>& minutes) {
  if (minutes.empty()) {
    ResetBestTimes();
    return;
  }
  memset(BestTimesTable, 0, sizeof BestTimesTable);
  for (int i = 0; i < BestTimeCount; i++) {
    snprintf(BestTimesTable[i].name, BestTimeTextSize, "%d", i);
    BestTimesTable[i].minutes = minutes[i];
  }
}

TEST(BestTimeInsertion, NewTimeGoesAfterFasterAndBeforeEqualTimes) {
  for (const InsertCase& c : InsertCases) {
    // The table is global and the insertion changes it, so it is filled anew for each case.
    FillTable(c.before);
    EXPECT_EQ(InsertBestTime(BestTimesTable, c.minutes), c.place) << c.minutes;
    for (int i = 0; i < BestTimeCount; i++) {
      const BestTimeEntry& entry = BestTimesTable[i];
      EXPECT_EQ(entry.minutes, c.after[i].minutes) << c.minutes << " entry " << i;
      bool isNew = std::string(c.after[i].name) == "*";
      EXPECT_STREQ(entry.name, isNew ? "Your Name" : c.after[i].name) << c.minutes << " entry " << i;
      if (isNew) {
        EXPECT_STREQ(entry.quote, "\"A Quote\"");
      }
    }
  }
}

TEST(BestTimeInsertion, NewEntryHasNothingBehindItsTexts) {
  // Fills every byte with a visible letter, so old text left behind the new strings would show.
  // This spoils the minutes too, hence the loop that sets them to 100.
  memset(BestTimesTable, 'x', sizeof BestTimesTable);
  for (BestTimeEntry& entry : BestTimesTable) entry.minutes = 100;
  ASSERT_EQ(InsertBestTime(BestTimesTable, 7), 0);
  const BestTimeEntry& entry = BestTimesTable[0];
  // The quote with its two quotation marks takes bytes 0 to 8, so zeros must start at 9.
  EXPECT_EQ(strlen(entry.quote), 9u);
  for (int i = 10; i < BestTimeTextSize; i++) EXPECT_EQ(entry.name[i], 0) << i;
  for (int i = 9; i < BestTimeTextSize; i++) EXPECT_EQ(entry.quote[i], 0) << i;
  // The old first entry has moved down with its text. Its name has no terminating zero, so only
  // one byte is compared.
  EXPECT_EQ(BestTimesTable[1].name[0], 'x');
}

}  // namespace
