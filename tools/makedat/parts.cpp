// Drawing the pictures of the board parts.
#include "parts.h"

#include <allegro.h>
#include <cmath>

#include "lettering.h"
#include "palette.h"
#include "raster.h"

// Region numbers shared by the part shapes.
enum {
  // Must stay 0: MakeCanvas fills a new canvas with 0 and RenderCanvas skips that number, so
  // painting RegNone over a shape cuts a hole in it.
  RegNone,
  RegBody,    // the part's colour
  RegGroove,  // the narrow groove of "any size"
  RegSecond,  // a second colour (switches)
  RegMetal,   // springs, pivots, bars
  RegHole,    // dark inside of sockets
  RegWhite,   // arrows and numbers
  RegSpring,  // thin light coils
  // Length of the material tables; a region added above also needs an entry in FillMaterials.
  RegCount
};

static const int NarrowWidth = 8, WideWidth = 15, GrooveWidth = 6;

static Material ColourMaterial(int colourIndex) {
  if (colourIndex == 0) return BandMaterial(WarmFirst, WarmCount);
  if (colourIndex == 1) return BandMaterial(CoolFirst, CoolCount);
  return BandMaterial(SilverFirst + 3, SilverCount - 3);
}

static Material DimMaterial(int colourIndex) {
  int first = colourIndex == 0 ? WarmDarkFirst : colourIndex == 1 ? CoolFirst : SilverFirst;
  return Material{ColInk, first, first + 1, first + 2, first + 3};
}

// Sets the default looks of the regions. Pictures that want other materials overwrite entries
// after this call; doing so before it would lose them.
static void FillMaterials(Material* m, int colourIndex) {
  m[RegBody] = ColourMaterial(colourIndex);
  m[RegGroove] = Material{ColInk, SlateFirst + 1, SlateFirst + 2, SlateFirst + 4, SlateFirst + 6};
  m[RegSecond] = ColourMaterial(1);
  m[RegMetal] = Material{ColInk, GreyFirst + 5, GreyFirst + 8, GreyFirst + 11, GreyFirst + 13};
  m[RegHole] = Material{ColInk, SlateFirst, SlateFirst + 1, SlateFirst + 3, SlateFirst + 4};
  m[RegWhite] = Material{ColInk, SilverFirst + 9, SilverFirst + 13, ColWhite, ColWhite};
  // One shade for the whole coil: the wire is about a pixel thick, so nearly all of it counts as
  // edge and would otherwise come out in the outline ink.
  int coil = GreyFirst + 11;
  m[RegSpring] = Material{coil, coil, coil, coil, coil};
}

// create_bitmap leaves the pixels undefined and RenderCanvas skips empty regions, so the clearing
// is what makes the rest transparent. The caller must destroy the bitmap.
static BITMAP* NewCell() {
  BITMAP* b = create_bitmap(CellSize, CellSize);
  clear_to_color(b, ColTransparent);
  return b;
}

static BITMAP* Render(const Canvas& c, const Material* materials) {
  BITMAP* b = NewCell();
  RenderCanvas(c, materials, b, 0, 0);
  return b;
}

// A shape drawn at a given width: narrow, wide, or wide with a groove.
typedef void (*WidthShape)(Canvas& c, float width, int id);

// sizeIndex 0 is narrow, 1 wide, 2 wide with the groove. The groove is painted second because a
// later region replaces an earlier one.
static void PaintSized(Canvas& c, int sizeIndex, WidthShape shape) {
  if (sizeIndex == 0) {
    shape(c, NarrowWidth, RegBody);
  } else {
    shape(c, WideWidth, RegBody);
    if (sizeIndex == 2) shape(c, GrooveWidth, RegGroove);
  }
}

// --- curves: a quarter-circle channel joining left and top (orientation 0)
static void CurveShape(Canvas& c, float w, int id) { FillRing(c, 0, 0, 16 - w / 2, 16 + w / 2, id); }

