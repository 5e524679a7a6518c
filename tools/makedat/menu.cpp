// Drawing the main-menu picture and its highlight pictures.
#include "menu.h"

#include <allegro.h>
#include <cstring>

#include "lettering.h"
#include "palette.h"
#include "parts.h"
#include "raster.h"
#include "screens.h"

// Friendly round lettering: every ink pixel of the built-in font becomes a
// disc, and neighbouring pixels are joined by thick strokes.
static Canvas RoundLettering(const char* text, float scale, int id) {
  Canvas small = BuiltinTextCanvas(text);
  // Trim to a proportional spacing of one empty column between letters.
  Canvas packed = MakeCanvas(small.w, small.h);
  int out = 0;
  for (const char* p = text; *p; p++) {
    int first, last;
    GlyphInkColumns(*p, &first, &last);
    // The built-in font is 8 pixels wide for each character, so the third letter starts at column
    // 16.
    int start = (int)(p - text) * 8;
    // A glyph without ink, such as a space, advances by 3 columns instead of its full 8.
    if (first < 0) {
      out += 3;
      continue;
    }
    for (int x = first; x <= last; x++, out++)
      for (int y = 0; y < small.h; y++) packed.region[y * packed.w + out] = small.region[y * small.w + start + x];
    out += 1;
  }
  // Drops the gap added after the last letter. Only the width changes: the rows in region still
  // lie small.w apart, which is why the copy below reads with that stride.
  packed.w = out - 1;
  Canvas trimmed = MakeCanvas(packed.w, small.h);
  for (int y = 0; y < small.h; y++)
    for (int x = 0; x < packed.w; x++) trimmed.region[y * trimmed.w + x] = packed.region[y * small.w + x];
  // The extra scale in each direction is the margin for the discs. The first centre lies one scale
  // in from the edge and the radius is 0.62 of it, so at scale 7 the centre is at 7 and the radius
  // 4.34.
  Canvas big = MakeCanvas((int)(trimmed.w * scale + scale), (int)(trimmed.h * scale + scale));
  float r = scale * 0.62f;
  for (int y = 0; y < trimmed.h; y++)
    for (int x = 0; x < trimmed.w; x++) {
      if (!RegionAt(trimmed, x, y)) continue;
      float cx = (x + 1) * scale, cy = (y + 0.5f) * scale + scale * 0.5f;
      FillCircle(big, cx, cy, r, id);
      // Right, down and the two downward diagonals are enough: the other four neighbours make the
      // same joint from their own side, so each pair is joined once.
      static const int dx[4] = {1, 0, 1, -1}, dy[4] = {0, 1, 1, 1};
      for (int k = 0; k < 4; k++)
        if (RegionAt(trimmed, x + dx[k], y + dy[k]))
          FillCapsule(big, cx, cy, cx + dx[k] * scale, cy + dy[k] * scale, r, id);
    }
  return big;
}

// Ink bounds of a canvas.
static void Bounds(const Canvas& c, int* x0, int* y0, int* x1, int* y1) {
  *x0 = c.w; *y0 = c.h; *x1 = -1; *y1 = -1;
  // Without any ink the bounds stay inverted, from (w, h) to (-1, -1).
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++)
      if (c.region[y * c.w + x]) {
        if (x < *x0) *x0 = x;
        if (x > *x1) *x1 = x;
        if (y < *y0) *y0 = y;
        if (y > *y1) *y1 = y;
      }
}

// Colours of the glow around lit words, from the letters outwards.
static const int GlowShades[3] = {GoldFirst + 8, GoldFirst + 5, NightFirst + 11};

