// The canvas and its showing. The game and the library's dialogs draw on the
// canvas through `screen` exactly as on a 640 x 480 screen; the library's own
// screen is the window (or the full screen) and is drawn only here, from a
// copy of the canvas scaled by a whole number. What changed is found by
// comparing the canvas with the copy of what was shown last, so no drawing
// routine has to report its changes.
#include "system/present.h"

#include <cstdio>
#include <cstdlib>

#include "core/display/canvascopy.h"
#include "core/display/canvasplacement.h"
#include "system/ending.h"
#include "system/globals.h"
#include "system/libraryinternals.h"
#include "system/settings.h"
#include "system/windowtitle.h"

namespace {

BITMAP* Canvas = nullptr;      // what everything draws on
BITMAP* Shown = nullptr;       // the canvas as it was shown last
BITMAP* Scaled = nullptr;      // the canvas at the scale (none at scale 1)
BITMAP* RealScreen = nullptr;  // the library's screen: the window or full screen
CanvasPlacement Place = {1, 0, 0, CanvasWidth, CanvasHeight};
int FullScreen = 0;
int WholeCanvasDue = 1;  // show everything at the next present
int BorderColour = 0;    // the palette's black, around the canvas on the full screen
int LostExitCode = 2;

BITMAP* PointerPicture = nullptr;
int PointerFocusX = 0, PointerFocusY = 0;
BITMAP* ScaledPointer = nullptr;
BITMAP* BlankPointer = nullptr;  // the library's pointer while the game draws its own
int HardwarePointer = 0;         // the window system draws the pointer
int DrawnPointerX = 0, DrawnPointerY = 0, PointerDrawn = 0;  // the game's own pointer
int DrawnPointerW = 0, DrawnPointerH = 0;  // its size as drawn, whatever the picture is now

// F11 and Alt+Enter ask for a switch from the keyboard's thread; the switch is
// made at the next present. A held key asks once.
std::atomic<int> SwitchAsked(0);
std::atomic<int> SwitchKeyHeld(0);

// The library's dialogs, `SCREEN_W` and `SCREEN_H` all see the canvas's size.
void PointScreenAtCanvas() {
  screen = Canvas;
  gui_set_screen(Canvas);
  SetLibraryScreenSize(CanvasWidth, CanvasHeight);
}

int (*NextKeyFilter)(int key, int* scancode) = nullptr;  // the filter this one comes before

int IsSwitchKey(int scancode) {
  if (scancode == KEY_F11) return 1;
  return (scancode == KEY_ENTER || scancode == KEY_ENTER_PAD) && (key_shifts & KB_ALT_FLAG);
}

int OnKey(int key, int* scancode) {
  if (!IsSwitchKey(*scancode)) return NextKeyFilter ? NextKeyFilter(key, scancode) : key;
  if (!SwitchKeyHeld) SwitchAsked = 1;
  SwitchKeyHeld = 1;
  *scancode = 0;
  return 0;  // the key goes no further: no screen sees it
}
END_OF_STATIC_FUNCTION(OnKey)

// The library's own dialog loop (its alert box) runs no code of the game
// between its passes, but reads the mouse buttons in each: the canvas is shown
// from there too, once a tick. The library's timer thread reads the buttons
// here as well (for double clicks), and only the main thread draws.
int ButtonsShowingCanvas() {
  static int lastTick = -1;
  if (OnMainThread() && TickCounter != lastTick) {
    lastTick = TickCounter;
    PresentCanvas();
  }
  if (mouse_needs_poll()) poll_mouse();
  return mouse_b;
}

void NoteSwitchKeysReleased() {
  if (SwitchKeyHeld && !key[KEY_F11] && !key[KEY_ENTER] && !key[KEY_ENTER_PAD]) SwitchKeyHeld = 0;
}

BITMAP* ScaledCopy(BITMAP* picture, int scale) {
  BITMAP* copy = create_bitmap_ex(8, picture->w * scale, picture->h * scale);
  if (copy) ScaleArea(picture->line, {0, 0, picture->w, picture->h}, scale, copy->line);
  return copy;
}

void RestoreUnderPointer();
void TraceRestingCursor();

// The pointer at the canvas's scale: the window system's own pointer where it
// takes the picture, else drawn onto the screen here after each present.
void ShowPointer() {
  if (!PointerPicture || !RealScreen) return;
  // The old picture drawn by the game leaves the screen before a new one comes.
  RestoreUnderPointer();
  int s = Place.scale;
  if (ScaledPointer) destroy_bitmap(ScaledPointer);
  ScaledPointer = s > 1 ? ScaledCopy(PointerPicture, s) : nullptr;
  BITMAP* sprite = ScaledPointer ? ScaledPointer : PointerPicture;
  // The library shows its pointer on `screen` only.
  screen = RealScreen;
  show_mouse(nullptr);
  set_mouse_sprite(sprite);
  set_mouse_sprite_focus(PointerFocusX * s, PointerFocusY * s);
  show_mouse(RealScreen);
  HardwarePointer = (gfx_capabilities & GFX_HW_CURSOR) != 0;
  if (!HardwarePointer) {
    // The library's drawn pointer would land on whatever dialog it runs on.
    show_mouse(nullptr);
    set_mouse_sprite(BlankPointer);
  }
  screen = Canvas;
  TraceRestingCursor();
}

BITMAP* ShownPicture() { return Scaled ? Scaled : Shown; }

void RestoreUnderPointer() {
  if (!PointerDrawn) return;
  int x = DrawnPointerX, y = DrawnPointerY, w = DrawnPointerW, h = DrawnPointerH;
  rectfill(RealScreen, x, y, x + w - 1, y + h - 1, BorderColour);
  blit(ShownPicture(), RealScreen, x - Place.left, y - Place.top, x, y, w, h);
  PointerDrawn = 0;
}

void DrawOwnPointer(int canvasChanged) {
  if (HardwarePointer || !PointerPicture) return;
  BITMAP* sprite = ScaledPointer ? ScaledPointer : PointerPicture;
  int s = Place.scale;
  int x = mouse_x - PointerFocusX * s, y = mouse_y - PointerFocusY * s;
  if (PointerDrawn && !canvasChanged && x == DrawnPointerX && y == DrawnPointerY) return;
  RestoreUnderPointer();
  masked_blit(sprite, RealScreen, 0, 0, x, y, sprite->w, sprite->h);
  DrawnPointerX = x;
  DrawnPointerY = y;
  DrawnPointerW = sprite->w;
  DrawnPointerH = sprite->h;
  PointerDrawn = 1;
}

// The whole canvas, on black around it: after a new mode or palette.
void ShowWholeCanvas() {
  PALETTE palette;
  get_palette(palette);
  BorderColour = bestfit_color(palette, 0, 0, 0);
  if (FullScreen) clear_to_color(RealScreen, BorderColour);
  PointerDrawn = 0;
}

void ShowArea(const PixelArea& area) {
  blit(Canvas, Shown, area.x, area.y, area.x, area.y, area.w, area.h);
  int s = Place.scale;
  if (Scaled) ScaleArea(Canvas->line, area, s, Scaled->line);
  blit(ShownPicture(), RealScreen, area.x * s, area.y * s, Place.left + area.x * s,
       Place.top + area.y * s, area.w * s, area.h * s);
}

// A window system that draws its pointer into the picture itself (as a
// virtual X server does) keeps what was under it and puts that back when the
// pointer has moved on or changed its picture, even where the game has drawn
// since, and it may do so a moment after the game has seen the change. So the
// places the pointer left, and the place where it rests when its picture, the
// mode or what lies under it changes, are shown again from what was shown
// last, at every present for a while.
struct CursorTrace {
  int x, y, w, h;
  int until;  // TickCounter value after which the place is left alone
};
constexpr int CursorTraces = 8;
constexpr int CursorTraceTicks = 30;  // half a second
CursorTrace Traces[CursorTraces] = {};
int TraceCount = 0, NextTrace = 0;
int CursorX = -1, CursorY = -1;  // the window system's pointer at the last present

// The pointer's square with its hot spot at (x, y) at a scale, on the screen.
CursorTrace CursorSquare(int x, int y, int scale) {
  return {x - PointerFocusX * scale, y - PointerFocusY * scale, PointerPicture->w * scale,
          PointerPicture->h * scale, TickCounter + CursorTraceTicks};
}

// A place already traced is traced for longer, so that a pointer resting on
// a changing picture keeps the places it left.
void TraceCursor(const CursorTrace& square) {
  for (int i = 0; i < TraceCount; i++) {
    CursorTrace& t = Traces[i];
    if (t.x == square.x && t.y == square.y && t.w == square.w && t.h == square.h) {
      t.until = square.until;
      return;
    }
  }
  Traces[NextTrace] = square;
  NextTrace = (NextTrace + 1) % CursorTraces;
  if (TraceCount < CursorTraces) TraceCount++;
}

bool Overlaps(const CursorTrace& t, int x, int y, int w, int h) {
  return t.x < x + w && x < t.x + t.w && t.y < y + h && y < t.y + t.h;
}

void TraceRestingCursor() {
  if (HardwarePointer && PointerPicture && CursorX >= 0) TraceCursor(CursorSquare(CursorX, CursorY, Place.scale));
}

// `changed` is the canvas area just shown.
void RepairWhereCursorWas(const PixelArea& changed) {
  if (!HardwarePointer || !PointerPicture) return;
  int s = Place.scale;
  if (mouse_x != CursorX || mouse_y != CursorY) {
    if (CursorX >= 0) TraceCursor(CursorSquare(CursorX, CursorY, s));
    CursorX = mouse_x;
    CursorY = mouse_y;
  }
  CursorTrace here = CursorSquare(CursorX, CursorY, s);
  if (changed.w > 0 && Overlaps(here, Place.left + changed.x * s, Place.top + changed.y * s,
                                changed.w * s, changed.h * s))
    TraceCursor(here);
  for (int i = 0; i < TraceCount; i++) {
    const CursorTrace& t = Traces[i];
    if (TickCounter - t.until > 0) continue;
    blit(ShownPicture(), RealScreen, t.x - Place.left, t.y - Place.top, t.x, t.y, t.w, t.h);
  }
}

void DesktopSize(int* width, int* height) {
  if (get_desktop_resolution(width, height) != 0 || *width <= 0 || *height <= 0) {
    *width = CanvasWidth;
    *height = CanvasHeight;
  }
}

// Sets the library's graphics mode for a placement; answers 0 or -1.
int SetMode(int full, const CanvasPlacement& place) {
  if (RealScreen && screen == Canvas) screen = RealScreen;
  int card = full ? GFX_XWINDOWS_FULLSCREEN : GFX_AUTODETECT_WINDOWED;
  if (set_gfx_mode(card, place.width, place.height, 0, 0) != 0) return -1;
  RealScreen = screen;
  Place = place;
  FullScreen = full;
  NameNewWindows();
  return 0;
}

// After a mode is set: the scaled copy for its scale, `screen` on the canvas,
// and the whole canvas shown at the next present.
int TakeMode() {
  if (Scaled) destroy_bitmap(Scaled);
  Scaled = nullptr;
  if (Place.scale > 1) {
    Scaled = create_bitmap_ex(8, CanvasWidth * Place.scale, CanvasHeight * Place.scale);
    if (!Scaled) return -1;
  }
  PointScreenAtCanvas();
  WholeCanvasDue = 1;
  PointerDrawn = 0;  // the screen it was drawn on is gone
  TraceCount = 0;
  CursorX = CursorY = -1;
  return 0;
}

int WindowScaleOfSettings() {
  int width, height;
  DesktopSize(&width, &height);
  return ChosenWindowScale(Settings.WindowScale, width, height);
}

CanvasPlacement FullScreenOfDesktop() {
  int width, height;
  DesktopSize(&width, &height);
  return FullScreenPlacement(width, height);
}

// A new mode keeps everything the game set up in the old one: the palette,
// the dialog colours, the mouse speed and the pointer over the same pixel.
// Answers 0, or -1 when the mode could not be set (the old one is then set
// again; should even that fail, the program ends as without a graphics mode).
int SwitchMode(int full, const CanvasPlacement& place) {
  PALETTE palette;
  get_palette(palette);
  int fg = gui_fg_color, mg = gui_mg_color, bg = gui_bg_color;
  int x = CanvasMouseX(), y = CanvasMouseY();
  int oldFull = FullScreen;
  CanvasPlacement old = Place;
  int leftX = mouse_x, leftY = mouse_y;
  int failed = SetMode(full, place) != 0;
  if (failed && SetMode(oldFull, old) != 0 && SetMode(0, WindowPlacement(1)) != 0) {
    printf("ERROR: Unable to set 640x480x256 video mode\n");
    fflush(stdout);
    exit(LostExitCode);
  }
  TakeMode();
  set_palette(palette);
  gui_fg_color = fg;
  gui_mg_color = mg;
  gui_bg_color = bg;
  set_mouse_speed(Settings.MouseSpeedX, Settings.MouseSpeedY);
  ShowPointer();
  // Where the pointer was may come back on the new screen as it was.
  if (HardwarePointer && PointerPicture) TraceCursor(CursorSquare(leftX, leftY, old.scale));
  PlacePointer(x, y);
  return failed ? -1 : 0;
}

void SwitchFullScreen() {
  int full = !FullScreen;
  CanvasPlacement place = full ? FullScreenOfDesktop() : WindowPlacement(WindowScaleOfSettings());
  // Where the screen cannot show the whole canvas, the window stays.
  if (place.scale < 1) return;
  if (SwitchMode(full, place) != 0) return;
  // The choice is remembered for the next start; a failed save only loses that.
  Settings.FullScreen = static_cast<unsigned char>(full);
  SaveSettings();
}

}  // namespace

