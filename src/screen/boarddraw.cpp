// Drawing of the board screen: the frame, cells, highlight, side-panel
// buttons, the tool bar with counts and action icons, and the sliding covers.
#include "screen/boarddraw.h"
#include "core/board/boardcommands.h"
#include "core/board/layout.h"

#include "system/globals.h"
#include "system/input.h"
#include "system/present.h"
#include "core/resources/resources.h"
#include "system/settings.h"
#include "core/board/playtools.h"
#include "core/run/runner.h"

namespace {

constexpr int HighlightColour = 112;
// Colour-map rows (lightening by 4 x (row - 64) / 255): the grid a faint
// tint of whatever lies below, the part in hand paled, the path's dots from
// faint to clearer.
constexpr int GridRow = 72;
constexpr int PreviewRow = 84;
constexpr int PathFirstRow = 72, PathRows = 24, PathDotRadius = 3;
constexpr int DimRow = 40;  // the colour map's row that darkens by about two thirds
constexpr int BlankLookY = SlotSize * PanelBlankRow;  // the blank look inside the normal strip
constexpr int CountX = 616;      // screen x of the units digit of a count
constexpr int CountDy = 3;       // count's y below the slot top
constexpr int IconX = 610;
constexpr int IconDy = 14;
constexpr int SlideStep = 4;

BITMAP* Background() { return ResBitmap(ResScreenBackground); }
BITMAP* Cover() { return ResBitmap(ResPanelCover); }

int SlotY(int slot) { return PanelTop + SlotSize * slot; }

// Bevel lines of the frame: horizontal (from..to at pos) or vertical.
struct FrameLine {
  int vertical;
  int from, to, pos;
  int colour;
};

// Drawn in translucent mode, so each colour selects how the border tile beneath is tinted rather
// than a solid paint.
const FrameLine FrameLines[] = {
    // outer screen bevel
    {0, 0, 638, 0, 104}, {0, 1, 637, 1, 88}, {1, 0, 478, 0, 104}, {1, 1, 477, 1, 88},
    {0, 1, 639, 479, 32}, {0, 2, 638, 478, 16}, {1, 1, 479, 639, 32}, {1, 2, 478, 638, 16},
    // board well
    {0, 14, 529, 465, 88}, {0, 13, 530, 466, 104}, {0, 12, 531, 467, 88},
    {1, 14, 464, 529, 88}, {1, 13, 465, 530, 104}, {1, 12, 466, 531, 88},
    {0, 15, 529, 14, 32}, {0, 14, 530, 13, 16}, {1, 14, 464, 14, 32}, {1, 13, 465, 13, 16},
    // panel well
    {0, 543, 625, 465, 88}, {0, 542, 626, 466, 104}, {0, 541, 627, 467, 88},
    {1, 14, 464, 625, 88}, {1, 13, 465, 626, 104}, {1, 12, 466, 627, 88},
    {0, 542, 625, 14, 32}, {0, 541, 626, 13, 16}, {1, 14, 464, 542, 32}, {1, 13, 465, 541, 16},
};

void DrawDigit(BITMAP* bitmap, int digit, int x, int y) {
  masked_blit(ResBitmap(ResDigits), bitmap, DigitWidth * digit, 0, x, y, DigitWidth, DigitHeight);
}

// The slides end on a negative width, such as 47 - 48 = -1, which draws nothing.
void DrawCover(int x, int width) {
  if (width > 0) blit(Cover(), screen, 0, 0, x, PanelTop, width, PanelHeight);
}

}  // namespace

void DrawScreenFrame() {
  HidePointer();
  drawing_mode(DRAW_MODE_COPY_PATTERN, BorderTile, 0, 0);
  floodfill(screen, 1, 1, 0);
  drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
  for (const FrameLine& l : FrameLines) {
    if (l.vertical)
      vline(screen, l.pos, l.from, l.to, l.colour);
    else
      hline(screen, l.from, l.pos, l.to, l.colour);
  }
  solid_mode();
  ShowPointer();
}

void DrawPart(BITMAP* bitmap, int px, int py, int code, int tokensLeft) {
  if (code == CodeEmpty) return;
  if (IsStartCode(code)) {  // the group's runner look below the direction arrow
    int group = (code - FirstStartCode) / 4;
    draw_rle_sprite(bitmap, ResSprite(ResStartBackgrounds + group), px, py);
  }
  int entry = CellPictureEntry(code, tokensLeft);
  if (entry > 0) draw_rle_sprite(bitmap, ResSprite(entry), px, py);
}

void DrawGridLines(BITMAP* bitmap, int px, int py) {
  drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
  hline(bitmap, px, py, px + CellSize - 1, GridRow);
  vline(bitmap, px, py + 1, py + CellSize - 1, GridRow);
  solid_mode();
}

