#include "helppics.h"

#include <allegro.h>
#include <cstring>

#include "palette.h"
#include "parts.h"
#include "textfont.h"

// Lines starting with '*' are headings; "" is a blank line.
static const char* const GameHelp[] = {
    "*Mr. Tikko",
    "Build a track that takes",
    "the ball from its start",
    "cell into the exit. The",
    "exit opens once every",
    "coin is collected, and it",
    "takes only a ball of its",
    "own size and colour,",
    "entering the way its",
    "arrow points.",
    "",
    "*Placing parts",
    "The side panel shows the",
    "tool pages; the tool bar",
    "shows each tool with the",
    "number left and the",
    "action it will do.",
    "1-9   pick a tool",
    "Click   place the tool",
    "Right click   rotate a",
    "      placed part",
    "W   put the tool down",
    "Click with no tool",
    "      take a part back",
    "",
    "*Running",
    "P or the play button",
    "      starts the ball",
    "Keypad + / -   speed",
    "P   pause; P again steps",
    "S   screenshot",
    "Any other key or a click",
    "      stops the run",
    "",
    "*Menus",
    "F1   game menu and",
    "      password",
    "F2   options",
    "H    this help",
    "Ctrl+Alt+S   screenshot",
    "",
    "*Parts",
    "Orange parts act on the",
    "orange ball, blue on the",
    "blue ball, silver on",
    "both. Narrow parts are",
    "for the small ball, wide",
    "ones for the large ball,",
    "striped ones for both.",
    "Curves turn, bumpers",
    "bounce back, mirrors",
    "turn aside, arrows change",
    "colour or size, rings",
    "teleport to their twin.",
    "Spikes end the run.",
    nullptr};

static const char* const EditorHelp[] = {
    "*Level Editor",
    "Every part can be placed",
    "here. Pick a page in the",
    "side panel, then a part",
    "in the tool bar.",
    "",
    "*Mouse",
    "Click   place a part",
    "Right click   rotate it",
    "With no tool: click",
    "      removes a part,",
    "      right click puts",
    "      it back in the",
    "      player's tools",
    "Tool bar right click",
    "      count and action",
    "",
    "*Side panel",
    "Rows 1-6   part pages",
    "Coin, spikes, start and",
    "      exit below them",
    "Pointer   drop the tool",
    "Play   test the level",
    "Right click on play",
    "      opens the menu",
    "?   help",
    "",
    "*Keys",
    "1-9   pick a tool",
    "W   put the tool down",
    "P   test the level",
    "S   save the level",
    "Ctrl+Alt+S   screenshot",
    "F1   editor menu: add,",
    "      save, select and",
    "      name levels",
    "F2   options",
    "H   this help",
    "",
    "*Tools for the player",
    "Each kind of part has a",
    "count the player gets",
    "and an action it does",
    "whenever the ball passes",
    "its centre.",
    nullptr};

static const int LineHeight = 11, Margin = 6;

BITMAP* DrawHelpPage(const std::vector<MonoGlyph>& glyphs, int editor) {
  const char* const* lines = editor ? EditorHelp : GameHelp;
  int count = 0;
  while (lines[count]) count++;
  BITMAP* b = create_bitmap(HelpWidth, Margin * 2 + count * LineHeight);
  clear_to_color(b, ColGrey1);
  for (int i = 0; i < count; i++) {
    const char* line = lines[i];
    int y = Margin + i * LineHeight;
    if (line[0] == '*') {
      int w = GlyphTextWidth(glyphs, line + 1);
      rectfill(b, 0, y - 1, HelpWidth - 1, y + 9, ColGrey3);
      DrawGlyphText(b, glyphs, line + 1, (HelpWidth - w) / 2 + 1, y + 1, ColTitleShadow);
      DrawGlyphText(b, glyphs, line + 1, (HelpWidth - w) / 2, y, ColBestTimes);
    } else {
      DrawGlyphText(b, glyphs, line, Margin, y, ColGrey5);
    }
  }
  return b;
}

// Dark, quiet tiles with a faint grid, so parts stand out on it.
BITMAP* DrawBackdropPicture() {
  BITMAP* b = create_bitmap(512, 448);
  for (int y = 0; y < 448; y++)
    for (int x = 0; x < 512; x++) {
      int cx = x % 32, cy = y % 32;
      int c = SlateFirst + 6;
      if (cx == 0 || cy == 0) c = SlateFirst + 4;
      else if (cx == 31 || cy == 31) c = SlateFirst + 8;
      else if (((x / 32) + (y / 32)) % 2) c = SlateFirst + 7;
      putpixel(b, x, y, c);
    }
  return b;
}

// A small riveted steel plate; power-of-two sides for pattern filling.
BITMAP* DrawBorderTile() {
  BITMAP* b = create_bitmap(16, 16);
  clear_to_color(b, ColGrey2);
  hline(b, 0, 0, 15, ColGrey3);
  vline(b, 0, 0, 15, ColGrey3);
  hline(b, 0, 15, 15, ColGrey1);
  vline(b, 15, 0, 15, ColGrey1);
  putpixel(b, 4, 4, ColGrey4);
  putpixel(b, 5, 5, ColGrey0);
  putpixel(b, 11, 11, ColGrey4);
  putpixel(b, 12, 12, ColGrey0);
  return b;
}
