// Parsing and writing the text form of level sets.
#include "core/levels/levelsource.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/model/levelset.h"
#include "core/board/toolrules.h"

namespace {

// The index is the action number kept in the record: "spin-45" is 6. ParseAction searches this
// table and ActionKeyword indexes it, so a changed order would change what existing sources mean.
const char* const ActionKeywords[ActionCount] = {
    "none",       "rotate-left", "rotate-right", "rotate-180", "flip-h",
    "flip-v",     "spin-45",     "switch-colour", "switch-size", "move-up",
    "move-right", "move-down",   "move-left",   "vanish",     "swap-up",
    "swap-right", "swap-down",   "swap-left",   "rebound",
};

const char SizeChars[] = "12*";  // index 0, 1, 2 = any
const char Directions[] = ">v<^";  // orientation 0 right, 1 down, 2 left, 3 up
const char CurveCorners[] = "JLr7";  // joins left+top, top+right, right+bottom, bottom+left
const char BumperBars[] = "|-";      // sends back horizontal, vertical travel
const char MirrorPlates[] = "/\\";

// A negative size or colour is left out of the token, for families that lack that property:
// Token('K', '>', 1, -1) gives "K>2".
std::string Token(char family, char shape, int size, int colour) {
  std::string t(1, family);
  t += shape;
  if (size >= 0) t += SizeChars[size];
  if (colour >= 0) t += SizeChars[colour];
  return t;
}

// Whole decimal int32, optionally negative.
bool ParseInt(const std::string& text, long low, long high, int* value) {
  // strtol reads an empty text as 0 and stops at its end, which the test below would accept as a
  // number.
  if (text.empty()) return false;
  // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would refuse
  // a good number.
  errno = 0;
  char* end = nullptr;
  long v = strtol(text.c_str(), &end, 10);
  // A character left over, as in "12x", refuses the word. ERANGE matters where long has 32 bits:
  // the clamped value would still lie within the widest range asked for.
  if (*end != '\0' || errno == ERANGE || v < low || v > high) return false;
  *value = static_cast<int>(v);
  return true;
}

// Sets no limit on length and reads an empty text as 0, so the caller must pass a known number of
// digits. SplitWords passes two: "1b" gives 1 * 16 + 11 = 27.
bool ParseHex(const std::string& text, int* value) {
  int v = 0;
  for (char c : text) {
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
          : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0) return false;
    v = v * 16 + d;
  }
  *value = v;
  return true;
}

