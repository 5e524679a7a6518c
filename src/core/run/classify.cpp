// Cell classification and the board helpers of the run that need no run
// data: the shapes of the run's animations, cell positions and directions.
#include "core/run/runner.h"
#include "core/resources/resources.h"

const AnimationShape AnimationShapes[AnimationCount] = {
    {ResStartBackgrounds, 1, 32, 32, 0},     // runner looks: colour 1 size 1,
    {ResStartBackgrounds + 1, 1, 32, 32, 0}, // colour 2 size 1,
    {ResStartBackgrounds + 2, 1, 32, 32, 0}, // colour 1 size 2,
    {ResStartBackgrounds + 3, 1, 32, 32, 0}, // colour 2 size 2
    {ResSizeChange1, 7, 32, 32, 0},          // size change of a colour-1 runner
    {ResSizeChange2, 7, 32, 32, 0},          // size change of a colour-2 runner
    {ResColourChange1, 7, 32, 32, 0},        // colour change of a size-1 runner
    {ResColourChange2, 7, 32, 32, 0},        // colour change of a size-2 runner
    {ResSuccessFrames, 8, 64, 64, 1},        // success at the exit
    {ResFailureFrames, 8, 64, 64, 1},        // failure
    {ResVanishFrames, 8, 32, 32, 1},         // part vanishes
    {ResTokenFrames, 8, 32, 32, 1},          // token collected, exit opening
    {ResTeleportFrames, 8, 32, 32, 1},       // teleport, at both ends
    {ResPartChangedFrames, 8, 64, 64, 1},    // part changed, moved or swapped
};

namespace {

// Size and colour values are masks (index + 1, so "any" is 3); the
// orientation value is the orientation + 1, 0 for parts without one.
CellClass ClassOfCode(int code) {
  PartVariant v = DescribeCode(code);
  if (v.family <= FamilyEmpty) return {v.family, 0, 0, 0};
  return {v.family, v.size + 1, v.colour + 1, v.orientation + 1};
}

// Every cell the runner enters is classified: each code's class is worked
// out once, as the program is loaded (the code layout is a constant table).
struct ClassTable {
  CellClass of[LastCellCode + 1];
};

ClassTable BuildClassTable() {
  ClassTable table;
  for (int code = 0; code <= LastCellCode; code++) table.of[code] = ClassOfCode(code);
  return table;
}

const ClassTable Classes = BuildClassTable();

}  // namespace

CellClass ClassifyCell(int code) {
  if (code < 0 || code > LastCellCode) return ClassOfCode(code);
  return Classes.of[code];
}

int DirectionNumber(int dx, int dy) {
  if (dy == 0) return dx == 1 ? 1 : dx == -1 ? 3 : 0;
  if (dy == 1) return 2;
  if (dy == -1) return 4;
  return 0;
}

CellPos NeighbourCell(int action, int x, int y) {
  switch (action) {
    case ActionMoveUp:
    case ActionSwapUp: return {x, y - 1};
    case ActionMoveRight:
    case ActionSwapRight: return {x + 1, y};
    case ActionMoveDown:
    case ActionSwapDown: return {x, y + 1};
    case ActionMoveLeft:
    case ActionSwapLeft: return {x - 1, y};
    default: return {x, y};
  }
}

int CellPictureEntry(int code, int tokensLeft) {
  int picture = PictureNumberOf(code);
  if (code == CodeEmpty || picture <= 0) return 0;
  if (IsExitCode(code) && tokensLeft != 0) return ResClosedExits + picture;
  return ResPartPictures + picture;
}
