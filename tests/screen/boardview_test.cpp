// The board screen's view on a memory screen: each case brings a record to a
// state drawn from scratch, lets a command change it and draws only the steps
// of its change; the screen must then be the new state drawn from scratch, so
// a step that forgets a mark, an outline, a dimmed kind or a count shows as
// pixels that differ. Every step kind is drawn by at least one case.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "core/board/boardcommands.h"
#include "core/board/hint.h"
#include "core/board/keyplay.h"
#include "core/board/layout.h"
#include "core/board/runend.h"
#include "core/board/toolrules.h"
#include "core/model/levelset.h"
#include "core/resources/resources.h"
#include "core/run/runoutcome.h"
#include "fakeresources.h"
#include "passinput.h"
#include "screen/boarddraw.h"
#include "screen/boardview.h"
#include "screen/runendview.h"
#include "system/globals.h"
#include "system/settings.h"

namespace {

// It stands in for Allegro's global gfx_driver during each test; SetUp clears it and TearDown
// takes it away again.
GFX_DRIVER QuietDriver;  // retraces that return at once

// Cells are numbered down the columns: dividing by BoardRows gives the column, the remainder the
// row. Cell BoardRows + 2 is therefore column 1, row 2.
int CellX(int cell) { return BoardLeft + CellSize * (cell / BoardRows); }
int CellY(int cell) { return BoardTop + CellSize * (cell % BoardRows); }
int SlotY(int slot) { return PanelTop + SlotSize * slot; }
// One formula serves for x and y, and for board, side panel and tool bar alike, because they share
// one grid of 32 pixels that starts at 16. Inside(3) is 122, in the fourth column or row;
// Inside(17) is 570, a column on the side panel.
int Inside(int column) { return 16 + 32 * column + 10; }  // a pixel inside a cell, row or slot

// The whole board screen of a record, drawn from nothing: backdrop, frame,
// cells and the run's mark, the pointer's outline, the side panel in the look
// of its rows and the hover, the composed tool bar with its outlines, and the
// line below the board.
void DrawFromScratch(const BoardScreen& b) {
  // This is the reference the steps are measured against, so it reads nothing but the record and
  // its tables. The order matters: each layer covers the ones before it, marks over cells and
  // outlines over both.
  blit(ResBitmap(ResScreenBackground), screen, 0, 0, 0, 0, ScreenWidth, ScreenHeight);
  DrawScreenFrame();
  DrawBoard(b);
  if (b.runEndShown)
    for (int i = 0; i < b.runPath.count; ++i)
      DrawPathMark(screen, CellX(b.runPath.cells[i]), CellY(b.runPath.cells[i]), i, b.runPath.count);
  if (b.runEndShown && b.runEndCell >= 0) DrawRunEndMark(b.runEndCell);
  if (b.boardHover.inside) {
    int cell = CellIndex(b.boardHover.a, b.boardHover.b);
    // The record keeps the switches apart from the mode, while PreviewCode wants them together, so
    // the mode is filled into a copy. In play a locked cell gets neither the preview nor the
    // outline.
    ToolRules rules = b.switches;
    rules.playMode = b.playMode;
    int preview = PreviewCode(b.level, b.lockMask, rules, b.selectedTool, b.boardHover.a, b.boardHover.b);
    if (preview != CodeEmpty && !(b.playMode && b.lockMask[cell])) DrawPreviewPart(screen, CellX(cell), CellY(cell), preview);
    if (!(b.playMode && b.lockMask[cell])) DrawHighlight(screen, CellX(cell), CellY(cell));
  }
  for (int row = 0; row < PanelRows; ++row) {
    // The hover look wins over the row's own look, except on a row whose state is negative, which
    // does not react to the pointer.
    int hovered = b.panelHover.inside && b.panelHover.a == row && b.panelRowState[row] >= 0;
    DrawSideButton(row, hovered ? LookHover : RowLook(b, row));
  }
  // These two kinds are chosen on the side panel and not in a tool-bar slot. The difference of the
  // kinds gives the row, so the token is outlined at RowToken.
  if (b.selectedTool == KindToken || b.selectedTool == KindHazard)
    DrawHighlight(screen, SidePanelX, SlotY(b.selectedTool - KindToken + RowToken));
  // ComposeToolBar prepares the picture in SidePanelBitmap, and only the part from the icons'
  // column to the right is copied. The rows to the left of it were drawn directly on the screen
  // above and must not be covered.
  ComposeToolBar(b);
  blit(SidePanelBitmap, screen, ToolIconX - SidePanelX, 0, ToolIconX, PanelTop, PanelWidth - (ToolIconX - SidePanelX),
       PanelHeight);
  // A 0 in ToolPages is a slot without a kind, and such a slot gets no outline under the pointer.
  if (b.toolHover.inside && ToolPages[b.toolPage][b.toolHover.a] != 0)
    DrawHighlight(screen, ToolIconX, SlotY(b.toolHover.a));
  if (b.runEndShown) {
    // The line is drawn as a change of a single step, made again from the three values the record
    // keeps for it.
    BoardChange line = {};
    line.count = 1;
    line.steps[0] = {b.lineKind, b.lineArg, b.lineDetail};
    ShowChange(b, line);
  }
}

BoardKey Key(int name, int character = 0) { return {name, 0, character, 0}; }

const ToolRules NoSwitches = {0, 0, 0, 0};

// A level for play mode: two tools of kind 1 and three of kind 2 given, a
// part of its own on (5, 5).
LevelRecord* PlayLevel() {
  // The kinds left without a count are the ones play mode has not given, which is what the cases
  // about dimmed kinds rest on.
  LevelRecord* level = NewLevel();
  level->tools[1].count = 2;
  level->tools[2].count = 3;
  level->board[CellIndex(5, 5)] = KindFirstCode[3];
  return level;
}

using Show = std::function<void(const BoardChange&)>;

// `before` only has to bring the record to its state, since the screen is then drawn whole;
// changes returned there can be dropped. In `act` each change must be shown before the next
// command runs, because its steps are drawn from the record as it stands at that moment.
struct ViewCase {
  const char* what;
  int playMode;
  std::function<void(BoardScreen*)> before;    // brings the record to the state drawn first
  std::function<void(BoardScreen*, const Show&)> act;  // the commands, each change shown
};

const ViewCase Cases[] = {
    {"a click in the editor places a part: its cell and outline", 0, nullptr,
     [](BoardScreen* b, const Show& show) {
       show(PointAtBoard(b, ClickAt(Inside(3), Inside(4), ButtonLeft), NoSwitches));
     }},
    {"a click in play spends a tool: its count", 1, nullptr,
     [](BoardScreen* b, const Show& show) {
       show(PointAtBoard(b, ClickAt(Inside(3), Inside(4), ButtonLeft), NoSwitches));
     }},
    {"the pointer leaves the cell of the run's mark", 0,
     [](BoardScreen* b) {
       // The mark and the pointer share cell (6, 2). When the pointer moves on, the outline has to
       // go and the mark has to stay.
       ShowRunEnd(b, RunEndHazard, CellIndex(6, 2));
       b->boardHover = {-1, 6, 2};
     },
     [](BoardScreen* b, const Show& show) { show(PointAtBoard(b, PointerAt(Inside(7), Inside(2)), NoSwitches)); }},
    {"a run that fails: panel hidden and back, board, mark and line", 0,
     [](BoardScreen* b) { b->level->board[CellIndex(1, 1)] = KindFirstCode[1]; },
     [](BoardScreen* b, const Show& show) {
       // No run takes place. The key's change carries the request for one in `modal`, and the case
       // answers it by hand, as the screen would once the run was over.
       BoardChange run = PressKey(b, Key(KeyP));
       show(run);
       ModalAnswer answer = AnswerOf(0);
       answer.runEnd = RunEndHazard;
       answer.runEndCell = CellIndex(8, 3);
       answer.runCalls = 200;  // down column 0 from the new level's start: its path
       show(AfterModal(b, run.modal, answer));
     }},
    {"the pointer passes over the run's path and the part in hand shows there", 0,
     [](BoardScreen* b) {
       ModalAnswer answer = AnswerOf(0);
       answer.runEnd = RunEndLeftBoard;
       answer.runEndCell = CellIndex(0, 13);
       answer.runCalls = 1000;
       AfterModal(b, {ModalRun, 0, 0}, answer);
       // The pointer starts on a cell of the path in column 0 and moves to column 1, so the path's
       // mark in the cell it leaves has to come back without the outline.
       b->boardHover = {-1, 0, 6};
     },
     [](BoardScreen* b, const Show& show) {
       show(PointAtBoard(b, PointerAt(Inside(1), Inside(6)), NoSwitches));
       show(PointAtBoard(b, PointerAt(Inside(1), Inside(7)), NoSwitches));
     }},
    {"G: the grid shown over the empty cells, then hidden", 0, [](BoardScreen* b) { b->boardHover = {-1, 4, 4}; },
     [](BoardScreen* b, const Show& show) {
       show(PressKey(b, Key(KeyG, 'g')));
       // Without this check a key that did nothing would still pass, as both pictures would lack
       // the grid. A failed ASSERT leaves only this lambda, so the loop still puts the settings
       // back.
       ASSERT_EQ(Settings.ShowGrid, 1);
       show(PointAtBoard(b, PointerAt(Inside(5), Inside(4)), NoSwitches));
       show(PointAtBoard(b, ClickAt(Inside(5), Inside(4), ButtonLeft), NoSwitches));
     }},
    {"a coin shuts the exit, taking it opens it", 0, [](BoardScreen* b) { b->selectedTool = KindToken; },
     [](BoardScreen* b, const Show& show) {
       // The click changes cell (6, 6), yet the exit stands elsewhere and looks different while a
       // coin is on the board, so the change has to reach that cell as well. The last click, with
       // no tool in hand, takes the coin away again.
       show(PointAtBoard(b, ClickAt(Inside(6), Inside(6), ButtonLeft), NoSwitches));
       show(ChooseTool(b, NoTool, ChoiceNone, 0));
       show(PointAtBoard(b, ClickAt(Inside(6), Inside(6), ButtonLeft), NoSwitches));
     }},
    {"the next key takes the line and the mark away", 0,
     [](BoardScreen* b) {
       ShowRunEnd(b, RunEndHazard, CellIndex(2, 9));
       b->boardHover = {-1, 2, 9};
     },
     [](BoardScreen* b, const Show& show) { show(ClearRunEnd(b)); }},
    {"undo: the board and the tool bar again, the cursor's outline kept", 0,
     [](BoardScreen* b) {
       // NoteEdit has to follow the click, so that the placed part is an edit that can be undone.
       // The key is Z with character 26, which is what Ctrl+Z types.
       PointAtBoard(b, ClickAt(Inside(4), Inside(4), ButtonLeft), NoSwitches);
       NoteEdit(b);
     },
     [](BoardScreen* b, const Show& show) { show(PressKey(b, Key(KeyZ, 26))); }},
    {"undo with the pointer on the tool bar: its outline kept", 0,
     [](BoardScreen* b) {
       PointAtBoard(b, ClickAt(Inside(4), Inside(4), ButtonLeft), NoSwitches);
       NoteEdit(b);
       // The click left the pointer noted on the board. It is taken off there before it is put on
       // the tool bar, since it can be in one place only.
       b->boardHover.inside = 0;
       b->toolHover = {-1, 3, 0};
     },
     [](BoardScreen* b, const Show& show) { show(PressKey(b, Key(KeyZ, 26))); }},
    {"part options: the slot's count and action", 0, nullptr,
     [](BoardScreen* b, const Show& show) {
       // The dialog's answer is filled in by hand. A count of 17 needs both digits drawn, and the
       // action's icon changes along with it.
       ModalAnswer answer = AnswerOf(0);
       answer.partCount = 17;
       answer.partAction = 3;
       show(AfterModal(b, {ModalPartOptions, 2, 1}, answer));
     }},
    {"a slot chosen: the old one unmarked", 0, nullptr,
     [](BoardScreen* b, const Show& show) { show(ChooseSlot(b, 2)); }},
    {"the pointer leaves a tool-bar slot", 0, [](BoardScreen* b) { b->toolHover = {-1, 4, 0}; },
     [](BoardScreen* b, const Show& show) { show(PointAtToolBar(b, PointerAt(NoPointer, NoPointer))); }},
    {"the pointer leaves the slot of the tool in hand: its own outline stays", 0,
     [](BoardScreen* b) { b->toolHover = {-1, 0, 0}; },
     [](BoardScreen* b, const Show& show) { show(PointAtToolBar(b, PointerAt(NoPointer, NoPointer))); }},
    {"the pointer moves down the side panel", 0, [](BoardScreen* b) { b->panelHover = {-1, 2, 0}; },
     [](BoardScreen* b, const Show& show) { show(PointAtPanel(b, PointerAt(Inside(17), Inside(3)))); }},
    {"the token row chosen, then a slot again", 0, nullptr,
     [](BoardScreen* b, const Show& show) {
       // The outline moves from the tool bar to the side panel and back again, so each choice has
       // to clear a mark in the other area.
       show(ChooseTool(b, KindToken, ChoicePanelRow, RowToken));
       show(ChooseSlot(b, 4));
     }},
    {"a tool page chosen", 0, nullptr,
     [](BoardScreen* b, const Show& show) { show(ChooseTool(b, ToolPages[4][0], ChoicePage, 4)); }},
    {"another level in play", 1, nullptr,
     [](BoardScreen* b, const Show& show) {
       LevelRecord* next = PlayLevel();
       // Kind 1 drops from 2 in the level shown to 0 in the next one, so its slot has to change
       // and not just the board.
       next->tools[1].count = 0;
       next->board[CellIndex(9, 9)] = KindFirstCode[7];
       show(LoadLevel(b, next, 1));
     }},
    {"entering play mode", 0, nullptr,
     [](BoardScreen* b, const Show& show) { show(EnterScreen(b, 1, PlayLevel(), 0)); }},
    {"Options: the panel kept and the screen drawn again", 0, [](BoardScreen* b) { b->toolPage = 0; },
     [](BoardScreen* b, const Show& show) {
       BoardChange options = PressKey(b, Key(KeyF2));
       show(options);
       show(AfterModal(b, options.modal, AnswerOf(0)));
     }},
    {"Options allows all tools in play: no kind stays dimmed", 1, [](BoardScreen* b) { b->toolPage = 1; },
     [](BoardScreen* b, const Show& show) {
       BoardChange options = PressKey(b, Key(KeyF2));
       show(options);
       Settings.AllowAllTools = 1;  // as the dialog leaves it
       show(AfterModal(b, options.modal, AnswerOf(0)));
     }},
    {"the hint places a part", 1, nullptr,
     [](BoardScreen* b, const Show& show) {
       show(ApplyHint(b, {HintPlace, KindFirstCode[2], 7, 7}, NoSwitches));
     }},
    {"the hint places a part and names one not needed", 1, nullptr,
     [](BoardScreen* b, const Show& show) {
       HintChoice hint = {HintPlace, KindFirstCode[2], 7, 7};
       // The spare cell is set on its own because the braces above give only the first four
       // values, as in the case before.
       hint.spare = CellIndex(3, 3);
       show(ApplyHint(b, hint, NoSwitches));
     }},
    {"the hint has nothing to place", 1, nullptr,
     [](BoardScreen* b, const Show& show) {
       show(ApplyHint(b, {HintUnsolvable, 0, 0, 0}, NoSwitches));
     }},
    {"dropping the tool", 0, nullptr, [](BoardScreen* b, const Show& show) { show(PressKey(b, Key(KeyW))); }},
    {"the keyboard's cursor moves on", 1, [](BoardScreen* b) { b->boardHover = {-1, 3, 3}; },
     [](BoardScreen* b, const Show& show) { show(PressCursorKey(b, CursorRight, Inside(3), Inside(3), NoSwitches)); }},
    {"play: the pointer leaves the slot of a kind not given", 1,
     [](BoardScreen* b) { b->toolHover = {-1, 4, 0}; },
     [](BoardScreen* b, const Show& show) { show(PointAtToolBar(b, PointerAt(NoPointer, NoPointer))); }},
    {"the end of a test as player", 0,
     [](BoardScreen* b) {
       b->selectedTool = KindHazard;
       // EndTest runs in `act`, after this lambda has returned, and is handed only the board's
       // record. Being static, the editor's record is still there by then.
       static BoardScreen editor;
       StartTest(b, NewLevel(), &editor);
     },
     [](BoardScreen* b, const Show& show) { show(EndTest(b)); }},
};

class BoardView : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpFakeScreen();
    // With all its entries null the driver has no routine to wait for a retrace, so drawing that
    // waits for one goes straight on.
    memset(&QuietDriver, 0, sizeof QuietDriver);
    gfx_driver = &QuietDriver;
    actual = create_bitmap(ScreenWidth, ScreenHeight);
    board = std::make_unique<BoardScreen>();
  }
  // The line below the board is erased here too, so that a case that failed part way leaves none
  // for the next test. Allegro's global driver pointer is cleared as it was found to be needed
  // only during the test.
  void TearDown() override {
    EraseRunEndLine();
    destroy_bitmap(actual);
    gfx_driver = nullptr;
  }

  // Pixels where the screen differs from `actual`, and the first of them.
  static int Differences(BITMAP* a, std::string* first) {
    // The right side of && runs only for pixels that differ, so n counts just those, and the old
    // value 0 picks out the first in reading order for the message.
    int n = 0;
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x)
        if (getpixel(a, x, y) != getpixel(screen, x, y) && n++ == 0)
          *first = std::to_string(x) + ", " + std::to_string(y) + ": drawn " + std::to_string(getpixel(a, x, y)) +
                   ", from scratch " + std::to_string(getpixel(screen, x, y));
    return n;
  }

  BITMAP* actual;
  std::unique_ptr<BoardScreen> board;
};

