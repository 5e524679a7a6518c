// tikko-contactsheet DATFILE OUT.pcx|OUT.bmp: every entry of a datafile in
// one labelled picture for review. Pictures and sprites are shown at their
// size (full-screen pictures at half size), translucent-looking sprites
// both plain and drawn through the file's colour map over a sample board,
// samples as waveforms, the palette as a swatch, the font as sample text
// and a 65536-byte entry as a 256 x 256 image.
#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "system/resourcereader.h"

static const int SheetWidth = 1600, Pad = 6, LabelHeight = 10;

// The position for the next tile, and the height of the tallest tile so far in the current row,
// which decides how far down the next row starts.
struct Layout {
  int x, y, rowHeight;
};

static const RGB* SheetPalette = nullptr;
// Points into the loaded datafile, which owns the memory. It stays null when there is no
// 65536-byte data entry, and sprites then get no translucent copy.
static COLOR_MAP* SheetMap = nullptr;

// On an 8-bit sheet `makecol` searches the current palette for the nearest colour, so this must be
// called after `set_palette`.
static int LabelColour() { return makecol(255, 255, 255); }

// Finds the place of the next tile and moves on.
static void Place(Layout& l, int w, int h, int* x, int* y) {
  // A tile that would cross the right edge starts a new row. At x 1500 a tile 160 wide needs 1500
  // + 160 + 6 = 1666, over 1600, so it goes to x 6 below the tallest tile of the old row.
  if (l.x + w + Pad > SheetWidth) {
    l.x = Pad;
    l.y += l.rowHeight + Pad;
    l.rowHeight = 0;
  }
  *x = l.x;
  *y = l.y;
  l.x += w + Pad;
  if (h > l.rowHeight) l.rowHeight = h;
}

static void Label(BITMAP* sheet, int x, int y, int index, const char* kind) {
  char text[64];
  std::snprintf(text, sizeof text, "%d %s", index, kind);
  // The background colour -1 makes Allegro draw the text without filling behind it.
  textout_ex(sheet, font, text, x, y, LabelColour(), -1);
}

// Shows an 8-bit picture of the game palette on the (8-bit) sheet.
static void ShowPicture(BITMAP* sheet, Layout& l, int index, const char* kind, BITMAP* picture, int halve) {
  int w = halve ? picture->w / 2 : picture->w, h = halve ? picture->h / 2 : picture->h;
  // Minimum tile width, so that the label of a narrow picture does not run into the next tile: "12
  // BMP" takes 48 pixels in Allegro's 8-pixel font.
  int labelWidth = 8 * 8;
  int x, y;
  Place(l, w > labelWidth ? w : labelWidth, h + LabelHeight, &x, &y);
  Label(sheet, x, y, index, kind);
  // `masked_blit` skips pixels of colour 0, so this fill shows through them. `stretch_blit` copies
  // those pixels too and covers the fill.
  rectfill(sheet, x, y + LabelHeight, x + w - 1, y + LabelHeight + h - 1, 8);
  if (halve) stretch_blit(picture, sheet, 0, 0, picture->w, picture->h, x, y + LabelHeight, w, h);
  else masked_blit(picture, sheet, 0, 0, x, y + LabelHeight, w, h);
}

