// The skinned message box: up to three lines and three buttons, laid out from
// the text widths and centred on the screen.
#include "dialogs/alertlayout.h"
#include "system/present.h"

// One shared table serves every box: a call rewrites its labels, keys and geometry, then runs it,
// so a second box opened while one is up would overwrite the first. Layout works from a window at
// 0, 0, and centring shifts the finished items together, so it has to come second. The item that
// closed the dialog is finally turned into an answer from 1 to 3.
DIALOG AlertDialog[AlertItemCount] = {
    {SkinBoxProc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL},
    {SkinCTextProc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL},
    {SkinCTextProc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL},
    {SkinCTextProc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL},
    {SkinButtonProc, 0, 0, 0, 0, 0, 0, 0, D_EXIT, 0, 0, NULL, NULL, NULL},
    {SkinButtonProc, 0, 0, 0, 0, 0, 0, 0, D_EXIT, 0, 0, NULL, NULL, NULL},
    {SkinButtonProc, 0, 0, 0, 0, 0, 0, 0, D_EXIT, 0, 0, NULL, NULL, NULL},
    {NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL},
};

static char EmptyLabel[] = "";

// Shows or hides one button; answers its label width (0 when hidden).
static int SetAlertButton(DIALOG* button, const char* label, int key) {
  if (!label) {
    button->flags |= D_HIDDEN;
    return 0;
  }
  button->flags &= ~D_HIDDEN;
  button->key = key;
  button->dp = const_cast<char*>(label);
  return gui_strlen(label);
}

int LayoutAlertDialog(const char* s1, const char* s2, const char* s3, const char* b1,
                       const char* b2, const char* b3, int c1, int c2, int c3) {
  int sw = text_length(font, " ");
  int th = text_height(font);
  DIALOG* window = &AlertDialog[AlertWindow];
  DIALOG* lines = &AlertDialog[AlertLine1];
  DIALOG* buttons = &AlertDialog[AlertButton1];
  // The table keeps its pointers between calls, so a line not given now must not show an earlier
  // box's text.
  for (int i = AlertLine1; i <= AlertButton1 + 1; i++) AlertDialog[i].dp = EmptyLabel;

  const char* texts[3] = {s1, s2, s3};
  int maxlen = 0;
  for (int i = 0; i < 3; i++) {
    if (!texts[i]) continue;
    lines[i].dp = const_cast<char*>(texts[i]);
    int width = text_length(font, texts[i]);
    if (width > maxlen) maxlen = width;
  }

  const char* labels[3] = {b1, b2, b3};
  int keys[3] = {c1, c2, c3};
  int shown[3];
  int shownCount = 0;
  int widest = 0;
  for (int i = 0; i < 3; i++) {
    int width = SetAlertButton(&buttons[i], labels[i], keys[i]);
    if (width > widest) widest = width;
    if (labels[i]) shown[shownCount++] = i;
  }

  // Buttons share one width. With a space 8 wide and a widest label of 48, bw is 72; two buttons
  // need 144, so over shorter text the window is 176 wide.
  int bw = widest + 3 * sw;
  if (bw * shownCount > maxlen) maxlen = bw * shownCount;
  int windowWidth = maxlen + 4 * sw;

  window->x = 0;
  window->y = 0;
  window->w = windowWidth;
  window->h = 8 * th;
  int centre = window->x + windowWidth / 2;
  for (int i = 0; i < 3; i++) {
    lines[i].x = centre;
    lines[i].y = window->y + (i + 1) * th;
    lines[i].w = 0;
    lines[i].h = th;
  }
  // Every button starts in the middle, which is already right for a single button and for the
  // second of three.
  for (int i = 0; i < 3; i++) {
    buttons[i].x = centre - bw / 2;
    buttons[i].y = window->y + 5 * th;
    buttons[i].w = bw;
    buttons[i].h = 2 * th;
  }
  // Any two of the three may be given, hence the lookup through shown. In the 176 wide window they
  // start at 8 and 96, leaving 8 at both edges.
  if (shownCount == 2) {
    buttons[shown[0]].x = centre - bw - sw;
    buttons[shown[1]].x = centre + sw;
  } else if (shownCount == 3) {
    buttons[0].x = centre - (3 * bw) / 2 - sw;
    buttons[2].x = centre + bw / 2 + sw;
  }
  return shownCount > 0 ? AlertButton1 + shown[0] : -1;
}

int SkinAlert3(const char* s1, const char* s2, const char* s3, const char* b1,
               const char* b2, const char* b3, int c1, int c2, int c3) {
  int focus = LayoutAlertDialog(s1, s2, s3, b1, b2, b3, c1, c2, c3);
  centre_dialog(AlertDialog);
  set_dialog_color(AlertDialog, gui_fg_color, gui_bg_color);
  clear_keybuf();
  // Waits for the mouse to be released, so a press begun before the box opened cannot work one of
  // its buttons.
  while (gui_mouse_b()) {
    PresentCanvas();
    rest(1);
  }
  int closedBy = PopupSkinDialog(AlertDialog, focus);
  if (closedBy == AlertButton1) return 1;
  if (closedBy == AlertButton1 + 1) return 2;
  return 3;
}

int SkinAlert(const char* s1, const char* s2, const char* s3, const char* b1,
              const char* b2, int c1, int c2) {
  int answer = SkinAlert3(s1, s2, s3, b1, b2, NULL, c1, c2, 0);
  // Without a third button, 3 means no button closed the box; that counts as the second answer.
  return answer == 3 ? 2 : answer;
}
