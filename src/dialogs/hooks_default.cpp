// The plain drawing routines the hook table starts out with.
#include <string.h>

#include "dialogs/widgetkit.h"

// Draws boxes, labels, buttons, check and radio marks, scroll handles and slider grooves straight
// onto the screen, with x2 and y2 belonging to the shape. Buttons and check boxes are put together
// by calling back through DrawHooks, so replacing a box, text or focus entry changes them too.
// DefaultDrawHooks gives the live table its first contents, and InstallSkinHooks later writes over
// part of it.
static int DefaultFillRect(int x1, int y1, int x2, int y2, int, int bg) {
  rectfill(screen, x1, y1, x2, y2, bg);
  return 0;
}

static int DefaultDrawBox(int x1, int y1, int x2, int y2, int fg, int bg) {
  rectfill(screen, x1, y1, x2, y2, bg);
  rect(screen, x1, y1, x2, y2, fg);
  return 0;
}

// Leaves the inside untouched, which the list box relies on: it draws its rows first and the frame
// after them.
static int DefaultDrawFrame(int x1, int y1, int x2, int y2, int fg, int) {
  rect(screen, x1, y1, x2, y2, fg);
  return 0;
}

// The face ends one pixel short of x2 and y2, where the shadow lines run. The top-right and
// bottom-left corner pixels keep bg.
static int DefaultRaisedBox(int x1, int y1, int x2, int y2, int fg, int bg) {
  rectfill(screen, x1, y1, x2, y2, bg);
  rect(screen, x1, y1, x2 - 1, y2 - 1, fg);
  hline(screen, x1 + 1, y2, x2, fg);
  vline(screen, x2, y1 + 1, y2, fg);
  return 0;
}

// The pressed look: colours swapped and the face shifted one pixel down and right.
static int DefaultSunkenBox(int x1, int y1, int x2, int y2, int fg, int bg) {
  rectfill(screen, x1 + 1, y1 + 1, x2, y2, fg);
  rect(screen, x1 + 1, y1 + 1, x2, y2, bg);
  // These two lines wipe the top row and left column of a raised box drawn here before. They can
  // stop short of x2 and y2 because the raised box leaves those corners in bg.
  hline(screen, x1, y1, x2 - 1, bg);
  vline(screen, x1, y1, y2 - 1, bg);
  return 0;
}

// Draws a label whose single "&" marks (and underlines) the next character and
// whose "&&" stands for one "&". Returns the width of the label without marks.
static int DefaultDrawText(int x, int y, int colour, int textBg, const char* s, int centre) {
  SetTextBackground(textBg);
  if (!s) s = "";
  char shown[1024];
  int length = 0;
  int marked = -1;
  // Stops at 1023 characters to keep room for the terminator; the rest of a longer label is not
  // drawn.
  while (*s && length < 1023) {
    if (*s == '&') {
      s++;
      if (*s == '&') {
        shown[length++] = '&';
        s++;
      } else {
        // Holds the index in the text without marks: "Save &As" becomes "Save As" with marked 5. A
        // later single "&" replaces an earlier one.
        marked = length;
      }
    } else {
      shown[length++] = *s++;
    }
  }
  shown[length] = '\0';
  int width = text_length(font, shown);
  // For a centred label x is the middle of the text, and the width is taken without the marks.
  if (centre) x -= width / 2;
  textout_ex(screen, font, shown, x, y, colour, _textmode);
  // A "&" at the very end leaves marked equal to length, with no character to underline.
  if (marked >= 0 && marked < length) {
    char before[1024];
    memcpy(before, shown, marked);
    before[marked] = '\0';
    // The start of the underline is measured from the text before it, because characters may
    // differ in width.
    int offset = text_length(font, before);
    int charWidth = CharWidth(shown[marked]);
    if (charWidth > 0) {
      // With y = 20, a text height of 8 and a baseline of 0 the underline lies in row 28, just
      // below the text's last row, 27.
      int row = y + text_height(font) - gui_font_baseline;
      hline(screen, x + offset, row, x + offset + charWidth - 1, colour);
    }
  }
  return width;
}

