// The list box: rows of item texts, an optional scroll bar, single or
// multiple selection.
#include <string.h>

#include "dialogs/widgetkit.h"

// Shows a list whose texts come from a getter in dp: a negative index asks for the count through
// size, any other index for that item's text. SkinListProc works out the count and the rows that
// fit anew for each message, then passes them to the drawing, mouse or key code. d1 is the
// selected item, d2 the first one shown, and dp2 may point to one mark byte per item for multiple
// selection. Code that moves the selection goes through ApplyScrollRule before redrawing, so that
// both indices are valid again.
typedef char* (*ListGetter)(int index, int* size);

static const int ScrollBarZone = 10;  // pointer x from d->x + d->w - 10 is on the bar

static int ListSize(const DIALOG* d) {
  int size = 0;
  if (d->dp) reinterpret_cast<ListGetter>(d->dp)(-1, &size);
  return size < 0 ? 0 : size;
}

static const char* ListItem(const DIALOG* d, int index) {
  // The size pointer is NULL here, so a getter may write through it only for a negative index.
  const char* text = reinterpret_cast<ListGetter>(d->dp)(index, NULL);
  return text ? text : "";
}

// A row is the text's height and one pixel above and below it, so that the
// highlight of one row never touches the text of the next.
static const int RowPadding = 1;
static int RowHeight() { return text_height(font) + 2 * RowPadding; }

// The box covers h + 1 pixel rows and its borders take two at the top and two at the bottom,
// leaving h - 3. With h = 99 and 10-pixel rows, 9 fit.
static int ListRows(const DIALOG* d) { return (d->h - 3) / RowHeight(); }

// Keeps the selection inside the list and the first visible row where the
// selection shows and no row stands empty needlessly.
static void ApplyScrollRule(DIALOG* d, int size, int rows) {
  if (size <= 0) {
    d->d1 = d->d2 = 0;
    return;
  }
  // An index left over from a longer list is pulled to the nearest item.
  if (d->d1 < 0) d->d1 = 0;
  if (d->d1 > size - 1) d->d1 = size - 1;
  if (d->d2 < 0) d->d2 = 0;
  while (d->d2 > 0 && d->d2 + rows > size) d->d2--;
  // A selection below the view scrolls just far enough to become the last row: with 9 rows, d1 =
  // 11 and d2 = 0, d2 becomes 3. One above the view becomes the first row.
  if (d->d2 < d->d1) {
    while (d->d2 + rows - 1 < d->d1) d->d2++;
  } else {
    d->d2 = d->d1;
  }
}

static void DrawListRows(const DIALOG* d, int size, int rows, bool fits) {
  int c = ItemColour(d);
  int th = RowHeight();
  // With a scroll bar the rows stop 14 pixels before the right edge, clear of the trough and the
  // focus frame's column.
  int widthLimit = fits ? d->w - 2 : d->w - 14;
  // Text starts 10 pixels in and must be narrower than this: at w = 176 without a bar it has at
  // most 165 pixels and ends at x + 174, the row's last pixel.
  int textLimit = fits ? d->w - 10 : d->w - 22;
  const char* flags = static_cast<const char*>(d->dp2);
  for (int i = 0; i < rows; i++) {
    int y = d->y + 2 + i * th;
    int k = d->d2 + i;
    // Rows past the end are blanked, as the box is not cleared before drawing.
    if (k >= size) {
      rectfill(screen, d->x + 2, y, d->x + widthLimit, d->y + 1 + (i + 1) * th, d->bg);
      continue;
    }
    int textColour = c;
    int background = d->bg;
    // The selection's colours win over a mark on the same item.
    if (k == d->d1) {
      textColour = d->bg;
      background = c;
    } else if (flags && flags[k]) {
      textColour = d->bg;
      background = gui_mg_color;
    }
    rectfill(screen, d->x + 2, y, d->x + 9, y + th - 1, background);
    char shown[1024];
    // Works on a copy, since the text is shortened to fit. strncpy adds no terminator when it
    // fills the buffer, hence the next line.
    strncpy(shown, ListItem(d, k), sizeof(shown) - 1);
    shown[sizeof(shown) - 1] = '\0';
    int length = static_cast<int>(strlen(shown));
    while (length > 0 && text_length(font, shown) >= textLimit) shown[--length] = '\0';
    SetTextBackground(background);
    rectfill(screen, d->x + 10, y, d->x + widthLimit, y + th - 1, background);
    textout_ex(screen, font, shown, d->x + 10, y + RowPadding, textColour, _textmode);
  }
  // Clears the strip too low for another row: with h = 99 and nine 10-pixel rows, offsets 92 to
  // 97.
  int below = d->y + 2 + rows * th;
  if (below <= d->y + d->h - 2) rectfill(screen, d->x + 2, below, d->x + widthLimit, d->y + d->h - 2, d->bg);
}

static int HandleTop(const DIALOG* d, int size) {
  int top = d->y + 2;
  // Adding size / 2 rounds to the nearest pixel: h = 104, d2 = 5 and size = 20 give 510 / 20 = 25.
  // Only called when a bar is shown, so size is not 0.
  if (d->d2 > 0) top += ((d->h - 4) * d->d2 + size / 2) / size;
  return top;
}

