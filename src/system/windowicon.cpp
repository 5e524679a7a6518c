// The window icon: the XPM picture the resource generator draws, which the
// library's X11 driver hands to the window manager when it opens the window.
#include "system/windowicon.h"

#include "tikko_icon.xpm"

// The library's icon variable, which its headers do not declare.
extern "C" void* allegro_icon;

void SetWindowIcon() { allegro_icon = const_cast<char**>(TikkoIconXpm); }
