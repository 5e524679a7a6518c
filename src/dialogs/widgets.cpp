// Boxes, labels, buttons, callback buttons and check boxes of the skinned dialogs.
#include "dialogs/widgetkit.h"
#include "system/input.h"
#include "system/present.h"

void RedrawItem(DIALOG* d) {
  HidePointer();
  object_message(d, MSG_DRAW, 0);
  ShowPointer();
}

void IdleDialog() {
  broadcast_dialog_message(MSG_IDLE, 0);
  PresentCanvas();
}

int CharWidth(char ch) {
  char one[2] = {ch, '\0'};
  return text_length(font, one);
}

static bool PointerInside(const DIALOG* d, int x, int y) {
  return x >= d->x && y >= d->y && x < d->x + d->w && y < d->y + d->h;
}

int SkinBoxProc(int msg, DIALOG* d, int) {
  if (msg == MSG_DRAW)
    DrawHooks.draw_raised_box(d->x, d->y, d->x + d->w, d->y + d->h, ItemColour(d), d->bg);
  return D_O_K;
}

// A label, optionally in its own font; the text background stays at d->bg.
static void DrawLabelItem(DIALOG* d, int centre) {
  FONT* previous = font;
  if (d->dp2) font = static_cast<FONT*>(d->dp2);
  DrawHooks.draw_text(d->x, d->y, ItemColour(d), d->bg, ItemLabel(d), centre);
  font = previous;
}

int SkinTextProc(int msg, DIALOG* d, int) {
  if (msg == MSG_DRAW) DrawLabelItem(d, 0);
  return D_O_K;
}

int SkinCTextProc(int msg, DIALOG* d, int) {
  if (msg == MSG_DRAW) DrawLabelItem(d, 1);
  return D_O_K;
}

static void DrawButton(DIALOG* d) {
  if (d->flags & D_SELECTED)
    DrawHooks.draw_button_down(d);
  else
    DrawHooks.draw_button_up(d);
}

// Follows the mouse until release: the button looks pressed while the pointer
// is over it (a selected toggle looks released instead).
static int TrackButtonClick(DIALOG* d) {
  bool selected = (d->flags & D_SELECTED) != 0;
  bool swap = selected && !(d->flags & D_EXIT);
  while (gui_mouse_b()) {
    bool inside = PointerInside(d, gui_mouse_x(), gui_mouse_y());
    if (swap) inside = !inside;
    if (inside != selected) {
      d->flags ^= D_SELECTED;
      selected = inside;
      RedrawItem(d);
    }
    IdleDialog();
  }
  if ((d->flags & D_SELECTED) && (d->flags & D_EXIT)) {
    d->flags &= ~D_SELECTED;
    return D_CLOSE;
  }
  return D_O_K;
}

int SkinButtonProc(int msg, DIALOG* d, int) {
  switch (msg) {
    case MSG_DRAW:
      DrawButton(d);
      return D_O_K;
    case MSG_WANTFOCUS:
      return D_WANTFOCUS;
    case MSG_KEY:
      if (d->flags & D_EXIT) return D_CLOSE;
      d->flags ^= D_SELECTED;
      RedrawItem(d);
      return D_O_K;
    case MSG_CLICK:
      return TrackButtonClick(d);
  }
  return D_O_K;
}

typedef int (*ButtonCallback)(void* data, int value);

// Draws the released button, shows the pointer again and runs the callback.
static int FinishCallbackButton(DIALOG* d) {
  object_message(d, MSG_DRAW, 0);
  if (!d->dp2) return D_O_K;
  return reinterpret_cast<ButtonCallback>(d->dp2)(d->dp3, d->d1);
}

// Flashes the pressed look, then runs the callback.
static int PressCallbackButton(DIALOG* d) {
  d->flags ^= D_SELECTED;
  object_message(d, MSG_DRAW, 0);
  d->flags ^= D_SELECTED;
  return FinishCallbackButton(d);
}

// The raw mouse state is followed here, as the choosers it opens expect.
static int TrackCallbackClick(DIALOG* d) {
  for (;;) {
    if (mouse_needs_poll()) poll_mouse();
    if (!mouse_b) break;
    bool inside = PointerInside(d, gui_mouse_x(), gui_mouse_y());
    bool selected = (d->flags & D_SELECTED) != 0;
    if (inside != selected) {
      d->flags ^= D_SELECTED;
      object_message(d, MSG_DRAW, 0);
    }
    IdleDialog();
  }
  if (!(d->flags & D_SELECTED)) return D_O_K;
  d->flags &= ~D_SELECTED;
  return FinishCallbackButton(d);
}

int CallbackButtonProc(int msg, DIALOG* d, int) {
  switch (msg) {
    case MSG_DRAW:
      DrawButton(d);
      return D_O_K;
    case MSG_WANTFOCUS:
      return D_WANTFOCUS;
    case MSG_KEY:
      return PressCallbackButton(d);
    case MSG_CLICK:
      return TrackCallbackClick(d);
  }
  return D_O_K;
}

// Label on the left, then the square half a text height further right.
int SkinCheckProc(int msg, DIALOG* d, int c) {
  if (msg != MSG_DRAW) return SkinButtonProc(msg, d, c);
  int th = text_height(font);
  int labelY = d->y + (d->h - (th - gui_font_baseline)) / 2;
  int labelWidth = DrawHooks.draw_text(d->x, labelY, ItemColour(d), d->bg, ItemLabel(d), 0);
  int bx = d->x + labelWidth + th / 2;
  if (d->flags & D_SELECTED)
    DrawHooks.draw_check_on(d, bx, d->y, bx + d->h, d->y + d->h);
  else
    DrawHooks.draw_check_off(d, bx, d->y, bx + d->h, d->y + d->h);
  return D_O_K;
}
