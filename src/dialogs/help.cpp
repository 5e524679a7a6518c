// The help viewer: a PCX picture in a window that scrolls while a mouse
// button is held on it.
#include "system/pcxcheck.h"
#include "dialogs/widgetkit.h"

enum HelpItem { HelpWindow, HelpTitleBar, HelpTitleShadow, HelpTitle, HelpView, HelpOk, HelpItemCount };

static const int HelpViewX = 64;
static const int HelpMargin = 72;  // window width beyond the picture

// The largest picture the viewer takes; anything bigger is not a help page.
static const int HelpMaxWidth = 4096;
static const int HelpMaxHeight = 32768;

static char OkLabel[] = "OK";

static DIALOG HelpDialog[HelpItemCount + 1];

static const DIALOG HelpLayout[HelpItemCount + 1] = {
    {SkinBoxProc, 0, 0, 232, 400, 0, 25, 0, 0, 0, 0, NULL, NULL, NULL},
    {SkinBoxProc, 0, 0, 232, 18, 1, 31, 0, 0, 0, 0, NULL, NULL, NULL},
    {SkinCTextProc, 117, 1, 100, 17, 1, -1, 0, 0, 0, 0, NULL, NULL, NULL},
    {SkinCTextProc, 116, 1, 100, 17, 235, -1, 0, 0, 0, 0, NULL, NULL, NULL},
    {HelpViewProc, HelpViewX, 26, 160, 366, 0, 25, 0, 0, 0, 0, NULL, NULL, NULL},
    {SkinButtonProc, 8, 26, 48, 18, 235, 231, 0, D_EXIT, 0, 0, OkLabel, NULL, NULL},
    {NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL},
};

int HelpViewProc(int msg, DIALOG* d, int) {
  BITMAP* picture = static_cast<BITMAP*>(d->dp);
  if (!picture) return D_O_K;
  if (msg == MSG_DRAW) {
    blit(picture, screen, 0, d->d1, d->x, d->y, d->w, d->h);
  } else if (msg == MSG_CLICK) {
    for (;;) {
      if (mouse_needs_poll()) poll_mouse();
      if (!mouse_b) break;
      if (mouse_b & 1) {
        if (d->d1 < picture->h - d->h) d->d1 += 2;
      } else if (mouse_b & 2) {
        if (d->d1 > 0) d->d1 -= 2;
      }
      if (gfx_driver) vsync();
      scare_mouse();
      blit(picture, screen, 0, d->d1, d->x, d->y, d->w, d->h);
      unscare_mouse();
    }
  }
  return D_O_K;
}

int ShowHelp(const char* filename, const char* title) {
  BITMAP* picture = LoadCheckedPcx(filename, HelpMaxWidth, HelpMaxHeight, nullptr);
  if (!picture) return -1;
  char* shownTitle = const_cast<char*>(title ? title : "");
  for (int i = 0; i <= HelpItemCount; i++) HelpDialog[i] = HelpLayout[i];
  int windowWidth = picture->w + HelpMargin;
  HelpDialog[HelpWindow].w = windowWidth;
  HelpDialog[HelpTitleBar].w = windowWidth;
  HelpDialog[HelpTitleShadow].x = windowWidth / 2 + 1;
  HelpDialog[HelpTitle].x = windowWidth / 2;
  HelpDialog[HelpTitleShadow].dp = shownTitle;
  HelpDialog[HelpTitle].dp = shownTitle;
  HelpDialog[HelpView].w = picture->w;
  HelpDialog[HelpView].d1 = 0;
  HelpDialog[HelpView].dp = picture;
  centre_dialog(HelpDialog);
  PopupSkinDialog(HelpDialog, -1);
  destroy_bitmap(picture);
  return 0;
}
