// The keyboard callback that notes each key's modifiers, and reading keys
// with them.
#include "system/keyshifts.h"

#include <allegro.h>

namespace {

KeyShiftQueue Pressed;

// Called by the library's input thread for every key before it is buffered.
int NoteKey(int character, int* scancode) {
  int key = ((character <= 0xff) ? character : '^') | (*scancode << 8);
  NoteKeyShifts(&Pressed, key, key_shifts);
  return character;
}

}  // namespace

void NoteKeyShifts(KeyShiftQueue* queue, int key, int shifts) {
  unsigned added = queue->added.load(std::memory_order_relaxed);
  if (added - queue->taken.load(std::memory_order_acquire) >= KeyShiftQueue::Size) return;
  queue->key[added % KeyShiftQueue::Size] = key;
  queue->shifts[added % KeyShiftQueue::Size] = shifts;
  queue->added.store(added + 1, std::memory_order_release);
}

int TakeKeyShifts(KeyShiftQueue* queue, int key, int* shifts) {
  unsigned added = queue->added.load(std::memory_order_acquire);
  unsigned taken = queue->taken.load(std::memory_order_relaxed);
  while (taken != added) {
    unsigned at = taken % KeyShiftQueue::Size;
    taken++;
    if (queue->key[at] == key) {
      *shifts = queue->shifts[at];
      queue->taken.store(taken, std::memory_order_release);
      return 1;
    }
  }
  // Not noted: every entry was someone else's; keep none of them.
  queue->taken.store(taken, std::memory_order_release);
  return 0;
}

void ForgetKeyShifts(KeyShiftQueue* queue, unsigned addedBefore) {
  unsigned taken = queue->taken.load(std::memory_order_relaxed);
  if (addedBefore - taken <= KeyShiftQueue::Size) queue->taken.store(addedBefore, std::memory_order_release);
}

void InstallKeyShiftCapture() { keyboard_ucallback = NoteKey; }

int ReadKeyWithShifts(int* key, int* shifts) {
  unsigned addedBefore = Pressed.added.load(std::memory_order_acquire);
  if (!keypressed()) {
    // Whatever was noted before the buffer was seen empty was read by
    // others (dialogs, the run) or cleared.
    ForgetKeyShifts(&Pressed, addedBefore);
    return 0;
  }
  *key = readkey();
  if (!TakeKeyShifts(&Pressed, *key, shifts)) *shifts = key_shifts;
  return 1;
}