// Splits a line into words; a word in double quotes may hold blanks and the
// escapes \" \\ \xHH, and a ";" outside quotes starts a comment that runs to
// the end of the line. Answers false on an unterminated or bad quote.
bool SplitWords(const std::string& line, std::vector<std::string>* words) {
  size_t i = 0;
  while (i < line.size()) {
    // The cast keeps bytes above 127 from reaching isspace as negative values, for which its
    // behaviour is undefined.
    if (isspace(static_cast<unsigned char>(line[i]))) {
      i++;
      continue;
    }
    // Tested only where a word begins: in C11;x the semicolon is part of the word.
    if (line[i] == ';') break;  // the rest of the line is a comment
    std::string word;
    if (line[i] == '"') {
      i++;
      while (i < line.size() && line[i] != '"') {
        char c = line[i++];
        if (c == '\\') {
          if (i >= line.size()) return false;
          char e = line[i++];
          if (e == 'x') {
            // Without this test substr would return a shorter text at the end of the line, and
            // ParseHex would take a single digit or none.
            if (i + 2 > line.size()) return false;
            int v = 0;
            if (!ParseHex(line.substr(i, 2), &v)) return false;
            c = static_cast<char>(v);
            i += 2;
          } else if (e == '"' || e == '\\') {
            c = e;
          } else {
            return false;
          }
        }
        word += c;
      }
      // The line ended before the closing quote.
      if (i >= line.size()) return false;
      i++;
    } else {
      while (i < line.size() && !isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
    }
    // An empty pair of quotes also counts as a word, so a level or set may have an empty name and
    // still pass the word count.
    words->push_back(word);
  }
  return true;
}

// Writes just the escapes SplitWords reads, so a quoted text comes back byte for byte.
std::string Quote(const char* text) { return "\"" + EscapeText(text) + "\""; }

// size counts the terminating zero, so a field of 80 takes 79 bytes. A refused text leaves the
// field as it was; an accepted one is followed by zeros to the end of the field.
bool CopyText(const std::string& text, char* field, int size) {
  // A zero byte can arrive through \x00 and would cut the text short for whoever reads the field
  // as a C string.
  if (text.size() > static_cast<size_t>(size - 1) || text.find('\0') != std::string::npos)
    return false;
  memset(field, 0, static_cast<size_t>(size));
  memcpy(field, text.data(), text.size());
  return true;
}

// Takes the keyword or the plain number, so "6" and "spin-45" mean the same; -1 when the word is
// neither.
int ParseAction(const std::string& word) {
  for (int a = 0; a < ActionCount; a++)
    if (word == ActionKeywords[a]) return a;
  int number = 0;
  return ParseInt(word, 0, ActionCount - 1, &number) ? number : -1;
}

// Reads a source line by line. Line picks the handler, the handlers write into the last level of
// the set, and the fields carry what must outlive a line. The first failure ends the parse, so a
// handler may leave its level half filled when it fails.
struct Parser {
  LevelSetSource* set = nullptr;
  std::string* error = nullptr;
  int lineNumber = 0;
  // Above 0 while a board is being read; StartLevel sets it and BoardRow counts it down.
  int boardRowsLeft = 0;
  // Indexed by tool kind and reset for each level. A count of 0 is a valid line, so the record
  // alone could not show that a kind had been given already.
  std::vector<bool> toolSeen;
  std::vector<bool> actionSeen;

  // Always answers false, so that a handler can report and give up in one return.
  bool Fail(const std::string& what) {
    // The words quoted in messages come from the source: no raw control bytes
    // (terminal escapes) reach the terminal.
    *error = "line " + std::to_string(lineNumber) + ": " + EscapeText(what);
    return false;
  }

  // The pointer is good only until the next level is added, since the vector may then move its
  // elements.
  LevelSource* Current() { return set->levels.empty() ? nullptr : &set->levels.back(); }

  bool BoardRow(const std::vector<std::string>& words) {
    if (words.size() != BoardColumns) return Fail("a board row needs 16 cell tokens");
    // Rows come from the top: with 14 left this is row 0, with 9 left row 5.
    int row = BoardRows - boardRowsLeft;
    for (int x = 0; x < BoardColumns; x++) {
      int code = 0;
      if (!ParseCellToken(words[x], &code)) return Fail("unknown cell token '" + words[x] + "'");
      Current()->record.board[CellIndex(x, row)] = code;
    }
    boardRowsLeft--;
    return true;
  }

  // The kind a tool, action or needs line names: a kind token ("C11"), or,
  // in lines of the older form, a cell token of the kind ("CJ11").
  bool ToolKind(const std::string& word, int* kind) {
    return ParseToolKind(word, kind) || Fail("'" + word + "' is not a tool part");
  }

  bool SetCount(int kind, const std::string& word) {
    if (toolSeen[kind]) return Fail("a second tool line for '" + KindWord(kind) + "'");
    toolSeen[kind] = true;
    int count = 0;
    if (!ParseInt(word, 0, 99, &count)) return Fail("a tool count is 0..99");
    Current()->record.tools[kind].count = count;
    return true;
  }

  // The older four-word tool line ends here as well, so it clashes with a separate action line for
  // the same kind.
  bool SetAction(int kind, const std::string& word) {
    if (actionSeen[kind]) return Fail("a second action line for '" + KindWord(kind) + "'");
    actionSeen[kind] = true;
    int action = ParseAction(word);
    if (action < 0) return Fail("unknown action '" + word + "'");
    Current()->record.tools[kind].action = action;
    return true;
  }

  // tool KIND COUNT, or the older tool PART COUNT ACTION.
  bool Tool(const std::vector<std::string>& words) {
    if (words.size() != 3 && words.size() != 4) return Fail("tool needs: tool KIND COUNT");
    int kind = 0;
    // The kind must be known before its count is stored, and stopping at the first false keeps the
    // message of the check that failed.
    if (!ToolKind(words[1], &kind) || !SetCount(kind, words[2])) return false;
    return words.size() == 3 || SetAction(kind, words[3]);
  }

  // action KIND ACTION: what the level's parts of that kind do in the run.
  bool Action(const std::vector<std::string>& words) {
    if (words.size() != 3) return Fail("action needs: action KIND ACTION");
    int kind = 0;
    return ToolKind(words[1], &kind) && SetAction(kind, words[2]);
  }

  // needs KIND...: tools without which the level cannot be solved.
  bool Needs(const std::vector<std::string>& words) {
    if (words.size() < 2) return Fail("needs names at least one tool kind");
    for (size_t i = 1; i < words.size(); i++) {
      int kind = 0;
      if (!ToolKind(words[i], &kind)) return false;
      // The word "." parses as kind 0, which tool and action lines accept.
      if (kind == 0) return Fail("'.' is not a tool a level can need");
      Current()->needs.push_back(kind);
      // Grows in step with needs, as CheckNeed looks both up by the same index; kinds named on one
      // line share its number.
      Current()->needsLines.push_back(lineNumber);
    }
    return true;
  }

  // Checks only that the token exists and the cell lies on the board. Whether a player could put
  // the part there is left to ReplaySolution, so a hazard parses here and is refused there.
  bool Place(const std::vector<std::string>& words) {
    if (words.size() != 4) return Fail("place needs: place PART COLUMN ROW");
    Placement p{};
    p.line = lineNumber;
    if (!ParseCellToken(words[1], &p.code)) return Fail("unknown cell token '" + words[1] + "'");
    if (!ParseInt(words[2], 0, BoardColumns - 1, &p.column) ||
        !ParseInt(words[3], 0, BoardRows - 1, &p.row))
      return Fail("a placement needs a column 0..15 and a row 0..13");
    Current()->solution.push_back(p);
    return true;
  }

  bool StartLevel(const std::vector<std::string>& words) {
    if (words.size() != 2) return Fail("level needs its name in quotes");
    set->levels.emplace_back();
    LevelSource& level = set->levels.back();
    // Zeroes give every tool the count 0 and the action "none" until a line says otherwise;
    // FormatLevelSource leaves out such entries because of it.
    memset(&level.record, 0, sizeof level.record);
    level.line = lineNumber;
    if (!CopyText(words[1], level.record.name, LevelNameSize))
      return Fail("a level name has at most 39 characters");
    // From here the next 14 lines that are neither blank nor comments are taken as the board.
    boardRowsLeft = BoardRows;
    toolSeen.assign(ToolKindCount, false);
    actionSeen.assign(ToolKindCount, false);
    return true;
  }

  bool Line(const std::string& line) {
    // Counted before anything is skipped, so that messages and stored line numbers match the
    // source as an editor shows it.
    lineNumber++;
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == ';') return true;
    std::vector<std::string> words;
    if (!SplitWords(line, &words)) return Fail("bad quoted text");
    if (words.empty()) return true;  // blanks the first test does not know (\v, \f)
    // Comes before the keywords: inside a board each line is a row, and a "level" line that
    // arrives too early fails as a bad row.
    if (boardRowsLeft > 0) return BoardRow(words);
    const std::string& key = words[0];
    if (key == "level") return StartLevel(words);
    if (key == "set" || key == "author") {
      if (!set->levels.empty()) return Fail(key + " belongs before the first level");
      char* field = key == "set" ? set->header.name : set->header.author;
      if (words.size() != 2 || !CopyText(words[1], field, LevelSetTextSize))
        return Fail(key + " needs a text of at most 79 characters in quotes");
      return true;
    }
    // The handlers below use Current() without a test, so a level must exist by now. BoardRow
    // needs no such check, as only StartLevel opens a board.
    if (Current() == nullptr) return Fail("'" + key + "' outside a level");
    if (key == "tool") return Tool(words);
    if (key == "action") return Action(words);
    if (key == "needs") return Needs(words);
    if (key == "place") return Place(words);
    return Fail("unknown line '" + key + "'");
  }
};

}  // namespace