static BITMAP* DrawCurve(int sizeIndex, int colourIndex, int o) {
  Canvas c = MakeCanvas(CellSize, CellSize);
  // The ring is centred on the cell's top left corner with a mean radius of 16, so it crosses the
  // left and top edges at their middles, where a neighbouring curve can join.
  PaintSized(c, sizeIndex, CurveShape);
  Material m[RegCount];
  FillMaterials(m, colourIndex);
  // Turning the regions before rendering keeps the light at the upper left in all orientations;
  // turning the finished bitmap would turn the bevel too.
  return Render(Rotated(c, o), m);
}

// --- bumpers: a sprung bar across the path; orientation 0 is vertical
static void BarShape(Canvas& c, float w, int id) { FillRect(c, 16 - w / 2, 5, 16 + w / 2, 27, id); }

// Mounts at the bar's ends and a coil spring along each face.
static void AddSprings(Canvas& c, float barWidth) {
  FillCapsule(c, 12.5f, 2.2f, 19.5f, 2.2f, 1.6f, RegMetal);
  FillCapsule(c, 12.5f, 29.8f, 19.5f, 29.8f, 1.6f, RegMetal);
  for (int side = -1; side <= 1; side += 2) {
    float face = 16 + side * (barWidth / 2 + 0.5f);
    for (int i = 0; i < 7; i++) {
      // Odd segments run back to where the even ones started, so the seven join into a zigzag from
      // y = 6 to y = 27.
      float y0 = 6 + 3 * i, x0 = face + side * (i % 2 ? 3.0f : 0.8f), x1 = face + side * (i % 2 ? 0.8f : 3.0f);
      FillCapsule(c, x0, y0, x1, y0 + 3, 0.55f, RegSpring);
    }
  }
}

static BITMAP* DrawBumper(int sizeIndex, int colourIndex, int o) {
  Canvas c = MakeCanvas(CellSize, CellSize);
  AddSprings(c, sizeIndex ? WideWidth : NarrowWidth);
  PaintSized(c, sizeIndex, BarShape);
  Material m[RegCount];
  FillMaterials(m, colourIndex);
  return Render(Rotated(c, o), m);
}

// --- one-way bumpers: chevrons pointing right into a bar (orientation 0)
static void OneWayBarShape(Canvas& c, float w, int id) {
  // The right side is fixed at 27 and the width grows to the left, so the metal strip that starts
  // at 27 touches the bar at any size.
  FillRect(c, 27 - w, 3, 27, 29, id);
}

static BITMAP* DrawOneWayBumper(int sizeIndex, int colourIndex, int o) {
  Canvas c = MakeCanvas(CellSize, CellSize);
  PaintSized(c, sizeIndex, OneWayBarShape);
  FillRect(c, 27, 6, 30, 26, RegMetal);
  // The front chevron reaches tip + 3: 20 against a narrow bar starting at 19, 13 against a wide
  // one starting at 12. It overlaps the bar and so has to be painted after it.
  float tip = sizeIndex == 0 ? 17 : 10;
  for (int k = 0; k < 2; k++) {
    float x = tip - 7 * k;
    Point chevron[6] = {{x - 7, 8}, {x - 3, 8}, {x + 3, 16}, {x - 3, 24}, {x - 7, 24}, {x - 1, 16}};
    FillPolygon(c, chevron, 6, RegWhite);
  }
  Material m[RegCount];
  FillMaterials(m, colourIndex);
  return Render(Rotated(c, o), m);
}

// --- mirrors: a diagonal plate, "/" for orientation 0, "\" for 1
static void PlateShape(Canvas& c, float w, int id) { FillCapsule(c, 5, 27, 27, 5, w / 2, id); }

static BITMAP* DrawMirror(int sizeIndex, int colourIndex, int o) {
  Canvas c = MakeCanvas(CellSize, CellSize);
  PaintSized(c, sizeIndex, PlateShape);
  FillCircle(c, 4, 28, 3.5f, RegMetal);
  FillCircle(c, 28, 4, 3.5f, RegMetal);
  Material m[RegCount];
  FillMaterials(m, colourIndex);
  return Render(o ? MirroredX(c) : c, m);
}

