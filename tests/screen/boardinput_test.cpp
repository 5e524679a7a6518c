// The board screen's input record: presses and releases become clicks, the
// handlers act on the record alone, and every way of choosing a tool goes
// through SelectTool. Memory bitmaps and a stand-in resource file.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fakeresources.h"
#include "screen/boarddraw.h"
#include "screen/boardscreen.h"
#include "system/globals.h"

namespace {

constexpr int HighlightColour = 112;
constexpr int State1Colour = 234;  // the stand-in state-1 strip

struct Pass {
  int x, y, buttons;
};
struct ClickCase {
  const char* what;
  int heldBefore;  // buttons already held (and so ignored) before the first pass
  std::vector<Pass> passes;
  int clickPass;  // pass at which the click ends, -1 for none
  BoardClick want;
};

TEST(BoardClicks, PressesAndReleasesBecomeClicks) {
  const ClickCase cases[] = {
      {"left click", 0, {{100, 100, 1}, {100, 100, 0}}, 1, {1, 100, 100}},
      {"held long and moved: the press counts", 0,
       {{100, 100, 1}, {150, 120, 1}, {200, 300, 1}, {210, 310, 0}}, 3, {1, 100, 100}},
      {"right click", 0, {{40, 50, 0}, {40, 50, 2}, {40, 50, 0}}, 2, {2, 40, 50}},
      {"buttons added while held do not change it", 0,
       {{70, 80, 1}, {70, 80, 3}, {70, 80, 2}, {70, 80, 0}}, 3, {1, 70, 80}},
      {"a held button's release is no click", 1, {{70, 80, 1}, {70, 80, 0}}, -1, {0, 0, 0}},
      {"a press while an ignored button is held is no click", 1,
       {{70, 80, 3}, {70, 80, 0}}, -1, {0, 0, 0}},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    HeldClick held = {c.heldBefore, {0, 0, 0}};
    for (size_t i = 0; i < c.passes.size(); ++i) {
      BoardInput input;
      TrackClick(&held, c.passes[i].x, c.passes[i].y, c.passes[i].buttons, &input);
      EXPECT_EQ(input.x, c.passes[i].x);
      EXPECT_EQ(input.buttons, c.passes[i].buttons);
      if (static_cast<int>(i) == c.clickPass) {
        EXPECT_EQ(input.click.buttons, c.want.buttons) << "pass " << i;
        EXPECT_EQ(input.click.x, c.want.x);
        EXPECT_EQ(input.click.y, c.want.y);
        EXPECT_FALSE(input.holding);
      } else {
        EXPECT_EQ(input.click.buttons, 0) << "pass " << i;
      }
    }
  }
}

TEST(BoardClicks, PressedAndReleasedAreThisPassOnly) {
  HeldClick held = {0, {0, 0, 0}};
  BoardInput input;
  TrackClick(&held, 0, 0, 1, &input);
  EXPECT_EQ(input.pressed, 1);
  EXPECT_TRUE(input.holding);
  TrackClick(&held, 0, 0, 3, &input);
  EXPECT_EQ(input.pressed, 2);
  EXPECT_EQ(input.released, 0);
  TrackClick(&held, 0, 0, 2, &input);
  EXPECT_EQ(input.pressed, 0);
  EXPECT_EQ(input.released, 1);
  EXPECT_TRUE(input.holding);
}

// The retraces the slides wait for, and the most tool-bar columns the cover
// hid at one of them (on a row through an empty slot).
int Retraces = 0, MostCovered = 0;
void NoteRetrace() {
  constexpr int CoverColour = 231, WatchY = 16 + 32 * 12 + 5;
  int covered = 0;
  for (int x = 576; x <= 623; ++x) covered += getpixel(screen, x, WatchY) == CoverColour;
  ++Retraces;
  if (covered > MostCovered) MostCovered = covered;
}
GFX_DRIVER QuietDriver;

// The record the commands act on.
BoardScreen Board = {};

class BoardInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpFakeScreen();
    memset(&level, 0, sizeof level);
    Board.level = &level;
    memset(Board.lockMask, 0, sizeof Board.lockMask);
    for (int& s : Board.panelRowState) s = 1;
    Board.playMode = 0;
    Board.toolPage = 0;
    Board.selectedTool = 1;
    clear_to_color(screen, 0);
    memset(&QuietDriver, 0, sizeof QuietDriver);
    QuietDriver.vsync = NoteRetrace;
    gfx_driver = &QuietDriver;
  }
  void TearDown() override {
    gfx_driver = nullptr;
    Board.level = nullptr;
    Board.playMode = 0;
    memset(Board.lockMask, 0, sizeof Board.lockMask);
  }

  // A pass whose click, pressed at (x, y), ends now; the pointer has moved on.
  static BoardInput ClickAt(int x, int y, int buttons) {
    BoardInput input = {};
    input.x = 634;
    input.y = 474;
    input.released = buttons;
    input.click = {buttons, x, y};
    return input;
  }
  static int CellX(int column) { return 16 + 32 * column + 10; }

  LevelRecord level;
};

