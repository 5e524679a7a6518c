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

int PlayMode = 0;
int CurrentLevelIndex = 0;
LevelRecord* CurrentLevel = nullptr;
int SelectedTool = 1;
int ToolPage = 0;
int PanelRowState[PanelRows] = {0};
unsigned char LockMask[BoardCells] = {0};

namespace {

constexpr int ScreenWidth = 640, ScreenHeight = 480;
constexpr int CtrlY = 25, CtrlZ = 26;  // characters of the keys with Ctrl held

// Set when the screen can no longer show a level of the set (play mode): the
// loop ends after the current pass.
int LeaveRequested = 0;

// The screen always needs a level to draw. A level set that vanished, shrank
// or holds no level gives none: the editor then edits a new level in memory,
// play mode goes back to the main menu.
void EnsureCurrentLevel() {
  if (CurrentLevel) return;
  CurrentLevel = NewLevel();
  if (PlayMode) LeaveRequested = 1;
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
      else if (!PlayMode)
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
      ShowHelpForMode(PlayMode);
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

void PreparePlay() { PrepareLevelForPlay(CurrentLevel, LockMask, PanelRowState); }

int UnhighlightSelectedTool() {
  if (SelectedTool == KindToken || SelectedTool == KindHazard) {
    DrawSideButton(SelectedTool - KindToken + RowToken, LookState1);
    return -1;
  }
  int slot = SlotOfKind(SelectedTool);
  if (slot < 0) return -1;
  int y = PanelTop + SlotSize * slot;
  scare_mouse();
  blit(ResBitmap(ResScreenBackground), screen, ToolIconX, y, ToolIconX, y, SlotSize, SlotSize);
  DrawPart(screen, ToolIconX, y, KindFirstCode[SelectedTool]);
  unscare_mouse();
  return slot;
}

void SelectTool(int kind, ToolChoice how, int at) {
  int hadNone = SelectedTool == NoTool;
  UnhighlightSelectedTool();
  if (how == ChoicePage) HideToolBar();
  if (kind == NoTool)
    SetMouseCursor(PointerNoTool);
  else if (hadNone)
    SetMouseCursor(PointerNormal);
  SelectedTool = kind;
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
  int kind = ToolPages[ToolPage][slot];
  if (kind != 0) SelectTool(kind, ChoiceSlot, slot);
}

void ShowHelpForMode(int gameHelp) {
  SetMouseCursor(PointerNormal);
  if (gameHelp)
    ShowHelp("gamehelp.hlp", "Mr. Tikko Help");
  else
    ShowHelp("edithelp.hlp", "Level Editor Help");
  if (SelectedTool == NoTool) SetMouseCursor(PointerNoTool);
  IgnoreHeldButtons();
}

int RunCommand() {
  HidePanel();
  int solved = RunMachine(CurrentLevel);
  if (solved && PlayMode && LevelCompleted() == 0) return 0;
  // The run works on its own copy of the board: redrawing shows the level as
  // it was, or the next level, which LevelCompleted has loaded and whose
  // panel it has shown.
  scare_mouse();
  DrawBoard();
  unscare_mouse();
  RemarkBoardHover();
  if (!solved || !PlayMode) ShowPanel();
  // The click that stopped the run must not act on the board as well.
  IgnoreHeldButtons();
  return 1;
}

void ResetForLevel() {
  EnsureCurrentLevel();
  if (PlayMode) PreparePlay();
  scare_mouse();
  DrawBoard();
  HideToolBar();
  DrawSidePanel();
  if (SelectedTool == NoTool) SetMouseCursor(PointerNormal);
  SelectedTool = 1;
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
    if (LeaveRequested) leave = 1;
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
  CurrentLevelIndex = levelIndex;
  if (CurrentLevel) FreeLevel(CurrentLevel);
  CurrentLevel = ReadLevel(LevelSetPath, CurrentLevelIndex);
  PlayMode = playMode;
  LeaveRequested = 0;
  EnsureCurrentLevel();
  if (LeaveRequested) {
    FreeLevel(CurrentLevel);
    CurrentLevel = nullptr;
    return 0;
  }
  ToolPage = 0;
  SelectedTool = 1;
  StartClock(startMinutes);
  if (PlayMode) {
    PreparePlay();
  } else {
    for (int& state : PanelRowState) state = 1;
    for (unsigned char& lock : LockMask) lock = 0;
  }
  show_mouse(nullptr);
  DrawWholeScreen();
  ShowToolPage(0);
  DrawSidePanel();
  show_mouse(screen);
  StartEditHistory();
  BoardScreenLoop();
  FreeLevel(CurrentLevel);
  CurrentLevel = nullptr;
  SetMouseCursor(PointerNormal);
  return 0;
}
