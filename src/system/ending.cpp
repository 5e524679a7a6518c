// The game's own ending on a signal or a lost display. Signal handlers and
// the library's threads only set atomics; everything else is done on the
// main thread, save when the main thread is stuck in the library on a dead
// display.
#include "system/ending.h"

#include <allegro.h>
#include <X11/Xlib.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>

std::atomic<int> CloseButtonPressed(0);

namespace {

const int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// Made before main, on the thread that runs it.
const pthread_t MainThread = pthread_self();

std::atomic<int> SignalSeen(0);    // the first signal's number
std::atomic<int> DisplayLost(0);   // Xlib found the connection broken
std::atomic<int> EndingClaimed(0); // one thread writes the work and ends
std::atomic<void (*)()> Keeper(nullptr);
int EscapeSent = 0;  // main thread only

void OnEndingSignal(int number) {
  int none = 0;
  SignalSeen.compare_exchange_strong(none, number);
  CloseButtonPressed.store(1);
}

[[noreturn]] void KeepWorkAndLeave() {
  // A second thread that finds the display gone waits for the first to end
  // the program.
  if (EndingClaimed.exchange(1)) {
    for (;;) pause();
  }
  void (*keeper)() = Keeper.load();
  if (keeper) keeper();
  fflush(stdout);
  _exit(1);
}

// Xlib calls this on whichever thread found the connection broken, and ends
// the program itself should it return.
int OnLostDisplay(Display*) {
  DisplayLost.store(1);
  if (!OnMainThread()) {
    // The main thread ends the game at its next present; should it be waiting
    // on the library, which this thread may hold, the work is kept from here.
    for (int i = 0; i < 50; i++) usleep(10000);
  }
  KeepWorkAndLeave();
}

}  // namespace

void InstallEndingHandlers() {
  struct sigaction action = {};
  action.sa_handler = OnEndingSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : EndingSignals) sigaction(number, &action, nullptr);
  // A write to a display that is gone is the I/O handler's to end, never
  // the broken pipe's.
  signal(SIGPIPE, SIG_IGN);
  XSetIOErrorHandler(OnLostDisplay);
}

int EndingSignal() { return SignalSeen.load(); }

int OnMainThread() { return pthread_equal(pthread_self(), MainThread) != 0; }

void NoteEndingAsked() {
  if (DisplayLost.load()) KeepWorkAndLeave();
  if (!SignalSeen.load() || EscapeSent) return;
  EscapeSent = 1;
  simulate_keypress((KEY_ESC << 8) | 27);
}

void SetWorkKeeper(void (*keeper)()) { Keeper.store(keeper); }

void EndAsSignalled() {
  int number = SignalSeen.load();
  fflush(nullptr);
  signal(number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, number);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(number);
  _exit(128 + number);
}
