// Keys with the modifiers they were pressed with. The library gives only the
// modifiers held at the moment a key is read, and a quick Ctrl+Alt+S (a
// script, a fast typist) may be let go before then; a callback of the
// keyboard notes the modifiers of every key as it is pressed.
#ifndef TIKKO_SYSTEM_KEYSHIFTS_H
#define TIKKO_SYSTEM_KEYSHIFTS_H

#include <atomic>

// The keys pressed and their modifiers, in order: the keyboard's callback
// adds (one thread), the game's loop takes (another).
struct KeyShiftQueue {
  static constexpr unsigned Size = 64;
  int key[Size];     // as readkey gives it: scancode << 8 | character
  int shifts[Size];  // key_shifts when it was pressed
  std::atomic<unsigned> added{0}, taken{0};
};

// Notes a key; a full queue drops it (its modifiers are then read late).
void NoteKeyShifts(KeyShiftQueue* queue, int key, int shifts);
// The modifiers of key, the oldest noted key: entries before it belong to
// keys that others read or that were cleared and are dropped. Answers 1 and
// sets *shifts when key was noted, else 0.
int TakeKeyShifts(KeyShiftQueue* queue, int key, int* shifts);
// Forgets every noted key up to the count `added` had when the library's
// buffer was seen empty.
void ForgetKeyShifts(KeyShiftQueue* queue, unsigned addedBefore);

// Installs the keyboard callback (after install_keyboard).
void InstallKeyShiftCapture();
// Reads one waiting key as readkey does, with the modifiers held when it was
// pressed: answers 1 with *key and *shifts set, or 0 when no key is waiting.
int ReadKeyWithShifts(int* key, int* shifts);

#endif
