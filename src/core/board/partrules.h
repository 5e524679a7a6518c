// What the editor's part options offer and accept for one part kind: the
// actions its list shows, the count typed as text, and the teleporter limit.
// Plain code without the graphics library, so tests need no display.
#ifndef TIKKO_SCREEN_PARTRULES_H
#define TIKKO_SCREEN_PARTRULES_H

#include "core/model/model.h"

// Fills actions with the action numbers offered for kind (0..48), in list
// order, and answers how many there are.
int OfferedActions(int kind, int actions[ActionCount]);

// The list row holding action, or row 0 when the action is not offered.
int RowOfAction(const int* actions, int rows, int action);

// The count typed into the field: the decimal number at its start (blanks
// before it allowed), brought into 0..99; oldCount when no number can be read.
int CountFromText(const char* text, int oldCount);

// The count brought into 0..99.
int ClampCount(int count);

// Writes count (brought into 0..99) as decimal text into text (3 bytes).
void CountToText(int count, char text[3]);

// A teleporter pair has two ends: for kinds 45..48 the tools given and the
// teleporters already on the board together stay at most two (never below 0).
// Other kinds keep their count.
int LimitTeleporterCount(int kind, int count, int onBoard);

#endif
