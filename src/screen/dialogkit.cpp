// The board screen dialogs' common window, title and button shapes.
#include "screen/dialogkit.h"

int RunBoardDialog(DIALOG* dialog, int focus) {
  centre_dialog(dialog);
  return PopupSkinDialog(dialog, focus);
}
