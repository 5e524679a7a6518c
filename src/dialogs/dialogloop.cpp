// Running a dialog without holding a core: the library's dialog loop with a
// rest between passes.
#include "dialogs/closebutton.h"
#include "dialogs/dialogs.h"
#include "system/present.h"

int RunDialog(DIALOG* dialog, int focus) { return RunDialogWith(dialog, focus, nullptr); }

int RunDialogWith(DIALOG* dialog, int focus, void (*afterPass)(DIALOG_PLAYER* player)) {
  DIALOG_PLAYER* player = init_dialog(dialog, focus);
  if (!player) return -1;
  player->joy_on = 0;
  while (!CloseButtonPressed && update_dialog(player)) {
    if (afterPass) afterPass(player);
    RestWhileIdle();
  }
  int result = shutdown_dialog(player);
  return CloseButtonPressed ? -1 : result;
}