static int DefaultShadowLine(int x1, int y1, int x2, int y2, int fg, int bg) {
  // The shadow goes first so that the main line wins wherever the two overlap.
  line(screen, x1 + 1, y1 + 1, x2 + 1, y2 + 1, fg);
  line(screen, x1, y1, x2, y2, bg);
  return 0;
}

// A dotted outline whose top-left corner always gets fg.
static int DefaultFocusRect(int x1, int y1, int x2, int y2, int fg, int bg) {
  // Taking the parity of the corner ties the dots to the rectangle: from (3, 4) the odd sums get
  // fg, so (3, 4) is fg and (4, 4) is bg.
  int parity = (x1 + y1) & 1;
  for (int x = x1; x <= x2; x++) {
    putpixel(screen, x, y1, ((x + y1) & 1) == parity ? fg : bg);
    putpixel(screen, x, y2, ((x + y2) & 1) == parity ? fg : bg);
  }
  // The corners were drawn with the top and bottom edges, so the sides start and end one pixel
  // inside them.
  for (int y = y1 + 1; y <= y2 - 1; y++) {
    putpixel(screen, x1, y, ((x1 + y) & 1) == parity ? fg : bg);
    putpixel(screen, x2, y, ((x2 + y) & 1) == parity ? fg : bg);
  }
  return 0;
}

// A focused exit button that is held down is about to close the dialog: no mark.
static bool WantsDefaultFocusMark(const DIALOG* d) {
  return (d->flags & D_GOTFOCUS) && !((d->flags & D_SELECTED) && (d->flags & D_EXIT));
}

static int DefaultButtonUp(DIALOG* d) {
  int c = ItemColour(d);
  int th = text_height(font);
  DrawHooks.draw_raised_box(d->x, d->y, d->x + d->w, d->y + d->h, c, d->bg);
  // The text background of -1 lets the button's face show through. With y = 107, h = 16 and an
  // 8-pixel font the label starts at row 107 + 8 - 4 = 111.
  DrawHooks.draw_text(d->x + d->w / 2, d->y + d->h / 2 - th / 2, c, -1, ItemLabel(d), 1);
  if (WantsDefaultFocusMark(d))
    DrawHooks.draw_focus_rect(d->x + 1, d->y + 1, d->x + d->w - 2, d->y + d->h - 2, c, d->bg);
  return 0;
}

static int DefaultButtonDown(DIALOG* d) {
  int c = ItemColour(d);
  int th = text_height(font);
  DrawHooks.draw_sunken_box(d->x, d->y, d->x + d->w, d->y + d->h, c, d->bg);
  // Label and focus mark move one pixel down and right with the face, and the label takes bg
  // because the pressed face is filled with the item's colour.
  DrawHooks.draw_text(d->x + d->w / 2 + 1, d->y + d->h / 2 - th / 2 + 1, d->bg, -1, ItemLabel(d), 1);
  if (WantsDefaultFocusMark(d))
    DrawHooks.draw_focus_rect(d->x + 2, d->y + 2, d->x + d->w - 1, d->y + d->h - 1, d->bg, c);
  return 0;
}

int DefaultCheckOff(DIALOG* d, int x1, int y1, int x2, int y2) {
  int c = ItemColour(d);
  DrawHooks.draw_box(x1, y1, x2, y2, c, d->bg);
  if (d->flags & D_GOTFOCUS) DrawHooks.draw_focus_rect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, c, d->bg);
  return 0;
}

// Shared with the skin, which passes its own cross colour. The focus mark comes last, over the
// ends of the cross.
int DrawCheckCross(DIALOG* d, int x1, int y1, int x2, int y2, int crossColour) {
  int c = ItemColour(d);
  DrawHooks.draw_box(x1, y1, x2, y2, c, d->bg);
  line(screen, x1 + 1, y1 + 1, x2 - 1, y2 - 1, crossColour);
  line(screen, x1 + 1, y2 - 1, x2 - 1, y1 + 1, crossColour);
  if (d->flags & D_GOTFOCUS) DrawHooks.draw_focus_rect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, c, d->bg);
  return 0;
}