// Everything that shuts the library down (Exit, a signal, the end of main)
// goes through its list of exit routines, the graphics' among them; this one
// comes first and hands the library its screen back.
static void GiveScreenBack() { CloseCanvasDisplay(); }

int OpenCanvasDisplay(int lostExitCode) {
  LostExitCode = lostExitCode;
  Canvas = create_bitmap_ex(8, CanvasWidth, CanvasHeight);
  Shown = create_bitmap_ex(8, CanvasWidth, CanvasHeight);
  BlankPointer = create_bitmap_ex(8, 1, 1);
  if (!Canvas || !Shown || !BlankPointer) return -1;
  clear_bitmap(Canvas);
  clear_bitmap(Shown);
  clear_bitmap(BlankPointer);
  int opened = -1;
  if (Settings.FullScreen) {
    CanvasPlacement full = FullScreenOfDesktop();
    if (full.scale >= 1) opened = SetMode(1, full);
  }
  if (opened != 0) opened = SetMode(0, WindowPlacement(WindowScaleOfSettings()));
  if (opened != 0) opened = SetMode(0, WindowPlacement(1));
  if (opened != 0) {
    // The library's safe choice, as the game always asked for it.
    if (set_gfx_mode(GFX_SAFE, CanvasWidth, CanvasHeight, 0, 0) != 0) return -1;
    RealScreen = screen;
    Place = WindowPlacement(1);
    FullScreen = 0;
  }
  if (TakeMode() != 0) return -1;
  AddLibraryExitRoutine(GiveScreenBack, "GiveScreenBack");
  enable_hardware_cursor();
  LOCK_FUNCTION(OnKey);
  LOCK_VARIABLE(SwitchAsked);
  LOCK_VARIABLE(SwitchKeyHeld);
  NextKeyFilter = keyboard_ucallback;
  keyboard_ucallback = OnKey;
  gui_mouse_x = CanvasMouseX;
  gui_mouse_y = CanvasMouseY;
  gui_mouse_b = ButtonsShowingCanvas;
  return 0;
}

