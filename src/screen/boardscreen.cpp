// Entry into the board screen and its loop: read the input, let the commands
// change the record, draw the change, run the modal step it asks for.
#include "screen/boardscreen.h"

#include "dialogs/closebutton.h"
#include "dialogs/dialogs.h"
#include "core/model/levelset.h"
#include "screen/boardview.h"
#include "screen/gameclock.h"
#include "screen/unsavedwork.h"
#include "core/board/runend.h"
#include "core/board/unsavedwork.h"
#include "core/board/keyplay.h"
#include "screen/parsearch.h"
#include "core/board/statusline.h"
#include "screen/runendview.h"
#include "screen/playprogress.h"
#include "results/results.h"
#include "system/ending.h"
#include "system/globals.h"
#include "system/input.h"
#include "system/present.h"
#include "system/settings.h"
#include "system/windowtitle.h"

#include <string>

namespace {

// The record the board screen shows: only this file names it; the commands,
// the view and the modal steps are handed it.
BoardScreen Board = {};

// What a lost display must not lose, written by whichever thread ends the
// game then: the minutes played on the level, the editor's unsaved changes.
void KeepBoardWork() {
  if (Board.playMode && !Board.testing)
    NoteProgressLeft(Board.levelIndex, ReadClockMinutes(), CheatFlag, HintsUsed);
  else
    KeepUnsavedWork(&Board);
}

// The board screen's keys as the commands know them.
BoardKey KeyOfInput(const BoardInput& input) {
  BoardKey key = {KeyOther, 0, input.character,
                  (input.shifts & KB_CTRL_FLAG) && (input.shifts & KB_ALT_FLAG)};
  int scancode = input.scancode;
  if (scancode >= KEY_1 && scancode <= KEY_9) {
    key.name = KeyDigit;
    key.digit = scancode - KEY_1 + 1;
    return key;
  }
  static const struct {
    int scancode, name;
  } Keys[] = {{KEY_S, KeyS}, {KEY_F1, KeyF1}, {KEY_Z, KeyZ}, {KEY_Y, KeyY},
              {KEY_P, KeyP}, {KEY_W, KeyW},   {KEY_H, KeyH}, {KEY_F2, KeyF2},
              {KEY_K, KeyK}, {KEY_T, KeyT},   {KEY_ESC, KeyEscape}, {KEY_G, KeyG}};
  for (const auto& k : Keys)
    if (k.scancode == scancode) key.name = k.name;
  return key;
}

// The keys of play without the mouse.
int CursorKeyOfInput(const BoardInput& input) {
  switch (input.scancode) {
    case KEY_LEFT: return CursorLeft;
    case KEY_RIGHT: return CursorRight;
    case KEY_UP: return CursorUp;
    case KEY_DOWN: return CursorDown;
    case KEY_ENTER:
    case KEY_ENTER_PAD: return CursorEnter;
    case KEY_SPACE: return (input.shifts & KB_SHIFT_FLAG) ? CursorShiftSpace : CursorSpace;
    case KEY_TAB: return (input.shifts & KB_SHIFT_FLAG) ? CursorShiftTab : CursorTab;
    default: return CursorNone;
  }
}

// The game's switches that loosen the play-mode tool counts.
ToolRules GameSwitches() {
  ToolRules switches = {0, CheatFlag, Settings.AllowExtraTools, Settings.AllowAllTools};
  return switches;
}

// In play mode the window's title names the level: "Mr. Tikko - Level 3:
// Mirror, Mirror" (the editor's title is ShowEditorTitle's). Looked at every
// pass, so the next level shows at once.
void ShowLevelInTitle(const BoardScreen& board) {
  if (!board.playMode || !board.level) return;
  std::string title = "Mr. Tikko - Level " + std::to_string(board.levelIndex + 1);
  if (board.level->name[0]) title += std::string(": ") + board.level->name;
  SetWindowTitle(title.c_str());
}

// The status line below the board, from the record, the clock and the
// hints; the strip shows it whenever no run-end or hint line takes it.
void ShowStatus(const BoardScreen& board) {
  static const LevelRecord* countedLevel = nullptr;
  static int countedIndex = -1, levelCount = 0;
  static std::string countedSet;
  if (!board.level) return;
  const char* set = LevelSetPath ? LevelSetPath : "";
  if (board.level != countedLevel || board.levelIndex != countedIndex || countedSet != set) {
    // A level set is read only when the level shown changes.
    countedLevel = board.level;
    countedIndex = board.levelIndex;
    countedSet = set;
    levelCount = CountLevels(LevelSetPath);
    if (levelCount < board.levelIndex + 1) levelCount = board.levelIndex + 1;
  }
  const HoverMark& hover = board.boardHover;
  StatusFacts facts = {board.playMode, board.levelIndex, levelCount, board.level->name, 0, 0, -1, -1, 0};
  if (board.playMode) {
    facts.minutes = ReadClockMinutes();
    facts.hints = HintsUsed;
  } else if (hover.inside) {
    facts.column = hover.a;
    facts.row = hover.b;
    facts.code = board.level->board[CellIndex(hover.a, hover.b)];
  }
  ShowStatusLine(StatusLineText(facts, StatusTextWidth, StatusLineWidth()).c_str());
}

}  // namespace

