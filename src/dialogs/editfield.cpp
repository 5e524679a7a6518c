// One-line text entry with 8-bit characters; the field scrolls so that the
// cursor's cell stays visible.
#include <string.h>

#include "dialogs/widgetkit.h"

// The characters first..last are the ones that may show; the cursor is d2.
struct EditWindow {
  int first;
  int last;
};

// Adds up cell widths from the cursor back to the start of the text until they pass the field's
// width. The walk then stops on the first cell that does not fit, so first is the cell after it.
// With 8-pixel characters, w = 40 and d2 = 10, six cells make 48, walked is 6 and first is 10 - 6
// + 2 = 6: cells 6 to 10 fill the 40 pixels.
static EditWindow FindEditWindow(const DIALOG* d, const char* text, int length) {
  int sum = (d->d2 == length) ? CharWidth(' ') : 0;
  int walked = 0;
  for (int i = d->d2; i >= 0; i--) {
    sum += CharWidth(text[i]);
    walked++;
    if (sum > d->w) break;
  }
  if (sum > d->w) return {d->d2 - walked + 2, d->d2};
  return {0, length};
}

static void DrawEditField(const DIALOG* d, const char* text, EditWindow view) {
  int c = ItemColour(d);
  int x = 0;
  for (int b = view.first; b <= view.last; b++) {
    // The terminator at the end of the text is drawn as a blank, which gives the cursor a cell to
    // stand on there.
    char cell[2] = {text[b] ? text[b] : ' ', '\0'};
    int width = text_length(font, cell);
    if (x + width > d->w) break;
    bool cursor = (b == d->d2) && (d->flags & D_GOTFOCUS);
    SetTextBackground(cursor ? c : d->bg);
    textout_ex(screen, font, cell, d->x + x, d->y, cursor ? d->bg : c, _textmode);
    x += width;
  }
  // Clears what a longer or differently scrolled text left behind, since nothing wipes the field
  // before the cells are drawn.
  if (x < d->w) rectfill(screen, d->x + x, d->y, d->x + d->w - 1, d->y + text_height(font) - 1, d->bg);
}

static int ClickEditField(DIALOG* d, const char* text, int length, EditWindow view) {
  int x = d->x;
  int b = view.first;
  for (; b < view.last; b++) {
    // x is the right edge of cell b. With d->x = 16, 8-pixel characters and the pointer at 33, the
    // edges 24 and 32 are passed and 40 stops the loop at b = 2.
    x += CharWidth(text[b]);
    if (x > gui_mouse_x()) break;
  }
  if (b > length) b = length;
  if (b < 0) b = 0;
  d->d2 = b;
  RedrawItem(d);
  return D_O_K;
}

// Answers D_USED_CHAR when the key was taken, D_O_K or D_CLOSE otherwise.
static int EditFieldKey(DIALOG* d, char* text, int length, int key) {
  int scancode = key >> 8;
  int ch = key & 0xFF;
  if (scancode == KEY_LEFT) {
    if (d->d2 > 0) d->d2--;
  } else if (scancode == KEY_RIGHT) {
    if (d->d2 < length) d->d2++;
  } else if (scancode == KEY_HOME) {
    d->d2 = 0;
  } else if (scancode == KEY_END) {
    d->d2 = length;
  } else if (scancode == KEY_DEL) {
    // Moves the tail with its terminator: at length 5 and cursor 2, the 3 bytes from index 3 to 5
    // go down by one.
    if (d->d2 < length) memmove(text + d->d2, text + d->d2 + 1, length - d->d2);
  } else if (scancode == KEY_BACKSPACE) {
    if (d->d2 > 0) {
      d->d2--;
      memmove(text + d->d2, text + d->d2 + 1, length - d->d2);
    }
  } else if (scancode == KEY_ENTER) {
    if (!(d->flags & D_EXIT)) return D_O_K;
    RedrawItem(d);
    return D_CLOSE;
  } else if (scancode == KEY_TAB) {
    return D_O_K;
  } else {
    // Control characters (Escape, arrows up and down, ...) are the dialog's.
    if (ch < 32) return D_O_K;
    // d1 is the most characters the text may have, without the terminator, so the buffer needs d1
    // + 1 bytes. In a full field the key is still used up.
    if (length < d->d1) {
      memmove(text + d->d2 + 1, text + d->d2, length - d->d2 + 1);
      text[d->d2] = static_cast<char>(ch);
      d->d2++;
    }
  }
  RedrawItem(d);
  return D_USED_CHAR;
}

int EditFieldProc(int msg, DIALOG* d, int c) {
  char* text = static_cast<char*>(d->dp);
  if (!text) return D_O_K;
  int length = static_cast<int>(strlen(text));
  // The text can change between messages, as when the file selector writes a new path, so the
  // cursor is brought back into range before anything indexes with it.
  if (d->d2 > length) d->d2 = length;
  if (d->d2 < 0) d->d2 = 0;
  EditWindow view = FindEditWindow(d, text, length);
  switch (msg) {
    case MSG_START:
      d->d2 = length;
      return D_O_K;
    case MSG_DRAW:
      DrawEditField(d, text, view);
      return D_O_K;
    case MSG_CLICK:
      return ClickEditField(d, text, length, view);
    case MSG_WANTFOCUS:
    case MSG_LOSTFOCUS:
    case MSG_KEY:
      return D_WANTFOCUS;
    case MSG_CHAR:
      return EditFieldKey(d, text, length, c);
  }
  return D_O_K;
}
