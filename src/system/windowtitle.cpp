// The window's title, class and icon. The library names its managed window
// (WM_NAME, WM_CLASS, the icon); the game adds the UTF-8 title and names the
// full-screen window the same way.
#include "system/windowtitle.h"

#include <allegro.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

#include "core/display/titletext.h"
#include "system/libraryinternals.h"

// The library's X11 window names; it declares them in no public header.
extern "C" void xwin_set_window_name(const char* name, const char* group);

namespace {

const char WindowName[] = "tikko";
const char WindowClass[] = "Tikko";
std::string Current;  // the title as the game gave it

void PutUtf8Title(Display* display, Window window, const std::string& title) {
  Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  std::string text = TitleUtf8(title);
  XChangeProperty(display, window, name, utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

// The full-screen window as the managed one: title, class, icon.
void NameFullScreen(Display* display, Window managed, Window full) {
  XStoreName(display, full, TitleAscii(Current).c_str());
  XClassHint hint = {const_cast<char*>(WindowName), const_cast<char*>(WindowClass)};
  XSetClassHint(display, full, &hint);
  if (XWMHints* hints = managed ? XGetWMHints(display, managed) : nullptr) {
    XSetWMHints(display, full, hints);
    XFree(hints);
  }
}

// Every window the library has shows the current title.
void ShowTitle() {
  LibraryWindows windows = LockLibraryWindows();
  if (windows.display) {
    if (windows.managed) PutUtf8Title(windows.display, windows.managed, Current);
    if (windows.fullScreen) {
      NameFullScreen(windows.display, windows.managed, windows.fullScreen);
      PutUtf8Title(windows.display, windows.fullScreen, Current);
    }
    XFlush(windows.display);
  }
  UnlockLibraryWindows();
}

}  // namespace

void NameTheWindow() { xwin_set_window_name(WindowName, WindowClass); }

void SetWindowTitle(const char* title) {
  std::string text = title && title[0] ? title : "Mr. Tikko";
  if (text == Current) return;
  Current = text;
  set_window_title(TitleAscii(text).c_str());
  ShowTitle();
}

void NameNewWindows() { ShowTitle(); }