static void ShowSprite(BITMAP* sheet, Layout& l, int index, RLE_SPRITE* sprite) {
  int labelWidth = 8 * 8;
  // Room for two copies with a 2-pixel gap: a sprite 40 wide needs 82, while one 20 wide needs 42
  // and is raised to 64.
  int w = sprite->w * 2 + 2 > labelWidth ? sprite->w * 2 + 2 : labelWidth;
  int x, y;
  Place(l, w, sprite->h + LabelHeight, &x, &y);
  Label(sheet, x, y, index, "RLE");
  int top = y + LabelHeight;
  rectfill(sheet, x, top, x + sprite->w - 1, top + sprite->h - 1, 8);
  draw_rle_sprite(sheet, sprite, x, top);
  // Through the colour map over a sample board: backdrop and a grey bar.
  int tx = x + sprite->w + 2;
  rectfill(sheet, tx, top, tx + sprite->w - 1, top + sprite->h - 1, 8);
  // The bar spans the middle third, so blending can be judged against two background colours.
  rectfill(sheet, tx + sprite->w / 3, top, tx + sprite->w * 2 / 3, top + sprite->h - 1, 40);
  if (SheetMap) {
    // Allegro's translucent drawing in 8-bit modes reads this global table, so it must be set
    // before the draw call.
    color_map = SheetMap;
    draw_trans_rle_sprite(sheet, sprite, tx, top);
  }
}

static void ShowSample(BITMAP* sheet, Layout& l, int index, SAMPLE* s) {
  const int w = 160, h = 48;
  int x, y;
  Place(l, w, h + LabelHeight, &x, &y);
  char kind[32];
  // A zero frequency is replaced by 1 to avoid dividing by zero.
  std::snprintf(kind, sizeof kind, "SMP %.2fs", s->len / (double)(s->freq ? s->freq : 1));
  Label(sheet, x, y, index, kind);
  int top = y + LabelHeight, mid = top + h / 2;
  rectfill(sheet, x, top, x + w - 1, top + h - 1, 230);
  for (int col = 0; col < w; col++) {
    // Each column shows the lowest and highest value of its slice: with 16000 samples, column 0
    // covers 0 to 99. A sample shorter than 160 leaves some slices empty, and those columns show
    // just the centre line because `lo` and `hi` start at 0.
    unsigned long from = s->len * col / w, to = s->len * (col + 1) / w;
    int lo = 0, hi = 0;
    for (unsigned long i = from; i < to && i < s->len; i++) {
      // Allegro stores samples unsigned, so both widths are shifted to a signed 16-bit scale. The
      // 8-bit midpoint 128 becomes 128 * 256 - 32768 = 0.
      int v = s->bits == 8 ? ((unsigned char*)s->data)[i] * 256 - 32768
                           : (int)((unsigned short*)s->data)[i] - 32768;
      if (v < lo) lo = v;
      if (v > hi) hi = v;
    }
    // Positive values go up the screen, hence the subtraction: 16384 * 24 / 32768 puts the end 12
    // rows above the middle.
    vline(sheet, x + col, mid - hi * (h / 2) / 32768, mid - lo * (h / 2) / 32768, 56);
  }
}

static void ShowPalette(BITMAP* sheet, Layout& l, int index, const RGB* pal) {
  int x, y;
  Place(l, 16 * 10, 16 * 10 + LabelHeight, &x, &y);
  Label(sheet, x, y, index, "PAL");
  (void)pal;
  // Sixteen colours to a row: colour 35 lands in column 3, row 2. Squares are 9 pixels wide at
  // steps of 10, which leaves a thin gap.
  for (int i = 0; i < 256; i++)
    rectfill(sheet, x + (i % 16) * 10, y + LabelHeight + (i / 16) * 10, x + (i % 16) * 10 + 8,
             y + LabelHeight + (i / 16) * 10 + 8, i);
}

static void ShowFont(BITMAP* sheet, Layout& l, int index, FONT* f) {
  static const char* const lines[] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz",
                                      "0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
                                      "The quick brown fox jumps over the lazy dog."};
  int x, y;
  int lineHeight = text_height(f) + 2;
  Place(l, 330, 4 * lineHeight + LabelHeight, &x, &y);
  Label(sheet, x, y, index, "FONT");
  for (int i = 0; i < 4; i++) textout_ex(sheet, f, lines[i], x, y + LabelHeight + i * lineHeight, 235, -1);
}

