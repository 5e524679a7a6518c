// How the game is asked to end from outside and how it then ends: the
// window's close button, a signal (SIGTERM, SIGINT, SIGHUP, SIGQUIT) and a
// lost X connection.
//
// The close button and a signal both set CloseButtonPressed, and every loop
// of the game leaves as Exit leaves; the first present after a signal also
// puts an Escape into the key buffer, as the close button does, so that the
// dialog or run on the screen ends. A signal asks nobody anything: the editor
// keeps unsaved work in a recovery file instead. Once the main menu has
// returned, EndAsSignalled raises the signal again with its default action.
//
// A lost display cannot be left through the loops, which would draw on it,
// nor through the library's shutdown, which waits on it: the work kept by
// the keeper the board screen has set (the minutes played, the editor's
// unsaved changes) is written, and the program ends at once with status 1.
#ifndef TIKKO_SYSTEM_ENDING_H
#define TIKKO_SYSTEM_ENDING_H

#include <atomic>

// Nonzero once the close button was pressed or a signal asked the game to
// end; it stays so until the end, unless the editor's question about unsaved
// changes is cancelled (never after a signal).
extern std::atomic<int> CloseButtonPressed;

// Replaces the library's handlers of the four signals and Xlib's handler of a
// lost connection with the game's own; from the main thread, after the
// library started.
void InstallEndingHandlers();
// The signal that asked the game to end, or 0.
int EndingSignal();
// Nonzero on the thread that started the game.
int OnMainThread();
// Called by every present, on the main thread: after a signal, the Escape
// that ends the screen shown (once); after a lost display, the ending.
void NoteEndingAsked();

// What must be written should the display be lost: set while the board
// screen runs, none (nullptr) elsewhere. It may be called on a thread of the
// library's when the main thread is stuck in the library.
void SetWorkKeeper(void (*keeper)());
// After the game's own ending: the signal again, with its default action.
[[noreturn]] void EndAsSignalled();

#endif
