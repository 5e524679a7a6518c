// The help viewer: a PCX picture in a window, read like a document: the
// wheel, the arrow keys, Page Up/Down and Home/End scroll it, a scroll bar
// beside it shows where the view is and can be dragged, and a mouse button
// held on the picture scrolls it as well.
#include "system/gamefolders.h"
#include "system/pcxcheck.h"
#include "dialogs/widgetkit.h"
#include "system/input.h"
#include "system/present.h"

enum HelpItem { HelpWindow, HelpTitleBar, HelpTitleShadow, HelpTitle, HelpView, HelpOk, HelpItemCount };

static const int HelpViewX = 64;
// The view holds the picture and, HelpBarGap pixels to its right, the
// scroll bar of HelpBarWidth pixels.
static const int HelpBarGap = 4;
static const int HelpBarWidth = 12;
static const int HelpBarZone = HelpBarGap + HelpBarWidth;
static const int HelpMargin = 72 + HelpBarZone;  // window width beyond the picture
static const int HelpLine = 16;       // rows an arrow key or a wheel notch's third scrolls
static const int HelpWheelLines = 3;

// The largest picture the viewer takes; anything bigger is not a help page.
static const int HelpMaxWidth = 4096;
static const int HelpMaxHeight = 32768;

static char OkLabel[] = "OK";

static DIALOG HelpDialog[HelpItemCount + 1];

static const DIALOG HelpLayout[HelpItemCount + 1] = {
    {SkinBoxProc, 0, 0, 232 + HelpBarZone, 400, 0, 25, 0, 0, 0, 0, NULL, NULL, NULL},
    {SkinBoxProc, 0, 0, 232 + HelpBarZone, 18, 1, 31, 0, 0, 0, 0, NULL, NULL, NULL},
    {SkinCTextProc, 117, 1, 100, 17, 1, -1, 0, 0, 0, 0, NULL, NULL, NULL},
    {SkinCTextProc, 116, 1, 100, 17, 235, -1, 0, 0, 0, 0, NULL, NULL, NULL},
    {HelpViewProc, HelpViewX, 26, 160 + HelpBarZone, 366, 0, 25, 0, 0, 0, 0, NULL, NULL, NULL},
    {SkinButtonProc, 8, 26, 48, 18, 235, 231, 0, D_EXIT, 0, 0, OkLabel, NULL, NULL},
    {NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL},
};

static int Clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

// The first picture row shown can go from 0 to the rows that do not fit.
static int LastTop(const DIALOG* d, const BITMAP* picture) {
  return picture->h > d->h ? picture->h - d->h : 0;
}

// The scroll bar's handle, in screen rows, for the view's first row.
static void HandleSpan(const DIALOG* d, const BITMAP* picture, int* top, int* bottom) {
  int track = d->h - 4;
  *top = d->y + 2 + track * d->d1 / picture->h;
  *bottom = *top + track * d->h / picture->h;
  if (*bottom > d->y + d->h - 2) *bottom = d->y + d->h - 2;
}

static void DrawHelpView(const DIALOG* d, const BITMAP* picture) {
  int pictureWidth = d->w - HelpBarZone;
  blit(const_cast<BITMAP*>(picture), screen, 0, d->d1, d->x, d->y, pictureWidth, d->h);
  if (picture->h <= d->h) return;  // everything shows: no bar
  int x1 = d->x + pictureWidth + HelpBarGap;
  int x2 = d->x + d->w - 1;
  int top, bottom;
  HandleSpan(d, picture, &top, &bottom);
  DrawHooks.draw_scroll_trough(x1, d->y, x2, d->y + d->h - 1, 235, 231);
  DrawHooks.draw_scroll_handle(x1 + 2, top, x2 - 2, bottom, 235, 231);
}

static void ScrollTo(DIALOG* d, const BITMAP* picture, int top) {
  top = Clamp(top, 0, LastTop(d, picture));
  if (top == d->d1) return;
  d->d1 = top;
  HidePointer();
  DrawHelpView(d, picture);
  ShowPointer();
}

// The new first row after a key (before clamping); 0 when the key does not
// scroll.
static int TopAfterKey(const DIALOG* d, const BITMAP* picture, int scancode, int* top) {
  int page = d->h - HelpLine;
  switch (scancode) {
    case KEY_UP: *top = d->d1 - HelpLine; return 1;
    case KEY_DOWN: *top = d->d1 + HelpLine; return 1;
    case KEY_PGUP: *top = d->d1 - page; return 1;
    case KEY_PGDN: *top = d->d1 + page; return 1;
    case KEY_HOME: *top = 0; return 1;
    case KEY_END: *top = LastTop(d, picture); return 1;
    default: return 0;
  }
}

// Pressed on the bar: beside the handle pages once, on the handle drags.
static void ClickBar(DIALOG* d, const BITMAP* picture) {
  int top, bottom;
  HandleSpan(d, picture, &top, &bottom);
  int y = gui_mouse_y();
  if (y < top || y > bottom) {
    int page = d->h - HelpLine;
    ScrollTo(d, picture, d->d1 + (y < top ? -page : page));
    while (gui_mouse_b()) IdleDialog();
    return;
  }
  int grabRow = y, grabTop = d->d1, track = d->h - 4;
  while (gui_mouse_b()) {
    ScrollTo(d, picture, grabTop + (gui_mouse_y() - grabRow) * picture->h / track);
    IdleDialog();
  }
}

// Held on the picture: the left button scrolls towards the end, the right
// one back, 2 rows a retrace.
static void HoldOnPicture(DIALOG* d, const BITMAP* picture) {
  for (;;) {
    if (mouse_needs_poll()) poll_mouse();
    if (!mouse_b) break;
    if (mouse_b & 1) {
      if (d->d1 < picture->h - d->h) d->d1 += 2;
    } else if (mouse_b & 2) {
      if (d->d1 > 0) d->d1 -= 2;
    }
    PresentAndRetrace();
    HidePointer();
    DrawHelpView(d, picture);
    ShowPointer();
  }
}

int HelpViewProc(int msg, DIALOG* d, int c) {
  const BITMAP* picture = static_cast<const BITMAP*>(d->dp);
  if (!picture) return D_O_K;
  switch (msg) {
    case MSG_DRAW:
      DrawHelpView(d, picture);
      break;
    case MSG_CLICK:
      if (picture->h > d->h && gui_mouse_x() >= d->x + d->w - HelpBarWidth)
        ClickBar(d, picture);
      else
        HoldOnPicture(d, picture);
      break;
    case MSG_WHEEL:
      // The wheel turned away from the player (c > 0) goes back up.
      ScrollTo(d, picture, d->d1 - c * HelpWheelLines * HelpLine);
      break;
    case MSG_XCHAR: {
      // The view never takes the focus: it reads the keys no other item used.
      int top = 0;
      if (!TopAfterKey(d, picture, c >> 8, &top)) return D_O_K;
      ScrollTo(d, picture, top);
      return D_USED_CHAR;
    }
  }
  return D_O_K;
}

int ShowHelp(const char* filename, const char* title) {
  BITMAP* picture = LoadCheckedPcx(DataFilePath(filename).c_str(), HelpMaxWidth, HelpMaxHeight, nullptr);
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
  HelpDialog[HelpView].w = picture->w + HelpBarZone;
  HelpDialog[HelpView].d1 = 0;
  HelpDialog[HelpView].dp = picture;
  centre_dialog(HelpDialog);
  PopupSkinDialog(HelpDialog, -1);
  destroy_bitmap(picture);
  return 0;
}
