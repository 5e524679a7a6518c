// The board screen's commands on a record of their own, without a display:
// what each changes in the record and the drawing steps and modal step it
// answers, in the order the screen takes them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/board/boardcommands.h"
#include "core/board/layout.h"
#include "core/board/runend.h"
#include "core/board/unsavedwork.h"
#include "core/board/keyplay.h"
#include "core/run/runoutcome.h"
#include "core/run/runstep.h"
#include "core/model/levelset.h"
#include "core/resources/resources.h"
#include "passinput.h"

namespace {

// A change as words: each step's name and its arguments, then the modal step
// and "leave" when asked for.
std::string Describe(const BoardChange& change) {
  std::string words;
  auto word = [&words](const std::string& w) { words += (words.empty() ? "" : ", ") + w; };
  for (int i = 0; i < change.count; ++i) {
    const BoardStep& s = change.steps[i];
    // A kind this table does not name yet shows as its number and both arguments.
    bool named = s.kind >= 0 && s.kind < StepKindCount;
    std::string w = named ? StepKinds[s.kind].name : "step " + std::to_string(s.kind);
    int args = named ? StepKinds[s.kind].args : 2;
    if (args >= 1) w += " " + std::to_string(s.a);
    if (args >= 2) w += " " + std::to_string(s.b);
    word(w);
  }
  if (change.modal.kind != ModalNone) {
    int kind = change.modal.kind;
    bool named = kind >= 0 && kind < ModalKindCount;
    std::string w = "modal " + (named ? std::string(ModalKinds[kind].name) : std::to_string(kind));
    if (change.modal.kind == ModalHelp) w += " " + std::to_string(change.modal.arg);
    if (change.modal.kind == ModalPartOptions)
      w += " " + std::to_string(change.modal.arg) + " " + std::to_string(change.modal.slot);
    word(w);
  }
  if (change.leave) word("leave");
  return words;
}

int Px(int column) { return 16 + 32 * column + 10; }  // a pixel inside a cell, row or slot
const int PanelX = 550, ToolBarX = 590;
const std::string Mark34 = std::to_string(CellIndex(3, 4));

// Passed where a board command asks for the rules, so that none of them is switched on in these
// tests.
const ToolRules NoSwitches = {0, 0, 0, 0};

// Gives a test its own board screen, opened in the editor on an empty level with index 0. The
// tests call the commands directly and compare the answered steps as words; the state in the
// BoardScreen has already changed when a command returns, while the drawing exists just as that
// list.
class BoardCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    board = std::make_unique<BoardScreen>();
    *board = {};
    // The second argument is the play mode, 0 for the editor. The screen keeps the level pointer
    // it is given, so the tests reach the record through board->level from here on.
    EnterScreen(board.get(), 0, NewLevel(), 0);
  }
  // Closes whatever level the test left on the screen, which need not be the one opened in SetUp.
  void TearDown() override { LeaveScreen(board.get()); }
  // Play mode on a level whose parts are locked.
  void EnterPlay(LevelRecord* level) { EnterScreen(board.get(), 1, level, 0); }

  // SetUp clears it before the first EnterScreen, which therefore finds no earlier level.
  std::unique_ptr<BoardScreen> board;
};

TEST_F(BoardCommands, ChoosingAToolMovesTheHighlightAndThePointer) {
  // On page 0 a kind sits in the slot one below its number, so holding tool 2 gives "unmark 1 2"
  // (slot 1, kind 2) and choosing kind 3 gives "mark-slot 2". The old highlight goes first, and
  // just when the old tool is on the page shown. Choosing a page plays no sound, unlike a slot or
  // a row.
  struct Case {
    const char* what;
    int tool, page;  // before
    int kind, how, at;
    const char* want;
    int wantPage;
  } cases[] = {
      {"a slot, after a tool of the page", 2, 0, 3, ChoiceSlot, 2, "unmark 1 2, mark-slot 2, sound 45", 0},
      {"a slot with no tool held: the normal pointer again", NoTool, 0, 3, ChoiceSlot, 2,
       "pointer 1, mark-slot 2, sound 45", 0},
      {"dropping the tool: the no-tool pointer", 2, 0, NoTool, ChoiceNone, 0, "unmark 1 2, pointer 3, sound 45", 0},
      {"dropping with none held", NoTool, 0, NoTool, ChoiceNone, 0, "pointer 3, sound 45", 0},
      {"a page: the bar slides shut, then the page out", 2, 0, ToolPages[4][0], ChoicePage, 4,
       "unmark 1 2, shut, page", 4},
      {"a page with no tool held", NoTool, 3, ToolPages[1][0], ChoicePage, 1, "shut, pointer 1, page", 1},
      {"the hazard row goes back to its lit look", KindHazard, 0, ToolPages[6][0], ChoicePage, 6,
       "look 7 1, shut, page", 6},
      {"the token row", 2, 0, KindToken, ChoicePanelRow, RowToken, "unmark 1 2, mark-row 6, sound 45", 0},
      {"a tool not on the shown page has no highlight to lose", 45, 0, 3, ChoiceSlot, 2,
       "mark-slot 2, sound 45", 0},
  };
  // One board serves the whole table, so the tool and the page are set anew for each case; the
  // choice before has changed them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    board->selectedTool = c.tool;
    board->toolPage = c.page;
    // The answer still names the old slot although selectedTool and toolPage hold the new values
    // by the time it returns. Whoever draws has to go by the steps and not look up the old tool in
    // the board.
    EXPECT_EQ(Describe(ChooseTool(board.get(), c.kind, c.how, c.at)), c.want);
    EXPECT_EQ(board->selectedTool, c.kind);
    EXPECT_EQ(board->toolPage, c.wantPage);
  }
}