void SelectTool(BoardScreen* board, int kind, ToolChoice how, int at) {
  CarryOut(board, ChooseTool(board, kind, how, at));
}

void BoardMouse(BoardScreen* board, const BoardInput& input) {
  CarryOut(board, PointAtBoard(board, input, GameSwitches()));
}

int SidePanelMouse(BoardScreen* board, const BoardInput& input) {
  return CarryOut(board, PointAtPanel(board, input)) ? 0 : -1;
}

void ToolBarMouse(BoardScreen* board, const BoardInput& input) { CarryOut(board, PointAtToolBar(board, input)); }

// One pass: the input is read once, then the key and the three regions'
// commands act on it; nothing here waits for the player.
void BoardScreenLoop(BoardScreen* board) {
  BoardInput input;
  int lastX = CanvasMouseX(), lastY = CanvasMouseY();
  int leave = 0;
  IgnoreHeldButtons();
  while (!leave) {
    ReadBoardInput(&input);
    // The line of the last run's end stays until the next key or click.
    // The status is brought up to date at once, since the same key may open
    // a menu or take a screenshot before the pass ends (after a hint the
    // strip would show the clock and count from before it).
    if (input.scancode || input.pressed) {
      CarryOut(board, ClearRunEnd(board));
      ShowStatus(*board);
    }
    int cursorKey = CursorKeyOfInput(input);
    if (cursorKey != CursorNone)
      CarryOut(board, PressCursorKey(board, cursorKey, input.x, input.y, GameSwitches()));
    if (CarryOut(board, PressKey(board, KeyOfInput(input)))) break;
    BoardMouse(board, input);
    if (SidePanelMouse(board, input) == 0) leave = 1;
    ToolBarMouse(board, input);
    NoteEdit(board);
    CollectPars();  // pars found meanwhile are kept at once
    if (board->leaveRequested) leave = 1;
    // Closing the window leaves the screen as "Exit to Main Menu" does (a
    // test as player back to the editor first), unsaved changes asked about.
    if (CloseButtonPressed) {
      if (board->testing) CarryOut(board, EndTest(board));
      ModalAnswer answer = AnswerOf(0);
      if (ConfirmClosingWindow(*board, &answer)) leave = 1;
      CarryOut(board, AfterModal(board, {ModalSave, 0, 0}, answer));
    }
    ShowEditorTitle(*board);
    ShowLevelInTitle(*board);
    ShowStatus(*board);
    // Idle passes give the processor away for a moment; while a button is
    // held only briefly, so that its release is seen before the next press.
    int idle = input.scancode == 0 && input.x == lastX && input.y == lastY && !input.pressed &&
               !input.released;
    if (idle && (input.buttons || input.holding)) {
      PresentCanvas();
      rest(1);
    } else if (idle) {
      RestWhileIdle();
    }
    lastX = input.x;
    lastY = input.y;
  }
}

int EnterBoardScreen(int playMode, int levelIndex, int startMinutes) {
  ShownPage = DrawPage;
  int count = CountLevels(LevelSetPath);
  if (levelIndex > count - 1) levelIndex = count - 1;
  if (levelIndex < 0) levelIndex = 0;
  BoardChange change = EnterScreen(&Board, playMode, ReadLevel(LevelSetPath, levelIndex), levelIndex);
  if (change.leave) return 0;
  StartClock(startMinutes);
  if (playMode) NoteLevelBegun(levelIndex, 1);
  if (playMode) StartParSearch(levelIndex);
  if (playMode) NoteProgressReached(levelIndex, startMinutes, CheatFlag, HintsUsed);
  ShowChange(Board, change);
  NoteLevelAsStored(&Board);
  if (!playMode) OfferKeptWork(&Board);
  SetWorkKeeper(KeepBoardWork);
  BoardScreenLoop(&Board);
  SetWorkKeeper(nullptr);
  // Play left on a level keeps the minutes played there for Play!.
  if (playMode) NoteProgressLeft(Board.levelIndex, ReadClockMinutes(), CheatFlag, HintsUsed);
  if (playMode) StopParSearch();
  ShowChange(Board, LeaveScreen(&Board));
  ShowGameTitle();
  return 0;
}
