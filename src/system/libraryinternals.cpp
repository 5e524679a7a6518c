// Everything the game relies on of the library beyond its documented
// interface, in one place, so that a new version of the library is checked
// here and nowhere else:
//
// - The resource file is read by the game's own checked reader, never by
//   load_datafile, which trusts every size and kind. Its objects are built
//   here as the library's loader builds them (the RLE_SPRITE header followed
//   by its data in one block, fonts as FONT with the mono or colour vtable
//   and their glyph ranges from allegro/internal/aintern.h, the DATAFILE list
//   calloc'd and ended by DAT_END), so that unload_datafile, destroy_font and
//   the drawing routines take them as their own.
// - The canvas is drawn on through `screen`; the library's SCREEN_W and
//   SCREEN_H, and its dialogs' centring, read gfx_driver->w and ->h, which
//   are set to the canvas's size while the real screen is larger.
// - The real screen is given back before the library shuts its graphics
//   down: a routine on its internal exit list (_add_exit_func) does it,
//   also when the program ends through exit().
// - The full-screen window is named, classed and given the icon by the game
//   (the library does so for its managed window only), through the display
//   and windows of its X record (`_xwin`, xalleg.h), under its lock.
#include "system/libraryinternals.h"

#include <allegro/internal/aintern.h>
#include <xalleg.h>

#include <cstdlib>
#include <cstring>

