// Drawing the help pages, the default backdrop and the default border tile.
#include "helppics.h"

#include <allegro.h>
#include <cstdlib>
#include <cstring>
#include <string>

#include "palette.h"
#include "parts.h"
#include "textfont.h"

// Items: "*Heading", "Key|what it does", "@N|caption" (part picture N, "@S"
// the start cell, "@E" a shut exit, beside its caption), or a paragraph;
// all are wrapped to the page width.
static const char* const GameHelp[] = {
    "*Mr. Tikko",
    "Place parts so that the ball rolls from its start cell into the exit. The exit opens "
    "once every coin is collected, and it takes only a ball of its own size and colour "
    "that rolls in the way its arrow points.",
    "*Placing parts",
    "The lit icons of the side panel are the tool pages that hold tools for this level; "
    "the tool bar beside it shows that page's parts and how many are left. A level opens "
    "on its first tool; parts it does not give are dimmed.",
    "Icon, part|pick a page, a tool",
    "1-9|pick a tool of the page",
    "Click|place the tool on a free cell",
    "Right click|turn a part you placed",
    "Shift+right click|turn it back",
    "W, arrow icon|put the tool down",
    "No tool, click|take a part back",
    "Ctrl+Z, Ctrl+Y|undo, redo placing, turning, taking back",
    "Arrow keys|move the cursor over the board",
    "Enter, Space|click, right click the cursor's cell (the first arrow of a level starts top left)",
    "Shift+Space|turn the cursor's part back",
    "Tab, Shift+Tab|next, previous page of your tools",
    "G|a faint grid over the empty cells, on or off (kept)",
    "The pale part in the pointer's outline shows where a click puts the tool in hand, and "
    "how it is turned. The line below the board shows the level, your time and the hints "
    "used.",
    "Ctrl+H, menu Hint|a hint: one part of a solution (or a wrong part taken back), and a "
    "part of yours not needed is named; Esc stops it; each hint adds 5 minutes",
    "*Running",
    "P, play icon|start the ball",
    "+ -|faster, slower: the Game Speed option itself, kept (keypad or main keys; = is +)",
    "P|pause; P again: one step",
    "S|screenshot (shot.pcx)",
    "Other keys, click|stop the run",
    "When a run fails, the cell where it ended is marked, dots show the ball's way and the "
    "line below the board says why, until the next key or click.",
    "When the ball is home, the box gives the level's par (the fewest parts that solve it) "
    "and the parts you used: Next Level! or Stay Here. After the last level you see your "
    "time and title and may enter the set's best times.",
    "*Keys and menus",
    "F1, right click play|menu: level name, password, Hint, Restart Level, Exit to Main Menu, "
    "Levels... (each level with your fewest parts against par, * at par; go to a solved "
    "level or the first unsolved one)",
    "F2|options",
    "H, ? icon|this help",
    "Ctrl+Alt+S|screenshot (shot_ed.pcx)",
    "F11, Alt+Enter|full screen and back",
    "Close button|the window's: leave the game",
    "Typing|replaces the text a box offers; arrows, Home, End keep it",
    "The window's size: Window Scale in the options (Auto fits the desktop).",
    "The main menu: Play! goes on at the furthest level you reached in this set, with its "
    "time and hints (kept in progress.txt), Password takes you back to a level with your "
    "time, Best Times (of this set: each set has its own), Options, Level Editor, Exit.",
    "*Parts",
    "Orange parts act on the orange ball, blue ones on the blue ball, silver ones on both. "
    "Narrow parts are for the small ball, wide ones for the large ball; a part that does "
    "not fit lets the ball roll past.",
    "@S|start: the ball and its direction",
    "@E|exit, shut while coins are left",
    "@145|exit, open: roll in its way",
    "@4|curve: turns the ball round its corner",
    "@37|bumper: sends the ball back",
    "@55|one-way bumper: only when the ball rolls the arrow's way",
    "@91|mirror: turns the ball aside",
    "@109|colour arrow: changes colour going its way, back coming the other way",
    "@121|size arrow: likewise for the size",
    "@133|colour switch: always changes colour",
    "@134|size switch: always changes size",
    "@135|teleporter: on from its twin",
    "@139|coin: collect them all",
    "@140|spikes: end the run",
    "*Actions",
    "In some levels parts act when the ball passes their centre: they turn, flip, spin, "
    "change colour or size, move, vanish, swap with a neighbour (round the edges too), or "
    "are pushed ahead of the ball. Watch a run to see what they do.",
    nullptr};

