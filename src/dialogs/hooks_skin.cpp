// The game's bevelled look: greys 230..235 and a solid focus frame in 36.
#include "dialogs/widgetkit.h"

// Draws the bevelled widgets with fixed palette entries, mostly ignoring the colours the hooks are
// given. InstallSkinHooks puts these routines into DrawHooks; until it runs, the default ones
// draw. Entries it does not set, such as text, radio buttons and slider tracks, keep what they
// held. The button routines draw box and label through the table and then add the focus frame.
enum SkinColour {
  SkinOutline = 230,
  SkinShade = 231,
  SkinTrough = 232,
  SkinFace = 233,
  SkinLit = 234,
  SkinHighlight = 235,
  SkinFocus = 36,
};

// Lit top and left edges, shaded bottom and right; the top-right and
// bottom-left corners keep the fill.
static void BevelLines(int x1, int y1, int x2, int y2) {
  hline(screen, x1, y1, x2 - 1, SkinLit);
  vline(screen, x1, y1, y2 - 1, SkinLit);
  hline(screen, x1 + 1, y2, x2, SkinShade);
  vline(screen, x2, y1 + 1, y2, SkinShade);
}

// Unlike the other boxes here, this one uses the bg it is given for its fill.
static int SkinBevelBox(int x1, int y1, int x2, int y2, int, int bg) {
  rectfill(screen, x1, y1, x2, y2, bg);
  BevelLines(x1, y1, x2, y2);
  return 0;
}

// Nothing is filled, so the two corners the bevel skips keep what was on the screen.
static int SkinFrame(int x1, int y1, int x2, int y2, int, int) {
  BevelLines(x1, y1, x2, y2);
  return 0;
}

static int SkinRaisedBox(int x1, int y1, int x2, int y2, int, int) {
  rect(screen, x1, y1, x2, y2, SkinOutline);
  SkinBevelBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, SkinHighlight, SkinFace);
  // Comes last because the bevel has just painted this corner in SkinLit.
  putpixel(screen, x1 + 1, y1 + 1, SkinHighlight);
  return 0;
}

// Covers the same rectangle as the raised box, outline included, so a press or release overdraws
// the other state fully.
static int SkinSunkenBox(int x1, int y1, int x2, int y2, int, int) {
  rect(screen, x1, y1, x2, y2, SkinOutline);
  rectfill(screen, x1 + 1, y1 + 1, x2 - 1, y2 - 1, SkinFace);
  hline(screen, x1 + 1, y1 + 1, x2 - 1, SkinShade);
  vline(screen, x1 + 1, y1 + 1, y2 - 1, SkinShade);
  return 0;
}

static int SkinShadowLine(int x1, int y1, int x2, int y2, int, int) {
  line(screen, x1 + 1, y1 + 1, x2 + 1, y2 + 1, SkinOutline);
  line(screen, x1, y1, x2, y2, SkinLit);
  return 0;
}

static int SkinFocusRect(int x1, int y1, int x2, int y2, int, int) {
  rect(screen, x1, y1, x2, y2, SkinFocus);
  return 0;
}

// Any focused button gets the frame over its outline, pressed or not.
static void ButtonFocusFrame(const DIALOG* d) {
  if (d->flags & D_GOTFOCUS) rect(screen, d->x, d->y, d->x + d->w, d->y + d->h, SkinFocus);
}

static int SkinButtonUp(DIALOG* d) {
  int c = ItemColour(d);
  int th = text_height(font);
  DrawHooks.draw_raised_box(d->x, d->y, d->x + d->w, d->y + d->h, c, d->bg);
  DrawHooks.draw_text(d->x + d->w / 2, d->y + d->h / 2 - th / 2, c, -1, ItemLabel(d), 1);
  // The frame lies on the same pixels as the box's outline and must therefore follow the box.
  ButtonFocusFrame(d);
  return 0;
}

static int SkinButtonDown(DIALOG* d) {
  int c = ItemColour(d);
  int th = text_height(font);
  DrawHooks.draw_sunken_box(d->x, d->y, d->x + d->w, d->y + d->h, c, d->bg);
  // The face stays grey when pressed, so the label keeps d->fg instead of switching to bg as in
  // the default look; only its position shifts.
  DrawHooks.draw_text(d->x + d->w / 2 + 1, d->y + d->h / 2 - th / 2 + 1, d->fg, -1, ItemLabel(d), 1);
  ButtonFocusFrame(d);
  return 0;
}

static int SkinCheckOn(DIALOG* d, int x1, int y1, int x2, int y2) {
  return DrawCheckCross(d, x1, y1, x2, y2, SkinHighlight);
}

static int SkinScrollTrough(int x1, int y1, int x2, int y2, int, int) {
  rectfill(screen, x1, y1, x2, y2, SkinTrough);
  // Shade at the top and left with highlight at the bottom and right reverses the bevel, so the
  // trough looks sunk.
  hline(screen, x1, y1, x2 - 1, SkinShade);
  vline(screen, x1, y1, y2 - 1, SkinShade);
  hline(screen, x1 + 1, y2, x2, SkinHighlight);
  vline(screen, x2, y1 + 1, y2, SkinHighlight);
  return 0;
}

int InstallSkinHooks() {
  DrawHooks.draw_box = SkinBevelBox;
  DrawHooks.draw_frame = SkinFrame;
  DrawHooks.draw_raised_box = SkinRaisedBox;
  DrawHooks.draw_sunken_box = SkinSunkenBox;
  DrawHooks.draw_shadow_line = SkinShadowLine;
  DrawHooks.draw_focus_rect = SkinFocusRect;
  DrawHooks.draw_button_up = SkinButtonUp;
  DrawHooks.draw_button_down = SkinButtonDown;
  DrawHooks.draw_check_off = DefaultCheckOff;
  DrawHooks.draw_check_on = SkinCheckOn;
  // The scroll handle is simply a raised box, as both entries take the same arguments.
  DrawHooks.draw_scroll_handle = SkinRaisedBox;
  DrawHooks.draw_scroll_trough = SkinScrollTrough;
  // Dialogs coloured from these globals, as SelectFile does, take the skin's colours only if that
  // happens after this call.
  gui_fg_color = SkinHighlight;
  gui_bg_color = SkinFace;
  return 0;
}
