// The Options dialog on the memory screen, driven by scripted keys: what it
// reads back, what it saves, the extra-tools flag, and the palette picker.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "system/globals.h"
#include "dialogs/options.h"
#include "system/settings.h"
#include "testkit.h"

namespace {

const int Tab = KeyCode(KEY_TAB, '\t');
const int Space = KeyCode(KEY_SPACE, ' ');
const int Escape = KeyCode(KEY_ESC, 27);

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScreen();
    InstallSkinHooks();
    Settings.SoundInGame = 1;
    Settings.SoundInEditor = 1;
    Settings.SoundVolume = 32;
    Settings.GameSpeed = 2;
    Settings.AllowExtraTools = 0;
    Settings.AllowAllTools = 0;
    Settings.UseColorBackground = 1;
    Settings.BackgroundColor = 8;
    ReplaceString(&Settings.BackgroundImage, "back1.pcx");
    ReplaceString(&Settings.LevelSet, "mine.set");
    ReplaceString(&LevelSetPath, "other.set");
    Settings.MouseSpeedX = 5;
    Settings.MouseSpeedY = 7;
    ReplaceString(&Settings.SkinImage, "tile1.pcx");
    CheatFlag = 0;
    LastPickedColour = 0;
  }
  static int Saved(const char* key) { return get_config_int("MrTikko", key, -99); }
  static std::string SavedText(const char* key) { return get_config_string("MrTikko", key, "?"); }
};

TEST_F(OptionsTest, ClosingUntouchedKeepsAndSavesEveryKey) {
  FeedDialogKeys({Escape});
  RunOptions(0);
  EXPECT_EQ(Settings.SoundVolume, 32);
  EXPECT_EQ(Settings.MouseSpeedX, 5);
  EXPECT_EQ(Settings.MouseSpeedY, 7);
  const char* ints[][2] = {{"SoundInGame", "1"},        {"SoundInEditor", "1"},
                           {"SoundVolume", "32"},       {"GameSpeed", "2"},
                           {"AllowExtraTools", "0"},    {"AllowAllTools", "0"},
                           {"UseColorBackground", "1"}, {"BackgroundColor", "8"},
                           {"MouseSpeedX", "5"},        {"MouseSpeedY", "7"}};
  for (auto& pair : ints) EXPECT_EQ(Saved(pair[0]), atoi(pair[1])) << pair[0];
  EXPECT_EQ(SavedText("BackgroundImage"), "back1.pcx");
  EXPECT_EQ(SavedText("LevelSet"), "mine.set");  // the setting, not the set in use
  EXPECT_EQ(SavedText("SkinImage"), "tile1.pcx");
}

// The items in focus order: 4, 5 (check boxes), 7, 9 (sliders), 10, 11 (check
// boxes), 12, 13 (backdrop choice), 14 (OK), 15 (level set), 17, 19 (mouse
// sliders), 20 (skin).
TEST_F(OptionsTest, ReadsBackCheckBoxesAndSlidersEvenAfterEscape) {
  FeedDialogKeys({Tab, Space,                                    // Sound In Game off
                  Tab, Tab, KeyCode(KEY_RIGHT), KeyCode(KEY_RIGHT),  // volume 34
                  Tab, KeyCode(KEY_HOME),                        // speed 0
                  Tab, Tab, Space,                               // Allow All Tools on
                  Tab, Tab, Tab, Tab, Tab, KeyCode(KEY_HOME),    // mouse X shows 0
                  Tab, KeyCode(KEY_END),                         // mouse Y shows 20
                  Escape});
  RunOptions(0);
  EXPECT_EQ(Settings.SoundInGame, 0);
  EXPECT_EQ(Settings.SoundInEditor, 1);
  EXPECT_EQ(Settings.SoundVolume, 34);
  EXPECT_EQ(Settings.GameSpeed, 0);
  EXPECT_EQ(Settings.AllowExtraTools, 0);
  EXPECT_EQ(Settings.AllowAllTools, 1);
  EXPECT_EQ(Settings.MouseSpeedX, 20);  // the slider shows 20 minus the speed
  EXPECT_EQ(Settings.MouseSpeedY, 0);
  EXPECT_EQ(Saved("SoundInGame"), 0);
  EXPECT_EQ(Saved("SoundVolume"), 34);
  EXPECT_EQ(Saved("AllowAllTools"), 1);
  EXPECT_EQ(Saved("MouseSpeedX"), 20);
  EXPECT_EQ(CheatFlag, 1);
}

TEST_F(OptionsTest, TheExtraToolsFlagIsOnlyEverSwitchedOn) {
  struct Case {
    unsigned char extra, all, before, after;
  } cases[] = {{0, 0, 0, 0}, {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}, {0, 0, 1, 1}};
  for (const Case& c : cases) {
    Settings.AllowExtraTools = c.extra;
    Settings.AllowAllTools = c.all;
    CheatFlag = c.before;
    FeedDialogKeys({Escape});
    RunOptions(0);
    EXPECT_EQ(CheatFlag, c.after) << int(c.extra) << int(c.all) << int(c.before);
  }
}

