#include "dialogs/closebutton.h"

#include <allegro.h>

// The library calls this from the thread in which it reads the keyboard: an
// Escape put into the key buffer there ends whatever dialog, pause or run
// is on the screen exactly as the player's own Escape would.
static void OnCloseButton() {
  CloseButtonPressed = 1;
  simulate_keypress((KEY_ESC << 8) | 27);
}
END_OF_STATIC_FUNCTION(OnCloseButton)

void InstallCloseButton() {
  LOCK_FUNCTION(OnCloseButton);
  set_close_button_callback(OnCloseButton);
}
