// Drawing the help pages, the default backdrop and the default border tile.
#include "helppics.h"

#include <allegro.h>
#include <cstring>
#include <string>

#include "palette.h"
#include "parts.h"
#include "textfont.h"

// Items: "*Heading", "Key|what it does", or a paragraph; all are wrapped
// to the page width.
static const char* const GameHelp[] = {
    "*Mr. Tikko",
    "Build a track that takes the ball from its start cell into the exit. The exit opens "
    "once every coin is collected, and it takes only a ball of its own size and colour "
    "that enters the way its arrow points.",
    "*Placing parts",
    "The side panel shows the tool pages. The tool bar shows each tool with the number "
    "left and the action it does whenever the ball passes its centre.",
    "1-9|pick a tool",
    "Click|place the tool",
    "Right click|turn a placed part",
    "W|put the tool down",
    "No tool, click|take a part back",
    "*Running",
    "P|start the ball (or the play button)",
    "Keypad + -|faster, slower",
    "P|pause; P again steps",
    "S|screenshot",
    "Other keys, click|stop the run",
    "*Menus",
    "F1|game menu and password",
    "F2|options",
    "H|this help",
    "Ctrl+Alt+S|screenshot",
    "*Parts",
    "Orange parts act on the orange ball, blue ones on the blue ball, silver ones on both. "
    "Narrow parts are for the small ball, wide ones for the large ball, wide ones with a "
    "dark groove for both.",
    "Curves turn the ball, bumpers send it back, one-way bumpers only from the side their "
    "arrows show, mirrors turn it aside. Arrows change colour or size, the split disc and "
    "the double ring always do. Numbered rings teleport to their twin. Spikes end the run.",
    nullptr};

static const char* const EditorHelp[] = {
    "*Level Editor",
    "Every part can be placed here: pick a page in the side panel, then a part in the "
    "tool bar.",
    "*Mouse",
    "Click|place a part",
    "Right click|turn a part",
    "No tool, click|remove a part",
    "No tool, right click|remove it into the player's tools",
    "Tool bar, right click|count and action of that part",
    "*Side panel",
    "Rows 1-6|part pages",
    "Coin, spikes|the next two rows",
    "Start, exit|the row below them",
    "Pointer|drop the tool",
    "Play|test the level",
    "Right click play|editor menu",
    "?|help; right click: game help",
    "*Keys",
    "1-9|pick a tool",
    "W|put the tool down",
    "P|test the level",
    "S|save the level",
    "Ctrl+Alt+S|screenshot",
    "F1|editor menu: add, save, select and name levels, level set options",
    "F2|options",
    "H|this help",
    "*Tools for the player",
    "Each kind of part has a count the player gets and an action it does whenever the "
    "ball passes its centre. Set both with a right click in the tool bar.",
    nullptr};

static const int LineHeight = 10, Margin = 5, KeyColumn = 56;

struct HelpWriter {
  BITMAP* page;  // null: only measure
  const std::vector<MonoGlyph>* glyphs;
  int y;
};

// Writes words from x, wrapping back to `indent`; returns nothing, moves y.
static void WrapText(HelpWriter& w, const char* text, int x, int indent, int colour) {
  std::string word;
  const char* p = text;
  int right = HelpWidth - Margin;
  while (*p) {
    while (*p == ' ') p++;
    const char* end = p;
    while (*end && *end != ' ') end++;
    word.assign(p, end);
    if (word.empty()) break;
    int width = GlyphTextWidth(*w.glyphs, word.c_str());
    if (x > indent && x + width > right) {
      x = indent;
      w.y += LineHeight;
    }
    if (w.page) DrawGlyphText(w.page, *w.glyphs, word.c_str(), x, w.y, colour);
    x += width + GlyphTextWidth(*w.glyphs, " ");
    p = end;
  }
  w.y += LineHeight;
}

static void WriteItem(HelpWriter& w, const char* item) {
  if (item[0] == '*') {
    w.y += 4;
    int width = GlyphTextWidth(*w.glyphs, item + 1);
    if (w.page) {
      rectfill(w.page, 0, w.y - 2, HelpWidth - 1, w.y + 8, ColGrey3);
      DrawGlyphText(w.page, *w.glyphs, item + 1, (HelpWidth - width) / 2 + 1, w.y + 1, ColTitleShadow);
      DrawGlyphText(w.page, *w.glyphs, item + 1, (HelpWidth - width) / 2, w.y, ColBestTimes);
    }
    w.y += LineHeight + 3;
    return;
  }
  const char* bar = std::strchr(item, '|');
  if (!bar) {
    WrapText(w, item, Margin, Margin, ColGrey5);
    w.y += 3;
    return;
  }
  std::string key(item, bar);
  int keyWidth = GlyphTextWidth(*w.glyphs, key.c_str());
  if (w.page) DrawGlyphText(w.page, *w.glyphs, key.c_str(), Margin, w.y, ColFocus);
  int x = Margin + keyWidth + 6 > KeyColumn ? Margin + keyWidth + 6 : KeyColumn;
  WrapText(w, bar + 1, x, KeyColumn, ColGrey5);
}

BITMAP* DrawHelpPage(const std::vector<MonoGlyph>& glyphs, int editor) {
  const char* const* items = editor ? EditorHelp : GameHelp;
  HelpWriter measure{nullptr, &glyphs, Margin};
  for (int i = 0; items[i]; i++) WriteItem(measure, items[i]);
  BITMAP* b = create_bitmap(HelpWidth, measure.y + Margin);
  clear_to_color(b, ColGrey1);
  HelpWriter writer{b, &glyphs, Margin};
  for (int i = 0; items[i]; i++) WriteItem(writer, items[i]);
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
