// The main menu: six picture buttons over the menu picture, and the two ways
// it enters the board screen.
#ifndef TIKKO_SHELL_MENU_H
#define TIKKO_SHELL_MENU_H

#include <allegro.h>

// The main menu until Exit; answers the exit code.
int RunMainMenu();
// The six picture buttons over the menu picture, at absolute positions.
extern DIALOG MainMenuDialog[];
int MenuButtonProc(int msg, DIALOG* d, int c);

// The board screen in play mode at level, with StartMinutes already played.
void StartPlay(int level);
// The board screen in the editor at level 0 of the current level set.
int OpenEditor();

#endif
