// tikko-makedat OUTDIR: draws, synthesises and writes "tikko.dat" and the
// PCX pictures the game reads ("gamehelp.hlp", "edithelp.hlp", "back1.pcx",
// "tile1.pcx") into OUTDIR.
// tikko-makedat --icons OUTDIR: writes the desktop icons "tikko-SIZE.png",
// the window icon source "tikko_icon.xpm" and the screenshot "screenshot.png".
// Needs no display.
#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "animations.h"
#include "appicon.h"
#include "datafile.h"
#include "helppics.h"
#include "iconfiles.h"
#include "icons.h"
#include "menu.h"
#include "palette.h"
#include "parts.h"
#include "screens.h"
#include "core/model/safefile.h"
#include "core/resources/colortables.h"
#include "core/resources/resources.h"
#include "sounds.h"
#include "textfont.h"

// Draws and synthesises the numbered resource entries in memory, then writes them together as one
// data file and saves four pictures beside it; with --icons it writes only the icon files and the
// screenshot. The Put and Build helpers share this table and fill it by entry number, so their
// order is free, and main checks that no slot stayed unnamed before it writes. The palette comes
// first, because the colour map and the saved pictures depend on it. The helpers that store or
// save a picture also destroy it.
static std::vector<DatObject> Entries(ResourceEntryCount);

// Index 7 with kind "BMP" gives "E007_BMP". The result is never empty, which is how main tells a
// filled slot from one nobody made.
static std::string EntryName(int index, const char* kind) {
  char name[32];
  std::snprintf(name, sizeof name, "E%03d_%s", index, kind);
  return name;
}

// Takes over the picture: it is destroyed here, so a caller that still needs it must finish with
// it first.
static void PutBitmap(int index, BITMAP* picture) {
  Entries[index] = MakeBitmapObject(EntryName(index, "BMP"), picture);
  destroy_bitmap(picture);
}

static void PutSprite(int index, BITMAP* picture) {
  Entries[index] = MakeRleSpriteObject(EntryName(index, "RLE"), picture);
  destroy_bitmap(picture);
}

// Frame f lands in entry first + f, so an animation fills one unbroken run of entries.
static void PutFrames(int first, int count, BITMAP* (*draw)(int frame)) {
  for (int f = 0; f < count; f++) PutSprite(first + f, draw(f));
}

static void BuildPictures() {
  for (int k = 1; k <= 4; k++) PutBitmap(k, DrawPointer(k));
  PutFrames(ResVanishFrames, EffectFrames, DrawVanishFrame);
  PutFrames(ResFailureFrames, EffectFrames, DrawFailureFrame);
  PutFrames(ResTokenFrames, EffectFrames, DrawTokenFrame);
  PutFrames(ResSuccessFrames, EffectFrames, DrawSuccessFrame);
  PutFrames(ResPartChangedFrames, EffectFrames, DrawPartChangedFrame);
  PutFrames(ResTeleportFrames, EffectFrames, DrawTeleportFrame);
  // The four change animations have equal length, so one loop fills them side by side, each
  // counting from its own first entry.
  for (int f = 0; f < ChangeFrames; f++) {
    PutSprite(ResSizeChange1 + f, DrawSizeChangeFrame(0, f));
    PutSprite(ResSizeChange2 + f, DrawSizeChangeFrame(1, f));
    PutSprite(ResColourChange1 + f, DrawColourChangeFrame(0, f));
    PutSprite(ResColourChange2 + f, DrawColourChangeFrame(1, f));
  }
  PutBitmap(ResResultsBackdrop, DrawResultsBackdrop());
  // The highlights are made from the finished menu picture, so it must be stored after the loop:
  // PutBitmap destroys it.
  BITMAP* menu = DrawMenuPicture();
  for (int i = 0; i < MenuButtonCount; i++) PutBitmap(MenuButtons[i].highlight, DrawMenuHighlight(menu, i));
  PutBitmap(ResMenuPicture, menu);
  PutBitmap(ResPanelCover, DrawPanelCover());
  PutBitmap(ResScreenBackground, DrawBoardScreenBackground());
  PutBitmap(ResActionIcons, DrawActionIcons());
  PutBitmap(ResDigits, DrawDigits());
  // Picture numbers start at 1, so the first picture goes to ResPartPictures + 1 and this loop
  // leaves the base entry itself alone.
  for (int n = 1; n <= 160; n++) PutSprite(ResPartPictures + n, DrawPartPicture(n));
  // The shut exits keep the picture numbers of the open ones, so the first entry written is
  // ResClosedExits + 145.
  for (int n = 145; n <= 160; n++) PutSprite(ResClosedExits + n, DrawClosedExit(n));
  // The entry offset packs both choices: colour in g % 2, size in g / 2. Offset 2 is colour 0 in
  // size 1, offset 3 colour 1 in size 1.
  for (int g = 0; g < 4; g++) PutSprite(ResStartBackgrounds + g, DrawRunnerLook(g % 2, g / 2));
  PutBitmap(ResPanelStripNormal, DrawPanelStrip(LookState0));
  PutBitmap(ResPanelStripHover, DrawPanelStrip(LookHover));
  PutBitmap(ResPanelStripState1, DrawPanelStrip(LookState1));
}

