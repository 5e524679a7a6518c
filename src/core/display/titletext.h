// A window title in the window system's two encodings. The game's texts are
// bytes: a name in UTF-8 is taken as UTF-8, any other byte as the Latin-1
// character of its value. Control characters never reach a title.
#ifndef TIKKO_CORE_DISPLAY_TITLETEXT_H
#define TIKKO_CORE_DISPLAY_TITLETEXT_H

#include <string>

// The title in UTF-8 (for _NET_WM_NAME).
std::string TitleUtf8(const std::string& text);
// The title in printable ASCII, every other character one "?" (for WM_NAME,
// which window managers read as Latin-1 or worse).
std::string TitleAscii(const std::string& text);

#endif
