// Entry into the board screen, its loop and its keyboard commands.
#include "screen/boardscreen.h"

#include "dialogs/closebutton.h"
#include "dialogs/dialogs.h"
#include "core/model/levelset.h"
#include "run/rundriver.h"
#include "screen/boardmenus.h"
#include "screen/editundo.h"
#include "system/globals.h"
#include "core/resources/resources.h"
#include "system/screenshot.h"

BoardScreen Board = {};

namespace {

constexpr int ScreenWidth = 640, ScreenHeight = 480;
constexpr int CtrlY = 25, CtrlZ = 26;  // characters of the keys with Ctrl held

// The screen always needs a level to draw. A level set that vanished, shrank
// or holds no level gives none: the editor then edits a new level in memory,
// play mode goes back to the main menu.
void EnsureCurrentLevel() {
  if (Board.level) return;
  Board.level = NewLevel();
  if (Board.playMode) Board.leaveRequested = 1;
}

void DrawWholeScreen() {
  blit(ResBitmap(ResScreenBackground), screen, 0, 0, 0, 0, ScreenWidth, ScreenHeight);
  DrawScreenFrame();
  DrawBoard();
}

// Acts on the pass's key; answers 0 when the screen must be left at once.
int ActOnKey(const BoardInput& input) {
  int scancode = input.scancode;
  if (scancode >= KEY_1 && scancode <= KEY_9) {
    SelectToolOfSlot(scancode - KEY_1);
    return 1;
  }
  switch (scancode) {
    case KEY_S:
      if ((input.shifts & KB_CTRL_FLAG) && (input.shifts & KB_ALT_FLAG))
        SaveScreenShot("shot_ed.pcx");
      else if (!Board.playMode)
        SaveCurrentLevel();
      return 1;
    case KEY_F1:
      return OpenModeMenu();
    case KEY_Z:
      // Ctrl+Z undoes and Ctrl+Y redoes a change in the editor; plain Z and Y
      // do nothing. The key's own character tells that Ctrl was held when it
      // was pressed, even when it is let go before the key is read.
      if (input.character == CtrlZ) UndoEditorChange();
      return 1;
    case KEY_Y:
      if (input.character == CtrlY) RedoEditorChange();
      return 1;
    case KEY_P:
      return RunCommand();
    case KEY_W:
      SelectTool(NoTool, ChoiceNone, 0);
      return 1;
    case KEY_H:
      ShowHelpForMode(Board.playMode);
      return 1;
    case KEY_F2:
      BoardOptionsCommand();
      return 1;
    default:
      return 1;  // every other key, Esc included, does nothing
  }
}

// The mouse handlers, all three in every pass; answers 0 when the screen
// must be left.
int ActOnMouse(const BoardInput& input) {
  BoardMouse(input);
  int stay = SidePanelMouse(input) != 0;
  ToolBarMouse(input);
  return stay;
}

}  // namespace

void PreparePlay() { PrepareLevelForPlay(Board.level, Board.lockMask, Board.panelRowState); }

int UnhighlightSelectedTool() {
  if (Board.selectedTool == KindToken || Board.selectedTool == KindHazard) {
    DrawSideButton(Board.selectedTool - KindToken + RowToken, LookState1);
    return -1;
  }
  int slot = SlotOfKind(Board.selectedTool);
  if (slot < 0) return -1;
  int y = PanelTop + SlotSize * slot;
  scare_mouse();
  blit(ResBitmap(ResScreenBackground), screen, ToolIconX, y, ToolIconX, y, SlotSize, SlotSize);
  DrawPart(screen, ToolIconX, y, KindFirstCode[Board.selectedTool]);
  unscare_mouse();
  return slot;
}

void SelectTool(int kind, ToolChoice how, int at) {
  int hadNone = Board.selectedTool == NoTool;
  UnhighlightSelectedTool();
  if (how == ChoicePage) HideToolBar();
  if (kind == NoTool)
    SetMouseCursor(PointerNoTool);
  else if (hadNone)
    SetMouseCursor(PointerNormal);
  Board.selectedTool = kind;
  switch (how) {
    case ChoiceSlot:
      DrawHighlight(screen, ToolIconX, SlotSize * at + PanelTop);
      PlayScreenSound(SndHighlight);
      break;
    case ChoicePanelRow:
      DrawHighlight(screen, SidePanelX, SlotSize * at + PanelTop);
      PlayScreenSound(SndHighlight);
      break;
    case ChoicePage:
      ShowToolPage(at);
      break;
    case ChoiceNone:
      PlayScreenSound(SndHighlight);
      break;
  }
}

