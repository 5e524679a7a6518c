// Work that takes seconds (the hint's search, Check Level's) runs on a worker
// thread while the board screen stays live: the one waiting routine shows
// the canvas, lets the caller draw its sign or line, and stops the work on
// Escape or the window's close button.
#ifndef TIKKO_SCREEN_WORKERWAIT_H
#define TIKKO_SCREEN_WORKERWAIT_H

#include <atomic>
#include <functional>

// Runs work(cancel) on a worker thread and waits for it; each pass calls
// show(ticks) with the ticks (1/60 s) since the start, shows the canvas and
// sets *cancel on Escape or the close button. Keys waiting before are
// forgotten. Answers false when the work was told to stop.
bool RunWorker(const std::function<void(const std::atomic<bool>* cancel)>& work,
               const std::function<void(long ticks)>& show);

#endif