TEST_F(BoardInputTest, ABoardClickActsOnItsPressedCellOnlyOnceReleased) {
  BoardInput holding = {};
  holding.x = CellX(3);
  holding.y = CellX(4);
  holding.buttons = holding.pressed = ButtonLeft;
  holding.holding = 1;
  BoardMouse(&Board, holding);
  EXPECT_EQ(level.board[CellIndex(3, 4)], CodeEmpty);
  BoardMouse(&Board, ClickAt(CellX(3), CellX(4), ButtonLeft));
  EXPECT_EQ(level.board[CellIndex(3, 4)], KindFirstCode[1]);
  EXPECT_EQ(getpixel(screen, 16 + 32 * 3 + 1, 16 + 32 * 4), HighlightColour);
  BoardMouse(&Board, ClickAt(CellX(3), CellX(4), ButtonRight));
  EXPECT_EQ(level.board[CellIndex(3, 4)], ApplyTransform(KindFirstCode[1], ActionRotateRight));
}

TEST_F(BoardInputTest, PlayModeIgnoresClicksOnTheLevelsOwnParts) {
  Board.playMode = 1;
  level.board[CellIndex(2, 2)] = KindFirstCode[1];
  Board.lockMask[CellIndex(2, 2)] = LockedCell;
  Board.selectedTool = NoTool;
  BoardMouse(&Board, ClickAt(CellX(2), CellX(2), ButtonRight));
  BoardMouse(&Board, ClickAt(CellX(2), CellX(2), ButtonLeft));
  EXPECT_EQ(level.board[CellIndex(2, 2)], KindFirstCode[1]);
  EXPECT_EQ(getpixel(screen, 16 + 32 * 2 + 1, 16 + 32 * 2), 0);  // nothing drawn
}

TEST_F(BoardInputTest, PanelAndToolBarClicksChooseTools) {
  EXPECT_EQ(SidePanelMouse(&Board, ClickAt(550, 16 + 32 * 1 + 5, ButtonLeft)), -1);
  EXPECT_EQ(Board.toolPage, 1);
  EXPECT_EQ(Board.selectedTool, ToolPages[1][0]);
  ToolBarMouse(&Board, ClickAt(580, 16 + 32 * 2 + 5, ButtonLeft));
  EXPECT_EQ(Board.selectedTool, ToolPages[1][2]);
  EXPECT_EQ(getpixel(screen, 577, 16 + 32 * 2), HighlightColour);
  ToolBarMouse(&Board, ClickAt(580, 16 + 32 * 12 + 5, ButtonLeft));  // an empty slot
  EXPECT_EQ(Board.selectedTool, ToolPages[1][2]);
  EXPECT_EQ(SidePanelMouse(&Board, ClickAt(550, 16 + 32 * RowDropTool + 5, ButtonLeft)), -1);
  EXPECT_EQ(Board.selectedTool, NoTool);
  Board.playMode = 1;
  SidePanelMouse(&Board, ClickAt(550, 16 + 32 * RowToken + 5, ButtonLeft));  // editor only
  EXPECT_EQ(Board.selectedTool, NoTool);
}

TEST_F(BoardInputTest, SelectToolMarksTheChoiceWhereItWasMade) {
  // A new page: the tool bar's cover slides shut over the whole bar (17
  // retraces) before it slides open on the new page (13 retraces).
  const int pageSlides = 17 + 13;
  struct Case {
    int kind;
    ToolChoice how;
    int at;
    int wantPage;
    int markX, markY;  // a highlight pixel of the new choice, or -1
    int wantRetraces;
  } cases[] = {
      {3, ChoiceSlot, 2, 0, 577, 16 + 64, 0},
      {KindToken, ChoicePanelRow, RowToken, 0, 545, 16 + 32 * RowToken, 0},
      {ToolPages[4][0], ChoicePage, 4, 4, 577, 16, pageSlides},
      {ToolPages[StartExitPage][0], ChoicePage, StartExitPage, StartExitPage, 577, 16, pageSlides},
      {NoTool, ChoiceNone, 0, 0, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Board.toolPage = 0;
    Board.selectedTool = KindHazard;  // highlighted on its side-panel row
    DrawHighlight(screen, SidePanelX, 16 + 32 * RowHazard);
    Retraces = MostCovered = 0;
    SelectTool(&Board, c.kind, c.how, c.at);
    EXPECT_EQ(Board.selectedTool, c.kind);
    EXPECT_EQ(Board.toolPage, c.wantPage);
    // The old choice always loses its highlight, also when a page slides in.
    EXPECT_EQ(getpixel(screen, 545, 16 + 32 * RowHazard), State1Colour);
    if (c.markX >= 0) {
      EXPECT_EQ(getpixel(screen, c.markX, c.markY), HighlightColour);
    }
    EXPECT_EQ(Retraces, c.wantRetraces);
    if (c.wantRetraces) {
      EXPECT_EQ(MostCovered, 48) << "the whole bar was shut";
    }
  }
}

}  // namespace