static void DrawListFrame(const DIALOG* d, int size, int rows, bool fits) {
  int c = ItemColour(d);
  int x2 = d->x + d->w;
  int y2 = d->y + d->h;
  bool focused = (d->flags & D_GOTFOCUS) != 0;
  DrawHooks.draw_frame(d->x, d->y, x2, y2, c, d->bg);
  if (fits) {
    // Without focus the same rectangle is drawn in bg, which removes an earlier focus mark.
    if (focused)
      DrawHooks.draw_focus_rect(d->x + 1, d->y + 1, x2 - 1, y2 - 1, c, d->bg);
    else
      rect(screen, d->x + 1, d->y + 1, x2 - 1, y2 - 1, d->bg);
    return;
  }
  DrawHooks.draw_scroll_trough(x2 - 12, d->y, x2, y2, c, d->bg);
  if (focused) {
    DrawHooks.draw_focus_rect(d->x + 1, d->y + 1, x2 - 13, y2 - 1, c, d->bg);
    DrawHooks.draw_focus_rect(x2 - 11, d->y + 1, x2 - 1, y2 - 1, c, d->bg);
  } else {
    rect(screen, d->x + 1, d->y + 1, x2 - 13, y2 - 1, d->bg);
    rect(screen, x2 - 11, d->y + 1, x2 - 1, y2 - 1, d->bg);
  }
  int top = HandleTop(d, size);
  int bottom = top + ((d->h - 4) * rows + size / 2) / size;
  // Top and length are rounded separately, so their sum can pass the end of the track.
  if (bottom > y2 - 2) bottom = y2 - 2;
  DrawHooks.draw_scroll_handle(x2 - 10, top, x2 - 2, bottom, c, d->bg);
}

static int ClampInt(int v, int low, int high) {
  // The lower limit is checked last and wins if the limits cross: ClampInt(5, 0, -1) gives 0.
  if (v > high) v = high;
  if (v < low) v = low;
  return v;
}

static void SetFirstRow(DIALOG* d, int first) {
  // Avoids redrawing on every pass while the button is held still.
  if (first == d->d2) return;
  d->d2 = first;
  RedrawItem(d);
}

// Pages when the pointer is beside the handle, drags the handle when on it.
static void DragScrollBar(DIALOG* d, int size, int rows) {
  int hh = d->h - 4;
  if (hh <= 0) return;
  while (gui_mouse_b()) {
    // Same rounding as HandleTop, so the pointer is tested against the handle as drawn.
    int i = (hh * d->d2 + size / 2) / size + 2;
    int hl = (hh * rows + size / 2) / size;
    int y = gui_mouse_y();
    if (y < d->y + i || y > d->y + i + hl) {
      // Pages again on each pass while the button is held; once the handle lies under the pointer,
      // dragging takes over.
      int a = (y >= d->y + i) ? d->d2 + rows : d->d2 - rows;
      SetFirstRow(d, ClampInt(a, 0, size - rows));
    } else {
      int grab = y;
      while (gui_mouse_b()) {
        // Turns the handle's new offset back into a row. With hh = 100, size = 20 and d2 = 5, i is
        // 27; grabbed at 60 and moved to 70, the offset is 35 and the row (700 + 50) / 100 = 7.
        int a = ((gui_mouse_y() - (grab - i + 2)) * size + hh / 2) / hh;
        SetFirstRow(d, ClampInt(a, 0, size - rows));
        IdleDialog();
      }
    }
    IdleDialog();
  }
}

static void PickRow(DIALOG* d, int size, int rows) {
  int th = RowHeight();
  int y = gui_mouse_y();
  int r = ClampInt((y - d->y - 2) / th, 0, rows - 1);
  int k = d->d2 + r;
  if (k > d->d2 + rows - 1) k = d->d2 + rows - 1;
  if (k > size - 1) k = size - 1;
  // A pointer above or below the box picks the item just outside the view, so holding the button
  // there scrolls one row at a time.
  if (y <= d->y && k > 0) k--;
  if (y >= d->y + d->h && k < size - 1) k++;
  if (k < 0) k = 0;
  if (k == d->d1) return;
  char* flags = static_cast<char*>(d->dp2);
  if (flags && (key_shifts & (KB_SHIFT_FLAG | KB_CTRL_FLAG))) {
    // D_INTERNAL means a drag. Ctrl alone marks just the item clicked; Shift or a drag marks the
    // range from the old selection.
    if (!(key_shifts & KB_SHIFT_FLAG) && !(d->flags & D_INTERNAL)) {
      flags[k] = static_cast<char>(255);
    } else {
      int low = d->d1 < k ? d->d1 : k;
      int high = d->d1 < k ? k : d->d1;
      for (int j = low; j <= high; j++) flags[j] = static_cast<char>(255);
    }
  }
  int firstBefore = d->d2;
  d->d1 = k;
  ApplyScrollRule(d, size, rows);
  RedrawItem(d);
  // Paces the scrolling, with shorter waits for taller boxes: 10-pixel rows and h = 99 give 61
  // milliseconds.
  if (d->d2 != firstBefore) rest_callback(ClampInt(th * 16 - d->h, 10, 100), IdleDialog);
}

