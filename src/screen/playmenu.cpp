// The play mode's menu: the level's name and its password, a hint,
// restarting the level, and the way back to the main menu.
#include "screen/boardmenus.h"
#include "screen/dialogkit.h"
#include "screen/gameclock.h"
#include "system/globals.h"
#include "core/progress/password.h"

#include <cstdio>
#include <cstring>

namespace {

char PasswordText[PasswordLength + 1];
char NameText[sizeof(LevelRecord::name) + 4];
constexpr int NameWidth = 216;  // the dialog's width less its margins

// The level's name as the menu shows it: a name wider than the dialog is cut
// and ends in "...", so no text lands outside the dialog, where closing it
// would leave the letters on the board.
void FitName(const char* name) {
  snprintf(NameText, sizeof NameText, "%s", name);
  for (int kept = static_cast<int>(strlen(NameText)) - 1;
       kept > 0 && text_length(font, NameText) > NameWidth; kept--)
    snprintf(NameText, sizeof NameText, "%.*s...", kept, name);
}

enum { RestartItem = 4, ExitItem = 5, LevelNameItem = 8, HintItem = 11, LevelsItem = 12 };
DIALOG PlayMenuDialog[] = {
    BOARD_DIALOG_HEAD(232, 200, "Mr. Tikko"),
    BOARD_BUTTON(104, 96, 112, 18, 0, "Restart Level"),
    BOARD_BUTTON(16, 128, 128, 18, 0, "Exit to Main Menu"),
    BOARD_OK_BUTTON(160),
    BOARD_LABEL(SkinCTextProc, 116, 32, 100, "Level:"),
    BOARD_LABEL(SkinCTextProc, 116, 48, 100, nullptr),
    BOARD_LABEL(SkinTextProc, 24, 64, 100, "Password: "),
    BOARD_LABEL(SkinTextProc, 114, 64, 100, PasswordText),
    BOARD_BUTTON(16, 96, 80, 18, 0, "Hint"),
    BOARD_BUTTON(152, 128, 64, 18, 0, "Levels..."),
    BOARD_DIALOG_END,
};

}  // namespace

int PlayMenu(const BoardScreen& board, int* levelIndex) {
  MakePassword(PasswordText, board.levelIndex, CheatFlag, ReadClockMinutes(), LevelSetPath);
  FitName(board.level->name);
  PlayMenuDialog[LevelNameItem].dp = NameText;
  PlayMenuDialog[ExitItem].dp =
      const_cast<char*>(board.testing ? "Back to the editor" : "Exit to Main Menu");
  // A test of the editor's level has no set of levels to go through.
  if (board.testing)
    PlayMenuDialog[LevelsItem].flags |= D_DISABLED;
  else
    PlayMenuDialog[LevelsItem].flags &= ~D_DISABLED;
  int closedBy = RunBoardDialog(PlayMenuDialog, -1);
  if (closedBy == ExitItem) return MenuLeave;
  if (closedBy == HintItem) return MenuHint;
  if (closedBy == LevelsItem) {
    *levelIndex = PlayLevelsDialog(board.levelIndex);
    return *levelIndex >= 0 ? MenuLoadLevel : MenuStay;
  }
  // Everything placed is lost and the counts are the file's again; the clock
  // keeps running.
  if (closedBy == RestartItem) {
    *levelIndex = board.levelIndex;
    return MenuLoadLevel;
  }
  return MenuStay;
}