TEST_F(BoardView, EachChangeDrawsWhatDrawingFromScratchShows) {
  // One flag for each step kind, kept across all cases: a kind passes when at least one case shows
  // it.
  bool drawn[StepKindCount] = {};
  for (const ViewCase& c : Cases) {
    SCOPED_TRACE(c.what);
    *board = {};
    // The change returned here is not shown, since the whole screen is drawn below anyway. Cases
    // in play get the level with tools given, the others a new one.
    EnterScreen(board.get(), c.playMode, c.playMode ? PlayLevel() : NewLevel(), 0);
    if (c.before) c.before(board.get());
    // A line left from the case before, or from `before`, has to be gone before the reference is
    // drawn, and the same holds for the second drawing below.
    EraseRunEndLine();
    DrawFromScratch(*board);
    c.act(board.get(), [&](const BoardChange& change) {
      for (int i = 0; i < change.count; ++i) drawn[change.steps[i].kind] = true;
      ShowChange(*board, change);
    });
    // The steps' result is copied away first, because the reference is drawn on the same screen
    // and would overwrite it.
    blit(screen, actual, 0, 0, 0, 0, ScreenWidth, ScreenHeight);
    EraseRunEndLine();
    DrawFromScratch(*board);
    std::string first;
    // The message is put together only after the comparison has failed, so `first` is already
    // filled in when it is printed.
    EXPECT_EQ(Differences(actual, &first), 0) << "first at " << first;
    LeaveScreen(board.get());
    // Some cases change these global settings, by the G key or directly. Put back here, they
    // cannot alter the pictures of the next case.
    Settings.ShowGrid = 0;
    Settings.AllowAllTools = 0;
  }
  // A step kind added to StepKinds without a case that shows it fails here by name, so the table
  // of cases has to grow with it.
  for (const StepKindFacts& kind : StepKinds)
    EXPECT_TRUE(drawn[kind.kind]) << "no case draws step \"" << kind.name << '"';
}

}  // namespace
