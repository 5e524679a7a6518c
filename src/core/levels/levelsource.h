// The readable text form of a level set: a header, then per level its name,
// its board as 14 rows of 16 cell tokens, the tools the player gets, the
// action of each part kind, and optionally the tools the level needs and the
// parts a player places to solve it.
#ifndef TIKKO_TOOLS_LEVELSOURCE_H
#define TIKKO_TOOLS_LEVELSOURCE_H

#include <string>
#include <vector>

#include "core/model/model.h"

struct Placement {
  int code;
  int column;
  int row;
  int line;  // its place line in the source; 0 when it has none
};

struct LevelSource {
  LevelRecord record;
  std::vector<Placement> solution;
  std::vector<int> needs;       // tool kinds without which it cannot be solved
  std::vector<int> needsLines;  // the source line naming each of needs
  int line;                     // where the level starts in its source
};

struct LevelSetSource {
  LevelSetHeader header;
  std::vector<LevelSource> levels;
};

// Short token of a cell code ("." empty, "CJ11" curve, "#200" unknown code).
std::string CellToken(int code);
// The code of a token; false when it is none.
bool ParseCellToken(const std::string& token, int* code);
// Word for a part kind 0..48: its token without a turn ("C11" curve, "O*2", "K1",
// "KK", "T3"; "." the empty cell's kind 0), and back; false when none.
std::string KindWord(int kind);
bool ParseKindWord(const std::string& token, int* kind);
// The kind a designer names: a kind word, or a cell token of the kind
// ("CJ11" for C11); "." is kind 0. False when it is neither.
bool ParseToolKind(const std::string& word, int* kind);
// Keyword of an action 0..18 ("none", "rotate-left", ... "rebound").
const char* ActionKeyword(int action);

// The text with quotes, backslashes and bytes outside printable ASCII
// escaped as in quoted source texts (\", \\, \xNN).
std::string EscapeText(const std::string& text);

// Parses a whole source (lines end in LF, CRLF or CR). On failure answers false with "line N: what" in *error.
bool ParseLevelSource(const std::string& text, LevelSetSource* set, std::string* error);
// A board as a source writes it: a ruler of column numbers, then 14 rows of
// cell tokens, each row's number after it.
std::string FormatBoard(const int32_t* board);
// The source text of a set; parsing it gives the same records back.
std::string FormatLevelSource(const LevelSetSource& set);

// A level with its solution placed on the board (tools not spent).
LevelRecord WithSolution(const LevelSource& level);
// Replays the solution as a player's clicks through the board screen's tool
// rules (left click to place, right clicks to turn) on the level as play
// mode prepares it. Answers false with what a player could not do in
// *problem; *played is the board the clicks leave, tools spent.
bool ReplaySolution(const LevelSource& level, LevelRecord* played, std::string* problem);
// Empty when a player could make the solution (ReplaySolution); otherwise
// what is wrong.
std::string CheckSolutionTools(const LevelSource& level);

#endif