// --- directional colour switch: an arrow from colour 1 to colour 2
static void ArrowShape(Canvas& c, float w, int id) {
  FillRect(c, 2, 16 - w / 2, 19, 16 + w / 2, id);
  // Half the height of the head. The groove's width of 6 also passes this first test, so the
  // second must follow it to bring 9 down to 5.
  float half = w < NarrowWidth + 1 ? 9 : 13;
  if (w < GrooveWidth + 1) half = 5;
  Point head[3] = {{17, 16 - half}, {31, 16}, {17, 16 + half}};
  FillPolygon(c, head, 3, id);
}

static BITMAP* DrawColourArrow(int sizeIndex, int o) {
  Canvas c = MakeCanvas(CellSize, CellSize);
  PaintSized(c, sizeIndex, ArrowShape);
  // Only body pixels from column 13 on change, so the groove of an "any size" arrow runs through
  // both colours. This precedes the turn, so the colour border turns with the arrow.
  for (int i = 0; i < CellSize * CellSize; i++)
    if (c.region[i] == RegBody && i % CellSize >= 13) c.region[i] = RegSecond;
  Material m[RegCount];
  FillMaterials(m, 0);
  return Render(Rotated(c, o), m);
}

// --- directional size switch: an arrow from a small dot to a large dot
static BITMAP* DrawSizeArrow(int colourIndex, int o) {
  Canvas c = MakeCanvas(CellSize, CellSize);
  FillCircle(c, 5, 16, 3.6f, RegBody);
  FillRect(c, 9, 14, 15, 18, RegWhite);
  Point head[3] = {{14, 10}, {19.5f, 16}, {14, 22}};
  FillPolygon(c, head, 3, RegWhite);
  FillCircle(c, 25.5f, 16, 6.5f, RegBody);
  Material m[RegCount];
  FillMaterials(m, colourIndex);
  return Render(Rotated(c, o), m);
}

static BITMAP* DrawColourSwitch() {
  Canvas c = MakeCanvas(CellSize, CellSize);
  FillCircle(c, 16, 16, 13, RegBody);
  // Recolours what lies below the diagonal from lower left to upper right. The white centre comes
  // later because this loop would recolour any painted pixel.
  for (int y = 0; y < CellSize; y++)
    for (int x = 0; x < CellSize; x++)
      if (c.region[y * CellSize + x] && x + y > 31) c.region[y * CellSize + x] = RegSecond;
  FillCircle(c, 16, 16, 3.5f, RegWhite);
  Material m[RegCount];
  FillMaterials(m, 0);
  return Render(c, m);
}

static BITMAP* DrawSizeSwitch() {
  Canvas c = MakeCanvas(CellSize, CellSize);
  FillRing(c, 16, 16, 10, 14.5f, RegBody);
  FillRing(c, 16, 16, 2.5f, 6.5f, RegBody);
  Material m[RegCount];
  FillMaterials(m, 2);
  return Render(c, m);
}

static BITMAP* DrawTeleporter(int pair) {
  static const int hueFirst[4] = {GreenFirst, VioletFirst, PinkFirst, AmberFirst};
  static const int hueCount[4] = {GreenCount, VioletCount + LilacCount + 1, PinkCount, AmberCount};
  Canvas c = MakeCanvas(CellSize, CellSize);
  FillRing(c, 16, 16, 11, 15.5f, RegBody);
  FillCircle(c, 16, 16, 11, RegHole);
  char digit[2] = {(char)('1' + pair), 0};
  Canvas glyph = ScaledTextCanvas(digit, 2);
  int first, last;
  GlyphInkColumns(digit[0], &first, &last);
  // Centres the inked columns, not the glyph's box, on x = 16. With ink in columns 1..5 the
  // doubled ink spans 2 to 12, so ox is 9 and it lands on 11 to 21.
  int ox = 16 - (first * 2 + (last + 1) * 2) / 2, oy = 16 - 7;
  for (int y = 0; y < glyph.h; y++)
    for (int x = 0; x < glyph.w; x++)
      if (glyph.region[y * glyph.w + x] && oy + y < CellSize && ox + x < CellSize)
        c.region[(oy + y) * CellSize + ox + x] = RegWhite;
  Material m[RegCount];
  FillMaterials(m, 0);
  m[RegBody] = BandMaterial(hueFirst[pair], hueCount[pair]);
  m[RegWhite] = Material{ColWhite, ColWhite, ColWhite, ColWhite, ColWhite};
  return Render(c, m);
}

