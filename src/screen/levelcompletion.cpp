// After a solved run in play mode: on to the next level of the set, stay on
// this one, or, after the last level, the completion screen.
#include "dialogs/dialogs.h"
#include "core/model/levelset.h"
#include "results/results.h"
#include "screen/boardview.h"
#include "screen/gameclock.h"
#include "screen/playprogress.h"
#include "screen/testasplayer.h"
#include "system/globals.h"
#include "core/resources/resources.h"

ModalAnswer AskAfterSolvedLevel(const BoardScreen& board) {
  if (board.testing) return TestedLevelSolved();
  ModalAnswer answer = AnswerOf(LevelDoneStay);
  int last = board.levelIndex + 1 == CountLevels(LevelSetPath);
  NoteProgressSolved(board.levelIndex, last);
  if (last) {
    // The clock counts the whole game, minutes carried in by a password too.
    ShowCompletion(ReadClockMinutes());
    answer.result = LevelDoneFinished;
    return answer;
  }
  SetMouseCursor(ResPointerNormal);
  int choice = SkinAlert("You have completed this level!", "", "", "Next Level!", "Stay Here", 0, 0);
  if (choice == 1) {
    answer.result = LevelDoneNext;
    answer.level = ReadLevel(LevelSetPath, board.levelIndex + 1);
    if (answer.level) NoteProgressReached(board.levelIndex + 1, ReadClockMinutes(), CheatFlag);
  }
  return answer;
}