TEST_F(BoardCommands, HoverMarksFollowThePointerButNotWhileAClickIsHeld) {
  enum { OnBoard, OnPanel, OnToolBar };
  struct Case {
    const char* what;
    int region;
    HoverMark before;
    BoardInput input;
    std::string want;
    HoverMark after;
  };
  BoardInput held = PointerAt(Px(7), Px(8));
  held.buttons = ButtonLeft;
  held.holding = 1;
  BoardInput heldOnPanel = held, heldOnBar = held;
  heldOnPanel.x = PanelX;
  heldOnBar.x = ToolBarX;
  const std::string cell44 = std::to_string(CellIndex(4, 4));
  const Case cases[] = {
      {"onto the board", OnBoard, {0, 0, 0}, PointerAt(Px(3), Px(4)),
       "hide, preview " + Mark34 + " 1, mark-cell " + Mark34 + ", show", {-1, 3, 4}},
      {"to the next cell", OnBoard, {-1, 3, 4}, PointerAt(Px(4), Px(4)),
       "hide, cell " + Mark34 + ", preview " + cell44 + " 1, mark-cell " + cell44 + ", show", {-1, 4, 4}},
      {"within the cell", OnBoard, {-1, 3, 4}, PointerAt(Px(3) + 5, Px(4)), "", {-1, 3, 4}},
      {"off the board", OnBoard, {-1, 3, 4}, PointerAt(PanelX, Px(4)), "hide, cell " + Mark34 + ", show",
       {0, 3, 4}},
      {"a click held elsewhere on the board", OnBoard, {-1, 3, 4}, held, "", {-1, 3, 4}},
      {"the pass a click ends", OnBoard, {-1, 3, 4}, ClickAt(NoPointer, Px(8), ButtonLeft), "", {-1, 3, 4}},
      // A cell reached only while the click was held: its click marks it, the
      // mark elsewhere goes, and the hover knows the new one.
      {"a click on another cell", OnBoard, {-1, 3, 4}, ClickAt(Px(4), Px(4), ButtonRight),
       "hide, cell " + Mark34 + ", show, hide, sound 45, cell " + cell44 + ", preview " + cell44 + " 1, mark-cell " +
           cell44 + ", show",
       {-1, 4, 4}},
      {"a click with no mark on the board", OnBoard, {0, 3, 4}, ClickAt(Px(4), Px(4), ButtonRight),
       "hide, sound 45, cell " + cell44 + ", preview " + cell44 + " 1, mark-cell " + cell44 + ", show", {-1, 4, 4}},
      {"then off the board", OnBoard, {-1, 4, 4}, PointerAt(NoPointer, NoPointer), "hide, cell " + cell44 + ", show",
       {0, 4, 4}},
      {"onto a panel row", OnPanel, {0, 0, 0}, PointerAt(PanelX, Px(3)), "hide, look 3 2, show", {-1, 3, 0}},
      {"off a panel row", OnPanel, {-1, 3, 0}, PointerAt(NoPointer, Px(3)), "hide, look 3 1, show", {0, 3, 0}},
      {"a click held on another row", OnPanel, {-1, 3, 0}, heldOnPanel, "", {-1, 3, 0}},
      {"onto a tool slot", OnToolBar, {0, 0, 0}, PointerAt(ToolBarX, Px(2)), "hide, mark-slot 2, show",
       {-1, 2, 0}},
      {"onto an empty slot", OnToolBar, {0, 0, 0}, PointerAt(ToolBarX, Px(12)), "hide, show", {-1, 12, 0}},
      {"to the next slot", OnToolBar, {-1, 2, 0}, PointerAt(ToolBarX, Px(3)), "hide, slot 2, mark-slot 3, show",
       {-1, 3, 0}},
      {"a click held on another slot", OnToolBar, {-1, 2, 0}, heldOnBar, "", {-1, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HoverMark* hover = c.region == OnBoard ? &board->boardHover
                       : c.region == OnPanel ? &board->panelHover
                                             : &board->toolHover;
    *hover = c.before;
    BoardChange change = c.region == OnBoard ? PointAtBoard(board.get(), c.input, NoSwitches)
                         : c.region == OnPanel ? PointAtPanel(board.get(), c.input)
                                               : PointAtToolBar(board.get(), c.input);
    EXPECT_EQ(Describe(change), c.want);
    EXPECT_EQ(hover->inside, c.after.inside);
    EXPECT_EQ(hover->a, c.after.a);
    EXPECT_EQ(hover->b, c.after.b);
  }
}

TEST_F(BoardCommands, HoverMarksKnowTheLockedCellsAndTheChosenRow) {
  LevelRecord* level = NewLevel();
  // A figure already in the record when play begins belongs to the level and is locked. The count
  // for kind 2 leaves the player one tool, so the level opens with a tool in hand.
  level->board[CellIndex(3, 4)] = KindFirstCode[1];
  level->tools[2].count = 1;
  EnterPlay(level);
  // Entering a locked cell still counts as a move of the hover, hence the bare "hide, show" with
  // no mark between them.
  EXPECT_EQ(Describe(PointAtBoard(board.get(), PointerAt(Px(3), Px(4)), NoSwitches)), "hide, show")
      << "a part of the level is not marked";
  EXPECT_EQ(Describe(PointAtPanel(board.get(), PointerAt(PanelX, Px(RowToken)))), "hide, show")
      << "a blank row is not marked";
  // The pointer comes from row 6, the blank token row. It gets look -1 back, not the plain look 1
  // that an ordinary row would get, while row 1 takes the pointed-at look 2.
  EXPECT_EQ(Describe(PointAtPanel(board.get(), PointerAt(PanelX, Px(1)))), "hide, look 6 -1, look 1 2, show");
  EnterScreen(board.get(), 0, NewLevel(), 0);
  // The token row is shown in the editor, and here it is also the chosen one. Its highlight has to
  // follow the look, since drawing the row again would cover it.
  board->selectedTool = KindToken;
  // Puts the pointer outside the panel, so the next pass counts as entering row 6.
  board->panelHover = {0, 0, 0};
  EXPECT_EQ(Describe(PointAtPanel(board.get(), PointerAt(PanelX, Px(RowToken)))),
            "hide, look 6 2, mark-row 6, show");
}

TEST_F(BoardCommands, BoardClicksActOnThePressedCell) {
  const std::string cell = Mark34;
  // The editor opened with tool 1 in hand, so the left click puts the first code of kind 1 on the
  // empty cell. The clicked cell is drawn, then marked, and becomes the hover's cell although no
  // earlier pass pointed at it.
  EXPECT_EQ(Describe(PointAtBoard(board.get(), ClickAt(Px(3), Px(4), ButtonLeft), NoSwitches)),
            "hide, figures 1, sound 45, cell " + cell + ", mark-cell " + cell + ", show");
  EXPECT_EQ(board->level->board[CellIndex(3, 4)], KindFirstCode[1]);
  // A start moves: the old one is drawn away first.
  board->selectedTool = FirstStartKind;
  // Leaves a start on cell 0 and the hover mark with it, which the next click has to clear away.
  PointAtBoard(board.get(), ClickAt(Px(0), Px(0), ButtonLeft), NoSwitches);
  // Cell 0 is drawn twice for two reasons: first because the hover mark leaves it, then because
  // the old start is taken off. Kind 51 is the start, and cell 14 is the top of column 1, as a
  // column has 14 rows.
  EXPECT_EQ(Describe(PointAtBoard(board.get(), ClickAt(Px(1), Px(0), ButtonLeft), NoSwitches)),
            "hide, cell 0, show, hide, cell 0, figures 51, sound 45, cell 14, mark-cell 14, show");
  // Play mode: the level's own parts take no click.
  LevelRecord* level = NewLevel();
  // Set in the record before play begins, so that preparing the level locks it.
  level->board[CellIndex(3, 4)] = KindFirstCode[1];
  EnterPlay(level);
  board->selectedTool = NoTool;
  // A refused click gives no steps at all, not even "hide, show", and the record stays as it was.
  EXPECT_EQ(Describe(PointAtBoard(board.get(), ClickAt(Px(3), Px(4), ButtonLeft), NoSwitches)), "");
  EXPECT_EQ(board->level->board[CellIndex(3, 4)], KindFirstCode[1]);
}

TEST_F(BoardCommands, PanelAndToolBarClicks) {
  // The x value stands for the region, panel or tool bar, and the row is turned into a y by Px. On
  // page 0 slot 2 holds kind 3, so a right click there asks for "part-options 3 2"; slot 12 is
  // empty and is passed on as kind 0. With both buttons down the left one wins.
  struct Case {
    const char* what;
    int playMode, tool, page;
    int x, row, buttons;
    const char* want;
  } cases[] = {
      {"run", 0, 2, 0, PanelX, RowRun, ButtonLeft, "hide-panel, modal run"},
      {"the run button's right click: the menu", 1, 2, 0, PanelX, RowRun, ButtonRight, "pointer 1, modal menu"},
      {"the editor's help", 0, 2, 0, PanelX, RowHelp, ButtonLeft, "pointer 1, modal help 0"},
      {"the game's help from the editor", 0, 2, 0, PanelX, RowHelp, ButtonRight, "pointer 1, modal help 1"},
      {"the game's help", 1, 2, 0, PanelX, RowHelp, ButtonLeft, "pointer 1, modal help 1"},
      {"drop the tool", 0, 2, 0, PanelX, RowDropTool, ButtonLeft, "unmark 1 2, pointer 3, sound 45"},
      {"a row that does nothing", 0, 2, 0, PanelX, 9, ButtonLeft, ""},
      {"the token again", 0, KindToken, 0, PanelX, RowToken, ButtonLeft, ""},
      {"the token in play", 1, 2, 0, PanelX, RowToken, ButtonLeft, ""},
      {"start and exit in play", 1, 2, 0, PanelX, RowStartExit, ButtonLeft, ""},
      {"part options", 0, 2, 0, ToolBarX, 2, ButtonRight, "pointer 1, modal part-options 3 2"},
      {"part options of an empty slot", 0, 2, 0, ToolBarX, 12, ButtonRight, "pointer 1, modal part-options 0 12"},
      {"no part options in play", 1, 2, 0, ToolBarX, 2, ButtonRight, ""},
      {"none for start and exit", 0, 2, StartExitPage, ToolBarX, 2, ButtonRight, ""},
      {"both buttons choose the tool", 0, 2, 0, ToolBarX, 2, ButtonLeft | ButtonRight, "unmark 1 2, mark-slot 2, sound 45"},
      {"an empty slot", 0, 2, 0, ToolBarX, 12, ButtonLeft, ""},
  };
  // Play mode is written straight into the board and the screen is not entered again, so the level
  // and its panel rows stay those of the editor. The rows that do nothing in play are refused
  // because of playMode itself.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    board->playMode = c.playMode;
    board->selectedTool = c.tool;
    board->toolPage = c.page;
    BoardInput click = ClickAt(c.x, Px(c.row), c.buttons);
    // The click's pointer is off every region, so the row or slot comes from the pressed place.
    BoardChange change = c.x == PanelX ? PointAtPanel(board.get(), click) : PointAtToolBar(board.get(), click);
    EXPECT_EQ(Describe(change), c.want);
  }
}

// Whatever kind the editor's side panel gives, the tool in hand shows: its
// row stays lit while the pointer goes, or its page slides out with the
// kind in its first slot (lit as the page is drawn).
TEST_F(BoardCommands, EveryKindFromThePanelShowsInHand) {
  struct Case {
    const char* what;
    int row, kind;
    const char* click;
  } cases[] = {
      {"the curves' page", 0, ToolPages[0][0], "unmark 1 2, shut, page"},
      {"a page of others", 3, ToolPages[3][0], "unmark 1 2, shut, page"},
      {"the token", RowToken, KindToken, "unmark 1 2, mark-row 6, sound 45"},
      {"the hazard", RowHazard, KindHazard, "unmark 1 2, mark-row 7, sound 45"},
      {"start and exit", RowStartExit, ToolPages[StartExitPage][0], "unmark 1 2, shut, page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    board->selectedTool = ToolPages[0][1];
    board->toolPage = 0;
    board->panelHover = {0, 0, 0};
    PointAtPanel(board.get(), PointerAt(PanelX, Px(c.row)));
    EXPECT_EQ(Describe(PointAtPanel(board.get(), ClickAt(PanelX, Px(c.row), ButtonLeft))), c.click);
    EXPECT_EQ(board->selectedTool, c.kind);
    bool rowLit = c.row == RowToken || c.row == RowHazard;
    EXPECT_TRUE(rowLit || SlotOfKind(board->toolPage, c.kind) == 0) << "the page shown starts with another kind";
    std::string left = Describe(PointAtPanel(board.get(), PointerAt(Px(3), Px(3))));
    EXPECT_EQ(left.find("mark-row " + std::to_string(c.row)) != std::string::npos, rowLit) << left;
  }
}

TEST_F(BoardCommands, Keys) {
  // A BoardKey holds the key, the digit for number keys, the character it gave and a last field
  // that is 1 for the screenshot. Ctrl with a letter gives the letter's place in the alphabet, so
  // Ctrl+H is 8, Ctrl+S is 19 and Ctrl+Z is 26. That character tells Ctrl+Z from a plain z, since
  // the key is KeyZ in both.
  struct Case {
    const char* what;
    int playMode;
    BoardKey key;
    const char* want;
  } cases[] = {
      {"a number key", 0, {KeyDigit, 3, '3', 0}, "unmark 0 1, mark-slot 2, sound 45"},
      {"the last number key", 0, {KeyDigit, 9, '9', 0}, "unmark 0 1, mark-slot 8, sound 45"},
      {"save", 0, {KeyS, 0, 's', 0}, "modal save"},
      {"no save in play", 1, {KeyS, 0, 's', 0}, ""},
      {"a screenshot", 1, {KeyS, 0, 19, 1}, "modal screenshot"},
      {"the menu", 1, {KeyF1, 0, 0, 0}, "pointer 1, modal menu"},
      {"Z alone", 0, {KeyZ, 0, 'z', 0}, ""},
      {"Ctrl+Z with nothing to undo", 0, {KeyZ, 0, 26, 0}, ""},
      {"run", 1, {KeyP, 0, 'p', 0}, "hide-panel, modal run"},
      {"drop the tool", 0, {KeyW, 0, 'w', 0}, "unmark 0 1, pointer 3, sound 45"},
      {"the game's help", 1, {KeyH, 0, 'h', 0}, "pointer 1, modal help 1"},
      {"the editor's help", 0, {KeyH, 0, 'h', 0}, "pointer 1, modal help 0"},
      {"a hint in play", 1, {KeyH, 0, 8, 0}, "modal hint"},
      {"Ctrl+H in the editor is help", 0, {KeyH, 0, 8, 0}, "pointer 1, modal help 0"},
      {"Options", 0, {KeyF2, 0, 0, 0}, "pointer 1, keep-panel, modal options"},
      {"Escape", 0, {KeyOther, 0, 27, 0}, ""},
  };
  // Tool 1 sits in slot 0 of page 0, which is why the cases that change the tool begin with
  // "unmark 0 1". A digit picks the slot one below it: 3 gives slot 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    board->playMode = c.playMode;
    board->selectedTool = 1;
    board->toolPage = 0;
    EXPECT_EQ(Describe(PressKey(board.get(), c.key)), c.want);
  }
  board->toolPage = 5;  // slot 8 of page 5 is empty
  EXPECT_EQ(Describe(PressKey(board.get(), {KeyDigit, 9, '9', 0})), "");
}

TEST_F(BoardCommands, WhatFollowsAModalStep) {
  struct Case {
    const char* what;
    int playMode, tool;
    ModalStep step;
    int result, x, y;  // the answer
    std::string want;
  } cases[] = {
      {"help, a tool in hand: its click is no click on the board", 0, 2, {ModalHelp, 0, 0}, 0, 0, 0, "ignore"},
      {"help with no tool: the no-tool pointer again", 0, NoTool, {ModalHelp, 1, 0}, 0, 0, 0, "pointer 3, ignore"},
      {"the menu, to stay", 1, NoTool, {ModalModeMenu, 0, 0}, 0, 0, 0, "pointer 3, ignore"},
      {"the menu, to leave", 1, 2, {ModalModeMenu, 0, 0}, MenuLeave, 0, 0, "leave"},
      {"the menu's Hint runs before the pointer comes back", 1, NoTool, {ModalModeMenu, 0, 0}, MenuHint, 0, 0,
       "modal hint"},
      {"after the hint", 1, NoTool, {ModalHint, 0, 0}, 0, 0, 0, "pointer 3, ignore"},
      {"the menu's Check Level", 0, 2, {ModalModeMenu, 0, 0}, MenuCheckLevel, 0, 0, "modal check-level"},
      {"the menu's Test as Player", 0, 2, {ModalModeMenu, 0, 0}, MenuTestAsPlayer, 0, 0,
       "modal test-as-player"},
      {"after Save Level As the board is drawn again", 0, 2, {ModalModeMenu, 0, 0}, MenuRedrawBoard, 0, 0,
       "hide, board, show, ignore"},
      {"a level the menu chose, shown afresh", 0, 2, {ModalModeMenu, 0, 0}, MenuLoadLevel, 0, 0,
       "hide, board, shut, panel, page, show, ignore"},
      {"Options: the tool bar composed again", 0, 2, {ModalOptions, 0, 0}, 0, 0, 0, "redraw, bar, ignore"},
      {"part options", 0, NoTool, {ModalPartOptions, 3, 2}, 0, 0, 0,
       "hide, slot-figures 2, show, pointer 3, ignore"},
      {"a run that stopped, the pointer off the board", 1, 2, {ModalRun, 0, 0}, 0, 600, 300,
       "hide, board, show, show-panel, ignore, hide, end-mark 17, end-line 5, show"},
      {"a run that stopped, the pointer on a cell", 1, 2, {ModalRun, 0, 0}, 0, Px(3), Px(4),
       "hide, board, show, mark-cell " + Mark34 + ", show-panel, ignore, hide, end-mark 17, end-line 5, show"},
      {"a solved run in the editor: its path too", 0, 2, {ModalRun, 0, 0}, 1, 600, 300,
       "hide, board, show, show-panel, ignore, hide, path, end-mark 17, end-line 0, show"},
      {"a solved run in play", 1, 2, {ModalRun, 0, 0}, 1, 600, 300, "modal level-done"},
      {"the last level solved", 1, 2, {ModalLevelDone, 0, 0}, LevelDoneFinished, 600, 300, "leave"},
      {"Stay Here with no tool: the no-tool pointer again", 1, NoTool, {ModalLevelDone, 0, 0}, LevelDoneStay,
       600, 300, "show-panel, pointer 3, hide, board, show, ignore"},
      {"Stay Here with a tool", 1, 2, {ModalLevelDone, 0, 0}, LevelDoneStay, 600, 300,
       "show-panel, hide, board, show, ignore"},
      {"Next Level! onto a level that gives no tools: still none in hand", 1, NoTool, {ModalLevelDone, 0, 0},
       LevelDoneNext, 600, 300, "show-panel, hide, board, shut, panel, page, show, hide, board, show, ignore"},
      {"a save", 0, 2, {ModalSave, 0, 0}, -1, 0, 0, ""},
      {"a screenshot", 0, 2, {ModalScreenshot, 0, 0}, 1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    board->playMode = c.playMode;
    board->selectedTool = c.tool;
    bool next = (c.step.kind == ModalLevelDone && c.result == LevelDoneNext) ||
                (c.step.kind == ModalModeMenu && c.result == MenuLoadLevel);
    // A run ends on cell 17: solved, or stopped by the player.
    int runEnd = c.result == 1 ? RunEndSolved : RunEndStopped;
    ModalAnswer answer = AnswerOf(c.result);
    answer.level = next ? NewLevel() : nullptr;
    answer.x = c.x;
    answer.y = c.y;
    answer.runEnd = runEnd;
    answer.runEndCell = 17;
    EXPECT_EQ(Describe(AfterModal(board.get(), c.step, answer)), c.want);
  }
}

// A level chosen from a menu is shown as its set holds it: nothing unsaved,
// the chosen index, a fresh undo history; one that could not be read (no
// level in the answer) leaves the level shown as it was.
TEST_F(BoardCommands, ALevelTheMenuChoseIsShownAsSaved) {
  // Makes an unsaved edit, so there is something to lose when a level is loaded. The click changes
  // the record; NoteEdit then enters the change in the undo history, and the undo tests below pair
  // the two calls in the same order.
  PointAtBoard(board.get(), ClickAt(Px(3), Px(4), ButtonLeft), NoSwitches);
  NoteEdit(board.get());
  ASSERT_NE(HasUnsavedChanges(board.get()), 0);
  ModalAnswer unread = AnswerOf(MenuLoadLevel);
  // An index without a level has to be ignored, or a later save would go to place 5 of the set
  // with the old level's contents.
  unread.levelIndex = 5;
  AfterModal(board.get(), {ModalModeMenu, 0, 0}, unread);
  EXPECT_EQ(board->levelIndex, 0);
  EXPECT_NE(HasUnsavedChanges(board.get()), 0) << "the edit was kept";

  ModalAnswer answer = AnswerOf(MenuLoadLevel);
  answer.level = NewLevel();
  answer.level->board[CellIndex(6, 6)] = KindFirstCode[2];
  answer.levelIndex = 5;
  AfterModal(board.get(), {ModalModeMenu, 0, 0}, answer);
  // The same pointer, not a copy: the screen now works on the record handed over in the answer.
  EXPECT_EQ(board->level, answer.level);
  EXPECT_EQ(board->levelIndex, 5);
  EXPECT_EQ(HasUnsavedChanges(board.get()), 0);
  EXPECT_EQ(Describe(PressKey(board.get(), {KeyZ, 0, 26, 0})), "") << "nothing to undo";
}

// The dialogs answer what the designer chose; the commands write it into the
// level, a teleporter's count held to the ends its pair still lacks.
TEST_F(BoardCommands, PartOptionsAndTheLevelNameAreWrittenByCommands) {
  // A pair has two ends, so the count for such a kind may be at most 2 less those already on the
  // board.
  const int teleporter = FirstTeleporterKind;
  // Count and action are judged apart from each other. In the last case action 99 is refused and
  // the old 1 stays, but the count of 6 is still written. With one teleporter end on the board, a
  // wish for 5 becomes 2 - 1 = 1.
  struct Case {
    const char* what;
    int kind, endsOnBoard, count, action;
    int wantCount, wantAction;  // for kind after the step; the old values are 4 and 1
  } cases[] = {
      {"a plain kind takes both", 3, 0, 12, 2, 12, 2},
      {"a count over 99 is held to 99", 3, 0, 250, 2, 99, 2},
      {"a teleporter pair has two ends", teleporter, 0, 5, 2, 2, 2},
      {"one end on the board leaves one", teleporter, 1, 5, 2, 1, 2},
      {"an action out of range keeps the old one", 3, 0, 6, 99, 6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnterScreen(board.get(), 0, NewLevel(), 0);
    // Kind 7 gets the same old values and is never the kind being set, so it would show a write
    // that went to the wrong entry.
    for (int kind : {c.kind, 7}) board->level->tools[kind] = {4, 1};
    if (c.endsOnBoard) board->level->board[CellIndex(2, 2)] = KindFirstCode[c.kind];
    ModalAnswer answer = {};
    answer.partCount = c.count;
    answer.partAction = c.action;
    // The kind comes from the step's argument and the numbers from the answer, as after a real
    // dialog.
    AfterModal(board.get(), {ModalPartOptions, c.kind, 0}, answer);
    EXPECT_EQ(board->level->tools[c.kind].count, c.wantCount);
    EXPECT_EQ(board->level->tools[c.kind].action, c.wantAction);
    EXPECT_EQ(board->level->tools[7].count, 4) << "another kind changed";
  }
  ModalAnswer answer = {};
  answer.partCount = 9;
  AfterModal(board.get(), {ModalPartOptions, LastToolKind + 1, 0}, answer);  // no such kind: nothing

  // Longer than the field by 20, so it has to be cut to LevelNameSize - 1 characters, which leaves
  // room for the closing zero.
  std::string longName(LevelNameSize + 20, 'n');
  RenameLevel(board.get(), longName.c_str());
  EXPECT_EQ(std::string(board->level->name), longName.substr(0, LevelNameSize - 1));
  // A short name over a full field: it has to end at its own length, with no rest of the long one
  // behind it.
  RenameLevel(board.get(), "Two Bumpers");
  EXPECT_STREQ(board->level->name, "Two Bumpers");
}

// The line of a run's end goes with the next key or click: its mark is
// drawn over, and the cell is marked again when the pointer rests on it.
TEST_F(BoardCommands, TheRunEndLineGoesOnce) {
  board->playMode = 1;
  EXPECT_EQ(Describe(ShowRunEnd(board.get(), RunEndHazard, 17)), "hide, end-mark 17, end-line 1, show");
  // Puts the hover on the marked cell itself: 17 / 14 is column 1 and 17 % 14 is row 3. Erasing
  // then has to draw the cell first and the hover mark after it, or the mark would be lost under
  // the cell.
  board->boardHover = {-1, 17 / BoardRows, 17 % BoardRows};
  EXPECT_EQ(Describe(ClearRunEnd(board.get())), "hide, end-erase, cell 17, mark-cell 17, show");
  EXPECT_EQ(Describe(ClearRunEnd(board.get())), "") << "nothing shows any more";
  // A run without a start has no cell, so just the line is shown. Erasing it then touches no cell
  // either, even though the hover still rests on 17.
  EXPECT_EQ(Describe(ShowRunEnd(board.get(), RunEndNoStart, -1)), "hide, end-line 3, show");
  EXPECT_EQ(Describe(ClearRunEnd(board.get())), "hide, end-erase, show");
}

// Play opens every level on the first page holding a tool it gives, with
// that tool in hand; a level that gives none opens with no tool.
TEST_F(BoardCommands, PlayOpensOnTheFirstToolTheLevelGives) {
  LevelRecord* level = NewLevel();
  level->tools[3].count = 2;
  EnterPlay(level);
  EXPECT_EQ(board->selectedTool, 3);
  EXPECT_EQ(board->toolPage, 0);
  // Values the next level does not give, so both have to be chosen afresh for the checks below to
  // hold.
  board->selectedTool = 12;
  board->toolPage = 1;
  LevelRecord* next = NewLevel();
  // A figure of the level's own on cell 0, to show that the next level is locked for play as the
  // first one was.
  next->board[0] = KindFirstCode[5];
  next->tools[41].count = 1;
  next->tools[40].count = 3;
  ModalAnswer answer = AnswerOf(LevelDoneNext);
  answer.level = next;
  AfterModal(board.get(), {ModalLevelDone, 0, 0}, answer);
  EXPECT_EQ(board->level, next);
  // The test sets no index in the answer; going on to the next level moves the screen from 0 to 1.
  EXPECT_EQ(board->levelIndex, 1);
  EXPECT_EQ(board->selectedTool, 40) << "the first given kind of the page";
  EXPECT_EQ(board->toolPage, 4);
  EXPECT_EQ(board->lockMask[0], LockedCell) << "prepared for play";
  // A row is on when its page holds a given tool: page 4 has kinds 40 and 41, page 0 has nothing
  // left to offer.
  EXPECT_EQ(board->panelRowState[0], 0);
  EXPECT_EQ(board->panelRowState[4], 1);
  // Tool 40 was in hand, so the pointer has to change here. A next level without tools that
  // follows an empty hand, as in the table above, has no such step.
  EXPECT_EQ(Describe(LoadLevel(board.get(), NewLevel(), 2)),
            "hide, board, shut, panel, pointer 3, page, show") << "none given: no tool, the no-tool pointer";
  EXPECT_EQ(board->selectedTool, NoTool);
  EXPECT_EQ(board->toolPage, 0);
  // A next level that cannot be read: a new level, and the screen is left.
  answer.level = nullptr;
  // The screen still gets a level record, so board->level can be read safely until it closes.
  AfterModal(board.get(), {ModalLevelDone, 0, 0}, answer);
  EXPECT_NE(board->level, nullptr);
  EXPECT_EQ(board->leaveRequested, 1);
}

TEST_F(BoardCommands, EnteringWithoutALevel) {
  // SetUp has already opened a level, and this entry replaces it with none.
  EXPECT_EQ(Describe(EnterScreen(board.get(), 1, nullptr, 0)), "leave") << "play mode has nothing to play";
  EXPECT_EQ(board->level, nullptr);
  EXPECT_EQ(Describe(EnterScreen(board.get(), 0, nullptr, 0)), "screen, page, panel") << "the editor makes one";
  ASSERT_NE(board->level, nullptr);
  // The refused entry just before asked to leave; a good entry has to start without that wish.
  EXPECT_EQ(board->leaveRequested, 0);
  EXPECT_EQ(board->panelRowState[RowToken], 1);
}

TEST_F(BoardCommands, UndoStepsBelongToTheLevelTheyWereMadeOn) {
  const BoardKey ctrlZ = {KeyZ, 0, 26, 0}, ctrlY = {KeyY, 0, 25, 0};
  struct Case {
    const char* what;
    bool viaMenu;  // a level chosen from a menu, or the screen entered again
  } cases[] = {{"a level of the menu", true}, {"the screen entered again", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PointAtBoard(board.get(), ClickAt(Px(3), Px(4), ButtonLeft), NoSwitches);
    NoteEdit(board.get());
    // The board drawn again, and the mark on the clicked cell, where the hover is.
    // The cell is empty again: the curve in hand shows there.
    EXPECT_EQ(Describe(PressKey(board.get(), ctrlZ)),
              "hide, board, bar, preview " + Mark34 + " 1, mark-cell " + Mark34 + ", show");
    EXPECT_EQ(board->level->board[CellIndex(3, 4)], CodeEmpty);
    PressKey(board.get(), ctrlY);
    EXPECT_EQ(board->level->board[CellIndex(3, 4)], KindFirstCode[1]);
    PressKey(board.get(), ctrlZ);
    LevelRecord* other = NewLevel();
    other->board[CellIndex(5, 5)] = KindFirstCode[2];
    if (c.viaMenu)
      LoadLevel(board.get(), other, 2);
    else
      EnterScreen(board.get(), 0, other, 2);
    EXPECT_EQ(Describe(PressKey(board.get(), ctrlY)), "") << "nothing of the old level to redo";
    EXPECT_EQ(Describe(PressKey(board.get(), ctrlZ)), "") << "nothing to undo";
    EXPECT_EQ(board->level->board[CellIndex(5, 5)], KindFirstCode[2]);
    EXPECT_EQ(board->level->board[CellIndex(3, 4)], CodeEmpty);
  }
}

// In play Ctrl+Z and Ctrl+Y take back and put again what the player did,
// tool counts with it, never further back than the level as it was loaded.
TEST_F(BoardCommands, PlayUndoesAndRedoesThePlayersParts) {
  const BoardKey ctrlZ = {KeyZ, 0, 26, 0}, ctrlY = {KeyY, 0, 25, 0};
  // Two tools of kind 1 and one figure of the level's own: the first are for the player to place,
  // the second has to survive each undo.
  LevelRecord* level = NewLevel();
  level->tools[1].count = 2;
  level->board[CellIndex(8, 8)] = KindFirstCode[5];
  EnterPlay(level);
  ASSERT_EQ(board->selectedTool, 1);
  PointAtBoard(board.get(), ClickAt(Px(3), Px(4), ButtonLeft), NoSwitches);
  NoteEdit(board.get());
  PointAtBoard(board.get(), ClickAt(Px(5), Px(4), ButtonLeft), NoSwitches);
  NoteEdit(board.get());
  // A right click turns the figure already there. It uses no tool, so the count is still 0
  // afterwards, and it makes an undo step of its own.
  PointAtBoard(board.get(), ClickAt(Px(5), Px(4), ButtonRight), NoSwitches);  // turned
  NoteEdit(board.get());
  int turned = board->level->board[CellIndex(5, 4)];
  ASSERT_NE(turned, KindFirstCode[1]);
  ASSERT_EQ(board->level->tools[1].count, 0);
  // Undo draws the board and the bar with its counts again. The mark goes back on cell 5 * 14 + 4
  // = 74, where the last click left the hover.
  EXPECT_EQ(Describe(PressKey(board.get(), ctrlZ)),
            "hide, board, bar, mark-cell " + std::to_string(CellIndex(5, 4)) + ", show");
  EXPECT_EQ(board->level->board[CellIndex(5, 4)], KindFirstCode[1]) << "the turn taken back";
  PressKey(board.get(), ctrlZ);
  EXPECT_EQ(board->level->board[CellIndex(5, 4)], CodeEmpty);
  EXPECT_EQ(board->level->tools[1].count, 1) << "the tool back in the count";
  PressKey(board.get(), ctrlZ);
  EXPECT_EQ(board->level->board[CellIndex(3, 4)], CodeEmpty);
  EXPECT_EQ(board->level->tools[1].count, 2);
  // Three edits were noted and three are undone, so a fourth has nothing to take back.
  EXPECT_EQ(Describe(PressKey(board.get(), ctrlZ)), "") << "the level as loaded: nothing more to undo";
  EXPECT_EQ(board->level->board[CellIndex(8, 8)], KindFirstCode[5]) << "the level's own part stays";
  // Two of the three steps are put back, the two placements. The turn is not, so (5, 4) shows the
  // unturned code and the count is 0 again.
  PressKey(board.get(), ctrlY);
  PressKey(board.get(), ctrlY);
  EXPECT_EQ(board->level->board[CellIndex(5, 4)], KindFirstCode[1]);
  EXPECT_EQ(board->level->tools[1].count, 0);
  EXPECT_EQ(Describe(PressKey(board.get(), {KeyZ, 0, 'z', 0})), "") << "plain Z does nothing";
}

// Without the mouse: the arrows move the pointer a cell on (round the
// edges), Enter and Space click where it is, Tab goes through the pages of
// the level's tools.
TEST_F(BoardCommands, KeyboardPlay) {
  // The pages between these two hold no given tool, so Tab has to pass over them.
  LevelRecord* level = NewLevel();
  level->tools[2].count = 1;   // page 0
  level->tools[30].count = 1;  // page 3
  EnterPlay(level);
  // The middle of a cell is 16 pixels past its edge: 32 for the first, 512 for column 15 and 160
  // for row 4.
  const int centre0 = 32, centre15 = 16 + 15 * 32 + 16, centre4 = 16 + 4 * 32 + 16;
  // The arrow's direction plays no part here; it would otherwise have gone to column 1.
  EXPECT_EQ(Describe(PressCursorKey(board.get(), CursorRight, NoPointer, NoPointer, NoSwitches)),
            "pointer-to 32 32") << "off the board: the cursor shows on the top-left cell";
  EXPECT_EQ(Describe(PressCursorKey(board.get(), CursorLeft, centre0, centre4, NoSwitches)),
            "pointer-to " + std::to_string(centre15) + " " + std::to_string(centre4)) << "round the left edge";
  EXPECT_EQ(Describe(PressCursorKey(board.get(), CursorUp, centre0, centre0, NoSwitches)),
            "pointer-to 32 " + std::to_string(16 + 13 * 32 + 16)) << "round the top";
  // From (122, 154) in cell (3, 4) the pointer goes to the middle of (3, 5), at 16 + 3 * 32 + 16 =
  // 128 and 16 + 5 * 32 + 16 = 192. A step lands on a cell's middle wherever in the cell it began.
  EXPECT_EQ(Describe(PressCursorKey(board.get(), CursorDown, Px(3), Px(4), NoSwitches)),
            "pointer-to 128 192");
  ASSERT_EQ(board->selectedTool, 2);
  // Enter acts as the left button and Space as the right one. The count is down to 0 after the
  // placement, and turning still works because it takes no tool.
  PressCursorKey(board.get(), CursorEnter, Px(3), Px(4), NoSwitches);
  EXPECT_EQ(board->level->board[CellIndex(3, 4)], KindFirstCode[2]) << "Enter places";
  EXPECT_EQ(board->level->tools[2].count, 0);
  PressCursorKey(board.get(), CursorSpace, Px(3), Px(4), NoSwitches);
  EXPECT_NE(board->level->board[CellIndex(3, 4)], KindFirstCode[2]) << "Space turns";
  EXPECT_EQ(Describe(PressCursorKey(board.get(), CursorEnter, NoPointer, NoPointer, NoSwitches)), "")
      << "no cell under the pointer";
  // Tab takes the first given tool of the page into the hand along with the page. Shift+Tab goes
  // the other way round, so from page 0 it comes to page 3 again.
  PressCursorKey(board.get(), CursorTab, 0, 0, NoSwitches);
  EXPECT_EQ(board->toolPage, 3);
  EXPECT_EQ(board->selectedTool, 30);
  PressCursorKey(board.get(), CursorTab, 0, 0, NoSwitches);
  EXPECT_EQ(board->toolPage, 0) << "round to the first page";
  EXPECT_EQ(board->selectedTool, 2);
  PressCursorKey(board.get(), CursorShiftTab, 0, 0, NoSwitches);
  EXPECT_EQ(board->toolPage, 3);
}

// The hint's modal step answers its choice; AfterModal carries it out as the
// player's clicks would, on the cell it names and no other, and counts it
// only when the board changed.
TEST_F(BoardCommands, TheHintsAnswerIsCarriedOut) {
  const int a = CellIndex(3, 4), b = CellIndex(6, 2), c = CellIndex(9, 9);
  const std::string A = std::to_string(a), B = std::to_string(b);
  struct Case {
    const char* what;
    HintChoice hint;
    std::string want;
    int wantA, wantB, wantC;  // the cells' codes after it
    int wantCount;            // tools of kind 2 left
  } cases[] = {
      {"a part placed", {HintPlace, KindFirstCode[2] + 1, 9, 9},
       "figures 2, cell " + std::to_string(c) + ", hide, end-mark " + std::to_string(c) +
           ", hint-line 0, show, hint-taken 300, pointer 3, ignore",
       KindFirstCode[2], KindFirstCode[2], KindFirstCode[2] + 1, 0},
      {"the second of the player's parts taken back", {HintTakeBack, 0, 6, 2},
       "figures 2, cell " + B + ", hide, end-mark " + B + ", hint-line 1, show, hint-taken 300, pointer 3, ignore",
       KindFirstCode[2], CodeEmpty, CodeEmpty, 2},
      {"the first taken back", {HintTakeBack, 0, 3, 4},
       "figures 2, cell " + A + ", hide, end-mark " + A + ", hint-line 1, show, hint-taken 300, pointer 3, ignore",
       CodeEmpty, KindFirstCode[2], CodeEmpty, 2},
      {"nothing to do: only the line", {HintUnsolvable, 0, 0, 0}, "hide, hint-line 3, show, pointer 3, ignore",
       KindFirstCode[2], KindFirstCode[2], CodeEmpty, 1},
      {"no hint asked for", {HintNone, 0, 0, 0}, "pointer 3, ignore", KindFirstCode[2], KindFirstCode[2],
       CodeEmpty, 1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    LevelRecord* level = NewLevel();
    level->tools[2].count = 3;
    EnterPlay(level);
    board->selectedTool = NoTool;
    for (int cell : {a, b}) {
      board->level->board[cell] = KindFirstCode[2];  // the player's two parts
      board->level->tools[2].count--;
    }
    ModalAnswer answer = AnswerOf(0);
    answer.hint = t.hint;
    EXPECT_EQ(Describe(AfterModal(board.get(), {ModalHint, 0, 0}, answer)), t.want);
    EXPECT_EQ(board->level->board[a], t.wantA);
    EXPECT_EQ(board->level->board[b], t.wantB);
    EXPECT_EQ(board->level->board[c], t.wantC);
    EXPECT_EQ(board->level->tools[2].count, t.wantCount);
  }
}

// A hint spends or gives back a tool of the kind in hand: the empty cell the
// pointer rests on shows the part in hand only while a click could place it.
TEST_F(BoardCommands, TheHintsToolCountReachesThePartInHand) {
  const int hint = CellIndex(9, 9), rest = CellIndex(5, 5);
  const std::string H = std::to_string(hint), R = std::to_string(rest);
  const std::string preview = "preview " + R + " " + std::to_string(KindFirstCode[2]) + ", ";
  struct Case {
    const char* what;
    HintChoice hint;
    int partAtHint, countBefore;
    std::string want;  // what follows the hint's own cell
  } cases[] = {
      {"the last tool placed: no part shown", {HintPlace, KindFirstCode[2], 9, 9}, CodeEmpty, 1,
       "cell " + H + ", hide, cell " + R + ", mark-cell " + R + ", show, hide, end-mark"},
      {"a part taken back: the part shown again", {HintTakeBack, 0, 9, 9}, KindFirstCode[2], 0,
       "cell " + H + ", hide, cell " + R + ", " + preview + "mark-cell " + R + ", show, hide, end-mark"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    LevelRecord* level = NewLevel();
    level->tools[2].count = t.countBefore;
    EnterPlay(level);
    board->level->board[hint] = t.partAtHint;
    board->selectedTool = 2;
    board->boardHover = {-1, 5, 5};
    ModalAnswer answer = AnswerOf(0);
    answer.hint = t.hint;
    std::string got = Describe(AfterModal(board.get(), {ModalHint, 0, 0}, answer));
    EXPECT_NE(got.find(t.want), std::string::npos) << got;
  }
}

// Test as Player is a state of the one record: the editor's record waits
// aside, and every way out of the test (Escape, the menu's "Back to the
// editor", the solved level's box) brings it back as it was.
TEST_F(BoardCommands, ATestAsPlayerEndsBackInTheEditorAsItWas) {
  const BoardKey escape = {KeyEscape, 0, 27, 0};
  struct Case {
    const char* what;
    ModalStep step;  // how the test ends (ModalNone: Escape)
    int result;
  } cases[] = {
      {"Escape", {ModalNone, 0, 0}, 0},
      {"the menu's Back to the editor", {ModalModeMenu, 0, 0}, MenuLeave},
      {"the solved level's box", {ModalLevelDone, 0, 0}, LevelDoneFinished},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PointAtBoard(board.get(), ClickAt(Px(3), Px(4), ButtonLeft), NoSwitches);
    NoteEdit(board.get());
    board->selectedTool = 5;
    LevelRecord* edited = board->level;
    ModalAnswer start = AnswerOf(0);
    start.level = NewLevel();
    *start.level = *edited;
    auto editor = std::make_unique<BoardScreen>();
    start.aside = editor.get();
    EXPECT_EQ(Describe(AfterModal(board.get(), {ModalTestAsPlayer, 0, 0}, start)),
              "pointer 3, screen, page, panel, ignore") << "the copy gives no tool";
    EXPECT_EQ(board->playMode, 1);
    EXPECT_EQ(board->testing, 1);
    EXPECT_EQ(board->aside, editor.get());
    EXPECT_EQ(board->aside->level, edited);
    EXPECT_EQ(Describe(PressKey(board.get(), {KeyT, 0, 20, 0})), "") << "no test within the test";
    BoardChange end = c.step.kind == ModalNone ? PressKey(board.get(), escape)
                                               : AfterModal(board.get(), c.step, AnswerOf(c.result));
    EXPECT_EQ(Describe(end), "hide, screen, bar, panel, mark-slot 4, mark-cell 46, show, pointer 1, ignore")
        << "the part under the pointer outlined again";
    EXPECT_EQ(board->playMode, 0);
    EXPECT_EQ(board->testing, 0);
    EXPECT_EQ(board->aside, nullptr);
    EXPECT_EQ(board->level, edited);
    EXPECT_EQ(board->selectedTool, 5);
    EXPECT_EQ(board->level->board[CellIndex(3, 4)], KindFirstCode[1]);
    EXPECT_EQ(Describe(PressKey(board.get(), escape)), "") << "Escape in the editor does nothing";
  }
}

// The pointer resting on an empty cell keeps its mark, and the part in hand,
// on the screen a test as player draws and on the editor's drawn again after it.
TEST_F(BoardCommands, ATestAsPlayerMarksTheCellThePointerRestsOn) {
  const std::string R = std::to_string(CellIndex(5, 5));
  board->level->tools[2].count = 1;
  board->boardHover = {-1, 5, 5};
  ModalAnswer start = AnswerOf(0);
  start.level = NewLevel();
  *start.level = *board->level;
  auto editor = std::make_unique<BoardScreen>();
  start.aside = editor.get();
  EXPECT_EQ(Describe(AfterModal(board.get(), {ModalTestAsPlayer, 0, 0}, start)),
            "screen, page, panel, hide, preview " + R + " " + std::to_string(KindFirstCode[2]) + ", mark-cell " +
                R + ", show, ignore");
  board->selectedTool = NoTool;  // the player dropped the tool; the editor's comes back
  EXPECT_EQ(Describe(PressKey(board.get(), {KeyEscape, 0, 27, 0})),
            "hide, screen, bar, panel, mark-slot 0, preview " + R + " " + std::to_string(KindFirstCode[1]) +
                ", mark-cell " + R + ", show, pointer 1, ignore");
}

// A save's answer is noted: the level counts as saved as the set holds it.
TEST_F(BoardCommands, ASavesAnswerIsNoted) {
  PointAtBoard(board.get(), ClickAt(Px(3), Px(4), ButtonLeft), NoSwitches);
  ASSERT_TRUE(HasUnsavedChanges(board.get()));
  AfterModal(board.get(), {ModalSave, 0, 0}, AnswerOf(-1));
  EXPECT_TRUE(HasUnsavedChanges(board.get())) << "a save that failed notes nothing";
  ModalAnswer saved = AnswerOf(0);
  saved.saved = 1;
  saved.stored = NewLevel();
  *saved.stored = *board->level;
  AfterModal(board.get(), {ModalSave, 0, 0}, saved);
  EXPECT_FALSE(HasUnsavedChanges(board.get()));
  ModalAnswer renamed = AnswerOf(MenuStay);
  renamed.renamed = 1;
  strcpy(renamed.name, "Renamed");
  AfterModal(board.get(), {ModalModeMenu, 0, 0}, renamed);
  EXPECT_STREQ(board->level->name, "Renamed");
  EXPECT_TRUE(HasUnsavedChanges(board.get())) << "a new name is a change";
}

// Shift+right-click (and Shift+Space for the cursor) turns a part back:
// exactly what a right click turned, undone; each turn is an undo step.
TEST_F(BoardCommands, ShiftRightClickTurnsBackWhatARightClickTurned) {
  const BoardKey ctrlZ = {KeyZ, 0, 26, 0};
  const int cell = CellIndex(3, 4);
  board->selectedTool = 1;
  PointAtBoard(board.get(), ClickAt(Px(3), Px(4), ButtonLeft), NoSwitches);
  NoteEdit(board.get());
  const int placed = board->level->board[cell];
  ASSERT_EQ(placed, KindFirstCode[1]);
  PointAtBoard(board.get(), ClickAt(Px(3), Px(4), ButtonRight), NoSwitches);
  NoteEdit(board.get());
  EXPECT_EQ(board->level->board[cell], ApplyTransform(placed, ActionRotateRight));
  EXPECT_EQ(Describe(PointAtBoard(board.get(), ClickAt(Px(3), Px(4), ButtonRight | ButtonShift), NoSwitches)),
            "hide, sound 45, cell " + Mark34 + ", mark-cell " + Mark34 + ", show");
  NoteEdit(board.get());
  EXPECT_EQ(board->level->board[cell], placed) << "the right click undone";
  PointAtBoard(board.get(), ClickAt(Px(3), Px(4), ButtonRight | ButtonShift), NoSwitches);
  NoteEdit(board.get());
  EXPECT_EQ(ApplyTransform(board->level->board[cell], ActionRotateRight), placed) << "one more turn back";
  PressCursorKey(board.get(), CursorShiftSpace, Px(3), Px(4), NoSwitches);
  NoteEdit(board.get());
  EXPECT_EQ(board->level->board[cell], TurnBack(TurnBack(placed))) << "Shift+Space as Shift+right-click";
  PressKey(board.get(), ctrlZ);
  PressKey(board.get(), ctrlZ);
  EXPECT_EQ(board->level->board[cell], placed) << "two undo steps back";
  PressKey(board.get(), ctrlZ);
  EXPECT_EQ(board->level->board[cell], ApplyTransform(placed, ActionRotateRight));
  // Shift on the panel and the tool bar changes nothing of their clicks.
  PointAtPanel(board.get(), ClickAt(PanelX, Px(RowDropTool), ButtonLeft | ButtonShift));
  EXPECT_EQ(board->selectedTool, NoTool) << "Shift+click on the drop row drops the tool";
}

// The part in hand shows over the empty cell under the pointer as a click
// would put it, and follows a new choice of tool at once.
TEST_F(BoardCommands, ThePartInHandShowsWhereAClickWouldPutIt) {
  board->selectedTool = 1;
  EXPECT_EQ(Describe(PointAtBoard(board.get(), PointerAt(Px(3), Px(4)), NoSwitches)),
            "hide, preview " + Mark34 + " " + std::to_string(KindFirstCode[1]) + ", mark-cell " + Mark34 + ", show");
  EXPECT_EQ(Describe(ChooseSlot(board.get(), 1)),
            "unmark 0 1, mark-slot 1, sound 45, hide, cell " + Mark34 + ", preview " + Mark34 + " " +
                std::to_string(KindFirstCode[2]) + ", mark-cell " + Mark34 + ", show");
  EXPECT_EQ(Describe(ChooseTool(board.get(), NoTool, ChoiceNone, 0)),
            "unmark 1 2, pointer 3, sound 45, hide, cell " + Mark34 + ", mark-cell " + Mark34 + ", show")
      << "no tool, no part shown";
  board->selectedTool = 1;
  const std::string start = std::to_string(CellIndex(0, 0));
  EXPECT_EQ(Describe(PointAtBoard(board.get(), PointerAt(Px(0), Px(0)), NoSwitches)),
            "hide, cell " + Mark34 + ", mark-cell " + start + ", show")
      << "an occupied cell shows no part";
}

// G switches the grid setting (the view keeps it) and draws the board with
// the marks that show again.
TEST_F(BoardCommands, GDrawsTheBoardWithTheGridSwitched) {
  const BoardKey g = {KeyG, 0, 'g', 0};
  EXPECT_EQ(Describe(PressKey(board.get(), g)), "grid, hide, board, show");
  board->boardHover = {-1, 3, 4};
  board->selectedTool = NoTool;
  EXPECT_EQ(Describe(PressKey(board.get(), g)), "grid, hide, board, mark-cell " + Mark34 + ", show");
}

// After a run that ended by itself the cells it passed are marked with its
// end, until the next key or click; a run the player stopped shows none.
TEST_F(BoardCommands, ARunThatFailedShowsItsPathUntilTheNextKeyOrClick) {
  EnterPlay(NewLevel());  // the runner goes down column 0 and off the board
  long calls = 0;
  ASSERT_EQ(-1, RunHeadless(board->level, 100000, &calls));
  ModalAnswer answer = AnswerOf(0);
  answer.x = 600;
  answer.y = 300;
  answer.runEnd = RunEndLeftBoard;
  answer.runEndCell = CellIndex(0, 13);
  answer.runCalls = calls;
  EXPECT_EQ(Describe(AfterModal(board.get(), {ModalRun, 0, 0}, answer)),
            "hide, board, show, show-panel, ignore, hide, path, end-mark 13, end-line 2, show");
  ASSERT_EQ(board->runPath.count, BoardRows);
  for (int row = 0; row < BoardRows; row++) EXPECT_EQ(board->runPath.cells[row], CellIndex(0, row));
  EXPECT_EQ(Describe(PressKey(board.get(), {KeyG, 0, 'g', 0})), "grid, hide, board, path, end-mark 13, show")
      << "the board drawn again keeps the marks";
  EXPECT_EQ(Describe(ClearRunEnd(board.get())), "hide, end-erase, board, show");
  EXPECT_EQ(board->runPath.count, 0);
  answer.runEnd = RunEndStopped;
  answer.runEndCell = -1;
  EXPECT_EQ(Describe(AfterModal(board.get(), {ModalRun, 0, 0}, answer)),
            "hide, board, show, show-panel, ignore, hide, end-line 5, show");
  EXPECT_EQ(board->runPath.count, 0);
}

// The first token on the board shuts the exit and the last one taken away
// opens it: the exit's cell is drawn again then, and only then.
TEST_F(BoardCommands, TheExitIsDrawnAgainWhenTokensShutOrOpenIt) {
  const std::string exitCell = std::to_string(CellIndex(15, 13));
  board->selectedTool = KindToken;
  EXPECT_EQ(Describe(PointAtBoard(board.get(), ClickAt(Px(3), Px(4), ButtonLeft), NoSwitches)),
            "hide, cell " + exitCell + ", figures 49, sound 45, cell " + Mark34 + ", mark-cell " + Mark34 + ", show");
  EXPECT_EQ(Describe(PointAtBoard(board.get(), ClickAt(Px(5), Px(4), ButtonLeft), NoSwitches)),
            "hide, cell " + Mark34 + ", show, hide, figures 49, sound 45, cell " + std::to_string(CellIndex(5, 4)) +
                ", mark-cell " + std::to_string(CellIndex(5, 4)) + ", show");
  board->selectedTool = NoTool;
  PointAtBoard(board.get(), ClickAt(Px(5), Px(4), ButtonLeft), NoSwitches);
  std::string last = Describe(PointAtBoard(board.get(), ClickAt(Px(3), Px(4), ButtonLeft), NoSwitches));
  EXPECT_NE(last.find("cell " + exitCell), std::string::npos) << last;
}

// The keyboard's first arrow on a level shows the cursor on the top-left
// cell, also when the pointer rests on the board (as after Play!); from
// then on it goes from the pointer's cell.
TEST_F(BoardCommands, TheFirstArrowStartsOnTheTopLeftCell) {
  LevelRecord* level = NewLevel();
  level->tools[2].count = 1;
  board->boardHover = {-1, 9, 4};
  EnterPlay(level);
  EXPECT_EQ(Describe(PressCursorKey(board.get(), CursorRight, Px(9), Px(4), NoSwitches)), "pointer-to 32 32");
  EXPECT_EQ(Describe(PressCursorKey(board.get(), CursorRight, 32, 32, NoSwitches)), "pointer-to 64 32");
  // Moved over the board first: the arrow goes on from there.
  LoadLevel(board.get(), NewLevel(), 0);
  PointAtBoard(board.get(), PointerAt(Px(9), Px(4)), NoSwitches);
  PointAtBoard(board.get(), PointerAt(Px(10), Px(4)), NoSwitches);
  EXPECT_EQ(Describe(PressCursorKey(board.get(), CursorRight, Px(10), Px(4), NoSwitches)), "pointer-to 384 160");
}

}  // namespace
