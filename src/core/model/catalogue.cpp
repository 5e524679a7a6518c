// The part catalogue: for every cell code its picture, the code each
// transform turns it into, and its part kind. Derived from the code layout:
// a code is first + size * sizeStride + colour * colourStride + orientation.
#include "core/model/model.h"

// Cell codes are split into size, colour and orientation, changed, and packed again, and the
// results are kept in a table built at compile time. GroupOf finds a code's block, VariantOf takes
// the code apart, and the transform functions alter the indices and let MakeCode rebuild it.
// BuildCatalogue runs this for every code, so later calls mostly just look up a record. The names
// here and the first codes below are written by hand, so they must be kept in step with the action
// numbers and with Groups.
const char* const ActionNames[ActionCount] = {
    "None",         "Rotate Left 90", "Rotate Right 90",   "Rotate 180",
    "Flip Horizontally", "Flip Vertically", "Spin 45",     "Switch Color",
    "Switch Size",  "Move Up",        "Move Right",        "Move Down",
    "Move Left",    "Vanish",         "Swap Up",           "Swap Right",
    "Swap Down",    "Swap Left",      "Rebound",
};

// Entry k is the lowest code of kind k, and must agree with KindOf. Kind 6 is 21: the curve block
// gives 1 + 1 * 12 + 2 * 4 for size 1, colour 2.
const int32_t KindFirstCode[PartKindCount] = {
    0,   1,   5,   9,   13,  17,  21,  25,  29,  33,  37,  39,  41,  43,  45,
    47,  49,  51,  53,  55,  59,  63,  67,  71,  75,  79,  83,  87,  91,  93,
    95,  97,  99,  101, 103, 105, 107, 109, 113, 117, 121, 125, 129, 133, 134,
    135, 136, 137, 138, 139, 140, 141, 145, 149, 153, 157, 161, 165, 169,
};

