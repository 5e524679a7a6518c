// The file choosers of the Options dialog and the level editor: each runs the
// file selector in the library's own font, starting from a current value.
#ifndef TIKKO_SHELL_CHOOSERS_H
#define TIKKO_SHELL_CHOOSERS_H

// Runs the file selector on path (SelectorPathSize bytes) with the text font
// switched to LibraryFont; 1 when a file name was confirmed into path.
int ChooseFile(const char* title, char* path, const char* extensions);

// Each answers a new heap copy of the chosen path (free it), or nullptr when
// the player cancelled.
char* ChooseLevelSet();        // "Select Level Set", from LevelSetPath
char* ChooseBorderImage();     // "Select Border Image", from SkinImage
// "Select Background Image", from BackgroundImage; a chosen picture also
// becomes BackgroundImage.
char* ChooseBackgroundImage();

#endif
