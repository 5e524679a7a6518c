// The slider: a groove and a handle that moves by whole values 0..d1.
#include <stdint.h>

#include "dialogs/widgetkit.h"

// The slider keeps its value in d2 and its maximum in d1, and turns values into handle pixels and
// back with a fixed-point scale. Each draw, drag or key press measures the item afresh, so nothing
// is cached between messages. Mouse and keys both store the new value first, then run the callback
// from dp2, then redraw. The callback's result is merged into the answer to the dialog.
typedef int (*SliderCallback)(void* data, int value);

struct SliderShape {
  bool vertical;
  int handleSize;
  int travel;     // pixels the handle can move
  int64_t scale;  // handle travel per value, in 1/65536 pixel
};

static SliderShape MeasureSlider(const DIALOG* d) {
  SliderShape shape;
  // A square item counts as vertical.
  shape.vertical = d->h >= d->w;
  const BITMAP* handle = static_cast<const BITMAP*>(d->dp);
  shape.handleSize = handle ? (shape.vertical ? handle->h : handle->w) : 7;
  shape.travel = (shape.vertical ? d->h : d->w) - shape.handleSize;
  // A maximum of 0 or less (which callers must not give) leaves the handle still.
  shape.scale = d->d1 > 0 ? (int64_t)shape.travel * 65536 / d->d1 : 0;
  return shape;
}

// Handle offset of a value, rounded half up.
static int HandleOffset(const SliderShape& shape, int value) {
  if (shape.scale <= 0) return 0;
  return static_cast<int>((shape.scale * value + 32768) >> 16);
}

// The value whose handle offset is nearest to p pixels.
static int ValueAt(const DIALOG* d, const SliderShape& shape, int p) {
  int64_t value = 0;
  if (shape.scale > 0)
    value = ((int64_t)p * 65536 * 2 + shape.scale) / (2 * shape.scale);
  else if (shape.travel > 0)
    value = (int64_t)p * d->d1 / shape.travel;
  if (value > d->d1) value = d->d1;
  if (value < 0) value = 0;
  return static_cast<int>(value);
}

// The far edges hx + hw and hy + hh are drawn as well; the shorter outer columns round the
// corners.
static void DrawPlainHandle(int hx, int hy, int hw, int hh, int c, int bg) {
  rectfill(screen, hx + 2, hy, hx + hw - 2, hy + hh, c);
  vline(screen, hx + 1, hy + 1, hy + hh - 1, c);
  vline(screen, hx + hw - 1, hy + 1, hy + hh - 1, c);
  vline(screen, hx, hy + 2, hy + hh - 2, c);
  vline(screen, hx + hw, hy + 2, hy + hh - 2, c);
  vline(screen, hx + 1, hy + 2, hy + hh - 2, bg);
  hline(screen, hx + 2, hy + 1, hx + hw - 2, bg);
  putpixel(screen, hx + 2, hy + 2, bg);
}

static void DrawSlider(const DIALOG* d) {
  SliderShape shape = MeasureSlider(d);
  int c = ItemColour(d);
  DrawHooks.draw_slider_track(d->x, d->y, d->x + d->w, d->y + d->h, c, d->bg, shape.vertical);
  int offset = HandleOffset(shape, d->d2);
  int hx = shape.vertical ? d->x : d->x + offset;
  // Value 0 rests at the bottom, so a growing offset lifts the handle.
  int hy = shape.vertical ? d->y + d->h - (shape.handleSize + offset) : d->y;
  int hw = shape.vertical ? d->w : shape.handleSize;
  int hh = shape.vertical ? shape.handleSize : d->h;
  BITMAP* handle = static_cast<BITMAP*>(d->dp);
  if (!handle)
    DrawPlainHandle(hx, hy, hw, hh, c, d->bg);
  else if (shape.vertical)
    draw_sprite(screen, handle, d->x + d->w / 2 - handle->w / 2, hy);
  else
    draw_sprite(screen, handle, hx, d->y + d->h / 2 - handle->h / 2);
  if (d->flags & D_GOTFOCUS)
    DrawHooks.draw_focus_rect(d->x, d->y, d->x + d->w, d->y + d->h, c, d->bg);
}