// Paints lettering centred on (cx, cy) with a drop shadow, or with a glow.
static void PaintWord(BITMAP* b, const char* text, float scale, int cx, int cy, Material face, int shadow,
                      bool glow = false) {
  Canvas c = RoundLettering(text, scale, 1);
  int x0, y0, x1, y1;
  Bounds(c, &x0, &y0, &x1, &y1);
  // The bounds are inclusive, hence the + 1. Ink in columns 3 to 12 gives 8, which puts it from cx
  // - 5 to cx + 4.
  int ox = cx - (x0 + x1 + 1) / 2, oy = cy - (y0 + y1 + 1) / 2;
  if (glow) {
    // The widest ring goes first and the narrower ones paint over its inner part, leaving three
    // bands of colour. Each ring scans beyond the canvas by its own width, as the glow lies partly
    // outside.
    for (int ring = 3; ring >= 1; ring--)
      for (int y = -ring; y < c.h + ring; y++)
        for (int x = -ring; x < c.w + ring; x++) {
          bool near = false;
          // Looks for ink within a disc round the pixel. The + 1 rounds it out: ring 1 accepts
          // squared distances up to 2 and so takes in the diagonal neighbours.
          for (int dy = -ring; dy <= ring && !near; dy++)
            for (int dx = -ring; dx <= ring && !near; dx++)
              near = dx * dx + dy * dy <= ring * ring + 1 && RegionAt(c, x + dx, y + dy);
          if (near) putpixel(b, ox + x, oy + y, GlowShades[ring - 1]);
        }
    // The lettering was drawn with id 1, so its material is the second entry; the first belongs to
    // the blank region 0.
    Material m[2] = {{}, face};
    RenderCanvas(c, m, b, ox, oy);
    return;
  }
  // The title at scale 7 gets a shadow 4 pixels off, button words 2, as ScaleToFit stops at 3.4.
  // The shadow is painted first so that the letters cover it.
  int depth = scale > 4 ? 4 : 2;
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++)
      if (c.region[y * c.w + x]) putpixel(b, ox + x + depth, oy + y + depth, shadow);
  Material m[2] = {{}, face};
  RenderCanvas(c, m, b, ox, oy);
}

static float ScaleToFit(const char* text, int w, int h) {
  // Measures the word at scale 1 and sees how often it fits, keeping 22 pixels free across and 24
  // down. A button 56 high allows (56 - 24) / 8 = 4, which the cap brings down to 3.4 if the width
  // doesn't limit it further.
  Canvas c = RoundLettering(text, 1, 1);
  float byWidth = (w - 22) / (float)(c.w), byHeight = (h - 24) / 8.0f;
  float s = byWidth < byHeight ? byWidth : byHeight;
  return s > 3.4f ? 3.4f : s;
}

static const Material WordFace = {ColInk, AmberFirst + 4, AmberFirst + 7, AmberFirst + 10, ColWhite};
static const Material GlowFace = {GoldFirst + 4, GoldFirst + 11, ColHighlight, ColWhite, ColWhite};

// Plaques keep clear of the neighbouring rectangles, which overlap by a
// few rows; two-line words get the full height they need.
static int PlaqueInset(const MenuButtonArea& a) { return std::strchr(a.word, ' ') && a.w < 200 ? 3 : 7; }

static void PaintPlaque(BITMAP* b, const MenuButtonArea& a, bool lit) {
  int inset = PlaqueInset(a);
  // Both corners are inclusive. With a height of 50 and an inset of 7 the plaque covers rows 7 to
  // 42 of its button.
  int x0 = a.x + 4, y0 = a.y + inset, x1 = a.x + a.w - 5, y1 = a.y + a.h - inset - 1;
  int r = (y1 - y0) / 2;
  int edge = lit ? GoldFirst + 9 : NightFirst + 9;
  int face = lit ? NightFirst + 8 : NightFirst + 4;
  // Three pills are painted inside one another, each over the last: one pixel of ink stays visible
  // outside, then two of the edge colour, then the face.
  rectfill(b, x0 + r, y0, x1 - r, y1, ColInk);
  circlefill(b, x0 + r, y0 + r, r, ColInk);
  circlefill(b, x1 - r, y0 + r, r, ColInk);
  rectfill(b, x0 + r, y0 + 1, x1 - r, y1 - 1, edge);
  circlefill(b, x0 + r, y0 + r, r - 1, edge);
  circlefill(b, x1 - r, y0 + r, r - 1, edge);
  rectfill(b, x0 + r, y0 + 3, x1 - r, y1 - 3, face);
  circlefill(b, x0 + r, y0 + r, r - 3, face);
  circlefill(b, x1 - r, y0 + r, r - 3, face);
  hline(b, x0 + r, y0 + 4, x1 - r, face + 2);
}

