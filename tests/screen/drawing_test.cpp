// Pixel checks of the board screen's tool figures and cell pictures, and of
// the run's cell drawing, on memory bitmaps with a stand-in resource file.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fakeresources.h"
#include "core/run/effects.h"
#include "run/rundriver.h"
#include "screen/boarddraw.h"
#include "screen/boardscreen.h"
#include "system/globals.h"
#include "system/settings.h"

namespace {

// The record the drawing routines are handed.
BoardScreen Board = {};

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpFakeScreen();
    memset(&level, 0, sizeof level);
    Board.level = &level;
    Board.toolPage = 0;
    Board.selectedTool = NoTool;
    clear_to_color(screen, 0);
  }
  void TearDown() override { Board.level = nullptr; }

  // Pixels of the rectangle that are not `colour`.
  static int CountOther(BITMAP* b, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += getpixel(b, x, y) != colour;
    return n;
  }

  LevelRecord level;
};

struct DigitCase {
  int count;
  int tensDigit, unitsDigit;  // -1 when not shown
  int unitsX;                 // left column of the units glyph
};

}  // namespace

TEST_F(DrawingTest, ToolCountDigits) {
  const DigitCase cases[] = {
      {5, -1, 5, 614}, {7, -1, 7, 614}, {12, 1, 2, 616}, {99, 9, 9, 616}, {150, 9, 9, 616}, {-1, -1, -1, 0},
  };
  const int slot = 2, top = 16 + 32 * slot;  // kind 3
  for (const DigitCase& c : cases) {
    SCOPED_TRACE(c.count);
    clear_to_color(screen, 0);
    level.tools[3].count = c.count;
    level.tools[3].action = 4;
    DrawToolFigures(Board, screen, slot);
    int digitTop = top + 3;
    if (c.unitsDigit >= 0) {
      EXPECT_EQ(CountOther(screen, c.unitsX, digitTop, c.unitsX + 4, digitTop + 6,
                           FakeDigitColour(c.unitsDigit)), 0);
      EXPECT_EQ(getpixel(screen, c.unitsX + 5, digitTop), FakeBackgroundColour);
    }
    if (c.tensDigit >= 0) {
      EXPECT_EQ(CountOther(screen, c.unitsX - 5, digitTop, c.unitsX - 1, digitTop + 6,
                           FakeDigitColour(c.tensDigit)), 0);
    } else {
      EXPECT_EQ(getpixel(screen, c.unitsX ? c.unitsX - 1 : 611, digitTop), FakeBackgroundColour);
    }
    if (c.count < 0) {
      EXPECT_EQ(CountOther(screen, 608, digitTop, 623, digitTop + 6, FakeBackgroundColour), 0);
    }
    // The action icon shows whatever the count.
    EXPECT_EQ(CountOther(screen, 610, top + 14, 621, top + 25, FakeIconColour(4)), 0);
    // Everything else of the strip is the background again.
    int glyphs = (c.unitsDigit >= 0) + (c.tensDigit >= 0);
    EXPECT_EQ(CountOther(screen, 608, top, 623, top + 31, FakeBackgroundColour), 35 * glyphs + 144);
  }
}

TEST_F(DrawingTest, ToolFiguresOnThePanelBitmapAreShifted) {
  level.tools[1].count = 3;
  level.tools[1].action = 0;
  clear_to_color(SidePanelBitmap, 0);
  DrawToolFigures(Board, SidePanelBitmap, 0);
  EXPECT_EQ(getpixel(SidePanelBitmap, 614 - 544, 19 - 16), FakeDigitColour(3));
  EXPECT_EQ(getpixel(SidePanelBitmap, 610 - 544, 30 - 16), FakeIconColour(0));
  EXPECT_EQ(getpixel(screen, 614, 19), 0);
}

TEST_F(DrawingTest, StartAndExitSlotsShowNoFigures) {
  Board.toolPage = StartExitPage;
  DrawToolFigures(Board, screen, 0);  // kind 51
  EXPECT_EQ(CountOther(screen, 608, 16, 623, 47, FakeBackgroundColour), 0);
}

TEST_F(DrawingTest, CellPictures) {
  level.board[CellIndex(2, 1)] = 153;  // start cell: background 238, arrow of 141 + 0
  DrawCell(Board, 2, 1);
  DrawCell(Board, 3, 1);  // empty
  int px = 16 + 64, py = 16 + 32;
  EXPECT_EQ(getpixel(screen, px, py), FakeSpriteColour(238));
  EXPECT_EQ(getpixel(screen, px + 16, py + 16), FakeSpriteColour(58 + 141));
  EXPECT_EQ(CountOther(screen, px + 32, py, px + 63, py + 31, 8), 0);  // the backdrop
}

