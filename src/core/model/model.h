// The puzzle model: cell codes, part kinds, actions, the level record and the
// board geometry. Plain data, no library headers: the run, the tools and the
// tests use it without a display.
#ifndef TIKKO_MODEL_MODEL_H
#define TIKKO_MODEL_MODEL_H

#include <cstdint>

// Board geometry: 16 columns by 14 rows of 32-pixel cells, column-major.
constexpr int BoardColumns = 16;
constexpr int BoardRows = 14;
constexpr int BoardCells = BoardColumns * BoardRows;  // 224
constexpr int CellSize = 32;
constexpr int BoardLeft = 16;  // screen position of the board's top-left corner
constexpr int BoardTop = 16;
constexpr int BoardPixelWidth = BoardColumns * CellSize;  // 512
constexpr int BoardPixelHeight = BoardRows * CellSize;    // 448

inline int CellIndex(int x, int y) { return x * BoardRows + y; }
inline bool IsInsideBoard(int x, int y) {
  return x >= 0 && x < BoardColumns && y >= 0 && y < BoardRows;
}
// Screen point on the board (16..527, 16..463)?
inline bool IsOnBoardScreen(int px, int py) {
  return px >= BoardLeft && px <= BoardLeft + BoardPixelWidth - 1 &&
         py >= BoardTop && py <= BoardTop + BoardPixelHeight - 1;
}

// Cell codes 0..172; 0 is an empty cell.
constexpr int CodeEmpty = 0;
constexpr int LastCellCode = 172;
constexpr int CellCodeCount = LastCellCode + 1;  // 173
constexpr int FirstCurveCode = 1;
constexpr int FirstBumperCode = 37;
constexpr int FirstOneWayCode = 55;
constexpr int FirstMirrorCode = 91;
constexpr int FirstColourArrowCode = 109;  // directional colour switches
constexpr int FirstSizeArrowCode = 121;    // directional size switches
constexpr int CodeColourSwitch = 133;
constexpr int CodeSizeSwitch = 134;
constexpr int FirstTeleporterCode = 135;  // 135..138, one code per pair
constexpr int LastTeleporterCode = 138;
constexpr int CodeToken = 139;
constexpr int CodeHazard = 140;
constexpr int FirstStartCode = 141;  // 141..156
constexpr int LastStartCode = 156;
constexpr int FirstExitCode = 157;  // 157..172
constexpr int LastExitCode = 172;

inline bool IsTeleporterCode(int c) { return c >= FirstTeleporterCode && c <= LastTeleporterCode; }
constexpr bool IsStartCode(int c) { return c >= FirstStartCode && c <= LastStartCode; }
constexpr bool IsExitCode(int c) { return c >= FirstExitCode && c <= LastExitCode; }

// Part families, numbered as the run classifies them.
enum Family {
  FamilyUnknown = -1, FamilyEmpty = 0, FamilyCurve = 1, FamilyBumper = 2,
  FamilyOneWay = 3, FamilyMirror = 4, FamilyColourArrow = 5, FamilySizeArrow = 6,
  FamilyColourSwitch = 7, FamilySizeSwitch = 8, FamilyTeleporter = 9,
  FamilyToken = 10, FamilyHazard = 11, FamilyStart = 12, FamilyExit = 13,
};

// What a code encodes: its family, size and colour index (0, 1, or 2 = any)
// and orientation (0..3, 0..1, or -1 for parts without one). The empty cell
// and codes outside 0..172 give family 0 or -1 with every index -1.
struct PartVariant {
  int32_t family;
  int32_t size;
  int32_t colour;
  int32_t orientation;
};
PartVariant DescribeCode(int code);

// Part kinds 1..58; 0 for an empty cell. Kinds 1..48 are tool kinds.
constexpr int PartKindCount = 59;  // kinds 0..58
constexpr int ToolKindCount = 49;  // kinds 0..48 have a ToolAllowance
constexpr int LastToolKind = 48;
constexpr int KindToken = 49;
constexpr int KindHazard = 50;
constexpr int FirstTeleporterKind = 45;  // 45..48, one per pair (KindFirstCode: 135..138)
constexpr int LastTeleporterKind = 48;
constexpr int FirstStartKind = 51;
constexpr int LastStartKind = 54;
constexpr int FirstExitKind = 55;
constexpr int LastExitKind = 58;

// Actions 0..18; 1..8 are the transforms answered by the catalogue.
enum Action {
  ActionNone = 0,
  ActionRotateLeft = 1,
  ActionRotateRight = 2,
  ActionRotate180 = 3,
  ActionFlipHorizontal = 4,
  ActionFlipVertical = 5,
  ActionSpin45 = 6,
  ActionSwitchColour = 7,
  ActionSwitchSize = 8,
  ActionMoveUp = 9,
  ActionMoveRight = 10,
  ActionMoveDown = 11,
  ActionMoveLeft = 12,
  ActionVanish = 13,
  ActionSwapUp = 14,
  ActionSwapRight = 15,
  ActionSwapDown = 16,
  ActionSwapLeft = 17,
  ActionRebound = 18,
};
constexpr int ActionCount = 19;
extern const char* const ActionNames[ActionCount];

// One entry of the part catalogue, indexed by cell code.
struct PartRecord {
  int32_t picture;     // resource entry 58 + picture
  int32_t results[9];  // results[1..8]: code that action 1..8 gives; [0] unused
  int32_t kind;        // 1..58, 0 for the empty cell
};

// Indexed by cell code (0..172); constant.
extern const PartRecord* const PartCatalogue;
extern const int32_t KindFirstCode[PartKindCount];

// Result of transform action 1..8 on a code. Codes outside 0..172 and actions
// outside 1..8 give the code unchanged.
int ApplyTransform(int code, int action);
// The code a right click ("Rotate Right 90") turns into `code`: the exact
// inverse of ApplyTransform(code, ActionRotateRight), which Shift+right-click
// does. Codes outside 0..172 are answered unchanged.
int TurnBack(int code);
// Plain lookups; codes outside 0..172 give 0.
int PartKindOf(int code);
// A start cell's picture is its direction arrow (141..144) alone.
int PictureNumberOf(int code);

// Tools a level gives for one part kind.
constexpr int MaxToolCount = 99;
struct ToolAllowance {
  int32_t count;   // file: 0..99; in play: -1 not given, 0 used up, >0 left
  int32_t action;  // 0..18
};

constexpr int LevelNameSize = 40;
constexpr int LevelSetTextSize = 80;

// A new field of a level (or of its tools) is also written and read by
// EncodeLevel/DecodeLevel, copied and compared by CopyLevel/SameLevel (undo,
// the unsaved mark) and mixed by LevelFingerprint (progress); each of those
// states at compile time the fields it handles, and fails once there are more.
struct LevelRecord {
  int32_t board[BoardCells];  // cell (x, y) at x * 14 + y
  ToolAllowance tools[ToolKindCount];
  char name[LevelNameSize];  // always NUL-terminated in memory
};

struct LevelSetHeader {
  char name[LevelSetTextSize];    // always NUL-terminated in memory
  char author[LevelSetTextSize];
};

#endif
