// The window's title and class.
#include "system/windowtitle.h"

#include <allegro.h>

#include <string>

// The library's X11 window names; it declares them in no public header.
extern "C" void xwin_set_window_name(const char* name, const char* group);

void NameTheWindow() { xwin_set_window_name("tikko", "Tikko"); }

void SetWindowTitle(const char* title) {
  static std::string current;
  std::string text = title && title[0] ? title : "Mr. Tikko";
  if (text == current) return;
  current = text;
  set_window_title(text.c_str());
}