std::string EscapeText(const std::string& text) {
  std::string out;
  // Read as unsigned, so a byte above 127 is caught by the upper bound and prints as two hex
  // digits: 0xC3 becomes \xc3.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32 || c >= 127) {
      // Backslash, x, two digits and the terminating zero.
      char hex[5];
      snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

const char* ActionKeyword(int action) {
  return action >= 0 && action < ActionCount ? ActionKeywords[action] : "none";
}

std::string CellToken(int code) {
  if (code == CodeEmpty) return ".";
  // Orientation is -1 for single-variant parts, so only families with turns may use it as an index
  // below. Code 1 gives size, colour and orientation 0, hence "CJ11"; code 36 gives 2, 2 and 3,
  // hence "C7**".
  PartVariant v = DescribeCode(code);
  int o = v.orientation;
  switch (v.family) {
    case FamilyCurve: return Token('C', CurveCorners[o], v.size, v.colour);
    case FamilyBumper: return Token('B', BumperBars[o], v.size, v.colour);
    case FamilyOneWay: return Token('O', Directions[o], v.size, v.colour);
    case FamilyMirror: return Token('M', MirrorPlates[o], v.size, v.colour);
    case FamilyColourArrow: return Token('K', Directions[o], v.size, -1);
    case FamilySizeArrow: return Token('Z', Directions[o], -1, v.colour);
    case FamilyColourSwitch: return "KK";
    case FamilySizeSwitch: return "ZZ";
    case FamilyTeleporter: return "T" + std::to_string(code - FirstTeleporterCode + 1);
    case FamilyToken: return "$";
    case FamilyHazard: return "X";
    case FamilyStart: return Token('S', Directions[o], v.size, v.colour);
    case FamilyExit: return Token('E', Directions[o], v.size, v.colour);
    // Codes outside the catalogue keep their number, and ParseCellToken reads it back, so a board
    // with unknown codes survives the text form.
    default: return "#" + std::to_string(code);
  }
}

std::string KindWord(int kind) {
  if (kind <= 0 || kind >= PartKindCount) return ".";
  // Any code of the kind would do, since its codes differ only in the turn that is dropped next:
  // kind 1 starts at code 1, "CJ11", and becomes "C11".
  std::string t = CellToken(KindFirstCode[kind]);
  // Families with turns drop the turn: it means nothing for a whole kind.
  if (DescribeCode(KindFirstCode[kind]).orientation >= 0 && t.size() >= 3) t.erase(1, 1);
  return t;
}

bool ParseKindWord(const std::string& token, int* kind) {
  // Ends at LastToolKind, though KindWord also has words for the kinds after it; those are not
  // found here.
  for (int k = 0; k <= LastToolKind; k++) {
    if (KindWord(k) == token) {
      *kind = k;
      return true;
    }
  }
  return false;
}

bool ParseToolKind(const std::string& word, int* kind) {
  if (ParseKindWord(word, kind)) return true;
  int code = 0;
  // The range is tested first because a token such as "#200" parses, and PartKindOf would answer 0
  // for it, which reads as the empty cell's kind.
  if (ParseCellToken(word, &code) && code >= 0 && code <= LastCellCode &&
      PartKindOf(code) <= LastToolKind) {
    *kind = PartKindOf(code);
    return true;
  }
  return false;
}

bool ParseCellToken(const std::string& token, int* code) {
  // Numbers bypass the table and may be any int32, whether or not the catalogue knows the code.
  if (!token.empty() && token[0] == '#')
    return ParseInt(token.substr(1), INT32_MIN, INT32_MAX, code);
  // Built once, on first use, however many threads read sources at once.
  static const std::vector<std::string> tokens = [] {
    // Filled from CellToken itself, so reading and writing cannot drift apart when a token
    // changes.
    std::vector<std::string> all;
    for (int c = 0; c < CellCodeCount; c++) all.push_back(CellToken(c));
    return all;
  }();
  for (int c = 0; c < CellCodeCount; c++) {
    if (tokens[c] == token) {
      *code = c;
      return true;
    }
  }
  return false;
}

bool ParseLevelSource(const std::string& text, LevelSetSource* set, std::string* error) {
  // A source without set or author lines keeps what this puts in the header.
  MakeNewHeader(&set->header);
  set->levels.clear();
  Parser parser;
  parser.set = set;
  parser.error = error;
  // LF, CRLF and CR alike end a line.
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    if (!parser.Line(text.substr(start, end - start))) return false;
    // A CRLF is skipped as one ending, or the line numbers would run double. On a last line
    // without an ending, end equals the text's size; the comparison then fails and the loop stops.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  // Only the end of the text can leave a board open, since any other line would have been read as
  // a row.
  if (parser.boardRowsLeft > 0) return parser.Fail("the last board has fewer than 14 rows");
  if (set->levels.empty()) return parser.Fail("the source holds no level");
  return true;
}

namespace {

const int TokenWidth = 5;  // a board token and its blanks

// A ruler above each board, so that place lines can be read off it.
std::string BoardRuler() {
  std::string ruler = ";";
  for (int x = 0; x < BoardColumns; x++) {
    std::string label = std::to_string(x);
    // Column 0 stands under the two blanks that open a row. Later labels make up for the width of
    // the one before: four blanks after "9", three after "10".
    ruler += std::string(x == 0 ? 1 : TokenWidth - std::to_string(x - 1).size(), ' ') + label;
  }
  return ruler + "\n";
}

std::string BoardRow(const int32_t* board, int y) {
  std::string row = "  ";
  for (int x = 0; x < BoardColumns; x++) {
    std::string t = CellToken(board[CellIndex(x, y)]);
    // Pads to four characters but never cuts: a longer token pushes the rest of its row to the
    // right and stays readable.
    t.resize(t.size() < TokenWidth - 1 ? TokenWidth - 1 : t.size(), ' ');
    row += t + " ";
  }
  // The row number follows a semicolon, so the parser skips it as a comment.
  return row + "; " + std::to_string(y) + "\n";
}

}  // namespace

std::string FormatBoard(const int32_t* board) {
  std::string text = BoardRuler();
  for (int y = 0; y < BoardRows; y++) text += BoardRow(board, y);
  return text;
}

std::string FormatLevelSource(const LevelSetSource& set) {
  std::string out = "; Mr. Tikko level set source: compile with tikko-levels\n";
  out += "set " + Quote(set.header.name) + "\n";
  out += "author " + Quote(set.header.author) + "\n";
  for (const LevelSource& level : set.levels) {
    out += "\nlevel " + Quote(level.record.name) + "\n" + FormatBoard(level.record.board);
    for (int k = 0; k < ToolKindCount; k++) {
      const ToolAllowance& t = level.record.tools[k];
      if (t.count != 0) out += "tool " + KindWord(k) + " " + std::to_string(t.count) + "\n";
    }
    // A loop of its own, because a kind can have an action without being given as a tool.
    for (int k = 0; k < ToolKindCount; k++) {
      const ToolAllowance& t = level.record.tools[k];
      if (t.action != 0) out += "action " + KindWord(k) + " " + ActionKeyword(t.action) + "\n";
    }
    if (!level.needs.empty()) {
      out += "needs";
      for (int kind : level.needs) out += " " + KindWord(kind);
      out += "\n";
    }
    for (const Placement& p : level.solution)
      out += "place " + CellToken(p.code) + " " + std::to_string(p.column) + " " +
             std::to_string(p.row) + "\n";
  }
  return out;
}

// Writes the codes straight to the board, with no tool rules and no bounds test; columns and rows
// must lie on the board, as Place makes sure for parsed levels.
LevelRecord WithSolution(const LevelSource& level) {
  LevelRecord record = level.record;
  for (const Placement& p : level.solution) record.board[CellIndex(p.column, p.row)] = p.code;
  return record;
}

static bool Refuse(std::string* problem, const std::string& why) {
  *problem = why;
  return false;
}

// A player's clicks: on the level as play mode prepares it, with none of the
// options that loosen the tool counts, each part is placed with a left click
// of its kind's tool and turned with right clicks until it shows its code.
bool ReplaySolution(const LevelSource& level, LevelRecord* played, std::string* problem) {
  *played = level.record;
  unsigned char lockMask[BoardCells];
  int panelRowState[PanelRows];
  // Must run before the first click: it prepares *played and fills the lock mask that is tested
  // below.
  PrepareLevelForPlay(played, lockMask, panelRowState);
  BoardEdit edit = {played, lockMask, {1, 0, 0, 0}};
  const int turnsToGoRound = 4;
  for (const Placement& p : level.solution) {
    std::string where = CellToken(p.code) + " at " + std::to_string(p.column) + " " +
                        std::to_string(p.row);
    // Codes outside the catalogue become kind 0 and are refused with the parts that are no tools.
    int kind = p.code >= 1 && p.code <= LastCellCode ? PartKindOf(p.code) : 0;
    if (kind < 1 || kind > LastToolKind) return Refuse(problem, where + ": not a tool part");
    if (!IsInsideBoard(p.column, p.row)) return Refuse(problem, where + ": the cell is not free");
    // Worked out only after the bounds test, since it indexes both the lock mask and the board.
    int index = CellIndex(p.column, p.row);
    // The board screen ignores a press on a locked cell before the tool rules see it.
    if (lockMask[index])
      return Refuse(problem, where + ": the cell is not free (a part of the level, locked)");
    if (played->board[index] != CodeEmpty) return Refuse(problem, where + ": the cell is not free");
    ClickCell(&edit, kind, p.column, p.row, 1);
    // The board tells whether the click worked: a cell still empty means the tool rules refused
    // it. With teleporters left to spend, the reason is the limit on a pair, not the count.
    if (played->board[index] == CodeEmpty) {
      if (IsTeleporterCode(p.code) && played->tools[kind].count > 0)
        return Refuse(problem, CellToken(p.code) + ": more than two of one teleporter");
      return Refuse(problem, where + ": more than the level gives");
    }
    // A part that already shows its code takes no right click; one that does not show it after
    // four is refused.
    for (int turn = 0; turn < turnsToGoRound && played->board[index] != p.code; turn++)
      ClickCell(&edit, kind, p.column, p.row, 2);
    if (played->board[index] != p.code)
      return Refuse(problem, where + ": right clicks do not turn the tool into it");
  }
  // CheckSolutionTools goes by the text alone, and CheckPlaceLines uses one string for several
  // replays, so success must leave it empty.
  problem->clear();
  return true;
}

std::string CheckSolutionTools(const LevelSource& level) {
  LevelRecord played;
  std::string problem;
  ReplaySolution(level, &played, &problem);
  return problem;
}
