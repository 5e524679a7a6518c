// The run's pictures: the animation table built from the resource file, and
// the drawing of run cells, the runner and the effects on the RunBitmap.
#include "core/run/effects.h"
#include "run/rundriver.h"
#include "system/globals.h"
#include "core/resources/resources.h"

// Draws the running machine on the off-screen RunBitmap, which the frame loop then copies to the
// screen whole. BuildAnimationTable has to run first, because drawing and erasing an animation
// both take its frames or size from the table. BeginRun creates the bitmap and has the board
// painted. After that, each frame erases the runner and effects at their old places, lets
// AdvanceRun move them and draws them again.
AnimationRecord AnimationTable[AnimationCount];
BITMAP* RunBitmap = nullptr;

namespace {

// Answers null for an unknown animation or one without frames, so a caller may safely divide by
// count.
const AnimationRecord* RecordOf(int animation) {
  if (animation < 0 || animation >= AnimationCount) return nullptr;
  const AnimationRecord* record = &AnimationTable[animation];
  return record->count > 0 ? record : nullptr;
}

// Blit clips at the bitmap's edges, so areas may reach outside the board.
void RestoreAnimationArea(int animation, int x, int y) {
  const AnimationRecord* record = RecordOf(animation);
  if (record) RestoreArea(x, y, record->width, record->height);
}

}  // namespace

void BuildAnimationTable() {
  for (int i = 0; i < AnimationCount; ++i) {
    const AnimationShape& shape = AnimationShapes[i];
    AnimationRecord& record = AnimationTable[i];
    record.count = shape.count;
    record.width = shape.width;
    record.height = shape.height;
    record.translucent = shape.translucent;
    for (int f = 0; f < 10; ++f)
      record.frames[f] = f < shape.count ? ResSprite(shape.firstEntry + f) : nullptr;
  }
  InstallRunHooks();
}

void DrawRunCell(int column, int row, int code) {
  int entry = CellPictureEntry(code, ScreenRun.tokens);
  if (entry == 0) return;
  draw_rle_sprite(RunBitmap, ResSprite(entry), CellSize * column, CellSize * row);
}

// Lays the backdrop, then redraws each cell the area touches, even partly. With 32-pixel cells, x
// = 40 and w = 32 end at pixel 71, so columns 1 and 2 are redrawn.
void RestoreArea(int x, int y, int w, int h) {
  blit(BoardBackdrop, RunBitmap, x, y, x, y, w, h);
  int c0 = x / CellSize, c1 = (x + w - 1) / CellSize;
  int r0 = y / CellSize, r1 = (y + h - 1) / CellSize;
  // The blit clips itself, but the board lookup needs cells that exist.
  if (c0 < 0) c0 = 0;
  if (r0 < 0) r0 = 0;
  if (c1 > BoardColumns - 1) c1 = BoardColumns - 1;
  if (r1 > BoardRows - 1) r1 = BoardRows - 1;
  for (int c = c0; c <= c1; ++c)
    for (int r = r0; r <= r1; ++r) DrawRunCell(c, r, ScreenRun.board[CellIndex(c, r)]);
}

void DrawAnimationFrame(int animation, int x, int y, int frame) {
  const AnimationRecord* record = RecordOf(animation);
  if (!record) return;
  // Frames wrap round: with 4 frames, 9 shows frame 1, and -1 leaves remainder -1, which becomes
  // 3.
  int f = frame % record->count;
  if (f < 0) f += record->count;
  RLE_SPRITE* sprite = record->frames[f];
  if (!sprite) return;
  if (record->translucent)
    draw_trans_rle_sprite(RunBitmap, sprite, x, y);
  else
    draw_rle_sprite(RunBitmap, sprite, x, y);
}

void DrawRunBoard() {
  for (int r = 0; r < BoardRows; ++r)
    for (int c = 0; c < BoardColumns; ++c) {
      blit(BoardBackdrop, RunBitmap, CellSize * c, CellSize * r, CellSize * c, CellSize * r,
           CellSize, CellSize);
      DrawRunCell(c, r, ScreenRun.board[CellIndex(c, r)]);
    }
}

// Needs the positions last drawn, so it comes before AdvanceRun. Everything is erased before
// anything is drawn, since restoring whole cells could paint over a neighbouring picture.
void EraseRunPictures() {
  const Runner& runner = ScreenRun.runner;
  const AnimationRecord* look = RecordOf(runner.animation);
  if (look) RestoreArea(runner.x, runner.y, look->width, look->height);
  const EffectList& effects = ScreenRun.effects;
  for (int i = 0; i < effects.count; i++)
    RestoreAnimationArea(effects.items[i].animation, effects.items[i].x, effects.items[i].y);
}

void DrawRunPictures() {
  const Runner& runner = ScreenRun.runner;
  DrawAnimationFrame(runner.animation, runner.x, runner.y, runner.frame);
  // Newest first, so older effects lie over newer ones.
  const EffectList& effects = ScreenRun.effects;
  for (int i = effects.count - 1; i >= 0; i--) {
    const Effect& e = effects.items[i];
    DrawAnimationFrame(e.animation, e.x, e.y, e.frame);
  }
}