static void BuildTables(const PaletteColour* palette) {
  Entries[ResPalette] = MakePaletteObject(EntryName(ResPalette, "PAL"), palette);
  // Static storage keeps the table off the stack.
  static unsigned char map[ColorMapBytes];
  ComputeColorMap(map, palette, nullptr);
  Entries[ResColorMap] = MakeRawObject(EntryName(ResColorMap, "CMAP"), map, ColorMapBytes);
  // One zero byte is enough to give this slot a name, without which main would refuse to write the
  // file.
  const unsigned char unused[1] = {0};
  Entries[ResUnused58] = MakeRawObject(EntryName(ResUnused58, "UNUSED"), unused, 1);
}

// The entry number itself selects the sound, and both ends of the range are included.
static void BuildSounds() {
  for (int e = SndSizeDown; e <= SndTeleport; e++)
    Entries[e] = MakeSampleObject(EntryName(e, "SND"), SoundRate, SynthesiseSound(e));
}

// Destroys the picture whether or not the save succeeds. The colours are copied field by field
// because Allegro's PALETTE is a type of its own. Returns nonzero on failure.
static int SavePicture(const std::string& path, BITMAP* picture, const PaletteColour* palette) {
  PALETTE pal;
  for (int i = 0; i < 256; i++) {
    pal[i].r = palette[i].r;
    pal[i].g = palette[i].g;
    pal[i].b = palette[i].b;
  }
  int result = save_pcx(path.c_str(), picture, pal);
  destroy_bitmap(picture);
  if (result != 0) std::fprintf(stderr, "tikko-makedat: cannot write %s\n", path.c_str());
  return result;
}

static int WriteBytes(const std::string& path, const void* data, size_t size) {
  int result = ReplaceFileWith(path.c_str(), data, size);
  if (result != 0) std::fprintf(stderr, "tikko-makedat: cannot write %s\n", path.c_str());
  return result;
}

// The picture is released before the result is checked, so both ways out free it. An empty
// encoding becomes -1, which callers count as a failure like any nonzero write result.
static int WritePng(const std::string& path, BITMAP* picture, const PaletteColour* palette,
                    bool transparentZero) {
  std::vector<uint8_t> png = EncodePng(picture, palette, transparentZero);
  destroy_bitmap(picture);
  if (png.empty()) {
    std::fprintf(stderr, "tikko-makedat: cannot compress %s\n", path.c_str());
    return -1;
  }
  return WriteBytes(path, png.data(), png.size());
}

// The icons at every desktop size, the window icon and the screenshot of
// the main menu.
static int WriteIcons(const std::string& dir, const PaletteColour* palette) {
  // Results are or-ed together, so one failed file does not stop the others: 0 | -1 stays -1
  // whatever follows, and the exit code becomes 1.
  int failed = 0;
  for (int size : IconSizes)
    failed |= WritePng(dir + "/tikko-" + std::to_string(size) + ".png", DrawAppIcon(size), palette, true);
  // EncodeXpm leaves its picture alone, so this one is destroyed by hand.
  BITMAP* window = DrawAppIcon(WindowIconSize);
  std::string xpm = EncodeXpm(window, palette, "TikkoIconXpm");
  destroy_bitmap(window);
  failed |= WriteBytes(dir + "/tikko_icon.xpm", xpm.data(), xpm.size());
  failed |= WritePng(dir + "/screenshot.png", DrawMenuPicture(), palette, false);
  return failed ? 1 : 0;
}

int main(int argc, char** argv) {
  bool icons = argc == 3 && std::string(argv[1]) == "--icons";
  if (argc != 2 && !icons) {
    std::fprintf(stderr, "usage: tikko-makedat OUTDIR\n       tikko-makedat --icons OUTDIR\n");
    return 2;
  }
  // SYSTEM_NONE starts Allegro without a graphics driver; memory bitmaps are all the drawing
  // needs.
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    std::fprintf(stderr, "tikko-makedat: cannot start the library\n");
    return 1;
  }
  // Must come before any drawing: create_bitmap uses the current depth, and pixels here have to be
  // palette indexes.
  set_color_depth(8);
  // The directory is the last argument in both forms: argv[1] alone, or argv[2] after --icons.
  std::string dir = argv[argc - 1];
  PaletteColour palette[256];
  BuildGamePalette(palette);
  if (icons) return WriteIcons(dir, palette);
  // The same glyphs become the font entry and later letter the two help pages.
  std::vector<MonoGlyph> glyphs = BuildTextFont();
  Entries[ResTextFont] = MakeMonoFontObject(EntryName(ResTextFont, "FONT"), FontFirstChar, glyphs);
  BuildTables(palette);
  BuildPictures();
  BuildSounds();
  // Stops before the file is written, so a set with a gap never reaches tikko.dat.
  for (int i = 0; i < ResourceEntryCount; i++)
    if (Entries[i].name.empty()) {
      std::fprintf(stderr, "tikko-makedat: entry %d was not made\n", i);
      return 1;
    }
  if (WriteDatafile((dir + "/tikko.dat").c_str(), Entries) != 0) {
    std::fprintf(stderr, "tikko-makedat: cannot write %s/tikko.dat\n", dir.c_str());
    return 1;
  }
  int failed = 0;
  failed |= SavePicture(dir + "/gamehelp.hlp", DrawHelpPage(glyphs, 0), palette);
  failed |= SavePicture(dir + "/edithelp.hlp", DrawHelpPage(glyphs, 1), palette);
  failed |= SavePicture(dir + "/back1.pcx", DrawBackdropPicture(), palette);
  failed |= SavePicture(dir + "/tile1.pcx", DrawBorderTile(), palette);
  return failed ? 1 : 0;
}
// Allegro needs this after main on platforms where it supplies its own entry point.
END_OF_MAIN()
