// RunMachine and its frame loop: ticks become runner steps, keys change the
// speed, pause and single-step the machine, and each frame is shown whole.
#include "run/rundriver.h"

#include "dialogs/closebutton.h"
#include "dialogs/dialogs.h"
#include "core/run/effects.h"
#include "core/run/runstep.h"
#include "system/globals.h"
#include "system/present.h"
#include "core/resources/resources.h"
#include "system/screenshot.h"
#include "system/settings.h"

int SpeedFactor = 1;
RunState ScreenRun = {};

namespace {

// A speed key whose setting could not be written: told once the run is over.
int SpeedSaveFailed = 0;

void PlayRunSample(void*, int entry) {
  if (!Settings.SoundInGame || !SoundInstalled) return;
  if (entry < SndSizeDown || entry > SndTeleport) return;  // only the sample entries
  play_sample(ResSample(entry), 255, 128, 500 * SpeedFactor, 0);
}

void AddRunEffect(void* run, int animation, int column, int row) {
  AddEffectToList(&static_cast<RunState*>(run)->effects, animation, column, row);
}

// Time spent waiting for a key does not count as elapsed ticks.
int Pause(int* last) {
  int t0 = TickCounter;
  int paused = WaitPauseKey();
  *last += TickCounter - t0;
  return paused;
}

void ShowFrame() {
  vsync();
  blit(RunBitmap, DrawPage ? DrawPage : screen, 0, 0, BoardLeft, BoardTop, BoardPixelWidth,
       BoardPixelHeight);
  PresentCanvas();
}

// Answers 1 when solved, -1 when failed, 0 when stopped.
int FrameLoop() {
  int paused = 0;
  int last = TickCounter;
  for (;;) {
    if (paused) paused = Pause(&last);
    // Closing the window stops the run as a key would.
    if (ButtonsDown() || CloseButtonPressed) return 0;
    int key = ReadWaitingKey();
    if (key) {
      int scancode = key >> 8;
      int change = SpeedChangeOfKey(key);
      if (change != 0) {
        if (ChangeRunSpeed(change) != 0) SpeedSaveFailed = 1;
      } else if (scancode == KEY_S) {
        SaveScreenShot("shot.pcx");
      } else if (scancode == KEY_P) {
        paused = Pause(&last);
      } else {
        return 0;
      }
    }
    int now = TickCounter;
    int ticks = now - last;
    if (ticks <= 0) ticks = 1;  // every frame advances at least one tick's worth
    last = now;
    int result = RunFrame(ticks * SpeedFactor);
    if (result != 0) return result;
    ShowFrame();
  }
}

}  // namespace

void InstallRunHooks() {
  ScreenRun.hooks = {PlayRunSample, AddRunEffect, &ScreenRun};
}

int RunFrame(int steps) {
  EraseRunPictures();
  int result = AdvanceRun(&ScreenRun, steps);
  if (result == 0) DrawRunPictures();
  return result;
}

int ChangeRunSpeed(int change) {
  int speed = Settings.GameSpeed + (change > 0 ? 1 : change < 0 ? -1 : 0);
  speed = speed < 0 ? 0 : speed > MaxGameSpeed ? MaxGameSpeed : speed;
  SpeedFactor = SpeedFactorOf(speed);
  if (speed == Settings.GameSpeed) return 0;
  Settings.GameSpeed = speed;
  return SaveSettings();
}

int SpeedChangeOfKey(int key) {
  int scancode = key >> 8, character = key & 0xff;
  // Keyboards without a keypad: + and = share a key on many layouts, and a
  // layout with a + key of its own gives its character.
  if (scancode == KEY_PLUS_PAD || scancode == KEY_EQUALS || character == '+') return 1;
  if (scancode == KEY_MINUS_PAD || scancode == KEY_MINUS || character == '-') return -1;
  return 0;
}

int WaitPauseKey() {
  return (WaitForKey() >> 8) == KEY_P;
}

int BeginRun(const LevelRecord* level) {
  // A board without a start cell has no runner: the run fails at once.
  if (!PrepareRun(&ScreenRun, level)) return 0;
  RunBitmap = create_bitmap(BoardPixelWidth, BoardPixelHeight);
  if (!RunBitmap) return 0;
  InstallRunHooks();
  SpeedFactor = SpeedFactorOf(Settings.GameSpeed);
  DrawRunBoard();
  return 1;
}

void EndRun() {
  destroy_bitmap(RunBitmap);
  RunBitmap = nullptr;
}

int RunMachine(const LevelRecord* level, RunOutcome* outcome) {
  if (!BeginRun(level)) {
    if (outcome) *outcome = OutcomeOfRun(nullptr, -1, 0);
    return 0;
  }
  HidePointer();
  int ended = FrameLoop();
  if (outcome) *outcome = OutcomeOfRun(&ScreenRun, ended, ended == 0);
  int result = ended > 0;
  // The exit's burst would stay under the message that follows a solved run.
  if (result) {
    ClearEffects(&ScreenRun.effects);
    DrawRunBoard();
    ShowFrame();
  }
  ResetPointerRange();
  ShowPointer();
  EndRun();
  if (SpeedSaveFailed)
    SkinAlert("Unable to save the settings.", SettingsFileName, nullptr, "OK", nullptr, 13, 0);
  SpeedSaveFailed = 0;
  return result;
}
