// The sliding covers of the side panel and the tool bar, one retrace a step:
// a stand-in graphics driver counts the retraces and notes, at each one, how
// much of the panel the cover hides. Also the unhighlighting of the selected
// tool and the run's animation frames.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fakeresources.h"
#include "run/rundriver.h"
#include "screen/boarddraw.h"
#include "screen/boardscreen.h"
#include "system/globals.h"

namespace {

constexpr int CoverColour = 231;     // the stand-in cover picture
constexpr int WatchY = 16 + 32 * 12 + 5;  // a row through an empty tool slot

std::vector<int> CoverSeen;  // cover columns on WatchY at each retrace

int CoverColumns() {
  int n = 0;
  for (int x = 544; x <= 623; ++x) n += getpixel(screen, x, WatchY) == CoverColour;
  return n;
}

void NoteRetrace() { CoverSeen.push_back(CoverColumns()); }

GFX_DRIVER RetraceDriver;

// The record the drawing routines are handed.
BoardScreen Board = {};

class SlideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpFakeScreen();
    memset(&level, 0, sizeof level);
    level.tools[2].count = 4;
    Board.level = &level;
    Board.toolPage = 0;
    Board.selectedTool = 2;
    clear_to_color(screen, 0);
    memset(&RetraceDriver, 0, sizeof RetraceDriver);
    RetraceDriver.vsync = NoteRetrace;
    gfx_driver = &RetraceDriver;
    CoverSeen.clear();
  }
  void TearDown() override {
    gfx_driver = nullptr;
    Board.level = nullptr;
  }

  // Cover columns before each step: `first` before the first step, then
  // first + delta, first + 2 delta, ... for the following ones.
  static std::vector<int> Ramp(int steps, int before, int first, int delta) {
    std::vector<int> v = {before};
    for (int k = 1; k < steps; ++k) v.push_back(first + delta * (k - 1));
    return v;
  }

  static bool SameRegion(BITMAP* a, int ax, int ay, BITMAP* b, int bx, int by, int w, int h) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (getpixel(a, ax + x, ay + y) != getpixel(b, bx + x, by + y)) return false;
    return true;
  }

  LevelRecord level;
};

}  // namespace

TEST_F(SlideTest, HideToolBarTakesSeventeenRetraces) {
  HideToolBar();
  // 12 steps of 4 columns that leave column 623 free, the whole bar, then
  // four retraces of rest.
  std::vector<int> want = Ramp(12, 0, 0, 4);
  want.insert(want.end(), {44, 48, 48, 48, 48});
  EXPECT_EQ(CoverSeen, want);
  EXPECT_EQ(CoverColumns(), 48);
  EXPECT_NE(getpixel(screen, 575, WatchY), CoverColour);
}

TEST_F(SlideTest, ShowToolPageUncoversTheComposedBarInThirteenRetraces) {
  HideToolBar();
  CoverSeen.clear();
  Board.toolPage = 1;
  ShowToolPage(Board);
  EXPECT_EQ(Board.toolPage, 1);
  // Column 623 keeps the old cover until the last step.
  EXPECT_EQ(CoverSeen, Ramp(13, 48, 48, -4));
  EXPECT_EQ(CoverColumns(), 0);
  EXPECT_TRUE(SameRegion(screen, 576, 16, SidePanelBitmap, 32, 0, 48, 448));
}

TEST_F(SlideTest, ComposedBarShowsPartsFiguresAndTheSelection) {
  HideToolBar();
  ShowToolPage(Board);
  // Slot 1 holds the selected kind 2: its part, its count 4, the highlight.
  EXPECT_EQ(getpixel(screen, 576 + 16, 48 + 16), FakeSpriteColour(58 + PictureNumberOf(KindFirstCode[2])));
  EXPECT_EQ(getpixel(screen, 614, 48 + 3), FakeDigitColour(4));
  EXPECT_EQ(getpixel(screen, 577, 48), 112);
  EXPECT_NE(getpixel(screen, 577, 16), 112);  // slot 0 is not selected
  // An empty slot is the background picture.
  EXPECT_EQ(getpixel(screen, 590, WatchY), FakeBackgroundColour);
  EXPECT_EQ(getpixel(screen, 615, WatchY), FakeBackgroundColour);
}

TEST_F(SlideTest, HidingAndShowingThePanelBringsItBack) {
  for (int y = 16; y < 464; ++y)
    for (int x = 544; x < 624; ++x) putpixel(screen, x, y, (x * 7 + y) % 200 + 1);
  BITMAP* before = create_bitmap(80, 448);
  blit(screen, before, 544, 16, 0, 0, 80, 448);

  HidePanel();
  EXPECT_EQ(CoverSeen, Ramp(21, 0, 0, 4));  // 20 steps, then the whole panel
  EXPECT_EQ(CoverColumns(), 80);
  EXPECT_TRUE(SameRegion(SidePanelBitmap, 0, 0, before, 0, 0, 80, 448));

  CoverSeen.clear();
  ShowPanel();
  EXPECT_EQ(CoverSeen, Ramp(21, 80, 80, -4));  // 21 steps; column 623 last
  EXPECT_TRUE(SameRegion(screen, 544, 16, before, 0, 0, 80, 448));
  destroy_bitmap(before);
}

TEST_F(SlideTest, UnhighlightingTheSelectedTool) {
  struct Case {
    int tool, page;
    int wantSlot;
  };
  const Case cases[] = {{2, 0, 1}, {45, 5, 0}, {45, 0, -1}, {NoTool, 0, -1}, {KindToken, 0, -1}, {KindHazard, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    clear_to_color(screen, 0);
    Board.selectedTool = c.tool;
    Board.toolPage = c.page;
    EXPECT_EQ(UnhighlightSelectedTool(Board), c.wantSlot);
    if (c.wantSlot >= 0) {
      int top = 16 + 32 * c.wantSlot;
      EXPECT_EQ(getpixel(screen, 577, top), FakeBackgroundColour);  // highlight gone
      EXPECT_EQ(getpixel(screen, 592, top + 16),
                FakeSpriteColour(58 + PictureNumberOf(KindFirstCode[c.tool])));
    }
    // Token and hazard go back to the state-1 look of their row.
    int row = c.tool == KindToken ? 6 : c.tool == KindHazard ? 7 : -1;
    for (int r = 6; r <= 7; ++r)
      EXPECT_EQ(getpixel(screen, 544, 16 + 32 * r) == 234, r == row) << "row " << r;
  }
}

// Frame numbers wrap into the animation in both directions: the runner's
// frame is -1 for one step of a change.
TEST_F(SlideTest, AnimationFramesWrap) {
  BuildAnimationTable();
  RunBitmap = create_bitmap(512, 448);
  const int cases[][2] = {{0, 239}, {6, 245}, {7, 239}, {-1, 245}, {-7, 239}, {-8, 245}};
  for (const auto& c : cases) {
    clear_to_color(RunBitmap, 0);
    DrawAnimationFrame(4, 64, 64, c[0]);  // size change, entries 239..245
    EXPECT_EQ(getpixel(RunBitmap, 70, 70), FakeSpriteColour(c[1])) << "frame " << c[0];
  }
  destroy_bitmap(RunBitmap);
  RunBitmap = nullptr;
}
