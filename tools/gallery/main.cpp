// tikko-gallery [house|alert3|alert2|help [PICTURE]]: opens the skinned
// dialogs one after another (or just the one named) in a 640x480 8-bit window
// and prints how each was closed, and where each message box stood. The help
// viewer shows a generated picture, or the PCX picture named after "help".
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <allegro.h>

#include "dialogs/alertlayout.h"
#include "dialogs/dialogs.h"
#include "gallery.h"
#include "system/resourcereader.h"

enum { ResTextFont = 0, ResPalette = 21 };

static int EntryCount(const DATAFILE* data) {
  int count = 0;
  while (data[count].type != DAT_END) count++;
  return count;
}

// Greys 230..235 from dark to light, a bright focus accent in 36 and the
// window and title colours, over the library's default palette.
static void FallbackPalette(PALETTE palette) {
  memcpy(palette, default_palette, sizeof(PALETTE));
  const unsigned char greys[6] = {10, 26, 34, 43, 53, 62};
  for (int i = 0; i < 6; i++) palette[230 + i] = RGB{greys[i], greys[i], greys[i], 0};
  palette[36] = RGB{63, 42, 0, 0};
  palette[25] = RGB{18, 22, 32, 0};
  palette[31] = RGB{14, 18, 42, 0};
  palette[1] = RGB{3, 3, 6, 0};
}

// The game's palette and font from "tikko.dat" when it is there and has them.
static void LoadLook() {
  PALETTE palette;
  FallbackPalette(palette);
  DATAFILE* data = ReadDatafileFile("tikko.dat");  // checked: never the library's loader
  if (data) {
    int count = EntryCount(data);
    if (count > ResPalette && data[ResPalette].type == DAT_PALETTE)
      memcpy(palette, data[ResPalette].dat, sizeof(PALETTE));
    if (count > ResTextFont && data[ResTextFont].type == DAT_FONT)
      font = static_cast<FONT*>(data[ResTextFont].dat);
  }
  printf("look: %s\n", data ? "tikko.dat" : "built-in palette and font");
  set_palette(palette);
}

static int ShowAlert3() {
  return SkinAlert3("Three buttons, three lines:", "a line that is rather longer than the others,",
                    "and a short one.", "&Yes", "&No", "&Maybe", 'y', 'n', 'm');
}

static int ShowAlert2() {
  return SkinAlert("You have completed this level!", NULL, NULL, "Next Level!", "Stay Here", 0, 0);
}

static const char* HelpPicture = NULL;

static int ShowTestHelp() {
  if (HelpPicture) return ShowHelp(HelpPicture, "Gallery Help");
  char path[] = "/tmp/tikko-gallery-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) return -1;
  close(fd);
  int result = WriteTestPicture(path) == 0 ? ShowHelp(path, "Gallery Help") : -1;
  unlink(path);
  return result;
}

struct Showcase {
  const char* name;
  int (*show)();
};

static const Showcase Showcases[] = {
    {"house", ShowHouseDialog},
    {"alert3", ShowAlert3},
    {"alert2", ShowAlert2},
    {"help", ShowTestHelp},
};
static const int ShowcaseCount = sizeof(Showcases) / sizeof(Showcases[0]);

int main(int argc, char** argv) {
  setvbuf(stdout, NULL, _IOLBF, 0);
  const char* only = argc > 1 ? argv[1] : NULL;
  bool known = !only;
  for (int i = 0; i < ShowcaseCount && only; i++)
    if (strcmp(only, Showcases[i].name) == 0) known = true;
  if (!known) {
    printf("usage: tikko-gallery [house|alert3|alert2|help [PICTURE]]\n");
    return 2;
  }
  if (only && strcmp(only, "help") == 0 && argc > 2) HelpPicture = argv[2];
  set_uformat(U_ASCII);
  if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) {
    printf("tikko-gallery needs a display\n");
    return 1;
  }
  install_timer();
  install_keyboard();
  install_mouse();
  set_color_depth(8);
  if (set_gfx_mode(GFX_SAFE, 640, 480, 640, 960) != 0 && set_gfx_mode(GFX_SAFE, 640, 480, 0, 0) != 0) {
    printf("ERROR: Unable to set 640x480x256 video mode\n");
    return 2;
  }
  set_window_title("Tikko Gallery");
  LoadLook();
  InstallSkinHooks();
  clear_to_color(screen, 8);
  show_mouse(screen);
  for (int i = 0; i < ShowcaseCount; i++) {
    if (only && strcmp(only, Showcases[i].name) != 0) continue;
    int answer = Showcases[i].show();
    printf("%s: %d\n", Showcases[i].name, answer);
    // Where the message box stood, for checking a screenshot of it.
    if (strncmp(Showcases[i].name, "alert", 5) == 0) {
      const DIALOG& window = AlertDialog[AlertWindow];
      printf("%s window: %d %d %d %d\n", Showcases[i].name, window.x, window.y, window.w, window.h);
    }
  }
  return 0;
}
END_OF_MAIN()