static BITMAP* DrawToken() {
  Canvas c = MakeCanvas(CellSize, CellSize);
  FillCircle(c, 16, 16, 10.5f, RegBody);
  Point star[8];
  for (int i = 0; i < 8; i++) {
    float r = (i % 2) ? 2.5f : 6.5f;
    static const float dx[8] = {0, 0.7071f, 1, 0.7071f, 0, -0.7071f, -1, -0.7071f};
    static const float dy[8] = {-1, -0.7071f, 0, 0.7071f, 1, 0.7071f, 0, -0.7071f};
    star[i] = {16 + r * dx[i], 16 + r * dy[i]};
  }
  FillPolygon(c, star, 8, RegSecond);
  Material m[RegCount];
  FillMaterials(m, 0);
  m[RegBody] = BandMaterial(GoldFirst + 2, GoldCount - 2);
  m[RegSecond] = Material{GoldFirst + 5, GoldFirst + 11, GoldFirst + 12, ColWhite, ColWhite};
  return Render(c, m);
}

static BITMAP* DrawHazard() {
  Canvas c = MakeCanvas(CellSize, CellSize);
  Point star[16];
  for (int i = 0; i < 16; i++) {
    // The notch radius of 7.5 equals that of the body circle painted over the star, so just the
    // eight spikes stay visible in metal.
    float a = i * 3.14159265f / 8, r = (i % 2) ? 7.5f : 15.5f;
    star[i] = {16 + r * std::cos(a), 16 + r * std::sin(a)};
  }
  FillPolygon(c, star, 16, RegMetal);
  FillCircle(c, 16, 16, 7.5f, RegBody);
  FillCircle(c, 13.5f, 13.5f, 1.6f, RegWhite);
  Material m[RegCount];
  FillMaterials(m, 0);
  m[RegMetal] = Material{ColInk, GreyFirst + 1, GreyFirst + 2, GreyFirst + 5, GreyFirst + 6};
  m[RegBody] = BandMaterial(RedFirst + 2, RedCount - 5);
  m[RegWhite] = Material{ColWhite, ColWhite, ColWhite, ColWhite, ColWhite};
  return Render(c, m);
}

// Start-cell arrow, drawn over the runner ball near the side it leaves by.
static BITMAP* DrawStartArrow(int o) {
  Canvas c = MakeCanvas(CellSize, CellSize);
  Point head[4] = {{21, 8}, {31.5f, 16}, {21, 24}, {24, 16}};
  FillPolygon(c, head, 4, RegWhite);
  Material m[RegCount];
  FillMaterials(m, 0);
  return Render(Rotated(c, o), m);
}

// Exit socket: a cup open toward the side a runner must come from
// (orientation 0: entered moving right, so open to the left).
// The shut socket is closed all round and crossed out in red; its tail
// arrow still shows the way in.
static Canvas ExitCanvas(int sizeIndex, bool closed) {
  Canvas c = MakeCanvas(CellSize, CellSize);
  float inner = sizeIndex ? 10.0f : 6.5f, outer = sizeIndex ? 15.0f : 10.5f;
  float s = sizeIndex ? 6.0f : 4.0f;
  FillRing(c, 16, 16, inner, outer, RegBody);
  // Cuts the mouth by erasing the ring's left side. It has to come after the ring and before the
  // hole and the arrows, which it would erase as well.
  if (!closed) FillRect(c, 0, 16 - inner + 1, 16, 16 + inner - 1, RegNone);
  FillCircle(c, 16, 16, inner, RegHole);
  Point tail[3] = {{1, 16 - s + 1}, {7, 16}, {1, 16 + s - 1}};
  // A shut large socket gets no tail: its ring reaches x = 1, so the triangle at 1..7 would lie on
  // the closed wall.
  if (sizeIndex == 0 || !closed) FillPolygon(c, tail, 3, RegWhite);
  if (!closed) {
    Point arrow[3] = {{16 - s, 16 - s}, {16 + s * 0.8f, 16}, {16 - s, 16 + s}};
    FillPolygon(c, arrow, 3, RegWhite);
  } else {
    float arm = inner * 0.62f, thick = sizeIndex ? 1.9f : 1.4f;
    FillCapsule(c, 16 - arm, 16 - arm, 16 + arm, 16 + arm, thick, RegSecond);
    FillCapsule(c, 16 - arm, 16 + arm, 16 + arm, 16 - arm, thick, RegSecond);
  }
  return c;
}

