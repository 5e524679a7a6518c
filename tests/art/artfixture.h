// The generated resource file, loaded once for all tests of this folder.
#ifndef TIKKO_TESTS_ART_ARTFIXTURE_H
#define TIKKO_TESTS_ART_ARTFIXTURE_H

#include <allegro.h>
#include <cerrno>
#include <string>

// Gives tests the pictures in tikko.dat and a way to compare their pixels. PictureOf gets the
// entries through ResourceFile, which starts the library before the first load. Both keep their
// state in function statics, so later calls reuse it. The caller owns the bitmap PictureOf
// returns.
inline void StartLibraryWithoutDisplay() {
  static bool started = false;
  if (!started) {
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
    started = true;
  }
}

inline std::string GameFile(const char* name) { return std::string(TIKKO_GAME_DIR) + "/" + name; }

inline DATAFILE* ResourceFile() {
  static DATAFILE* data = nullptr;
  if (!data) {
    StartLibraryWithoutDisplay();
    data = load_datafile(GameFile("tikko.dat").c_str());
  }
  return data;
}

// An entry's picture (bitmap or sprite) drawn on a fresh bitmap of colour 0.
inline BITMAP* PictureOf(int index) {
  DATAFILE* d = &ResourceFile()[index];
  if (d->type == DAT_BITMAP) {
    BITMAP* src = (BITMAP*)d->dat;
    BITMAP* b = create_bitmap(src->w, src->h);
    blit(src, b, 0, 0, 0, 0, src->w, src->h);
    return b;
  }
  RLE_SPRITE* s = (RLE_SPRITE*)d->dat;
  BITMAP* b = create_bitmap(s->w, s->h);
  // create_bitmap leaves the pixels undefined and draw_rle_sprite skips transparent ones, so
  // without this clear a comparison would read leftover memory.
  clear_to_color(b, 0);
  draw_rle_sprite(b, s, 0, 0);
  return b;
}

inline bool SamePixels(BITMAP* a, int ax, int ay, BITMAP* b, int bx, int by, int w, int h) {
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if (getpixel(a, ax + x, ay + y) != getpixel(b, bx + x, by + y)) return false;
  return true;
}

#endif
