// The window's icon, the same picture as the desktop icons.
#ifndef TIKKO_SYSTEM_WINDOWICON_H
#define TIKKO_SYSTEM_WINDOWICON_H

// Gives the library the icon for the window it opens next.
void SetWindowIcon();

#endif