void CloseCanvasDisplay() {
  if (!RealScreen) return;
  RemoveLibraryExitRoutine(GiveScreenBack);
  keyboard_ucallback = NextKeyFilter;
  show_mouse(nullptr);
  gui_set_screen(nullptr);
  screen = RealScreen;
  RealScreen = nullptr;
}

void PresentCanvas() {
  NoteEndingAsked();
  if (!RealScreen || !Canvas) return;
  NoteSwitchKeysReleased();
  if (SwitchAsked) {
    SwitchAsked = 0;
    SwitchFullScreen();
  }
  // The library's thread copies the screen to the display under the lock
  // that acquiring the screen takes, so it never reads a half-drawn row.
  acquire_bitmap(RealScreen);
  PixelArea area = {0, 0, CanvasWidth, CanvasHeight};
  if (WholeCanvasDue)
    ShowWholeCanvas();
  else
    area = ChangedArea(Canvas->line, Shown->line, CanvasWidth, CanvasHeight);
  WholeCanvasDue = 0;
  int changed = area.w > 0 && area.h > 0;
  if (changed) ShowArea(area);
  RepairWhereCursorWas(changed ? area : PixelArea{0, 0, 0, 0});
  DrawOwnPointer(changed);
  release_bitmap(RealScreen);
}

