// The completion screen and the Best Times list on a memory screen, closed by
// scripted keys; the best-time entry and the saved table behind them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "dialogs/alertlayout.h"
#include "results/results.h"
#include "system/globals.h"
#include "core/resources/resources.h"
#include "scratchfolder.h"
#include "testkit.h"

namespace {

// It must differ from both text colours, or ColoursOfLine could not tell a written line from bare
// picture.
constexpr int PictureColour = 40;  // the results picture, entry 13
constexpr int LineTop = 97, LineHeight = 17;

// Swaps the global ResourceFile for a small table of its own whose backdrop is one flat colour, so
// any other colour found in a line's rows was drawn by the dialog. Keys have to be fed before a
// screen is shown, and both the texts and the screen contents are checked after it has closed.
class ResultsScreen : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    ResetScreen();
    InstallSkinHooks();
    pointer_ = create_bitmap(16, 16);
    picture_ = create_bitmap(640, 480);
    clear_to_color(picture_, PictureColour);
    // Every entry gets the same small bitmap, so TearDown destroys it just once; the backdrop's
    // entry is pointed at the big picture afterwards.
    for (int i = 0; i <= ResResultsBackdrop; i++) entries_[i] = {pointer_, DAT_BITMAP, 0, nullptr};
    entries_[ResResultsBackdrop].dat = picture_;
    entries_[ResResultsBackdrop + 1] = {nullptr, DAT_END, 0, nullptr};
    savedResources_ = ResourceFile;
    ResourceFile = entries_;
    ResetBestTimes();
    CheatFlag = 0;
  }
  void TearDown() override {
    FeedDialogKeys({});
    // Put back before the bitmaps go, so the global never leads to destroyed ones.
    ResourceFile = savedResources_;
    destroy_bitmap(picture_);
    destroy_bitmap(pointer_);
    ScratchFolderTest::TearDown();
  }

  // Colours found in the screen rows of text line n (1..15) when the dialog
  // read its first key.
  static std::vector<int> ColoursOfLine(int line) {
    // The shot holds one colour number per pixel, row after row, 640 to a row. Each number marks a
    // place in a 256-entry table, so the result comes out in ascending order without duplicates.
    const std::vector<int>& shot = ScreenAtFirstKey();
    std::vector<int> seen(256, 0);
    int top = LineTop + LineHeight * (line - 1);
    for (int y = top; y < top + LineHeight; y++)
      for (int x = 0; x < 640; x++) seen[shot[y * 640 + x]] = 1;
    std::vector<int> colours;
    for (int c = 0; c < 256; c++)
      if (seen[c]) colours.push_back(c);
    return colours;
  }

  BITMAP* pointer_ = nullptr;
  BITMAP* picture_ = nullptr;
  DATAFILE entries_[ResResultsBackdrop + 2];
  DATAFILE* savedResources_ = nullptr;
};

const std::vector<int> PictureOnly = {PictureColour};
// Vectors compare element by element and ColoursOfLine sorts its result, so this order holds only
// while the text colour is above 40; the same goes for the detail colour below.
const std::vector<int> TextOnPicture = {PictureColour, ResultsTextColour};
const std::vector<int> DetailOnPicture = {PictureColour, ResultsDetailColour};

TEST_F(ResultsScreen, BestTimesListShowsEachEntryAndPutsTheColoursBack) {
  FeedDialogKeys({KeyCode(KEY_ENTER, 13)});
  ShowBestTimes();
  EXPECT_STREQ(ResultsLineText(1), "Pell Varrow");
  EXPECT_STREQ(ResultsLineText(2), "But it worked in the level editor!");
  EXPECT_STREQ(ResultsLineText(3), "30 minutes");
  EXPECT_STREQ(ResultsLineText(4), "Ned \"The Ned\" Varrow");
  EXPECT_STREQ(ResultsLineText(15), "3 hours 20 minutes");
  for (int entry = 0; entry < BestTimeCount; entry++) {
    EXPECT_EQ(ColoursOfLine(3 * entry + 1), TextOnPicture) << "name " << entry;
    EXPECT_EQ(ColoursOfLine(3 * entry + 2), DetailOnPicture) << "quote " << entry;
    EXPECT_EQ(ColoursOfLine(3 * entry + 3), DetailOnPicture) << "time " << entry;
  }
  // The list and the completion screen share these dialog lines, so the detail colour has to be
  // gone again once the list closes.
  for (int line = 1; line <= ResultsLineCount; line++)
    EXPECT_EQ(ResultsDialog[ResultsFirstLine + line - 1].fg, ResultsTextColour) << line;
}

TEST_F(ResultsScreen, CompletionAfterTheListShowsOnlyItsOwnSixLines) {
  // Showing the list first fills all the shared lines, which gives the completion screen old text
  // to clear away.
  FeedDialogKeys({KeyCode(KEY_ESC, 27)});
  ShowBestTimes();
  // A table the time cannot enter: the completion screen is all there is.
  for (BestTimeEntry& entry : BestTimesTable) entry.minutes = -1;
  CheatFlag = 1;
  FeedDialogKeys({KeyCode(KEY_ENTER, 13)});
  EXPECT_EQ(ShowCompletion(2000), 1);
  EXPECT_STREQ(ResultsLineText(1), "You have successfully completed Mr. Tikko in");
  // 2000 minutes are 1440 for the day, 540 for nine hours and 20 left over.
  EXPECT_STREQ(ResultsLineText(2), "1 day 9 hours 20 minutes");
  EXPECT_STREQ(ResultsLineText(3), "(But you had to cheat to do it.)");
  EXPECT_STREQ(ResultsLineText(4), "You have thus earned the title of");
  EXPECT_STREQ(ResultsLineText(5), "Police Dispatcher");
  for (int line = 1; line <= 5; line++) EXPECT_EQ(ColoursOfLine(line), TextOnPicture) << line;
  EXPECT_STREQ(ResultsLineText(7), "You used no hints.");
  EXPECT_EQ(ColoursOfLine(7), TextOnPicture);
  for (int line = 6; line <= ResultsLineCount; line++) {
    if (line == 7) continue;
    EXPECT_STREQ(ResultsLineText(line), "") << line;
    EXPECT_EQ(ColoursOfLine(line), PictureOnly) << line;
  }
  EXPECT_EQ(access("tikko.bst", F_OK), -1) << "nothing to save";
}