static int CallSliderCallback(DIALOG* d) {
  if (!d->dp2) return D_O_K;
  return reinterpret_cast<SliderCallback>(d->dp2)(d->dp3, d->d2);
}

static int TrackSlider(DIALOG* d) {
  SliderShape shape = MeasureSlider(d);
  int result = D_O_K;
  while (gui_mouse_b()) {
    // Half the handle is taken off so that its middle follows the pointer; a vertical slider
    // measures upwards from its bottom.
    int p = shape.vertical ? (d->y + d->h - shape.handleSize / 2) - gui_mouse_y()
                           : gui_mouse_x() - (d->x + shape.handleSize / 2);
    if (p > shape.travel) p = shape.travel;
    if (p < 0) p = 0;
    int value = ValueAt(d, shape, p);
    if (value != d->d2) {
      int old = d->d2;
      d->d2 = value;
      result |= CallSliderCallback(d);
      // The callback may have put the old value back, and then there is nothing to redraw.
      if (d->d2 != old) RedrawItem(d);
    }
    IdleDialog();
  }
  return result;
}

// The step a key asks for; 0 for keys the slider does not take.
static int SliderKeyStep(const DIALOG* d, bool vertical, int scancode) {
  // A maximum below 16 makes this 0, so the page keys are then left unused.
  int page = d->d1 / 16;
  if (!vertical) {
    switch (scancode) {
      case KEY_RIGHT: return 1;
      case KEY_LEFT: return -1;
      case KEY_PGDN: return page;
      case KEY_PGUP: return -page;
      case KEY_HOME: return -d->d2;
      case KEY_END: return d->d1 - d->d2;
    }
  } else {
    switch (scancode) {
      case KEY_UP: return 1;
      case KEY_DOWN: return -1;
      case KEY_PGUP: return page;
      case KEY_PGDN: return -page;
      case KEY_END: return -d->d2;
      case KEY_HOME: return d->d1 - d->d2;
    }
  }
  return 0;
}

// Steps on until the handle visibly moves or an end is reached.
static int SliderKey(DIALOG* d, int key) {
  SliderShape shape = MeasureSlider(d);
  int step = SliderKeyStep(d, shape.vertical, key >> 8);
  if (step == 0) return D_O_K;
  int before = HandleOffset(shape, d->d2);
  // With a travel of 89 and a maximum of 200, value 1 still rounds to offset 0, so one key press
  // goes from 0 to 2.
  do {
    d->d2 += step;
  } while (shape.scale > 0 && HandleOffset(shape, d->d2) == before && d->d2 >= 1 && d->d2 < d->d1);
  // A page step can overshoot: 62 + 3 = 65 is brought back to 63.
  if (d->d2 > d->d1) d->d2 = d->d1;
  if (d->d2 < 0) d->d2 = 0;
  // Unlike a drag, a key runs the callback even when the value was already at its end.
  int result = D_USED_CHAR | CallSliderCallback(d);
  RedrawItem(d);
  return result;
}

int SkinSliderProc(int msg, DIALOG* d, int c) {
  switch (msg) {
    case MSG_DRAW:
      DrawSlider(d);
      return D_O_K;
    case MSG_CLICK:
      return TrackSlider(d);
    case MSG_KEY:
      return (d->flags & D_GOTFOCUS) ? D_O_K : D_WANTFOCUS;
    case MSG_WANTFOCUS:
    case MSG_LOSTFOCUS:
      // Giving this answer on losing the focus too keeps the keys here when the pointer merely
      // moves off the slider onto the background.
      return D_WANTFOCUS;
    case MSG_CHAR:
      return SliderKey(d, c);
  }
  return D_O_K;
}