TEST_F(OptionsTest, ColourBackdropOpensThePickerWhoseEscapeGivesTheLastPickedColour) {
  const std::vector<int> toColourChoice = {Tab, Tab, Tab, Tab, Tab, Tab, Tab, Space, Escape, Escape};
  FeedDialogKeys(toColourChoice);
  Settings.BackgroundColor = 99;
  RunOptions(0);
  EXPECT_EQ(Settings.BackgroundColor, 0);  // nothing picked yet in this run
  EXPECT_EQ(Settings.UseColorBackground, 1);
  LastPickedColour = 77;
  FeedDialogKeys(toColourChoice);
  RunOptions(0);
  EXPECT_EQ(Settings.BackgroundColor, 77);
  EXPECT_EQ(Saved("BackgroundColor"), 77);
}

TEST_F(OptionsTest, TheLevelSetChooserIsDisabledOnlyFromTheBoardScreen) {
  // From the board screen the level-set button is drawn in the disabled colour.
  FeedDialogKeys({Escape});
  RunOptions(1);
  std::vector<int> board = ScreenAtFirstKey();
  FeedDialogKeys({Escape});
  RunOptions(0);
  std::vector<int> menu = ScreenAtFirstKey();
  ASSERT_EQ(board.size(), menu.size());
  int dialogX = (640 - 464) / 2, dialogY = (480 - 336) / 2;
  int disabledPixels = 0, otherDifferences = 0;
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 640; x++) {
      int i = y * 640 + x;
      if (board[i] == menu[i]) continue;
      bool onLevelSetButton = x >= dialogX + 240 && x <= dialogX + 448 && y >= dialogY + 32 &&
                              y <= dialogY + 50;
      if (onLevelSetButton && board[i] == gui_mg_color)
        disabledPixels++;
      else
        otherDifferences++;
    }
  EXPECT_GT(disabledPixels, 20);
  EXPECT_EQ(otherDifferences, 0);
}

// The window's scale: a row of choices after the skin button, Auto and 1 to
// 6; without a display only Auto and 1 fit, and the others are skipped.
TEST_F(OptionsTest, TheWindowScaleRowKeepsOneChoiceAndIsSaved) {
  const std::vector<int> toSkin(13, Tab);
  Settings.WindowScale = 0;
  std::vector<int> keys = toSkin;
  keys.insert(keys.end(), {Tab, Tab, Space, Escape});  // Auto, then 1
  FeedDialogKeys(keys);
  RunOptions(0);
  EXPECT_EQ(Settings.WindowScale, 1);
  EXPECT_EQ(Saved("WindowScale"), 1);
  keys = toSkin;
  keys.insert(keys.end(), {Tab, Space, Escape});  // Auto
  FeedDialogKeys(keys);
  RunOptions(0);
  EXPECT_EQ(Settings.WindowScale, 0);
  // A setting the desktop cannot show stays chosen until another is taken.
  Settings.WindowScale = 4;
  FeedDialogKeys({Escape});
  RunOptions(0);
  EXPECT_EQ(Settings.WindowScale, 4);
}

// Every check box and slider of the dialog is one row of the settings table,
// found by its label; a slider runs from 0 to the row's high end. A row whose
// label matched no item would never be shown or read back.
TEST_F(OptionsTest, EachCheckBoxAndSliderShowsOneRowOfTheSettingsTable) {
  std::vector<int> items;
  for (int i = 0; i < SettingRowCount; i++) {
    const SettingRow& row = SettingRows[i];
    bool shown = row.shown == ShownAsCheckBox || row.shown == ShownAsSlider ||
                 row.shown == ShownAsReversedSlider;
    int item = OptionsItemShowing(row);
    EXPECT_EQ(item >= 0, shown) << row.key;
    if (item >= 0) items.push_back(item);
    if (row.shown == ShownAsSlider || row.shown == ShownAsReversedSlider) {
      EXPECT_EQ(row.low, 0) << row.key;
    }
  }
  std::sort(items.begin(), items.end());
  EXPECT_EQ(std::adjacent_find(items.begin(), items.end()), items.end());
}

// Each row shown there, set to either end of its range before the dialog
// opens, reads back unchanged when it closes untouched.
TEST_F(OptionsTest, EachShownRowReadsBackBothEndsOfItsRange) {
  for (int end = 0; end < 2; end++) {
    for (int i = 0; i < SettingRowCount; i++) {
      const SettingRow& row = SettingRows[i];
      if (OptionsItemShowing(row) < 0) continue;
      if (row.kind == SettingSwitch) Settings.*row.flag = static_cast<unsigned char>(end ? row.high : row.low);
      if (row.kind == SettingNumber) Settings.*row.number = end ? row.high : row.low;
    }
    FeedDialogKeys({Escape});
    RunOptions(0);
    for (int i = 0; i < SettingRowCount; i++) {
      const SettingRow& row = SettingRows[i];
      if (OptionsItemShowing(row) < 0) continue;
      EXPECT_EQ(SettingNumberOf(Settings, row), end ? row.high : row.low) << row.key;
      EXPECT_EQ(Saved(row.key), end ? row.high : row.low) << row.key;
    }
  }
}

TEST(PaletteColourAt, CellsAndTheEdgesPastTheLastOnes) {
  struct Case {
    int dx, dy, expected;
  } cases[] = {
      {2, 2, 0},       {9, 9, 0},      {10, 2, 1},     {2, 10, 16},   {129, 129, 255},
      {130, 2, 15},    {132, 2, 15},   {2, 131, 240},  {132, 132, 255}, {0, 0, 0},
      {66, 98, 12 * 16 + 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PaletteColourAt(96, 163, 96 + c.dx, 163 + c.dy), c.expected) << c.dx << "," << c.dy;
}

}  // namespace