TEST_F(ResultsScreen, CompletionWithoutCheatingSaysSo) {
  // No time is below -1, so no best-time dialog follows and a single key is enough.
  for (BestTimeEntry& entry : BestTimesTable) entry.minutes = -1;
  FeedDialogKeys({KeyCode(KEY_ESC, 27)});
  ShowCompletion(61);
  EXPECT_STREQ(ResultsLineText(2), "1 hour 1 minute");
  // SetUp does not reset this counter, so the test sets it back to 0 itself before it ends.
  HintsUsed = 3;
  FeedDialogKeys({KeyCode(KEY_ESC, 27)});
  ShowCompletion(61);
  EXPECT_STREQ(ResultsLineText(7), "You used 3 hints.");
  HintsUsed = 0;
  EXPECT_STREQ(ResultsLineText(3), "(And you didn't even cheat.)");
  EXPECT_STREQ(ResultsLineText(5), "Mr./Mrs./Miss/Ms. Tikko");
}

TEST_F(ResultsScreen, FastTimeIsNamedAndSavedAtItsPlace) {
  // Enter closes the completion screen; the best-time dialog opens with the
  // name field focused and its offered name selected, so what the player
  // types replaces it.
  FeedDialogKeys({KeyCode(KEY_ENTER, 13), KeyCode(KEY_Z, 'Z'), KeyCode(KEY_O, 'o'), KeyCode(KEY_ENTER, 13)});
  ShowCompletion(120);
  EXPECT_STREQ(BestTimesTable[3].name, "Zo");
  EXPECT_STREQ(BestTimesTable[3].quote, "\"A Quote\"");
  // 120 minutes go in just ahead of 130; the 3 hours 20 minutes that stood last drop off the
  // table.
  EXPECT_EQ(BestTimesTable[3].minutes, 120);
  EXPECT_EQ(BestTimesTable[4].minutes, 130);
  unsigned char image[BestTimesFileBytes];
  EncodeBestTimes(BestTimesTable, image);
  FILE* file = fopen("tikko.bst", "rb");
  ASSERT_NE(file, nullptr);
  // One byte more than the table needs, so a file that is too long shows up as a wrong count.
  unsigned char saved[BestTimesFileBytes + 1];
  size_t got = fread(saved, 1, sizeof saved, file);
  fclose(file);
  ASSERT_EQ(got, (size_t)BestTimesFileBytes);
  EXPECT_EQ(memcmp(saved, image, BestTimesFileBytes), 0);
}

TEST_F(ResultsScreen, EscapeInTheBestTimeDialogStillSavesTheTable) {
  FeedDialogKeys({KeyCode(KEY_ESC, 27), KeyCode(KEY_ESC, 27)});
  ShowCompletion(2000);  // offered as 1309 minutes: too slow for the table
  EXPECT_EQ(access("tikko.bst", F_OK), -1);
  // One Escape for each dialog. 5 minutes beat the leading 30, so the entry lands at index 0, and
  // it keeps the offered name because nothing was typed.
  FeedDialogKeys({KeyCode(KEY_ESC, 27), KeyCode(KEY_ESC, 27)});
  ShowCompletion(5);
  EXPECT_STREQ(BestTimesTable[0].name, "Your Name");
  EXPECT_EQ(BestTimesTable[0].minutes, 5);
  EXPECT_EQ(access("tikko.bst", F_OK), 0);
}

TEST_F(ResultsScreen, SaveThatFailsSaysSo) {
  const char* saved = BestTimesFile;
  for (const char* path : {"tikko.bst", "no-such-folder/tikko.bst"}) {
    BestTimesFile = path;
    ResetBestTimes();
    // Cleared each round, so that a message found afterwards was set by this round's save.
    AlertDialog[AlertLine1].dp = nullptr;
    // The first two keys close the completion screen and the name dialog; the third is there for
    // the alert that follows a failed save.
    FeedDialogKeys({KeyCode(KEY_ENTER, 13), KeyCode(KEY_ENTER, 13), KeyCode(KEY_ENTER, 13)});
    ShowCompletion(1);
    bool failed = strcmp(path, "tikko.bst") != 0;
    const char* said = static_cast<const char*>(AlertDialog[AlertLine1].dp);
    if (failed) {
      EXPECT_STREQ(said, "Unable to save the best times.");
      EXPECT_STREQ(static_cast<const char*>(AlertDialog[AlertLine1 + 1].dp), path);
    } else {
      EXPECT_EQ(said, nullptr) << "no message after a save that worked";
    }
    // The new entry stays in the table in memory even when the file could not be written.
    EXPECT_STREQ(BestTimesTable[0].name, "Your Name") << path;
  }
  // The checks above are all EXPECTs, which do not leave the test early, so the global path is put
  // back even after a failure.
  BestTimesFile = saved;
}

}  // namespace
