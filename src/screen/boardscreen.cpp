// Entry into the board screen, its loop and its keyboard commands.
#include "screen/boardscreen.h"

#include "dialogs/dialogs.h"
#include "model/levelset.h"
#include "run/rundriver.h"
#include "shell/globals.h"
#include "shell/resources.h"

int PlayMode = 0;
int CurrentLevelIndex = 0;
LevelRecord* CurrentLevel = nullptr;
int SelectedTool = 1;
int ToolPage = 0;
int PanelRowState[PanelRows] = {0};
unsigned char LockMask[BoardCells] = {0};

namespace {

constexpr int PointerNormal = 1;
constexpr int PointerNoTool = 3;
constexpr int ScreenWidth = 640, ScreenHeight = 480;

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

void ShowHelpForMode(int gameHelp) {
  SetMouseCursor(PointerNormal);
  if (gameHelp)
    ShowHelp("gamehelp.hlp", "Mr. Tikko Help");
  else
    ShowHelp("edithelp.hlp", "Level Editor Help");
  if (SelectedTool == NoTool) SetMouseCursor(PointerNoTool);
}

// Acts on one key; answers 0 when the screen must be left at once.
int ActOnKey(int scancode) {
  if (scancode >= KEY_1 && scancode <= KEY_9) {
    SelectToolOfSlot(scancode - KEY_1);
    return 1;
  }
  switch (scancode) {
    case KEY_S:
      if ((key_shifts & KB_CTRL_FLAG) && (key_shifts & KB_ALT_FLAG))
        SaveScreenShot("shot_ed.pcx");
      else if (!PlayMode)
        WriteLevel(CurrentLevel, LevelSetPath, CurrentLevelIndex);
      return 1;
    case KEY_P:
      return RunCommand();
    case KEY_W:
      DropTool();
      return 1;
    case KEY_H:
      ShowHelpForMode(PlayMode);
      return 1;
    default:
      return 1;  // every other key, Esc included, does nothing
  }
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

void SelectToolOfSlot(int slot) {
  int kind = ToolPages[ToolPage][slot];
  if (kind == 0) return;
  UnhighlightSelectedTool();
  if (SelectedTool == NoTool) SetMouseCursor(PointerNormal);
  scare_mouse();
  SelectedTool = kind;
  DrawHighlight(screen, ToolIconX, SlotSize * slot + PanelTop);
  unscare_mouse();
  PlayScreenSound(SndHighlight);
}

void DropTool() {
  UnhighlightSelectedTool();
  SelectedTool = NoTool;
  SetMouseCursor(PointerNoTool);
  PlayScreenSound(SndHighlight);
}

int RunCommand() {
  HidePanel();
  RunMachine(CurrentLevel);
  // The run works on its own copy of the board: redrawing shows the level as
  // it was. Completing a level in play mode is not offered yet, so a solved
  // run comes back like any other.
  scare_mouse();
  DrawBoard();
  unscare_mouse();
  ShowPanel();
  // A click that stopped the run must not act on the board as well.
  while (mouse_b) rest(1);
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
}

void BoardScreenLoop() {
  int lastX = mouse_x, lastY = mouse_y, lastButtons = mouse_b;
  int leave = 0;
  while (!leave) {
    int scancode = 0;
    if (keypressed()) scancode = readkey() >> 8;
    if (!ActOnKey(scancode)) break;
    BoardMouse();
    if (SidePanelMouse() == 0) leave = 1;
    ToolBarMouse();
    if (LeaveRequested) leave = 1;
    // Idle passes give the processor away for a moment.
    int x = mouse_x, y = mouse_y, buttons = mouse_b;
    if (scancode == 0 && x == lastX && y == lastY && buttons == lastButtons) rest(1);
    lastX = x;
    lastY = y;
    lastButtons = buttons;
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
  BoardScreenLoop();
  FreeLevel(CurrentLevel);
  CurrentLevel = nullptr;
  SetMouseCursor(PointerNormal);
  return 0;
}