static void PaintButtonWord(BITMAP* b, const MenuButtonArea& a, bool lit) {
  int cx = a.x + a.w / 2, cy = a.y + a.h / 2;
  const Material& face = lit ? GlowFace : WordFace;
  int shadow = lit ? GoldFirst + 3 : ColInk;
  const char* space = std::strchr(a.word, ' ');
  float s = ScaleToFit(a.word, a.w, a.h);
  if (s < 2.2f && space) {  // two lines read better than tiny letters
    char first[32];
    std::strncpy(first, a.word, sizeof first - 1);
    first[sizeof first - 1] = 0;
    // Cuts the copy at the space to leave the first word. The space must lie within the first 32
    // characters, the size of the buffer.
    first[space - a.word] = 0;
    // At 2.4 the 8 font rows come to about 19 pixels, which fits the 20 between the two line
    // centres.
    float s2 = 2.4f;
    PaintWord(b, first, s2, cx, cy - 10, face, shadow, lit);
    PaintWord(b, space + 1, s2, cx, cy + 10, face, shadow, lit);
    return;
  }
  PaintWord(b, a.word, s, cx, cy, face, shadow, lit);
}

// Two columns of parts frame the buttons: a start on the left, the exit on
// the right and the pieces of a level between them.
static void Decorate(BITMAP* b) {
  static const int left[5] = {141, 13, 37, 91, 139}, right[5] = {157, 135, 133, 134, 140};
  for (int i = 0; i < 5; i++)
    for (int side = 0; side < 2; side++) {
      int code = side ? right[i] : left[i], x = side ? 552 : 24, y = 136 + 66 * i;
      // Codes from 157 up share the pictures 12 places lower, so 157 shows picture 145. They
      // differ from codes 141 to 156 in getting no runner below.
      int picture = code >= 157 ? code - 12 : code;
      BITMAP* cell = create_bitmap(32, 32);
      clear_to_color(cell, 0);
      if (code >= 141 && code <= 156) {
        // The runner goes in before the part, whose colour 0 pixels are skipped and let it show
        // through.
        BITMAP* ball = DrawRunnerLook(0, 1);
        draw_sprite(cell, ball, 0, 0);
        destroy_bitmap(ball);
      }
      BITMAP* part = DrawPartPicture(picture);
      draw_sprite(cell, part, 0, 0);
      // Colour 0 is skipped here as well, so the sky stays visible round the part.
      stretch_sprite(b, cell, x, y, 64, 64);  // doubled pixels, like the lettering
      destroy_bitmap(part);
      destroy_bitmap(cell);
    }
}

BITMAP* DrawMenuPicture() {
  BITMAP* b = create_bitmap(640, 480);
  PaintNightSky(b, 283);
  Decorate(b);
  Material title = {ColInk, WarmFirst + 2, WarmFirst + 5, WarmFirst + 8, ColWhite};
  PaintWord(b, "Mr. Tikko", 7.0f, 320, 72, title, ColInk);
  for (int i = 0; i < MenuButtonCount; i++) {
    PaintPlaque(b, MenuButtons[i], false);
    PaintButtonWord(b, MenuButtons[i], false);
  }
  return b;
}

// Paints the lit button over a copy of the whole menu and cuts out its rectangle, so the
// surroundings, including any overlap with a neighbour, match the menu exactly. The menu passed in
// is not changed and can be used for the next button. The caller owns the result.
BITMAP* DrawMenuHighlight(BITMAP* menu, int button) {
  const MenuButtonArea& a = MenuButtons[button];
  BITMAP* full = create_bitmap(640, 480);
  blit(menu, full, 0, 0, 0, 0, 640, 480);
  PaintPlaque(full, a, true);
  PaintButtonWord(full, a, true);
  BITMAP* b = create_bitmap(a.w, a.h);
  blit(full, b, a.x, a.y, 0, 0, a.w, a.h);
  destroy_bitmap(full);
  return b;
}
