// Playing the level edited without leaving the editor: the editor's whole
// record waits aside while a copy of its level is played, and comes back
// untouched, undo history and all.
#include "screen/testasplayer.h"

#include "core/model/levelset.h"
#include "dialogs/dialogs.h"
#include "screen/boardmenus.h"
#include "screen/boardscreen.h"
#include "system/globals.h"

namespace {

int Testing = 0;
LevelRecord TestedLevel;
BoardScreen EditorState;  // static: it holds the editor's undo history

}  // namespace

int TestingAsPlayer() { return Testing; }

LevelRecord* CopyOfTestedLevel() {
  LevelRecord* level = NewLevel();
  if (level != nullptr) *level = TestedLevel;
  return level;
}

int TestedLevelSolved() {
  SetMouseCursor(PointerNormal);
  SkinAlert("You have completed this level!", "", "", "Back to the editor", nullptr, 0, 0);
  return 0;
}

void TestAsPlayerCommand() {
  if (Board.playMode || Testing) return;
  LevelRecord* played = NewLevel();
  if (played == nullptr) return;
  TestedLevel = *Board.level;
  *played = TestedLevel;
  EditorState = Board;
  Testing = 1;
  Board.level = played;
  Board.playMode = 1;
  Board.leaveRequested = 0;
  Board.toolPage = 0;
  Board.selectedTool = 1;
  StartClock(0);
  PreparePlay();
  ShowWholeBoardScreen();
  BoardScreenLoop();
  FreeLevel(Board.level);
  Board = EditorState;
  Testing = 0;
  // As on entering the editor: the first tool in hand, not highlighted.
  Board.selectedTool = 1;
  SetMouseCursor(PointerNormal);
  ShowWholeBoardScreen();
  IgnoreHeldButtons();
}
