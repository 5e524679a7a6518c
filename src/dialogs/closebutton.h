// The window's close button. Pressing it asks the program to end as Exit
// does: the dialog or run on the screen ends as Escape would end it, every
// loop of the game then leaves in turn, and the main menu exits with code 0.
#ifndef TIKKO_DIALOGS_CLOSEBUTTON_H
#define TIKKO_DIALOGS_CLOSEBUTTON_H

#include "system/ending.h"  // CloseButtonPressed

// Hands the library the routine it calls when the close button is pressed.
void InstallCloseButton();

#endif
