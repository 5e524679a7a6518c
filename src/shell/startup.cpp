// Start-up: the library, the settings, the resource file, the command line,
// the graphics mode and the program-wide pictures and tables, in that order.
#include "shell/startup.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs/closebutton.h"
#include "dialogs/dialogs.h"
#include "core/board/layout.h"
#include "core/model/model.h"
#include "results/besttimes.h"
#include "run/rundriver.h"
#include "shell/cmdline.h"
#include "system/gamefolders.h"
#include "system/ending.h"
#include "system/globals.h"
#include "system/keyshifts.h"
#include "system/present.h"
#include "shell/menu.h"
#include "system/resourcecheck.h"
#include "system/resourcereader.h"
#include "core/resources/resources.h"
#include "system/settings.h"
#include "system/windowicon.h"
#include "system/windowtitle.h"

// On the library's timer thread.
static void TickTimer() { TickCounter.fetch_add(1, std::memory_order_relaxed); }
END_OF_STATIC_FUNCTION(TickTimer)

static int Fail(const char* line, int code) {
  printf("%s\n", line);
  fflush(stdout);
  return code;
}

// Without a display the system driver cannot start; the console steps still
// run on the bare library, which has no timer, mouse or keyboard then.
static int StartLibrary(int* hasSystem) {
  // Texts are 8-bit throughout: one byte, one character.
  set_uformat(U_ASCII);
  SetWindowIcon();  // read when the library makes the window
  NameTheWindow();
  *hasSystem = install_allegro(SYSTEM_AUTODETECT, &errno, atexit) == 0;
  if (!*hasSystem) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
      return Fail("ERROR: Unable to initialize the library", ExitNoLibraryService);
    return 0;
  }
  if (install_timer() < 0) return Fail("ERROR: Unable to initialize the timer", ExitNoLibraryService);
  if (install_mouse() < 0) return Fail("ERROR: Unable to initialize the mouse", ExitNoLibraryService);
  if (install_keyboard() < 0)
    return Fail("ERROR: Unable to initialize the keyboard", ExitNoLibraryService);
  InstallKeyShiftCapture();
  SetWindowTitle(nullptr);
  InstallCloseButton();
  InstallEndingHandlers();
  return 0;
}

static int LoadResourceFile() {
  // The game's own reader, not the library's loader, which trusts every size
  // and kind in the file and crashes on a cut or corrupted one.
  ResourceFile = ReadDatafileFile(DataFilePath("tikko.dat").c_str());
  if (ResourceFile && !ResourceFileUsable(ResourceFile)) {
    unload_datafile(ResourceFile);
    ResourceFile = nullptr;
  }
  if (!ResourceFile) return Fail("ERROR: Unable to load file TIKKO.DAT", ExitNoResourceFile);
  memcpy(&ColorMap.data[0][0], ResourceFile[ResColorMap].dat, sizeof ColorMap.data);
  color_map = &ColorMap;
  return 0;
}

static void LoadOrRecreateBestTimes() {
  if (LoadBestTimes()) return;
  ResetBestTimes();
  SaveBestTimes();
}

// Without a sound device the library falls back to its silent driver and
// still answers success: that counts as no sound, like a failure.
static void StartSound() {
  SoundInstalled = install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) == 0;
  if (SoundInstalled && digi_card == DIGI_NONE) {
    remove_sound();
    SoundInstalled = 0;
  }
  if (!SoundInstalled) printf("Unable to initialize sound, audio disabled.\n");
  fflush(stdout);
}

static void FillMainMenu() {
  MenuPicture = ResBitmap(ResMenuPicture);
  MainMenuDialog[0].dp = MenuPicture;
  for (int i = 0; i < MenuButtonCount; i++) MainMenuDialog[1 + i].dp2 = ResBitmap(MenuButtons[i].highlight);
}

static int CreateVideoPages() {
  for (int i = 0; i < 2; i++) {
    // Memory pictures: video bitmaps would lie in the canvas and go with
    // every switch of the window.
    VideoPage[i] = create_bitmap(640, 480);
    if (!VideoPage[i]) return Fail("ERROR: Unable to create the screen pages", ExitNoBitmap);
  }
  DrawPage = screen;
  ShownPage = screen;
  return 0;
}

int StartUp(int argc, char** argv) {
  FindGameFolders();
  int hasSystem = 0;
  int failed = StartLibrary(&hasSystem);
  if (failed) return failed;

  OpenSettingsFile(SettingsFilePath().c_str());
  LoadSettings();

  printf("Mr. TikKo V.%s\n", TIKKO_VERSION);
  printf("Loading...\n");
  fflush(stdout);

  if ((failed = LoadResourceFile())) return failed;
  WalkArguments(argc, argv);
  LoadOrRecreateBestTimes();
  StartSound();

  // Without a system driver there is no graphics driver either; asking the
  // library would only add its own console message.
  if (!hasSystem || OpenCanvasDisplay(ExitNoVideoMode) != 0)
    return Fail("ERROR: Unable to set 640x480x256 video mode", ExitNoVideoMode);

  // Nothing is on the screen yet, so there is no retrace to wait for.
  set_palette_range((RGB*)ResourceFile[ResPalette].dat, 0, PAL_SIZE - 1, FALSE);
  get_palette(GamePalette);
  FillMainMenu();
  LibraryFont = font;
  font = (FONT*)ResourceFile[ResTextFont].dat;
  gui_fg_color = 235;
  gui_bg_color = 233;

  PlacePointer(40, 40);
  SetMouseCursor(1);

  SidePanelBitmap = create_bitmap(80, 448);
  BoardBackdrop = create_bitmap(512, 448);
  if (!SidePanelBitmap || !BoardBackdrop)
    return Fail("ERROR: Unable to create the board pictures", ExitNoBitmap);
  clear_bitmap(SidePanelBitmap);
  PaintBoardBackdrop();
  LoadBorderTile();
  if (!BorderTile) return Fail("ERROR: Unable to create the board pictures", ExitNoBitmap);

  set_mouse_speed(Settings.MouseSpeedX, Settings.MouseSpeedY);
  set_volume(4 * Settings.SoundVolume, 0);

  if ((failed = CreateVideoPages())) return failed;

  InstallSkinHooks();
  BuildAnimationTable();

  LOCK_VARIABLE(TickCounter);
  LOCK_FUNCTION(TickTimer);
  if (install_int_ex(TickTimer, BPS_TO_TIMER(60)) < 0)
    return Fail("ERROR: Unable to install the timer", ExitNoTimerCallback);
  return 0;
}