void DrawPreviewPart(BITMAP* bitmap, int px, int py, int code) {
  static BITMAP* part = nullptr;
  if (!part) part = create_bitmap(CellSize, CellSize);
  if (!part || !color_map) return;
  clear_to_color(part, 0);
  DrawPart(part, 0, 0, code, 0);
  // Every other pixel of the part, paled through the colour map: the board
  // shows through, so it never looks placed.
  const unsigned char* pale = color_map->data[PreviewRow];
  for (int y = 0; y < CellSize; ++y)
    for (int x = (y & 1); x < CellSize; x += 2) {
      int colour = getpixel(part, x, y);
      if (colour != 0) putpixel(bitmap, px + x, py + y, pale[colour]);
    }
}

void DrawPathMark(BITMAP* bitmap, int px, int py, int order, int count) {
  // From faint at the start to clearer towards the end; the end mark stays the strongest sign.
  int row = PathFirstRow + (PathRows * (order + 1)) / (count > 0 ? count : 1);
  int cx = px + CellSize / 2, cy = py + CellSize / 2;
  drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
  circlefill(bitmap, cx, cy, PathDotRadius, row);
  solid_mode();
}

void DrawCell(const BoardScreen& board, int x, int y) {
  int px = BoardLeft + CellSize * x, py = BoardTop + CellSize * y;
  int code = board.level->board[CellIndex(x, y)];
  HidePointer();
  blit(BoardBackdrop, screen, CellSize * x, CellSize * y, px, py, CellSize, CellSize);
  DrawPart(screen, px, py, code, CountCodeOnBoard(board.level, CodeToken));
  if (code == CodeEmpty && Settings.ShowGrid) DrawGridLines(screen, px, py);
  ShowPointer();
}

void DrawBoard(const BoardScreen& board) {
  HidePointer();
  for (int y = 0; y < BoardRows; ++y)
    for (int x = 0; x < BoardColumns; ++x) DrawCell(board, x, y);
  ShowPointer();
}

void DrawHighlight(BITMAP* bitmap, int px, int py) {
  int hide = bitmap == screen;
  if (hide) HidePointer();
  drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
  hline(bitmap, px + 1, py, px + 30, HighlightColour);
  hline(bitmap, px + 1, py + 31, px + 30, HighlightColour);
  vline(bitmap, px, py + 1, py + 30, HighlightColour);
  vline(bitmap, px + 31, py + 1, py + 30, HighlightColour);
  solid_mode();
  if (hide) ShowPointer();
}

int RowLook(const BoardScreen& board, int row) { return LookOfRowState(board.panelRowState[row]); }

void DrawSideButton(int row, int look) {
  int strip = ResPanelStripNormal, sy = SlotSize * row;
  if (look == LookState1) strip = ResPanelStripState1;
  if (look == LookHover) strip = ResPanelStripHover;
  if (look == LookBlank) sy = BlankLookY;
  HidePointer();
  blit(ResBitmap(strip), screen, 0, sy, SidePanelX, SlotY(row), SlotSize, SlotSize);
  ShowPointer();
}

void DrawSidePanel(const BoardScreen& board) {
  HidePointer();
  for (int row = 0; row < PanelRows; ++row) DrawSideButton(row, RowLook(board, row));
  ShowPointer();
}

void DrawToolFigures(const BoardScreen& board, BITMAP* bitmap, int slot) {
  // SidePanelBitmap holds the screen region from (544, 16).
  int ox = bitmap == SidePanelBitmap ? SidePanelX : 0;
  int oy = bitmap == SidePanelBitmap ? PanelTop : 0;
  int hide = bitmap == screen;
  int kind = ToolPages[board.toolPage][slot];
  if (hide) HidePointer();
  blit(Background(), bitmap, ToolFigureX, SlotY(slot), ToolFigureX - ox, SlotY(slot) - oy,
       SlotSize / 2, SlotSize);
  if (kind <= LastToolKind) {
    const ToolAllowance& allowance = board.level->tools[kind];
    int count = allowance.count > MaxToolCount ? MaxToolCount : allowance.count;
    int x = CountX - ox, y = SlotSize * slot + PanelTop + CountDy - oy;
    if (count >= 10) {
      DrawDigit(bitmap, count / 10, x - DigitWidth, y);
      DrawDigit(bitmap, count % 10, x, y);
    } else if (count >= 0) {
      DrawDigit(bitmap, count, x - 2, y);
    }
    // Actions outside 0..18 come only from a damaged file: they have no icon.
    if (allowance.action >= 0 && allowance.action < ActionCount)
      masked_blit(ResBitmap(ResActionIcons), bitmap, ActionIconSize * allowance.action, 0, IconX - ox,
                  SlotSize * slot + PanelTop + IconDy - oy, ActionIconSize, ActionIconSize);
  }
  if (hide) ShowPointer();
}

void RedrawKindFigures(const BoardScreen& board, int kind) {
  int slot = SlotOfKind(board.toolPage, kind);
  if (slot >= 0) DrawToolFigures(board, screen, slot);
}