void SelectToolOfSlot(int slot) {
  int kind = ToolPages[Board.toolPage][slot];
  if (kind != 0) SelectTool(kind, ChoiceSlot, slot);
}

void ShowHelpForMode(int gameHelp) {
  SetMouseCursor(PointerNormal);
  if (gameHelp)
    ShowHelp("gamehelp.hlp", "Mr. Tikko Help");
  else
    ShowHelp("edithelp.hlp", "Level Editor Help");
  if (Board.selectedTool == NoTool) SetMouseCursor(PointerNoTool);
  IgnoreHeldButtons();
}

int RunCommand() {
  HidePanel();
  int solved = RunMachine(Board.level);
  if (solved && Board.playMode && LevelCompleted() == 0) return 0;
  // The run works on its own copy of the board: redrawing shows the level as
  // it was, or the next level, which LevelCompleted has loaded and whose
  // panel it has shown.
  scare_mouse();
  DrawBoard();
  unscare_mouse();
  RemarkBoardHover();
  if (!solved || !Board.playMode) ShowPanel();
  // The click that stopped the run must not act on the board as well.
  IgnoreHeldButtons();
  return 1;
}

void ResetForLevel() {
  EnsureCurrentLevel();
  if (Board.playMode) PreparePlay();
  scare_mouse();
  DrawBoard();
  HideToolBar();
  DrawSidePanel();
  if (Board.selectedTool == NoTool) SetMouseCursor(PointerNormal);
  Board.selectedTool = 1;
  ShowToolPage(0);
  unscare_mouse();
  StartEditHistory();
}

// One pass: the input is read once, then the key and the mouse handlers act
// on it; nothing here waits for the player.
void BoardScreenLoop() {
  BoardInput input;
  int lastX = mouse_x, lastY = mouse_y;
  int leave = 0;
  IgnoreHeldButtons();
  while (!leave) {
    ReadBoardInput(&input);
    if (!ActOnKey(input)) break;
    if (!ActOnMouse(input)) leave = 1;
    NoteEditorChange();
    if (Board.leaveRequested) leave = 1;
    // Closing the window leaves the screen as "Exit to Main Menu" does.
    if (CloseButtonPressed) leave = 1;
    // Idle passes give the processor away for a moment; while a button is
    // held only briefly, so that its release is seen before the next press.
    int idle = input.scancode == 0 && input.x == lastX && input.y == lastY && !input.pressed &&
               !input.released;
    if (idle && (input.buttons || input.holding)) rest(1);
    else if (idle) RestWhileIdle();
    lastX = input.x;
    lastY = input.y;
  }
}

int EnterBoardScreen(int playMode, int levelIndex, int startMinutes) {
  ShownPage = DrawPage;
  int count = CountLevels(LevelSetPath);
  if (levelIndex > count - 1) levelIndex = count - 1;
  if (levelIndex < 0) levelIndex = 0;
  Board.levelIndex = levelIndex;
  if (Board.level) FreeLevel(Board.level);
  Board.level = ReadLevel(LevelSetPath, Board.levelIndex);
  Board.playMode = playMode;
  Board.leaveRequested = 0;
  EnsureCurrentLevel();
  if (Board.leaveRequested) {
    FreeLevel(Board.level);
    Board.level = nullptr;
    return 0;
  }
  Board.toolPage = 0;
  Board.selectedTool = 1;
  StartClock(startMinutes);
  if (Board.playMode) {
    PreparePlay();
  } else {
    for (int& state : Board.panelRowState) state = 1;
    for (unsigned char& lock : Board.lockMask) lock = 0;
  }
  show_mouse(nullptr);
  DrawWholeScreen();
  ShowToolPage(0);
  DrawSidePanel();
  show_mouse(screen);
  StartEditHistory();
  BoardScreenLoop();
  FreeLevel(Board.level);
  Board.level = nullptr;
  SetMouseCursor(PointerNormal);
  return 0;
}
