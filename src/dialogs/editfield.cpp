// One-line text entry with 8-bit characters; the field scrolls so that the
// cursor's cell stays visible. A field that opens with text has it all
// selected when it first gets the focus (a path only its file name), so
// that typing replaces it.
#include <string.h>

#include "dialogs/widgetkit.h"

// The field still holds the text it opened with, untouched: with the focus
// it is all selected.
constexpr int EditUntouched = D_USER;
// All the text is selected (Ctrl+A).
constexpr int EditAllSelected = D_USER << 1;
constexpr int CtrlA = 1;

// Where the selection begins: the start, or for a path the file name.
static int SelectionStart(const DIALOG* d, const char* text) {
  if (!(d->flags & EditSelectsName)) return 0;
  const char* slash = strrchr(text, '/');
  return slash ? static_cast<int>(slash + 1 - text) : 0;
}

// With the text selected (to its end) a typed character replaces it.
static bool Selected(const DIALOG* d, const char* text) {
  return (d->flags & D_GOTFOCUS) && (d->flags & (EditUntouched | EditAllSelected)) &&
         text[SelectionStart(d, text)] != 0;
}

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
    char cell[2] = {text[b] ? text[b] : ' ', '\0'};
    int width = text_length(font, cell);
    if (x + width > d->w) break;
    bool selected = Selected(d, text) && b >= SelectionStart(d, text) && text[b];
    bool cursor = selected || ((b == d->d2) && (d->flags & D_GOTFOCUS));
    SetTextBackground(cursor ? c : d->bg);
    textout_ex(screen, font, cell, d->x + x, d->y, cursor ? d->bg : c, _textmode);
    x += width;
  }
  if (x < d->w) rectfill(screen, d->x + x, d->y, d->x + d->w - 1, d->y + text_height(font) - 1, d->bg);
}

static int ClickEditField(DIALOG* d, const char* text, int length, EditWindow view) {
  int x = d->x;
  int b = view.first;
  for (; b < view.last; b++) {
    x += CharWidth(text[b]);
    if (x > gui_mouse_x()) break;
  }
  if (b > length) b = length;
  if (b < 0) b = 0;
  d->d2 = b;
  // A click puts the caret where the player points.
  d->flags &= ~(EditUntouched | EditAllSelected);
  RedrawItem(d);
  return D_O_K;
}

enum SelectionAct { SelectionKept, SelectionDone, SelectionTypedOver };

// With the text selected: an arrow or Home/End keeps the text and moves the
// caret, a deleting key takes it away, a character takes it away and then
// goes in; other keys leave the selection.
static SelectionAct ActOnSelection(DIALOG* d, char* text, int length, int scancode, int ch) {
  int start = SelectionStart(d, text);
  bool moving = scancode == KEY_LEFT || scancode == KEY_RIGHT || scancode == KEY_HOME || scancode == KEY_END;
  bool deleting = scancode == KEY_DEL || scancode == KEY_BACKSPACE;
  bool typing = !moving && !deleting && ch >= 32 && scancode != KEY_ENTER && scancode != KEY_TAB;
  if (!moving && !deleting && !typing) return SelectionKept;
  d->flags &= ~(EditUntouched | EditAllSelected);
  if (moving) d->d2 = scancode == KEY_HOME ? 0 : scancode == KEY_LEFT ? start : length;
  if (moving) return SelectionDone;
  text[start] = 0;
  d->d2 = start;
  return deleting ? SelectionDone : SelectionTypedOver;
}

// Answers D_USED_CHAR when the key was taken, D_O_K or D_CLOSE otherwise.
static int EditFieldKey(DIALOG* d, char* text, int length, int key) {
  int scancode = key >> 8;
  int ch = key & 0xFF;
  if (ch == CtrlA && scancode == KEY_A) {
    if (length > 0) d->flags |= EditAllSelected;
    RedrawItem(d);
    return D_USED_CHAR;
  }
  if (Selected(d, text)) {
    SelectionAct act = ActOnSelection(d, text, length, scancode, ch);
    if (act == SelectionDone) {
      RedrawItem(d);
      return D_USED_CHAR;
    }
    if (act == SelectionTypedOver) length = d->d2;
  }
  if (scancode != KEY_ENTER && scancode != KEY_TAB && ch >= 32) d->flags &= ~EditUntouched;
  if (scancode == KEY_LEFT) {
    if (d->d2 > 0) d->d2--;
  } else if (scancode == KEY_RIGHT) {
    if (d->d2 < length) d->d2++;
  } else if (scancode == KEY_HOME) {
    d->d2 = 0;
  } else if (scancode == KEY_END) {
    d->d2 = length;
  } else if (scancode == KEY_DEL) {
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
    if (length < d->d1) {
      memmove(text + d->d2 + 1, text + d->d2, length - d->d2 + 1);
      text[d->d2] = static_cast<char>(ch);
      d->d2++;
    }
  }
  RedrawItem(d);
  return D_USED_CHAR;
}

int EditFieldSelected(const DIALOG* d) {
  const char* text = static_cast<const char*>(d->dp);
  return text && Selected(d, text) ? 1 : 0;
}

int EditFieldProc(int msg, DIALOG* d, int c) {
  char* text = static_cast<char*>(d->dp);
  if (!text) return D_O_K;
  int length = static_cast<int>(strlen(text));
  if (d->d2 > length) d->d2 = length;
  if (d->d2 < 0) d->d2 = 0;
  EditWindow view = FindEditWindow(d, text, length);
  switch (msg) {
    case MSG_START:
      d->d2 = length;
      d->flags &= ~(EditUntouched | EditAllSelected);
      if (length > 0) d->flags |= EditUntouched;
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
