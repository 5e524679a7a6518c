// The one wait for a worker thread.
#include "screen/workerwait.h"

#include <thread>

#include "dialogs/closebutton.h"
#include "system/globals.h"
#include "system/input.h"

// Runs work on a second thread while the calling thread draws and polls; cancelling only asks, so
// the wait lasts until work returns.
bool RunWorker(const std::function<void(const std::atomic<bool>* cancel)>& work,
               const std::function<void(long ticks)>& show) {
  std::atomic<bool> cancel(false), done(false);
  std::thread worker([&] {
    work(&cancel);
    done = true;
  });
  long begun = TickCounter;
  ForgetWaitingKeys();
  while (!done) {
    show(TickCounter - begun);
    if (EscapeWaiting() || CloseButtonPressed) cancel = true;
    RestWhileIdle();
  }
  // The worker uses cancel and done on this stack, so it must end first.
  worker.join();
  return !cancel;
}
