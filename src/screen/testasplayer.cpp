// Playing the level edited without leaving the editor: the editor's whole
// record waits aside while a copy of its level is played, and comes back
// untouched, undo history and all.
#include "screen/gameclock.h"
#include "screen/testasplayer.h"

#include "core/model/levelset.h"
#include "dialogs/dialogs.h"
#include "screen/boardmenus.h"
#include "screen/boardscreen.h"
#include "screen/boardview.h"
#include "system/globals.h"

namespace {

BoardScreen EditorState;  // static: it holds the editor's undo history

}  // namespace

LevelRecord* CopyOfTestedLevel() {
  LevelRecord* level = NewLevel();
  if (level != nullptr && EditorState.level != nullptr) *level = *EditorState.level;
  return level;
}

const BoardScreen* EditedBoard(const BoardScreen* board) { return board->testing ? &EditorState : board; }

ModalAnswer TestedLevelSolved() {
  SetMouseCursor(PointerNormal);
  SkinAlert("You have completed this level!", "", "", "Back to the editor", nullptr, 0, 0);
  return AnswerOf(LevelDoneFinished);
}

void TestAsPlayerCommand(BoardScreen* board) {
  if (board->playMode || board->level == nullptr) return;
  EditorState = *board;
  LevelRecord* copy = CopyOfTestedLevel();
  if (copy == nullptr) return;
  StartClock(0);
  ShowChange(*board, StartTest(board, copy));
  BoardScreenLoop(board);
  ShowChange(*board, EndTest(board, &EditorState));
}
