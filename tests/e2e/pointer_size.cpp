// e2e_pointer_size: prints the size and hot spot of the pointer the display
// in DISPLAY shows now ("W H HOTX HOTY"), as the X server draws it. Exit code
// 1 without a display or without the XFIXES extension.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  int events = 0, errors = 0;
  if (!XFixesQueryExtension(display, &events, &errors)) return 1;
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (!image) return 1;
  printf("%d %d %d %d\n", image->width, image->height, image->xhot, image->yhot);
  XFree(image);
  XCloseDisplay(display);
  return 0;
}