namespace {

// One block of variant codes. A stride of 0 means the index is "any" (2).
struct Group {
  int family;
  int first;
  int last;
  // The distance in codes between neighbouring sizes, covering all colours and turns of one size:
  // 3 colours of 4 turns make 12 for curves.
  int sizeStride;
  int colourStride;
  int turns;      // orientations: 4, 2, or 1 for single-variant parts
  int firstKind;  // kind of size 0, colour 0
  int kindSizeStride;
  int kindColourStride;
};

// Ranges include both ends and must not overlap, since GroupOf takes the first match.
constexpr Group Groups[] = {
    {FamilyCurve, 1, 36, 12, 4, 4, 1, 3, 1},
    {FamilyBumper, 37, 54, 6, 2, 2, 10, 3, 1},
    {FamilyOneWay, 55, 90, 12, 4, 4, 19, 3, 1},
    {FamilyMirror, 91, 108, 6, 2, 2, 28, 3, 1},
    {FamilyColourArrow, 109, 120, 4, 0, 4, 37, 1, 0},
    {FamilySizeArrow, 121, 132, 0, 4, 4, 40, 0, 1},
    {FamilyColourSwitch, 133, 133, 0, 0, 1, 43, 0, 0},
    {FamilySizeSwitch, 134, 134, 0, 0, 1, 44, 0, 0},
    {FamilyTeleporter, 135, 138, 0, 0, 1, 45, 0, 0},
    {FamilyToken, 139, 139, 0, 0, 1, 49, 0, 0},
    {FamilyHazard, 140, 140, 0, 0, 1, 50, 0, 0},
    {FamilyStart, 141, 156, 8, 4, 4, 51, 2, 1},
    {FamilyExit, 157, 172, 8, 4, 4, 55, 2, 1},
};

// Null for the empty cell and for codes in no block; callers test for it before using the block.
constexpr const Group* GroupOf(int code) {
  for (const Group& g : Groups)
    if (code >= g.first && code <= g.last) return &g;
  return nullptr;
}

// Only Spin calls this, with families that are in the table, so the fallback to the first block is
// not reached.
constexpr const Group& GroupOfFamily(int family) {
  for (const Group& g : Groups)
    if (g.family == family) return g;
  return Groups[0];
}

// Code 24 is 23 into the curve block: orientation 23 % 4 = 3, size 23 / 12 = 1, colour 11 / 4 = 2.
// An index of -1 means the code has no such property.
constexpr PartVariant VariantOf(int code) {
  const Group* g = GroupOf(code);
  if (g == nullptr) return {code == CodeEmpty ? FamilyEmpty : FamilyUnknown, -1, -1, -1};
  int n = code - g->first;
  PartVariant v{g->family, 2, 2, -1};
  // Must come before the divisions: single-variant blocks have both strides 0.
  if (g->turns == 1) return v;
  v.orientation = n % g->turns;
  if (g->sizeStride == 0) {
    v.colour = n / g->colourStride;
  } else if (g->colourStride == 0) {
    v.size = n / g->sizeStride;
  } else {
    v.size = n / g->sizeStride;
    v.colour = (n % g->sizeStride) / g->colourStride;
  }
  return v;
}

// The inverse of VariantOf for parts with turns. An "any" index of 2 over a stride of 0 adds
// nothing, so directional switches need no special case.
constexpr int MakeCode(const Group& g, int size, int colour, int orientation) {
  return g.first + size * g.sizeStride + colour * g.colourStride + orientation;
}

// Orientation maps of the flips, o before -> o after.
constexpr int CurveFlipH[4] = {1, 0, 3, 2};
constexpr int CurveFlipV[4] = {3, 2, 1, 0};
constexpr int ArrowFlipH[4] = {2, 1, 0, 3};
constexpr int ArrowFlipV[4] = {0, 3, 2, 1};

// With two orientations a quarter turn either way swaps them and a half turn changes nothing. With
// four, left counts as three quarters right, which keeps the remainder from going negative.
constexpr int Rotate(const Group& g, const PartVariant& v, int code, int action) {
  if (g.turns == 2) {
    if (action == ActionRotate180) return code;
    return MakeCode(g, v.size, v.colour, 1 - v.orientation);
  }
  int quarters = action == ActionRotateLeft ? 3 : action == ActionRotateRight ? 1 : 2;
  return MakeCode(g, v.size, v.colour, (v.orientation + quarters) % 4);
}

// Each flip undoes itself, and a horizontal flip followed by a vertical one equals a half turn;
// changed orientation maps must keep both.
constexpr int Flip(const Group& g, const PartVariant& v, int code, int action) {
  bool horizontal = action == ActionFlipHorizontal;
  switch (g.family) {
    case FamilyCurve:
      return MakeCode(g, v.size, v.colour,
                      horizontal ? CurveFlipH[v.orientation] : CurveFlipV[v.orientation]);
    case FamilyMirror:
      return MakeCode(g, v.size, v.colour, 1 - v.orientation);
    case FamilyBumper:
      return code;
    default:  // one-way bumpers and both directional switches
      return MakeCode(g, v.size, v.colour,
                      horizontal ? ArrowFlipH[v.orientation] : ArrowFlipV[v.orientation]);
  }
}

// Two spins make one quarter turn right, so only one direction of each family pair shifts the
// orientation. Curve 1 becomes one-way 56, then curve 2; bumper 37 becomes mirror 91, then bumper
// 38.
constexpr int Spin(const Group& g, const PartVariant& v, int code) {
  switch (g.family) {
    case FamilyCurve:
      return MakeCode(GroupOfFamily(FamilyOneWay), v.size, v.colour, (v.orientation + 1) % 4);
    case FamilyOneWay:
      return MakeCode(GroupOfFamily(FamilyCurve), v.size, v.colour, v.orientation);
    case FamilyBumper:
      return MakeCode(GroupOfFamily(FamilyMirror), v.size, v.colour, v.orientation);
    case FamilyMirror:
      return MakeCode(GroupOfFamily(FamilyBumper), v.size, v.colour, 1 - v.orientation);
    default:  // directional switches
      return Rotate(g, v, code, ActionRotateRight);
  }
}

// Index 0 <-> 1; index 2 ("any") stays.
constexpr int Toggle(int index) { return index == 2 ? 2 : 1 - index; }

// A colour arrow has no colour of its own to toggle, so it turns round instead; SwitchSize treats
// size arrows likewise.
constexpr int SwitchColour(const Group& g, const PartVariant& v, int code) {
  if (g.family == FamilyColourArrow) return Rotate(g, v, code, ActionRotate180);
  return MakeCode(g, v.size, Toggle(v.colour), v.orientation);
}

constexpr int SwitchSize(const Group& g, const PartVariant& v, int code) {
  if (g.family == FamilySizeArrow) return Rotate(g, v, code, ActionRotate180);
  return MakeCode(g, Toggle(v.size), v.colour, v.orientation);
}

// Starts and exits answer to the right turn alone. Returning early for single-variant parts keeps
// their orientation of -1 out of MakeCode and the flip maps.
constexpr int TransformOf(int code, int action) {
  const Group* g = GroupOf(code);
  if (g == nullptr || g->turns == 1) return code;
  PartVariant v = VariantOf(code);
  if (g->family == FamilyStart || g->family == FamilyExit)
    return action == ActionRotateRight ? Rotate(*g, v, code, action) : code;
  switch (action) {
    case ActionRotateLeft:
    case ActionRotateRight:
    case ActionRotate180: return Rotate(*g, v, code, action);
    case ActionFlipHorizontal:
    case ActionFlipVertical: return Flip(*g, v, code, action);
    case ActionSpin45: return Spin(*g, v, code);
    case ActionSwitchColour: return SwitchColour(*g, v, code);
    case ActionSwitchSize: return SwitchSize(*g, v, code);
    default: return code;
  }
}

constexpr int KindOf(int code) {
  const Group* g = GroupOf(code);
  if (g == nullptr) return 0;
  if (g->family == FamilyTeleporter) return g->firstKind + code - g->first;  // one kind a pair
  PartVariant v = VariantOf(code);
  return g->firstKind + (g->kindSizeStride ? v.size * g->kindSizeStride : 0) +
         (g->kindColourStride ? v.colour * g->kindColourStride : 0);
}

// Starts of every size and colour share four pictures, one per orientation. Exits keep a picture
// for each code, moved down 12 to close the gap this leaves: 157 becomes 145.
constexpr int PictureOf(int code) {
  if (code >= 1 && code <= CodeHazard) return code;
  if (IsStartCode(code)) return FirstStartCode + (code - FirstStartCode) % 4;
  if (IsExitCode(code)) return code - 12;
  return 0;
}

struct CatalogueTable {
  PartRecord records[CellCodeCount];
};

// The whole table is worked out by the compiler: it is constant from the
// first instruction, shared by every thread, and never written.
constexpr CatalogueTable BuildCatalogue() {
  CatalogueTable table{};
  for (int code = 0; code < CellCodeCount; code++) {
    PartRecord& record = table.records[code];
    record.picture = PictureOf(code);
    record.kind = KindOf(code);
    record.results[0] = code == CodeEmpty ? 0 : code;
    // Later actions, such as moves and swaps, have no entry in results; ApplyTransform hands the
    // code back for them.
    for (int action = 1; action <= ActionSwitchSize; action++)
      record.results[action] = TransformOf(code, action);
  }
  return table;
}

constexpr CatalogueTable Catalogue = BuildCatalogue();

}  // namespace

// Indexing this directly is unchecked; the functions below test the range first.
const PartRecord* const PartCatalogue = Catalogue.records;

PartVariant DescribeCode(int code) { return VariantOf(code); }


int ApplyTransform(int code, int action) {
  if (code < 0 || code > LastCellCode || action < 1 || action > ActionSwitchSize) return code;
  return PartCatalogue[code].results[action];
}

// Undoes a right turn by searching, because a left turn leaves starts and exits unchanged: 144
// turns right to 141, so 141 gives 144. A part that does not turn finds itself.
int TurnBack(int code) {
  if (code < 0 || code > LastCellCode) return code;
  // A turn keeps the part's kind, so its inverse is found among the codes
  // of that kind (a handful); the catalogue test holds it for every code.
  for (int c = 0; c < CellCodeCount; ++c)
    if (PartCatalogue[c].kind == PartCatalogue[code].kind && PartCatalogue[c].results[ActionRotateRight] == code)
      return c;
  return code;
}

int PartKindOf(int code) {
  return code < 0 || code > LastCellCode ? 0 : PartCatalogue[code].kind;
}

int PictureNumberOf(int code) {
  return code < 0 || code > LastCellCode ? 0 : PartCatalogue[code].picture;
}