// On the board screen an exit is drawn shut while coins are on the board,
// as the run draws it; the grid, when shown, lines the top and left edges of
// empty cells only (the stand-in colour map gives the row drawn with).
TEST_F(DrawingTest, BoardCellsShowTheShutExitAndTheGrid) {
  level.board[CellIndex(1, 1)] = 157;
  level.board[CellIndex(4, 4)] = CodeToken;
  DrawCell(Board, 1, 1);
  EXPECT_EQ(getpixel(screen, 48 + 8, 48 + 8), FakeSpriteColour(74 + 145));
  level.board[CellIndex(4, 4)] = CodeEmpty;
  DrawCell(Board, 1, 1);
  EXPECT_EQ(getpixel(screen, 48 + 8, 48 + 8), FakeSpriteColour(58 + 145));
  int px = 16 + 96, py = 16 + 32;  // the empty cell (3, 1)
  std::vector<int> exitCell[2];
  for (int grid = 0; grid < 2; ++grid) {
    Settings.ShowGrid = grid;
    clear_to_color(screen, 0);
    DrawCell(Board, 3, 1);
    DrawCell(Board, 1, 1);
    int line = getpixel(screen, px + 9, py);
    EXPECT_EQ(line != 8, grid == 1) << "the top edge, grid " << grid;
    EXPECT_EQ(getpixel(screen, px, py + 20), line) << "the left edge";
    EXPECT_EQ(getpixel(screen, px + 31, py + 20), 8) << "the right edge is the next cell's";
    EXPECT_EQ(CountOther(screen, px + 1, py + 1, px + 31, py + 31, 8), 0) << "inside: the backdrop";
    for (int y = 48; y < 80; ++y)
      for (int x = 48; x < 80; ++x) exitCell[grid].push_back(getpixel(screen, x, y));
  }
  EXPECT_EQ(exitCell[0], exitCell[1]) << "no line over a part";
  Settings.ShowGrid = 0;
}

TEST_F(DrawingTest, RunCellsShowClosedExitsWhileTokensRemain) {
  RunBitmap = create_bitmap(512, 448);
  ScreenRun.board[CellIndex(1, 1)] = 157;
  ScreenRun.tokens = 2;
  RestoreArea(40, 40, 4, 4);
  EXPECT_EQ(getpixel(RunBitmap, 48, 48), FakeSpriteColour(74 + 145));
  ScreenRun.tokens = 0;
  RestoreArea(40, 40, 4, 4);
  EXPECT_EQ(getpixel(RunBitmap, 48, 48), FakeSpriteColour(58 + 145));
  // A start cell shows its arrow only.
  ScreenRun.board[CellIndex(0, 0)] = 150;
  RestoreArea(-16, -16, 20, 20);
  EXPECT_EQ(getpixel(RunBitmap, 0, 0), 8);
  EXPECT_EQ(getpixel(RunBitmap, 16, 16), FakeSpriteColour(58 + 142));
  destroy_bitmap(RunBitmap);
  RunBitmap = nullptr;
  ScreenRun.board[CellIndex(1, 1)] = 0;
  ScreenRun.board[CellIndex(0, 0)] = 0;
}

TEST_F(DrawingTest, SidePanelLooks) {
  const int states[14] = {1, 0, 1, 0, 0, 0, -1, -1, -1, 0, 0, 0, 0, 0};
  for (int r = 0; r < 14; ++r) Board.panelRowState[r] = states[r];
  DrawSidePanel(Board);
  EXPECT_EQ(getpixel(screen, 544, 16), 234);                      // state 1
  EXPECT_EQ(getpixel(screen, 575, 16 + 32 + 31), FakeStripColour(1));  // state 0, its own row
  EXPECT_EQ(getpixel(screen, 560, 16 + 32 * 7 + 5), FakeStripColour(10));  // blank look
  DrawSideButton(3, LookHover);
  EXPECT_EQ(getpixel(screen, 560, 16 + 32 * 3 + 5), 233);
  for (int& s : Board.panelRowState) s = 0;
}

