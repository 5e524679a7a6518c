// The Options dialog over the Settings, and the palette picker of the
// backdrop colour.
#ifndef TIKKO_SHELL_OPTIONS_H
#define TIKKO_SHELL_OPTIONS_H

#include <allegro.h>

// Runs the Options dialog and applies it; the level-set chooser is disabled
// when called from the play and edit screen (fromBoardScreen nonzero).
// However it closes, the changes are kept and all settings are saved.
void RunOptions(int fromBoardScreen);
int BackdropChoiceProc(int msg, DIALOG* d, int c);

struct SettingRow;
// The dialog item that shows a setting row (its check box, or the slider
// after its label), or -1 for a row shown otherwise or not at all.
int OptionsItemShowing(const SettingRow& row);

// The colour picked last in the palette picker in this run (0 at first).
extern int LastPickedColour;
// Runs the palette picker; answers LastPickedColour (unchanged by Escape).
int PickColour();
int PaletteGridProc(int msg, DIALOG* d, int c);
// The colour of the grid cell under a point of a picker item at (x, y); the
// edge past the last cells picks the last column or row.
int PaletteColourAt(int x, int y, int pointerX, int pointerY);

#endif
