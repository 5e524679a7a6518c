// The main menu: six picture buttons over the menu picture, run again after
// every choice until Exit.
#include "shell/menu.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/board/layout.h"
#include "dialogs/closebutton.h"
#include "dialogs/dialogs.h"
#include "core/model/levelset.h"
#include "core/model/safefile.h"
#include "results/results.h"
#include "screen/boardmenus.h"
#include "screen/boardscreen.h"
#include "screen/playprogress.h"
#include "dialogs/choosers.h"
#include "system/gamefolders.h"
#include "system/globals.h"
#include "system/present.h"
#include "dialogs/options.h"
#include "dialogs/passworddialog.h"
#include "core/resources/resources.h"
#include "system/settings.h"
#include "shell/startup.h"

enum MenuChoice { ChoicePlay = 1, ChoicePassword, ChoiceBestTimes, ChoiceOptions, ChoiceEditor, ChoiceExit };

// The labels are not drawn: the words are part of the menu picture. Start-up
// fills in the pictures (item 0's dp, the buttons' highlights in dp2).
#define MENU_BUTTON(i)                                                                       \
  {MenuButtonProc, MenuButtons[i].x, MenuButtons[i].y, MenuButtons[i].w, MenuButtons[i].h, 0, \
   0, 0, D_EXIT, 0, 0, (void*)MenuButtons[i].word, nullptr, nullptr}
DIALOG MainMenuDialog[] = {
    {d_bitmap_proc, 0, 0, ScreenWidth, ScreenHeight, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    MENU_BUTTON(0), MENU_BUTTON(1), MENU_BUTTON(2), MENU_BUTTON(3), MENU_BUTTON(4), MENU_BUTTON(5),
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

// d1 is -1 while the button's highlight is on the screen, else 0.
int MenuButtonProc(int msg, DIALOG* d, int c) {
  if (msg != MSG_DRAW) return d_button_proc(msg, d, c);
  if (d->flags & D_GOTFOCUS) {
    PlayMenuSound(SndHighlight);
    masked_blit((BITMAP*)d->dp2, screen, 0, 0, d->x, d->y, d->w, d->h);
    d->d1 = -1;
  } else if (d->d1 != 0) {
    blit(MenuPicture, screen, d->x, d->y, d->x, d->y, d->w, d->h);
    d->d1 = 0;
  }
  return D_O_K;
}

// Play takes only a set that is a regular file holding a level; anything
// else is named in a message box and the menu stays.
void StartPlay(int level, int hints) {
  if (!IsRegularFile(LevelSetPath)) {
    ReportUnreadableSet(LevelSetPath);
    return;
  }
  if (CountLevels(LevelSetPath) <= 0) {
    ReportEmptySet(LevelSetPath);
    return;
  }
  HintsUsed = hints;
  EnterBoardScreen(1, level, StartMinutes);
}

int OpenEditor() {
  char* chosen = ChooseLevelSet();
  if (!chosen) return 1;
  free(LevelSetPath);
  LevelSetPath = chosen;
  struct stat info;
  if (lstat(LevelSetPath, &info) != 0) {
    LevelSetHeader header;
    MakeNewHeader(&header);
    // A set that cannot be created cannot be edited either.
    if (CreateLevelSet(LevelSetPath, &header) != 0) {
      ReportSaveResult(LevelSetWriteFailed, LevelSetPath);
      return 0;
    }
  } else if (!IsRegularFile(LevelSetPath)) {
    ReportUnreadableSet(LevelSetPath);
    return 0;
  }
  EnterBoardScreen(0, 0, 0);
  return 0;
}

static void ActOnChoice(int choice) {
  switch (choice) {
    case ChoicePlay: {
      // Play! goes on where the last game of this set was left.
      int level = 0, minutes = 0, cheat = 0, hints = 0;
      ContinueFromProgress(&level, &minutes, &cheat, &hints);
      StartMinutes = minutes;
      CheatFlag = (Settings.AllowExtraTools || cheat) ? 1 : 0;
      StartPlay(level, hints);
      break;
    }
    case ChoicePassword:
      // A password holds the minutes, with the hints' in them, not the hints.
      if (AskPassword()) StartPlay(PasswordLevel, 0);
      break;
    case ChoiceBestTimes:
      UseBestTimesOfSet(LevelSetPath);
      ShowBestTimes();
      break;
    case ChoiceOptions:
      RunOptions(0);
      break;
    case ChoiceEditor:
      OpenEditor();
      break;
    default:
      // Escape: the menu is simply shown again.
      break;
  }
}

static int RunMenuDialog() {
  int choice = RunDialog(MainMenuDialog, -1);
  // Closing the window leaves the game as Exit does.
  return CloseButtonPressed ? ChoiceExit : choice;
}

// Once, over the menu's picture: an installed game that cannot use the
// user's data folder says that nothing it saves is kept.
static void TellFilesInMemory() {
  if (!Folders.inMemory) return;
  static char folder[512];
  ShownPath(Folders.unusableFolder.c_str(), folder, sizeof folder);
  std::string why = "Unable to use the data folder (" + Folders.whyUnusable + "):";
  blit(MenuPicture, screen, 0, 0, 0, 0, MenuPicture->w, MenuPicture->h);
  SkinAlert(why.c_str(), folder, LostAtEndLine, "OK", nullptr, 13, 0);
}

int RunMainMenu() {
  TellFilesInMemory();
  for (;;) {
    // The whole picture is drawn afresh, so no highlight is on the screen.
    for (int i = ChoicePlay; i <= ChoiceExit; i++) MainMenuDialog[i].d1 = 0;
    SetMouseCursor(1);
    int choice = RunMenuDialog();
    if (choice == ChoiceExit) {
      CloseCanvasDisplay();
      allegro_exit();
      return ExitNormal;
    }
    PlayMenuSound(SndMenuChoice);
    ActOnChoice(choice);
  }
}
