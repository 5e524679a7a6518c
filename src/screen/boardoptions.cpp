// F2 on the board screen: the Options dialog, after which the screen is
// drawn afresh, since the backdrop and the border tile may have changed.
#include "screen/boardinput.h"
#include "screen/boardscreen.h"
#include "system/globals.h"
#include "dialogs/options.h"
#include "core/resources/resources.h"

void BoardOptionsCommand() {
  SetMouseCursor(PointerNormal);
  // The side panel and tool bar come back exactly as they were, covers and
  // highlights included.
  blit(screen, SidePanelBitmap, SidePanelX, PanelTop, 0, 0, PanelWidth, PanelHeight);
  RunOptions(1);
  scare_mouse();
  if (gfx_driver) vsync();
  blit(ResBitmap(ResScreenBackground), screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
  DrawScreenFrame();
  DrawBoard();
  blit(SidePanelBitmap, screen, 0, 0, SidePanelX, PanelTop, PanelWidth, PanelHeight);
  unscare_mouse();
  if (Board.selectedTool == NoTool) SetMouseCursor(PointerNoTool);
  // The click that closed the dialog is not one on the board.
  IgnoreHeldButtons();
}