// A tool-bar part; in play mode a kind the level does not give is dimmed,
// so what can be placed shows at a glance.
static void DrawToolPart(const BoardScreen& board, BITMAP* bitmap, int px, int py, int kind) {
  DrawPart(bitmap, px, py, KindFirstCode[kind], 0);
  if (!board.playMode || Settings.AllowAllTools || kind > LastToolKind || KindIsGiven(board.level, kind)) return;
  drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
  rectfill(bitmap, px, py, px + SlotSize - 1, py + SlotSize - 1, DimRow);
  solid_mode();
}

void ComposeToolBar(const BoardScreen& board) {
  blit(Background(), SidePanelBitmap, SidePanelX, PanelTop, 0, 0, PanelWidth, PanelHeight);
  for (int slot = 0; slot < ToolSlots; ++slot) {
    int kind = ToolPages[board.toolPage][slot];
    int sy = SlotSize * slot;
    if (kind != 0) {
      DrawToolPart(board, SidePanelBitmap, SlotSize, sy, kind);
      DrawToolFigures(board, SidePanelBitmap, slot);
    } else {
      blit(Background(), SidePanelBitmap, ToolIconX, SlotY(slot), SlotSize, sy, SlotSize, SlotSize);
    }
    if (kind == board.selectedTool) DrawHighlight(SidePanelBitmap, SlotSize, sy);
  }
}

void DrawToolSlot(const BoardScreen& board, int slot) {
  int kind = ToolPages[board.toolPage][slot];
  HidePointer();
  blit(Background(), screen, ToolIconX, SlotY(slot), ToolIconX, SlotY(slot), SlotSize, SlotSize);
  if (kind != 0) DrawToolPart(board, screen, ToolIconX, SlotY(slot), kind);
  if (kind != 0 && kind == board.selectedTool) DrawHighlight(screen, ToolIconX, SlotY(slot));
  ShowPointer();
}

void DrawUnmarkedSlot(const BoardScreen& board, int slot, int kind) {
  int y = SlotY(slot);
  HidePointer();
  blit(Background(), screen, ToolIconX, y, ToolIconX, y, SlotSize, SlotSize);
  DrawToolPart(board, screen, ToolIconX, y, kind);
  ShowPointer();
}

int UnhighlightSelectedTool(const BoardScreen& board) {
  int tool = board.selectedTool;
  if (tool == KindToken || tool == KindHazard) {
    DrawSideButton(tool - KindToken + RowToken, LookState1);
    return -1;
  }
  int slot = SlotOfKind(board.toolPage, tool);
  if (slot >= 0) DrawUnmarkedSlot(board, slot, tool);
  return slot;
}

void ShowToolPage(const BoardScreen& board) {
  ComposeToolBar(board);
  PlayScreenSound(SndCoverOpen);
  for (int off = 0; off <= 48; off += SlideStep) {
    PresentAndRetrace();
    HidePointer();
    if (off > 0) blit(SidePanelBitmap, screen, SlotSize, 0, ToolIconX, PanelTop, off, PanelHeight);
    DrawCover(ToolIconX + off, 47 - off);
    ShowPointer();
  }
}

// The cover slides in from the right, 4 pixels a retrace, up to `last`, then
// covers the region from `left` for `width` pixels.
static void SlideCoverIn(int last, int left, int width) {
  PlayScreenSound(SndCoverClose);
  for (int off = 0; off <= last; off += SlideStep) {
    PresentAndRetrace();
    HidePointer();
    DrawCover(623 - off, off);
    ShowPointer();
  }
  PresentAndRetrace();
  HidePointer();
  DrawCover(left, width);
  ShowPointer();
}

void HideToolBar() {
  SlideCoverIn(44, ToolIconX, 48);
  for (int i = 0; i < 4; ++i) PresentAndRetrace();
}

void HidePanel() {
  HidePointer();
  blit(screen, SidePanelBitmap, SidePanelX, PanelTop, 0, 0, PanelWidth, PanelHeight);
  ShowPointer();
  SlideCoverIn(76, SidePanelX, PanelWidth);
}

void ShowPanel() {
  PlayScreenSound(SndCoverOpen);
  for (int off = 0; off <= 80; off += SlideStep) {
    PresentAndRetrace();
    HidePointer();
    if (off > 0) blit(SidePanelBitmap, screen, 0, 0, SidePanelX, PanelTop, off, PanelHeight);
    DrawCover(SidePanelX + off, 79 - off);
    ShowPointer();
  }
}

// Does nothing when editor sound is off or no sound is installed. Otherwise the sample plays once
// at full volume, centred and at its own pitch.
void PlayScreenSound(int entry) {
  if (Settings.SoundInEditor && SoundInstalled)
    play_sample(ResSample(entry), 255, 128, 1000, 0);
}
