#include "testkit.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <stdlib.h>

namespace {

FONT* libraryFont = nullptr;
std::vector<MouseStep> mouseSteps;
size_t mouseAt = 0;
std::vector<int> dialogKeys;
size_t keyAt = 0;

const MouseStep& CurrentStep() {
  static const MouseStep idle = {0, 0, 0};
  return mouseAt < mouseSteps.size() ? mouseSteps[mouseAt] : idle;
}

void ApplyRawMouse() {
  mouse_x = CurrentStep().x;
  mouse_y = CurrentStep().y;
  mouse_b = CurrentStep().b;
}

int ScriptMouseX() { return CurrentStep().x; }
int ScriptMouseY() { return CurrentStep().y; }
int ScriptMouseB() { return CurrentStep().b; }
int NoMouse() { return 0; }

int AdvanceMouseProc(int msg, DIALOG*, int) {
  if (msg == MSG_IDLE && mouseAt < mouseSteps.size()) {
    mouseAt++;
    ApplyRawMouse();
  }
  return D_O_K;
}

DIALOG mouseDriver[] = {
    {AdvanceMouseProc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL},
    {NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL},
};

// Keys reach only a dialog that is running (not a clear_keybuf before it),
// and only after it has gone round its loop a few times and drawn itself.
int dialogPolls = 0;
int ScriptKeyPressed() {
  if (active_dialog == nullptr || active_dialog == mouseDriver) return 0;
  if (++dialogPolls < 4) return 0;
  if (keyAt < dialogKeys.size() && dialogKeys[keyAt] == KeysPause) {
    keyAt++;
    return 0;
  }
  return keyAt < dialogKeys.size();
}
std::vector<int> firstKeyShot;
int ScriptReadKey() {
  if (keyAt == 0) firstKeyShot = Grab(0, 0, screen->w - 1, screen->h - 1);
  if (keyAt < dialogKeys.size()) return dialogKeys[keyAt++];
  return KeyCode(KEY_ESC, 27);
}

// Without a system driver there is no timer; the dialog manager asks for one
// (double-click timing), so a timer that never fires stands in.
int AcceptTimer(void (*)(void), long) { return 0; }
void DropTimer(void (*)(void)) {}
int AcceptParamTimer(void (*)(void*), void*, long) { return 0; }
void DropParamTimer(void (*)(void*), void*) {}
void RestAtOnce(unsigned int, void (*callback)(void)) {
  if (callback) callback();
}
TIMER_DRIVER silentTimer = {
    0, "silent", "silent", "silent", NULL, NULL, AcceptTimer, DropTimer,
    AcceptParamTimer, DropParamTimer, NULL, NULL, RestAtOnce,
};

// The memory screen stands for a 640 x 480 mode, so that the dialog manager
// centres and clips as it does on a real screen. No method is ever called.
GFX_DRIVER memoryScreen = {};

class AllegroScreen : public ::testing::Environment {
 public:
  void SetUp() override {
    set_uformat(U_ASCII);
    ASSERT_EQ(0, install_allegro(SYSTEM_NONE, &errno, atexit));
    timer_driver = &silentTimer;
    set_color_depth(8);
    libraryFont = font;
    screen = create_bitmap(640, 480);
    ASSERT_NE(nullptr, screen);
    memoryScreen.name = memoryScreen.desc = memoryScreen.ascii_name = "memory";
    memoryScreen.w = 640;
    memoryScreen.h = 480;
    gfx_driver = &memoryScreen;
  }
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new AllegroScreen);

}  // namespace

void ResetScreen() {
  // The dialog manager sets the clip to the screen mode's size.
  set_clip_rect(screen, 0, 0, screen->w - 1, screen->h - 1);
  clear_to_color(screen, Backdrop);
  DrawHooks = DefaultDrawHooks;
  gui_fg_color = 255;
  gui_mg_color = 8;
  gui_bg_color = 0;
  gui_font_baseline = 0;
  font = libraryFont;
  _textmode = 0;
  key_shifts = 0;
  StopMouse();
  FeedDialogKeys({});
}

int Px(int x, int y) { return getpixel(screen, x, y); }

DIALOG Item(DIALOG_PROC proc, int x, int y, int w, int h, int fg, int bg, int flags, void* dp) {
  DIALOG d = {proc, x, y, w, h, fg, bg, 0, flags, 0, 0, dp, NULL, NULL};
  return d;
}

void PlayMouse(const std::vector<MouseStep>& steps) {
  mouseSteps = steps;
  mouseAt = 0;
  ApplyRawMouse();
  gui_mouse_x = ScriptMouseX;
  gui_mouse_y = ScriptMouseY;
  gui_mouse_b = ScriptMouseB;
  active_dialog = mouseDriver;
}

void StopMouse() {
  mouseSteps.clear();
  mouseAt = 0;
  ApplyRawMouse();
  gui_mouse_x = NoMouse;
  gui_mouse_y = NoMouse;
  gui_mouse_b = NoMouse;
  if (active_dialog == mouseDriver) active_dialog = nullptr;
}

void FeedDialogKeys(const std::vector<int>& keys) {
  dialogKeys = keys;
  keyAt = 0;
  dialogPolls = 0;
  install_keyboard_hooks(ScriptKeyPressed, ScriptReadKey);
}

const std::vector<int>& ScreenAtFirstKey() { return firstKeyShot; }

std::vector<int> Grab(int x1, int y1, int x2, int y2) {
  std::vector<int> pixels;
  for (int y = y1; y <= y2; y++)
    for (int x = x1; x <= x2; x++) pixels.push_back(Px(x, y));
  return pixels;
}
