// Drawing the line that tells how a run ended, in the border strip below
// the board, and the mark of the cell where it ended. The board screen uses
// it after every run; anything else that runs a level on the board screen
// can say its outcome the same way.
#ifndef TIKKO_SCREEN_RUNENDVIEW_H
#define TIKKO_SCREEN_RUNENDVIEW_H

// Shows text in the strip below the board; the strip's picture is kept and
// comes back with EraseRunEndLine. A second line replaces the first.
void DrawRunEndLine(const char* text);
void EraseRunEndLine();
// The status line (an empty text: the strip of the frame alone), drawn
// when it differs from what the strip shows and no run-end line takes the
// strip. NoteCleanStrip keeps the frame's strip after the frame was drawn
// afresh (a line that showed is dropped with it).
void ShowStatusLine(const char* text);
void NoteCleanStrip();
// The width the status text may take, and a text's width, in the strip's font.
int StatusLineWidth();
int StatusTextWidth(const char* text);
// The mark around board cell `cell` (an index); DrawCell takes it away.
void DrawRunEndMark(int cell);

#endif
