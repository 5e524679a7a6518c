// Running a skinned dialog over the screen and restoring what it covered.
#include "dialogs/closebutton.h"
#include "dialogs/dialogs.h"

int PopupSkinDialog(DIALOG* dialog, int focus) {
  // Once the window is being closed, a dialog that would follow another
  // closes at once, as Escape would close it.
  if (CloseButtonPressed) return -1;
  int x = dialog->x;
  int y = dialog->y;
  int w = dialog->w + 1;
  int h = dialog->h + 1;
  BITMAP* saved = create_bitmap(w, h);
  if (saved) {
    HidePointerOver(x, y, w, h);
    blit(screen, saved, x, y, 0, 0, w, h);
    ShowPointer();
  }
  int result = RunDialog(dialog, focus);
  if (saved) {
    HidePointerOver(x, y, w, h);
    blit(saved, screen, 0, 0, x, y, w, h);
    ShowPointer();
    destroy_bitmap(saved);
  }
  return result;
}