void PresentAndRetrace() {
  PresentCanvas();
  if (gfx_driver) vsync();
}

void ApplyWindowScale() {
  if (!RealScreen || FullScreen) return;
  int scale = WindowScaleOfSettings();
  if (scale != Place.scale) SwitchMode(0, WindowPlacement(scale));
}

int LargestWindowScale() {
  if (!RealScreen) return 1;
  int width, height;
  DesktopSize(&width, &height);
  return FittingWindowScale(width, height);
}

int FullScreenShown() { return FullScreen; }

int CanvasMouseX() { return RealScreen ? CanvasXOf(Place, mouse_x) : mouse_x; }

int CanvasMouseY() { return RealScreen ? CanvasYOf(Place, mouse_y) : mouse_y; }

void PlacePointer(int x, int y) {
  if (RealScreen)
    position_mouse(SurfaceXOf(Place, x), SurfaceYOf(Place, y));
  else
    position_mouse(x, y);
}

void SetPointerPicture(BITMAP* picture, int focusX, int focusY) {
  PointerPicture = picture;
  PointerFocusX = focusX;
  PointerFocusY = focusY;
  if (RealScreen) {
    ShowPointer();
    return;
  }
  scare_mouse();
  set_mouse_sprite(picture);
  set_mouse_sprite_focus(focusX, focusY);
  unscare_mouse();
}

void ResetPointerRange() {
  if (RealScreen)
    set_mouse_range(0, 0, Place.width - 1, Place.height - 1);
  else
    set_mouse_range(0, 0, SCREEN_W - 1, SCREEN_H - 1);
}