// Uses the same item markup as GameHelp. Neighbouring string literals with no comma between them
// join into one item, so a dropped comma silently merges two entries. The closing nullptr is what
// stops both loops in DrawHelpPage and has to stay last.
static const char* const EditorHelp[] = {
    "*Level Editor",
    "Every part can be placed here: pick a page in the side panel, then a part in the "
    "tool bar. The line below the board names the cell under the pointer and its part.",
    "*Mouse",
    "Click|place a part",
    "Right click|turn a part",
    "Shift+right click|turn it back",
    "No tool, click|remove a part",
    "No tool, right click|remove it into the player's tools",
    "Tool bar, right click|Part Options: count and action of that kind",
    "*Side panel",
    "Rows 1-6|part pages",
    "Coin, spikes|the next two rows",
    "Start, exit|the row below them",
    "Arrow|drop the tool",
    "Play|test the level",
    "Right click play|editor menu",
    "?|help; right click: game help",
    "*Keys",
    "1-9|pick a tool",
    "W|put the tool down",
    "P|run the level; a line below tells how it ended, dots show the ball's way",
    "G|a faint grid over the empty cells",
    "S|save the level",
    "Ctrl+Z, Ctrl+Y|undo, redo a change",
    "Ctrl+K|check the level",
    "Ctrl+T|test it as a player",
    "Ctrl+Alt+S|screenshot",
    "F2|options",
    "F11, Alt+Enter|full screen and back",
    "H|this help",
    "*Editor menu (F1)",
    "Append New Level|a new level at the end",
    "Save Current Level|as S does",
    "Save Level As|into another level set",
    "Revert to Saved|drop the changes",
    "Select Level|edit another level",
    "Level Options|the level's name",
    "Level Set Options|the set's name, author",
    "Check Level|solvable, and with which tools? Escape stops it; Show: a solution",
    "Test as Player|play it; Escape comes back",
    "Exit to Main Menu|leave the editor",
    "*Unsaved changes",
    "A * in the window's title marks changes not saved yet. Before they would be lost (Exit "
    "to Main Menu, Select Level, Append New Level, closing the window) the editor asks: "
    "Save (Enter), Discard (D) or Cancel (Escape); Revert to Saved asks Revert (Enter) or "
    "Cancel (Escape). Changes a signal or a lost display cut short are offered back when "
    "the set is opened again: Restore (Enter) or Discard (D).",
    "*Tools for the player",
    "Each kind of part has a count the player gets and an action it does whenever the "
    "ball passes its centre, on the level's parts of that kind and the player's alike.",
    "tikko-solve, beside the game, tells whether a level can be solved, with the fewest "
    "parts, and whether it can be solved without a tool; tikko-levels check proves every "
    "level of a source.",
    nullptr};

// All in pixels. KeyColumn is the x where the explanations of "Key|text" items line up, and also
// where their wrapped lines return to.
static const int LineHeight = 10, Margin = 5, KeyColumn = 112;

// The state handed from item to item while a page is laid out. The same code runs once with no
// page to find the height and once more to draw, so whatever moves y must not depend on whether
// page is set.
struct HelpWriter {
  BITMAP* page;  // null: only measure
  // Borrowed from the caller of DrawHelpPage, as page is from DrawHelpPage itself; the writer
  // frees neither.
  const std::vector<MonoGlyph>* glyphs;
  // Top of the next line to write; each item leaves it below its own output, gap included.
  int y;
};

// Writes words from x, wrapping back to `indent`; returns nothing, moves y.
static void WrapText(HelpWriter& w, const char* text, int x, int indent, int colour) {
  std::string word;
  const char* p = text;
  int right = HelpWidth - Margin;
  while (*p) {
    while (*p == ' ') p++;
    // The word is the run from p up to the next space or the end of the string, so repeated spaces
    // in the text collapse into one.
    const char* end = p;
    while (*end && *end != ' ') end++;
    word.assign(p, end);
    // Trailing spaces leave nothing to write, so the loop ends here without a stray advance.
    if (word.empty()) break;
    int width = GlyphTextWidth(*w.glyphs, word.c_str());
    // A word moves to the next line only if something could stand before it. One that is too wide
    // even at the indent is drawn there and runs over the margin, instead of being pushed down
    // again.
    if (x > indent && x + width > right) {
      x = indent;
      w.y += LineHeight;
    }
    if (w.page) DrawGlyphText(w.page, *w.glyphs, word.c_str(), x, w.y, colour);
    // The space is added after the fit test, so a blank behind the last word of a line never
    // causes a wrap by itself.
    x += width + GlyphTextWidth(*w.glyphs, " ");
    p = end;
  }
  // Closes the last line, so even a text without words takes up one LineHeight.
  w.y += LineHeight;
}

// A part as it looks on the board, on a square of the board's colour.
static void DrawPartSample(BITMAP* page, const char* which, int x, int y) {
  // rectfill includes both corners, hence the -1 for a square of exactly CellSize pixels.
  rectfill(page, x, y, x + CellSize - 1, y + CellSize - 1, SlateFirst + 6);
  BITMAP* part = nullptr;
  // The start cell is built from two layers: the runner goes down first, then picture 141 is left
  // in part for the shared drawing below. draw_sprite skips pixels of colour 0, so the runner
  // stays visible through that picture's empty areas.
  if (which[0] == 'S') {
    part = DrawRunnerLook(0, 0);
    draw_sprite(page, part, x, y);
    // Must go before part is reassigned, or the runner's bitmap would leak.
    destroy_bitmap(part);
    part = DrawPartPicture(141);
  } else if (which[0] == 'E') {
    part = DrawClosedExit(145);
  } else {
    // atoi stops at the first character that is not a digit, so "145|exit, open" gives 145 without
    // cutting the string first.
    part = DrawPartPicture(atoi(which));
  }
  draw_sprite(page, part, x, y);
  destroy_bitmap(part);
}

