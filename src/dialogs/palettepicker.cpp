// The palette picker: the 256 colours as 16 x 16 cells of 8 x 8 pixels.
#include "dialogs/widgetkit.h"
#include "dialogs/options.h"

// PickColour runs a one-item dialog whose grid procedure paints the cells and, on a click, stores
// the colour under the pointer here and closes.
int LastPickedColour = 0;

namespace {

constexpr int PaletteCell = 8;
constexpr int PaletteSide = 16;
constexpr int PaletteInset = 2;  // the cells start inside the box's frame

// The side of 132 is 16 cells of 8 pixels plus the inset of 2 on both edges.
DIALOG PaletteDialog[] = {
    {PaletteGridProc, 96, 163, 132, 132, 0, 25, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

// Offset 131 gives 129 / 8 = 16, which is held to 15.
int CellIndex(int offset) {
  int index = (offset - PaletteInset) / PaletteCell;
  if (index < 0) return 0;
  return index > PaletteSide - 1 ? PaletteSide - 1 : index;
}

}  // namespace

int PaletteColourAt(int x, int y, int pointerX, int pointerY) {
  return PaletteSide * CellIndex(pointerY - y) + CellIndex(pointerX - x);
}

int PaletteGridProc(int msg, DIALOG* d, int c) {
  if (msg == MSG_DRAW) {
    SkinBoxProc(msg, d, c);
    for (int row = 0; row < PaletteSide; row++)
      for (int column = 0; column < PaletteSide; column++) {
        int x = d->x + PaletteInset + PaletteCell * column;
        int y = d->y + PaletteInset + PaletteCell * row;
        rectfill(screen, x, y, x + PaletteCell - 1, y + PaletteCell - 1, PaletteSide * row + column);
      }
    return D_O_K;
  }
  if (msg == MSG_CLICK) {
    // Taken at the press, before the wait for release, so dragging on does not change the pick.
    LastPickedColour = PaletteColourAt(d->x, d->y, gui_mouse_x(), gui_mouse_y());
    while (gui_mouse_b()) IdleDialog();
    return D_CLOSE;
  }
  return D_O_K;
}

int PickColour() {
  PopupSkinDialog(PaletteDialog, 0);
  return LastPickedColour;
}
