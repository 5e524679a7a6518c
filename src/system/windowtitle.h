// What the window says it is: its title, and the class by which a task bar
// or window switcher tells the game from other programs (the icon is
// windowicon.h's).
#ifndef TIKKO_SYSTEM_WINDOWTITLE_H
#define TIKKO_SYSTEM_WINDOWTITLE_H

// The window's class ("tikko", "Tikko"); before the library starts, which
// creates the window.
void NameTheWindow();
// The window's title: the text as it stands, or "Mr. Tikko" for none. Every
// title goes through here; the window changes only when the text does.
void SetWindowTitle(const char* title);

#endif