static int ClickList(DIALOG* d, int size, int rows, bool fits) {
  if (!fits && gui_mouse_x() >= d->x + d->w - ScrollBarZone) {
    DragScrollBar(d, size, rows);
    return D_O_K;
  }
  if (size <= 0) return D_O_K;
  char* flags = static_cast<char*>(d->dp2);
  if (flags && !(key_shifts & KB_CTRL_FLAG)) {
    bool anySet = false;
    for (int i = 0; i < size; i++) {
      if (flags[i]) anySet = true;
      flags[i] = 0;
    }
    // Needed because PickRow does not redraw when the selected item is clicked again.
    if (anySet) RedrawItem(d);
  }
  PickRow(d, size, rows);
  while (gui_mouse_b()) {
    IdleDialog();
    d->flags |= D_INTERNAL;
    PickRow(d, size, rows);
    d->flags &= ~D_INTERNAL;
  }
  return D_O_K;
}

static int DoubleClickList(DIALOG* d, int size, bool fits) {
  bool onRows = fits || gui_mouse_x() < d->x + d->w - ScrollBarZone;
  if (!onRows || !(d->flags & D_EXIT) || size <= 0) return D_O_K;
  int before = d->d1;
  // Goes through the item's own procedure, so a wrapper such as FileListProc is entered again from
  // within; its ListNesting counter allows for that. Only a double click that leaves the selection
  // unchanged closes the dialog.
  object_message(d, MSG_CLICK, 0);
  return d->d1 == before ? D_CLOSE : D_O_K;
}

// Marks every item from one index to another (inclusive) with a value.
static void MarkRange(char* flags, int from, int to, char value) {
  int low = from < to ? from : to;
  int high = from < to ? to : from;
  for (int i = low; i <= high; i++) flags[i] = value;
}

static int ListKey(DIALOG* d, int size, int rows, int key) {
  if (size <= 0) return D_O_K;
  int bottom = d->d2 + rows - 1;
  if (bottom > size - 1) bottom = size - 1;
  int old = d->d1;
  switch (key >> 8) {
    case KEY_UP:
      d->d1--;
      break;
    case KEY_DOWN:
      d->d1++;
      break;
    case KEY_HOME:
      d->d1 = 0;
      break;
    case KEY_END:
      d->d1 = size - 1;
      break;
    case KEY_PGUP:
      // Goes to the first visible row, and from there up by the rows shown less one: with items 10
      // to 18 in view, 14 goes to 10, then to 2.
      d->d1 = (d->d1 > d->d2) ? d->d2 : d->d1 - (bottom - d->d2);
      break;
    case KEY_PGDN:
      d->d1 = (d->d1 < bottom) ? bottom : d->d1 + (bottom - d->d2);
      break;
    default:
      return D_O_K;
  }
  char* flags = static_cast<char*>(d->dp2);
  if (flags) {
    // d1 may lie outside the list until ApplyScrollRule runs, so the marks use a clamped copy.
    int target = ClampInt(d->d1, 0, size - 1);
    bool shift = (key_shifts & KB_SHIFT_FLAG) != 0;
    bool ctrl = (key_shifts & KB_CTRL_FLAG) != 0;
    // A plain key clears the marks, Shift marks the range passed over, Shift with Ctrl does so but
    // leaves the target unmarked, and Ctrl alone changes none.
    if (!shift && !ctrl) {
      memset(flags, 0, size);
    } else if (shift && !ctrl) {
      MarkRange(flags, old, target, static_cast<char>(255));
    } else if (shift && ctrl) {
      MarkRange(flags, old, target, 1);
      flags[target] = 0;
    }
  }
  ApplyScrollRule(d, size, rows);
  RedrawItem(d);
  return D_USED_CHAR;
}

int SkinListProc(int msg, DIALOG* d, int c) {
  if (!d->dp) return D_O_K;
  int size = ListSize(d);
  int rows = ListRows(d);
  // An empty list never shows a scroll bar, however small the box.
  bool fits = size <= rows || size == 0;
  switch (msg) {
    case MSG_START:
      ApplyScrollRule(d, size, rows);
      return D_O_K;
    case MSG_DRAW:
      // Rows come first, because the frame, focus mark and bar are drawn around them without
      // clearing the inside.
      DrawListRows(d, size, rows, fits);
      DrawListFrame(d, size, rows, fits);
      return D_O_K;
    case MSG_CLICK:
      return ClickList(d, size, rows, fits);
    case MSG_DCLICK:
      return DoubleClickList(d, size, fits);
    case MSG_KEY:
      return (size > 0 && (d->flags & D_EXIT)) ? D_CLOSE : D_O_K;
    case MSG_WANTFOCUS:
      return D_WANTFOCUS;
    case MSG_CHAR:
      return ListKey(d, size, rows, c);
  }
  return D_O_K;
}