static BITMAP* DrawExit(int pictureNumber, bool closed) {
  // Numbers 145..160 pack size, colour and direction: 158 gives n = 13, hence the large size,
  // colour index 1 and one quarter turn.
  int n = pictureNumber - 145;
  int sizeIndex = n / 8, colourIndex = (n / 4) % 2, o = n % 4;
  Material m[RegCount];
  FillMaterials(m, colourIndex);
  if (closed) {
    m[RegBody] = DimMaterial(colourIndex);
    m[RegSecond] = BandMaterial(RedFirst + 3, RedCount - 6);
    m[RegWhite] = Material{ColInk, GreyFirst + 5, GreyFirst + 7, GreyFirst + 9, GreyFirst + 10};
  }
  return Render(Rotated(ExitCanvas(sizeIndex, closed), o), m);
}

BITMAP* DrawClosedExit(int pictureNumber) { return DrawExit(pictureNumber, true); }

// The ranges are tested in ascending order, so an upper bound relies on the lines above having
// returned. The number must be in 1..160, and the caller owns the bitmap.
BITMAP* DrawPartPicture(int p) {
  if (p >= 1 && p <= 36) {
    // Size varies slowest and direction fastest: picture 30 gives n = 29, so size index 2, colour
    // index 1 and one quarter turn.
    int n = p - 1;
    return DrawCurve(n / 12, (n / 4) % 3, n % 4);
  }
  if (p <= 54) {
    int n = p - 37;
    return DrawBumper(n / 6, (n / 2) % 3, n % 2);
  }
  if (p <= 90) {
    int n = p - 55;
    return DrawOneWayBumper(n / 12, (n / 4) % 3, n % 4);
  }
  if (p <= 108) {
    int n = p - 91;
    return DrawMirror(n / 6, (n / 2) % 3, n % 2);
  }
  if (p <= 120) return DrawColourArrow((p - 109) / 4, (p - 109) % 4);
  if (p <= 132) return DrawSizeArrow((p - 121) / 4, (p - 121) % 4);
  if (p == 133) return DrawColourSwitch();
  if (p == 134) return DrawSizeSwitch();
  if (p <= 138) return DrawTeleporter(p - 135);
  if (p == 139) return DrawToken();
  if (p == 140) return DrawHazard();
  if (p <= 144) return DrawStartArrow(p - 141);
  return DrawExit(p, false);
}

// Paints the ball in its own band, then copies the lower part of the same ball in the other band
// over it. colourIndex picks the starting colour, so the wipe runs from that one to the other.
void PaintRunnerBall(BITMAP* target, float cx, float cy, float radius, int colourIndex, float mix) {
  int first = colourIndex ? CoolFirst : WarmFirst, count = colourIndex ? CoolCount : WarmCount;
  PaintBall(target, cx, cy, radius, first, count);
  if (mix <= 0) return;
  // The second colour rises from the bottom of the ball.
  BITMAP* other = create_bitmap(target->w, target->h);
  clear_to_color(other, 0);
  PaintBall(other, cx, cy, radius, colourIndex ? WarmFirst : CoolFirst, colourIndex ? WarmCount : CoolCount);
  // Top of the second colour: radius 11 at cy 16 with mix 0.25 gives 21.5, so rows from 21 down
  // are replaced; mix 1 gives the top of the ball.
  float level = cy + radius - mix * 2 * radius;
  for (int y = 0; y < target->h; y++)
    for (int x = 0; x < target->w; x++) {
      int v = getpixel(other, x, y);
      if (v && y + 0.5f >= level) putpixel(target, x, y, v);
    }
  destroy_bitmap(other);
}

BITMAP* DrawRunnerLook(int colourIndex, int sizeIndex) {
  BITMAP* b = NewCell();
  PaintRunnerBall(b, 16, 16, sizeIndex ? LargeBallRadius : SmallBallRadius, colourIndex, 0);
  return b;
}
