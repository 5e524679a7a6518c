// Screenshots: the picture on the visible screen as a PCX file.
#ifndef TIKKO_SHELL_SCREENSHOT_H
#define TIKKO_SHELL_SCREENSHOT_H

// Saves the picture on the visible screen, with the GamePalette, as a PCX
// file; nonzero on success.
int SaveScreenShot(const char* filename);

#endif
