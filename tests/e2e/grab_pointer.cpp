// e2e_grab_pointer: holds the pointer of the display in DISPLAY for SECONDS
// (default 30), so that no other program can grab it meanwhile, as a busy
// desktop may. Prints "grabbed" once it holds it; exit code 1 when it cannot.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
  int seconds = argc > 1 ? atoi(argv[1]) : 30;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  if (XGrabPointer(display, DefaultRootWindow(display), False, ButtonPressMask, GrabModeAsync,
                   GrabModeAsync, None, None, CurrentTime) != GrabSuccess)
    return 1;
  XSync(display, False);
  printf("grabbed\n");
  fflush(stdout);
  sleep(static_cast<unsigned>(seconds > 0 ? seconds : 0));
  XCloseDisplay(display);
  return 0;
}
