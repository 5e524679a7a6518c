/*
 * Builds an in-memory resource file of flat pictures in known colours, so a test can tell from one
 * pixel which entry was drawn. SetUpFakeScreen starts the library, fills the table by passing each
 * index to PictureOf and then points the program's globals at the results. PictureOf hands sprite
 * entries to FakeSprite and makes the other pictures itself; an index without a picture gets null
 * data. The setup runs once per process, so later tests share its bitmaps.
 */
#include "fakeresources.h"

#include <cerrno>
#include <cstdlib>

#include "system/globals.h"
#include "core/resources/resources.h"

namespace {

DATAFILE Entries[ResourceEntryCount + 1];

BITMAP* FilledBitmap(int w, int h, int colour) {
  BITMAP* b = create_bitmap(w, h);
  clear_to_color(b, colour);
  return b;
}

// Part pictures cover only their middle, so what lies below stays visible at
// the corners; backgrounds and animation frames are whole squares.
RLE_SPRITE* FakeSprite(int entry) {
  int size = (entry >= 23 && entry <= 30) || (entry >= 267 && entry <= 282) ? 64 : 32;
  BITMAP* b = create_bitmap(size, size);
  clear_to_color(b, 0);
  // The margin stays 0, which a sprite leaves undrawn: pixel 16, 16 shows the part, while 0, 0
  // still shows what was there before.
  if (entry >= 59 && entry <= 234)
    rectfill(b, 8, 8, 23, 23, FakeSpriteColour(entry));
  else
    rectfill(b, 0, 0, size - 1, size - 1, FakeSpriteColour(entry));
  // The sprite is a compressed copy, so the bitmap can be destroyed right after.
  RLE_SPRITE* s = get_rle_sprite(b);
  destroy_bitmap(b);
  return s;
}

bool IsSpriteEntry(int e) {
  return (e >= 5 && e <= 12) || (e >= 23 && e <= 30) || (e >= 50 && e <= 57) ||
         (e >= 59 && e <= 282) || (e >= 287 && e <= 294);
}

void *PictureOf(int e) {
  if (IsSpriteEntry(e)) return FakeSprite(e);
  switch (e) {
    case ResScreenBackground: return FilledBitmap(640, 480, FakeBackgroundColour);
    case ResMenuPicture: return FilledBitmap(640, 480, 1);
    case ResPanelCover: return FilledBitmap(80, 448, 231);
    case ResPanelStripNormal: {
      BITMAP* b = create_bitmap(32, 448);
      for (int row = 0; row < 14; ++row) rectfill(b, 0, 32 * row, 31, 32 * row + 31, FakeStripColour(row));
      return b;
    }
    case ResPanelStripHover: return FilledBitmap(32, 448, 233);
    case ResPanelStripState1: return FilledBitmap(32, 448, 234);
    case ResDigits: {
      BITMAP* b = create_bitmap(50, 7);
      for (int d = 0; d < 10; ++d) rectfill(b, 5 * d, 0, 5 * d + 4, 6, FakeDigitColour(d));
      putpixel(b, 0, 0, 0);  // one transparent pixel per strip start
      return b;
    }
    case ResActionIcons: {
      BITMAP* b = create_bitmap(12 * 19, 12);
      for (int a = 0; a < 19; ++a)
        rectfill(b, 12 * a, 0, 12 * a + 11, 11, FakeIconColour(a));
      return b;
    }
    default:
      if (e >= 1 && e <= 4) return FilledBitmap(16, 16, 15);
      return nullptr;
  }
}

}  // namespace

// Results run from 1 to 254, so no picture takes the transparent 0. Entries 254 apart share a
// colour: 5 and 259 both give 6.
int FakeSpriteColour(int entry) { return 1 + entry % 254; }

void SetUpFakeScreen() {
  static bool started = false;
  if (started) return;
  started = true;
  install_allegro(SYSTEM_NONE, &errno, atexit);
  // Must come before the bitmaps are made, because create_bitmap uses the depth set at that
  // moment.
  set_color_depth(8);
  // A test that brings its own memory screen (the dialog test kit) keeps it.
  if (!screen) screen = create_bitmap(640, 480);
  clear_to_color(screen, 0);
  for (int e = 0; e < ResourceEntryCount; ++e) {
    Entries[e].dat = PictureOf(e);
    Entries[e].type = IsSpriteEntry(e) ? DAT_RLE_SPRITE : DAT_BITMAP;
    Entries[e].size = 0;
    Entries[e].prop = nullptr;
  }
  Entries[ResourceEntryCount].type = DAT_END;
  ResourceFile = Entries;
  SidePanelBitmap = create_bitmap(80, 448);
  BoardBackdrop = FilledBitmap(512, 448, 8);
  BorderTile = FilledBitmap(2, 2, 1);
  DrawPage = ShownPage = screen;
  for (int i = 0; i < 256; ++i)
    for (int j = 0; j < 256; ++j) ColorMap.data[i][j] = (unsigned char)i;  // picture colour wins
  color_map = &ColorMap;
}
