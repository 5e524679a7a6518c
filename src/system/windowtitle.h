// What the window says it is: its title, and the class by which a task bar
// or window switcher tells the game from other programs (the icon is
// windowicon.h's).
#ifndef TIKKO_SYSTEM_WINDOWTITLE_H
#define TIKKO_SYSTEM_WINDOWTITLE_H

// The window's class ("tikko", "Tikko"); before the library starts, which
// creates the window.
void NameTheWindow();
// The window's title: the text as it stands, or "Mr. Tikko" for none; in
// UTF-8 as _NET_WM_NAME (core/display/titletext.h), in ASCII as WM_NAME,
// control characters dropped. Every title goes through here; the window
// changes only when the text does.
void SetWindowTitle(const char* title);
// After a graphics mode is set: the new window (the full-screen one with the
// managed window's class and icon) shows the title.
void NameNewWindows();

#endif