// The highlight is the 32 x 32 square's outline in colour 112 without its four
// corners; nothing inside or around it changes.
TEST_F(DrawingTest, HighlightIsAnOutlineWithoutCorners) {
  const int px = 100, py = 200;
  DrawHighlight(screen, px, py);
  int wrong = 0;
  for (int y = -2; y <= 33; ++y)
    for (int x = -2; x <= 33; ++x) {
      bool edgeColumn = x == 0 || x == 31, edgeRow = y == 0 || y == 31;
      bool inColumns = x >= 1 && x <= 30, inRows = y >= 1 && y <= 30;
      bool outline = (edgeRow && inColumns) || (edgeColumn && inRows);
      int want = outline ? 112 : 0;
      if (getpixel(screen, px + x, py + y) != want) {
        ADD_FAILURE() << "pixel " << x << ", " << y;
        if (++wrong > 5) return;
      }
    }
}

// + and - during a run move the GameSpeed setting itself, within 0..3, and
// the run's factor with it; the next run goes at the setting, also when the
// Options dialog changed it after a speed key.
TEST_F(DrawingTest, SpeedKeysMoveTheGameSpeedSetting) {
  Settings.GameSpeed = 0;
  const struct {
    int change, speed, factor;
  } keys[] = {{1, 1, 2}, {1, 2, 4}, {1, 3, 8}, {1, 3, 8}, {-1, 2, 4}, {-1, 1, 2}, {-1, 0, 1}, {-1, 0, 1}};
  for (const auto& k : keys) {
    EXPECT_EQ(0, ChangeRunSpeed(k.change));
    EXPECT_EQ(k.speed, Settings.GameSpeed);
    EXPECT_EQ(k.factor, SpeedFactor);
  }
  ChangeRunSpeed(1);
  Settings.GameSpeed = 3;  // as Options sets it
  level.board[CellIndex(0, 0)] = 141;
  ASSERT_EQ(1, BeginRun(&level));
  EXPECT_EQ(8, SpeedFactor);
  EndRun();
  Settings.GameSpeed = 0;
}

// The frame loop's stepping: speed factors, and a straight run to the exit
// solved after 176 state calls, which at 8 steps a frame is frame 22.
TEST_F(DrawingTest, RunAdvancesToTheExit) {
  const int speeds[][2] = {{-1, 1}, {0, 1}, {1, 2}, {2, 4}, {3, 8}, {9, 8}};
  for (const auto& s : speeds) EXPECT_EQ(SpeedFactorOf(s[0]), s[1]) << s[0];
  level.board[CellIndex(0, 0)] = 141;
  level.board[CellIndex(3, 0)] = 157;
  ASSERT_EQ(PrepareRun(&ScreenRun, &level), 1);
  int frames = 0, result = 0;
  while (result == 0 && frames < 100) {
    result = AdvanceRun(&ScreenRun, 8);
    ++frames;
  }
  EXPECT_EQ(result, 1);
  EXPECT_EQ(frames, 22);
}

TEST_F(DrawingTest, RunFramesAgeTheirEffects) {
  level.board[CellIndex(0, 0)] = 141;
  ASSERT_EQ(PrepareRun(&ScreenRun, &level), 1);
  AddEffectToList(&ScreenRun.effects, AnimTeleport, 2, 2);
  AdvanceRun(&ScreenRun, 75);  // 8 frames of 10 steps: not over yet
  ASSERT_EQ(ScreenRun.effects.count, 1);
  EXPECT_EQ(ScreenRun.effects.items[0].frame, 7);
  AdvanceRun(&ScreenRun, 5);
  EXPECT_EQ(ScreenRun.effects.count, 0);
}

// Erasing restores the runner's whole picture, also one that is not square:
// a picture 32 wide and 64 high, drawn at the board's top-left corner, leaves
// nothing of itself behind, and nothing beyond it is touched.
TEST_F(DrawingTest, ErasingRestoresATallRunnerPicture) {
  RunBitmap = create_bitmap(512, 448);
  clear_to_color(RunBitmap, 0);
  level.board[CellIndex(0, 0)] = 141;
  ASSERT_EQ(PrepareRun(&ScreenRun, &level), 1);
  BuildAnimationTable();
  AnimationRecord saved = AnimationTable[ScreenRun.runner.animation];
  AnimationTable[ScreenRun.runner.animation].height = 64;
  ScreenRun.runner.x = 64;
  ScreenRun.runner.y = 0;
  rectfill(RunBitmap, 64, 0, 95, 63, 77);   // the tall picture
  rectfill(RunBitmap, 96, 0, 127, 63, 78);  // beside it, not the runner's
  EraseRunPictures();
  EXPECT_EQ(CountOther(RunBitmap, 64, 0, 95, 63, 8), 0);  // the backdrop again
  EXPECT_EQ(CountOther(RunBitmap, 96, 0, 127, 63, 78), 0);
  AnimationTable[ScreenRun.runner.animation] = saved;
  destroy_bitmap(RunBitmap);
  RunBitmap = nullptr;
}