namespace {

const int PictureBits = 8;

BITMAP* BuildPicture(int width, int height, const unsigned char* pixels) {
  BITMAP* picture = create_bitmap_ex(PictureBits, width, height);
  if (!picture) return nullptr;
  for (int y = 0; y < height; y++) memcpy(picture->line[y], pixels + (size_t)y * width, (size_t)width);
  return picture;
}

void* BuildBitmap(const DatafileObject& o) { return BuildPicture(o.width, o.height, o.data); }

void* BuildRleSprite(const DatafileObject& o) {
  RLE_SPRITE* sprite = static_cast<RLE_SPRITE*>(malloc(sizeof(RLE_SPRITE) + o.size));
  if (!sprite) return nullptr;
  sprite->w = o.width;
  sprite->h = o.height;
  sprite->color_depth = PictureBits;
  sprite->size = (int)o.size;
  memcpy(sprite->dat, o.data, o.size);
  return sprite;
}

// 16-bit frames are stored low byte first, as unsigned values.
void* BuildSample(const DatafileObject& o) {
  SAMPLE* sample = create_sample(o.sampleBits, o.stereo, o.frequency, (int)o.length);
  if (!sample) return nullptr;
  if (o.sampleBits == 8) {
    memcpy(sample->data, o.data, o.size);
  } else {
    unsigned short* frames = static_cast<unsigned short*>(sample->data);
    for (size_t i = 0; i < o.size / 2; i++) frames[i] = (unsigned short)(o.data[2 * i] | o.data[2 * i + 1] << 8);
  }
  return sample;
}

void* BuildPalette(const DatafileObject& o) {
  RGB* palette = static_cast<RGB*>(malloc(sizeof(PALETTE)));
  if (!palette) return nullptr;
  for (int i = 0; i < PAL_SIZE; i++) {
    palette[i].r = o.data[4 * i];
    palette[i].g = o.data[4 * i + 1];
    palette[i].b = o.data[4 * i + 2];
    palette[i].filler = 0;
  }
  return palette;
}

void* BuildRaw(const DatafileObject& o) {
  void* bytes = malloc(o.size > 0 ? o.size : 1);
  if (bytes && o.size > 0) memcpy(bytes, o.data, o.size);
  return bytes;
}

FONT_GLYPH* BuildMonoGlyph(const DatafileGlyph& g) {
  size_t bytes = (size_t)(g.width + 7) / 8 * g.height;
  FONT_GLYPH* glyph = static_cast<FONT_GLYPH*>(malloc(sizeof(FONT_GLYPH) + bytes));
  if (!glyph) return nullptr;
  glyph->w = (short)g.width;
  glyph->h = (short)g.height;
  memcpy(glyph->dat, g.pixels, bytes);
  return glyph;
}

// The ranges are linked in file order; each is one-past-the-end in the library.
template <typename Range, typename Glyph>
Range* BuildRanges(const DatafileObject& o, Glyph* (*buildGlyph)(const DatafileGlyph&),
                   Glyph** Range::*glyphs, void (*destroyGlyph)(Glyph*)) {
  Range* head = nullptr;
  Range** tail = &head;
  for (const DatafileFontRange& r : o.ranges) {
    Range* range = static_cast<Range*>(calloc(1, sizeof(Range)));
    Glyph** list = static_cast<Glyph**>(calloc(r.glyphs.size(), sizeof(Glyph*)));
    bool built = range && list;
    for (size_t i = 0; built && i < r.glyphs.size(); i++) built = (list[i] = buildGlyph(r.glyphs[i])) != nullptr;
    if (!built) {
      for (size_t i = 0; list && i < r.glyphs.size(); i++)
        if (list[i]) destroyGlyph(list[i]);
      free(list);
      free(range);
      return head;  // the caller sees the missing range and releases the rest
    }
    range->begin = r.first;
    range->end = r.last + 1;
    range->*glyphs = list;
    *tail = range;
    tail = &range->next;
  }
  return head;
}

void FreeGlyph(FONT_GLYPH* glyph) { free(glyph); }
BITMAP* BuildColorGlyph(const DatafileGlyph& g) { return BuildPicture(g.width, g.height, g.pixels); }

template <typename Range>
size_t RangeCount(const Range* range) {
  size_t n = 0;
  for (; range; range = range->next) n++;
  return n;
}

void* BuildFont(const DatafileObject& o) {
  FONT* built = static_cast<FONT*>(calloc(1, sizeof(FONT)));
  if (!built) return nullptr;
  built->height = o.fontHeight;
  size_t ranges;
  if (o.mono) {
    FONT_MONO_DATA* data = BuildRanges<FONT_MONO_DATA, FONT_GLYPH>(o, BuildMonoGlyph, &FONT_MONO_DATA::glyphs, FreeGlyph);
    built->data = data;
    built->vtable = font_vtable_mono;
    ranges = RangeCount(data);
  } else {
    FONT_COLOR_DATA* data = BuildRanges<FONT_COLOR_DATA, BITMAP>(o, BuildColorGlyph, &FONT_COLOR_DATA::bitmaps, destroy_bitmap);
    built->data = data;
    built->vtable = font_vtable_color;
    ranges = RangeCount(data);
  }
  if (ranges != o.ranges.size()) {
    destroy_font(built);
    return nullptr;
  }
  return built;
}

void* BuildObject(const DatafileObject& o) {
  switch (o.kind) {
    case DatKindBitmap: return BuildBitmap(o);
    case DatKindRleSprite: return BuildRleSprite(o);
    case DatKindFont: return BuildFont(o);
    case DatKindSample: return BuildSample(o);
    case DatKindPalette: return BuildPalette(o);
    default: return BuildRaw(o);
  }
}

}  // namespace

DATAFILE* BuildDatafile(const DatafileContents& contents) {
  size_t count = contents.objects.size();
  DATAFILE* data = static_cast<DATAFILE*>(calloc(count + 1, sizeof(DATAFILE)));
  if (!data) return nullptr;
  data[0].type = DAT_END;
  for (size_t i = 0; i < count; i++) {
    const DatafileObject& o = contents.objects[i];
    void* object = BuildObject(o);
    if (!object) {
      unload_datafile(data);
      return nullptr;
    }
    data[i].dat = object;
    data[i].type = (int)o.type;
    data[i].size = (long)o.size;
    data[i].prop = nullptr;
    data[i + 1].type = DAT_END;
  }
  return data;
}

LibraryWindows LockLibraryWindows() {
  XLOCK();
  return {_xwin.display, _xwin.wm_window, _xwin.fs_window};
}

void UnlockLibraryWindows() { XUNLOCK(); }

void AddLibraryExitRoutine(void (*routine)(), const char* name) { _add_exit_func(routine, name); }

void RemoveLibraryExitRoutine(void (*routine)()) { _remove_exit_func(routine); }

void SetLibraryScreenSize(int width, int height) {
  gfx_driver->w = width;
  gfx_driver->h = height;
}
