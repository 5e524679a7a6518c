// After a solved run in play mode: on to the next level of the set, stay on
// this one, or, after the last level, the completion screen.
#include <string>

#include "core/progress/levelrecords.h"
#include "dialogs/dialogs.h"
#include "core/model/levelset.h"
#include "results/results.h"
#include "screen/boardview.h"
#include "screen/gameclock.h"
#include "screen/parsearch.h"
#include "screen/playprogress.h"
#include "screen/testasplayer.h"
#include "system/globals.h"
#include "core/resources/resources.h"

namespace {

// The parts the player placed: what is on the board beside the level's own.
int PlayersParts(const BoardScreen& board) {
  int parts = 0;
  for (int i = 0; i < BoardCells; i++)
    if (board.level->board[i] != CodeEmpty && !board.lockMask[i]) parts++;
  return parts;
}

}  // namespace

ModalAnswer AskAfterSolvedLevel(const BoardScreen& board) {
  if (board.testing) return TestedLevelSolved();
  ModalAnswer answer = AnswerOf(LevelDoneStay);
  int last = board.levelIndex + 1 == CountLevels(LevelSetPath);
  NoteProgressSolved(board.levelIndex, last, PlayersParts(board));
  if (last) {
    // The clock counts the whole game, minutes carried in by a password too;
    // the time goes into this set's own table.
    UseBestTimesOfSet(LevelSetPath);
    ShowCompletion(ReadClockMinutes());
    answer.result = LevelDoneFinished;
    return answer;
  }
  SetMouseCursor(ResPointerNormal);
  CollectPars();
  std::string par = ParLine(ParOfLevelAt(board.levelIndex), PlayersParts(board));
  int choice = SkinAlert("You have completed this level!", "", par.c_str(), "Next Level!", "Stay Here", 0, 0);
  if (choice == 1) {
    answer.result = LevelDoneNext;
    answer.level = ReadLevel(LevelSetPath, board.levelIndex + 1);
    if (answer.level) NoteProgressReached(board.levelIndex + 1, ReadClockMinutes(), CheatFlag, HintsUsed);
    if (answer.level) NoteLevelBegun(board.levelIndex + 1, 1);
  }
  return answer;
}
