// Playing the level edited without leaving the editor: the editor's whole
// record waits aside (the board screen's record points to it) while a copy of
// its level is played, and comes back untouched, undo history and all.
#include "screen/testasplayer.h"

#include "core/board/layout.h"
#include "core/model/levelset.h"
#include "dialogs/dialogs.h"
#include "screen/boardmenus.h"
#include "screen/gameclock.h"
#include "system/globals.h"

LevelRecord* CopyOfEditedLevel(const BoardScreen& board) {
  const LevelRecord* edited = board.aside ? board.aside->level : board.level;
  LevelRecord* level = NewLevel();
  if (level != nullptr && edited != nullptr) *level = *edited;
  return level;
}

const BoardScreen* EditedBoard(const BoardScreen* board) { return board->aside ? board->aside : board; }

void StartTestAsPlayer(const BoardScreen& board, ModalAnswer* answer) {
  static BoardScreen editor;  // static: it holds the editor's undo history
  if (board.playMode || board.level == nullptr) return;
  StartClock(0);
  answer->level = CopyOfEditedLevel(board);
  answer->aside = &editor;
}

ModalAnswer TestedLevelSolved() {
  SetMouseCursor(PointerNormal);
  SkinAlert("You have completed this level!", "", "", "Back to the editor", nullptr, 0, 0);
  return AnswerOf(LevelDoneFinished);
}
