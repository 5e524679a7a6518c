// Screenshots: the picture on the visible screen as a PCX file.
#include "system/screenshot.h"

#include "core/model/safefile.h"
#include "system/globals.h"

// The picture is written to a new file beside the old one and renamed over it
// only when the library reports it whole, so a full disk leaves the last
// screenshot as it was and no cut or empty file.
static int SavePictureReplacing(const char* filename, BITMAP* picture, const RGB* palette) {
  Replacement replacement;
  if (BeginReplacement(filename, &replacement) != 0) return 0;
  *allegro_errno = 0;  // the library reports a failed write only through it
  int written = save_pcx(replacement.tempPath, picture, palette) == 0 && *allegro_errno == 0;
  return FinishReplacement(&replacement, written) == 0;
}

int SaveScreenShot(const char* filename) {
  if (!screen) return 0;
  // The video pages need not lie over the visible screen, so the picture is
  // read from the screen itself, without the pointer.
  BITMAP* copy = create_bitmap_ex(8, 640, 480);
  if (!copy) return 0;
  scare_mouse();
  blit(screen, copy, 0, 0, 0, 0, 640, 480);
  unscare_mouse();
  int saved = SavePictureReplacing(filename, copy, GamePalette);
  destroy_bitmap(copy);
  return saved;
}