// Reads exactly 65536 bytes and has no size parameter, so the caller must check the size first.
// Bytes are drawn as palette numbers.
static void ShowRawMap(BITMAP* sheet, Layout& l, int index, const unsigned char* bytes) {
  int x, y;
  Place(l, 256, 256 + LabelHeight, &x, &y);
  Label(sheet, x, y, index, "DATA 64K");
  for (int row = 0; row < 256; row++)
    for (int col = 0; col < 256; col++) putpixel(sheet, x + col, y + LabelHeight + row, bytes[row * 256 + col]);
}

static void ShowOther(BITMAP* sheet, Layout& l, int index, const DATAFILE* d) {
  int x, y;
  Place(l, 8 * 12, LabelHeight, &x, &y);
  char kind[32];
  std::snprintf(kind, sizeof kind, "DATA %ld", d->size);
  Label(sheet, x, y, index, kind);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tikko-contactsheet DATFILE OUT.pcx|OUT.bmp\n");
    return 2;
  }
  // No display is needed, since all drawing goes to memory bitmaps.
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
  // `create_bitmap` uses this depth, so it must come before the sheet is made; pixels are then
  // palette numbers.
  set_color_depth(8);
  DATAFILE* data = ReadDatafileFile(argv[1]);
  if (!data) {
    std::fprintf(stderr, "tikko-contactsheet: %s is missing, cut short or not a datafile the game reads\n", argv[1]);
    return 1;
  }
  int count = 0;
  while (data[count].type != DAT_END) count++;
  PALETTE pal;
  // The palette Allegro currently holds serves when the datafile has none.
  get_palette(pal);
  // A separate pass before drawing, because a sprite may come before the palette or colour map it
  // needs. If there are several, the last one is used.
  for (int i = 0; i < count; i++) {
    if (data[i].type == DAT_PALETTE) std::memcpy(pal, data[i].dat, sizeof(PALETTE));
    if (data[i].type == DAT_DATA && data[i].size == 65536) SheetMap = (COLOR_MAP*)data[i].dat;
  }
  SheetPalette = pal;
  set_palette(pal);
  // The final height is known after the last tile is placed, so tiles go on a tall sheet that is
  // cut down afterwards.
  BITMAP* sheet = create_bitmap(SheetWidth, 4000);
  clear_to_color(sheet, 230);
  Layout l = {Pad, Pad, 0};
  for (int i = 0; i < count; i++) {
    const DATAFILE* d = &data[i];
    switch (d->type) {
      case DAT_BITMAP: {
        BITMAP* b = (BITMAP*)d->dat;
        ShowPicture(sheet, l, i, "BMP", b, b->w >= 640);
        break;
      }
      case DAT_RLE_SPRITE: ShowSprite(sheet, l, i, (RLE_SPRITE*)d->dat); break;
      case DAT_SAMPLE: ShowSample(sheet, l, i, (SAMPLE*)d->dat); break;
      case DAT_PALETTE: ShowPalette(sheet, l, i, (const RGB*)d->dat); break;
      case DAT_FONT: ShowFont(sheet, l, i, (FONT*)d->dat); break;
      default:
        if (d->size == 65536) ShowRawMap(sheet, l, i, (const unsigned char*)d->dat);
        else ShowOther(sheet, l, i, d);
    }
  }
  // `l.y` is the top of the last row, so that row's height is still to be added: 200 + 58 + 6 =
  // 264.
  int height = l.y + l.rowHeight + Pad;
  BITMAP* out = create_sub_bitmap(sheet, 0, 0, SheetWidth, height);
  int result = save_bitmap(argv[2], out, pal) == 0 ? 0 : 1;
  if (result) std::fprintf(stderr, "tikko-contactsheet: cannot write %s\n", argv[2]);
  // The cut-down bitmap shares the sheet's pixels, so it is destroyed first.
  destroy_bitmap(out);
  destroy_bitmap(sheet);
  unload_datafile(data);
  return result;
}
END_OF_MAIN()
