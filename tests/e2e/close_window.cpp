// e2e_close_window: presses the close button of the game's window ("Mr.
// Tikko" in its title) on the display in DISPLAY, as a window manager does: a
// WM_DELETE_WINDOW message of the WM_PROTOCOLS kind. Exit code 0 when the
// message was sent, 1 when there is no such window.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

namespace {

Window FindByName(Display* display, Window window, const char* name) {
  char* title = nullptr;
  if (XFetchName(display, window, &title) && title) {
    bool same = strstr(title, name) != nullptr;  // the editor adds the level to the title
    XFree(title);
    if (same) return window;
  }
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; i++) found = FindByName(display, children[i], name);
  if (children) XFree(children);
  return found;
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  Window window = FindByName(display, DefaultRootWindow(display), "Mr. Tikko");
  if (!window) {
    fprintf(stderr, "e2e_close_window: no window \"Mr. Tikko\"\n");
    return 1;
  }
  XEvent event;
  memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XCloseDisplay(display);
  return 0;
}
