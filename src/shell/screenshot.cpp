// Screenshots: the picture on the visible screen as a PCX file.
#include "shell/globals.h"

int SaveScreenShot(const char* filename) {
  if (!screen) return 0;
  // The video pages need not lie over the visible screen, so the picture is
  // read from the screen itself, without the pointer.
  BITMAP* copy = create_bitmap_ex(8, 640, 480);
  if (!copy) return 0;
  scare_mouse();
  blit(screen, copy, 0, 0, 0, 0, 640, 480);
  unscare_mouse();
  int saved = save_pcx(filename, copy, GamePalette) == 0;
  destroy_bitmap(copy);
  return saved;
}