static int DefaultCheckOn(DIALOG* d, int x1, int y1, int x2, int y2) {
  return DrawCheckCross(d, x1, y1, x2, y2, ItemColour(d));
}

static int DefaultRadioOff(DIALOG* d) {
  int c = ItemColour(d);
  int h = d->h;
  int r = h / 2;
  // d2 chooses the shape: 1 gives a square, any other value a circle. The mark's size comes from
  // the height alone.
  if (d->d2 == 1) {
    DrawHooks.draw_box(d->x, d->y, d->x + h, d->y + h, c, d->bg);
  } else {
    // Filling first removes the dot of a button that was on; the circle crosses the filled area
    // and so has to follow.
    rectfill(screen, d->x + 1, d->y + 1, d->x + h - 1, d->y + h - 1, d->bg);
    circle(screen, d->x + r, d->y + r, r, c);
  }
  return 0;
}

static int DefaultRadioOn(DIALOG* d) {
  int c = ItemColour(d);
  int h = d->h;
  int r = h / 2;
  DefaultRadioOff(d);
  if (d->d2 == 1) {
    // At h = 16, r is 8 and q is 4, so the square dot runs from 4 to 12 pixels inside the mark.
    int q = r / 2;
    DrawHooks.fill_rect(d->x + q, d->y + q, d->x + h - q, d->y + h - q, c, c);
  } else {
    circlefill(screen, d->x + r, d->y + r, r / 2, c);
  }
  return 0;
}

// A chequer anchored at the screen origin: fg where x + y is even.
static int DefaultScrollHandle(int x1, int y1, int x2, int y2, int fg, int bg) {
  BITMAP* pattern = create_bitmap(2, 2);
  if (!pattern) {
    // Without memory for the pattern the handle is drawn solid in fg.
    rectfill(screen, x1, y1, x2, y2, fg);
    return 0;
  }
  putpixel(pattern, 0, 0, fg);
  putpixel(pattern, 1, 1, fg);
  putpixel(pattern, 0, 1, bg);
  putpixel(pattern, 1, 0, bg);
  drawing_mode(DRAW_MODE_COPY_PATTERN, pattern, 0, 0);
  rectfill(screen, x1, y1, x2, y2, fg);
  // The drawing mode refers to the pattern and applies to later drawing as well, so it is reset
  // before the bitmap is destroyed.
  solid_mode();
  destroy_bitmap(pattern);
  return 0;
}

// A three-pixel groove along the middle of the slider, background on both sides.
static int DefaultSliderTrack(int x1, int y1, int x2, int y2, int fg, int bg, int vertical) {
  if (!vertical) {
    // With y1 = 0 and y2 = 16, m is 8: background in rows 0 to 6, groove in 7 to 9, background in
    // 10 to 16.
    int m = (y2 - y1) / 2;
    rectfill(screen, x1, y1, x2, y1 + m - 2, bg);
    rectfill(screen, x1, y1 + m - 1, x2, y1 + m + 1, fg);
    rectfill(screen, x1, y1 + m + 2, x2, y2, bg);
  } else {
    int m = (x2 - x1) / 2;
    rectfill(screen, x1, y1, x1 + m - 2, y2, bg);
    rectfill(screen, x1 + m - 1, y1, x1 + m + 1, y2, fg);
    rectfill(screen, x1 + m + 2, y1, x2, y2, bg);
  }
  return 0;
}

// The starting table; a constant so that the live table is filled before any code runs.
constexpr DrawHookTable DefaultDrawHooks = {
    DefaultFillRect,  DefaultDrawBox,    DefaultDrawFrame,  DefaultRaisedBox,
    DefaultSunkenBox, DefaultDrawText,   DefaultShadowLine, DefaultFocusRect,
    DefaultButtonUp,  DefaultButtonDown, DefaultCheckOff,   DefaultCheckOn,
    DefaultRadioOff,  DefaultRadioOn,    DefaultScrollHandle,
    DefaultDrawBox,   DefaultSliderTrack,
};

// The table is filled by position, so the order above must match the fields of DrawHookTable.
DrawHookTable DrawHooks = DefaultDrawHooks;
