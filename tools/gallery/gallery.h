// The gallery's pieces: the house-style dialog and the help test picture.
#ifndef TIKKO_TOOLS_GALLERY_GALLERY_H
#define TIKKO_TOOLS_GALLERY_GALLERY_H

// Runs a dialog in the game's house style that uses every widget; answers the
// index of the item that closed it (-1 for Escape).
int ShowHouseDialog();

// Writes a 160-pixel-wide picture taller than the help view, with numbered
// bands so scrolling shows; answers 0 on success.
int WriteTestPicture(const char* path);

#endif