static void WritePartItem(HelpWriter& w, const char* item, const char* bar) {
  int top = w.y;
  if (w.page) DrawPartSample(w.page, item + 1, Margin, top);
  w.y = top + 4;
  WrapText(w, bar + 1, Margin + CellSize + 6, Margin + CellSize + 6, ColGrey5);
  // A short caption ends above the picture's bottom edge; this pushes y down so the next item
  // clears the picture by 3 pixels. A long caption has already gone further and keeps its own y.
  if (w.y < top + CellSize + 3) w.y = top + CellSize + 3;
}

// Picks the layout from the first character and the first '|'. The order of the tests matters:
// part items also contain a bar, so they must be caught before the key items at the end.
static void WriteItem(HelpWriter& w, const char* item) {
  if (item[0] == '*') {
    w.y += 4;
    int width = GlyphTextWidth(*w.glyphs, item + 1);
    if (w.page) {
      // The band covers 11 rows, from 2 above the text's top to 8 below it. With the 4 pixels
      // added before and the 13 after, a heading moves y by 17 in total.
      rectfill(w.page, 0, w.y - 2, HelpWidth - 1, w.y + 8, ColGrey3);
      // The shadow, one pixel right and down, goes first so the heading's own colour covers it
      // where they overlap.
      DrawGlyphText(w.page, *w.glyphs, item + 1, (HelpWidth - width) / 2 + 1, w.y + 1, ColTitleShadow);
      DrawGlyphText(w.page, *w.glyphs, item + 1, (HelpWidth - width) / 2, w.y, ColBestTimes);
    }
    w.y += LineHeight + 3;
    return;
  }
  // Only the first bar splits the item; a later one would be printed as part of the explanation.
  const char* bar = std::strchr(item, '|');
  if (item[0] == '@' && bar) {
    WritePartItem(w, item, bar);
    return;
  }
  // No bar means a plain paragraph, set across the full width with 3 extra pixels below it.
  if (!bar) {
    WrapText(w, item, Margin, Margin, ColGrey5);
    w.y += 3;
    return;
  }
  std::string key(item, bar);
  int keyWidth = GlyphTextWidth(*w.glyphs, key.c_str());
  if (w.page) DrawGlyphText(w.page, *w.glyphs, key.c_str(), Margin, w.y, ColFocus);
  // A key wider than 101 pixels would reach into the column, so its explanation starts 6 pixels
  // behind it instead. For a key of 110 the text begins at 121, while its following lines return
  // to 112.
  int x = Margin + keyWidth + 6 > KeyColumn ? Margin + keyWidth + 6 : KeyColumn;
  WrapText(w, bar + 1, x, KeyColumn, ColGrey5);
}

// Lays the items out twice, because the bitmap's height must be known before it can be created.
// The caller owns the returned bitmap and has to destroy it.
BITMAP* DrawHelpPage(const std::vector<MonoGlyph>& glyphs, int editor) {
  const char* const* items = editor ? EditorHelp : GameHelp;
  HelpWriter measure{nullptr, &glyphs, Margin};
  for (int i = 0; items[i]; i++) WriteItem(measure, items[i]);
  // After the measuring pass y is the bottom of the last item; one more Margin matches the gap at
  // the top.
  BITMAP* b = create_bitmap(HelpWidth, measure.y + Margin);
  clear_to_color(b, ColGrey1);
  // Starts from the same y as the measuring pass; a different start would shift the text against
  // the computed height.
  HelpWriter writer{b, &glyphs, Margin};
  for (int i = 0; items[i]; i++) WriteItem(writer, items[i]);
  return b;
}

// Dark, quiet tiles with a faint grid, so parts stand out on it.
BITMAP* DrawBackdropPicture() {
  // Holds 16 by 14 whole tiles of 32 pixels. No clearing is needed, since the loops set every
  // pixel.
  BITMAP* b = create_bitmap(512, 448);
  for (int y = 0; y < 448; y++)
    for (int x = 0; x < 512; x++) {
      // Position inside the tile, 0 to 31 each way.
      int cx = x % 32, cy = y % 32;
      int c = SlateFirst + 6;
      // The tests run in order of priority: at pixel (31, 0) the top line wins over the right edge
      // and gives SlateFirst + 4. Inner pixels alternate like a chessboard: (33, 5) lies in tile
      // (1, 0), whose odd sum gives SlateFirst + 7.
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
  // Drawn after the top and left edges, so the shared corners (15, 0) and (0, 15) end up ColGrey1.
  hline(b, 0, 15, 15, ColGrey1);
  vline(b, 15, 0, 15, ColGrey1);
  // Each rivet is a pair of pixels on the diagonal, ColGrey4 at the upper left and ColGrey0 at the
  // lower right.
  putpixel(b, 4, 4, ColGrey4);
  putpixel(b, 5, 5, ColGrey0);
  putpixel(b, 11, 11, ColGrey4);
  putpixel(b, 12, 12, ColGrey0);
  return b;
}
