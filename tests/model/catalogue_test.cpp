#include <gtest/gtest.h>

#include "core/model/model.h"

namespace {

struct SeedRow {
  int code, picture, results[8], kind;
};

// The first variant group of every family, as the catalogue must hold it.
const SeedRow Seeds[] = {
    {1, 1, {4, 2, 3, 2, 4, 56, 5, 13}, 1},
    {2, 2, {1, 3, 4, 1, 3, 57, 6, 14}, 1},
    {3, 3, {2, 4, 1, 4, 2, 58, 7, 15}, 1},
    {4, 4, {3, 1, 2, 3, 1, 55, 8, 16}, 1},
    {37, 37, {38, 38, 37, 37, 37, 91, 39, 43}, 10},
    {38, 38, {37, 37, 38, 38, 38, 92, 40, 44}, 10},
    {55, 55, {58, 56, 57, 57, 55, 1, 59, 67}, 19},
    {56, 56, {55, 57, 58, 56, 58, 2, 60, 68}, 19},
    {57, 57, {56, 58, 55, 55, 57, 3, 61, 69}, 19},
    {58, 58, {57, 55, 56, 58, 56, 4, 62, 70}, 19},
    {91, 91, {92, 92, 91, 92, 92, 38, 93, 97}, 28},
    {92, 92, {91, 91, 92, 91, 91, 37, 94, 98}, 28},
    {109, 109, {112, 110, 111, 111, 109, 110, 111, 113}, 37},
    {110, 110, {109, 111, 112, 110, 112, 111, 112, 114}, 37},
    {111, 111, {110, 112, 109, 109, 111, 112, 109, 115}, 37},
    {112, 112, {111, 109, 110, 112, 110, 109, 110, 116}, 37},
    // Directional size switches: the colour switches moved up 12 codes and
    // 3 kinds, their colour and size results exchanged.
    {121, 121, {124, 122, 123, 123, 121, 122, 125, 123}, 40},
    {124, 124, {123, 121, 122, 124, 122, 121, 128, 122}, 40},
};

TEST(Catalogue, SeedRecordsAreExact) {
  for (const SeedRow& row : Seeds) {
    SCOPED_TRACE(row.code);
    EXPECT_EQ(PictureNumberOf(row.code), row.picture);
    EXPECT_EQ(PartKindOf(row.code), row.kind);
    for (int a = 1; a <= 8; a++) EXPECT_EQ(ApplyTransform(row.code, a), row.results[a - 1]) << a;
  }
}

// The lowest code of every kind 0..58, as the documents list them.
const int DocumentedKindFirstCode[PartKindCount] = {
    0,   1,   5,   9,   13,  17,  21,  25,  29,  33,  37,  39,  41,  43,  45,
    47,  49,  51,  53,  55,  59,  63,  67,  71,  75,  79,  83,  87,  91,  93,
    95,  97,  99,  101, 103, 105, 107, 109, 113, 117, 121, 125, 129, 133, 134,
    135, 136, 137, 138, 139, 140, 141, 145, 149, 153, 157, 161, 165, 169,
};

int DocumentedKindOf(int code) {
  int kind = PartKindCount - 1;
  while (kind > 0 && DocumentedKindFirstCode[kind] > code) kind--;
  return kind;
}

// What a kind's place in its family encodes: both size and colour (three
// colours per size), the size only, or the colour only.
enum KindLayout { SizeAndColour, SizeOnly, ColourOnly };

// Index 0 <-> 1 is one kind step of the attribute; index 2 ("any") stays.
int Toggled(int index, int kindStep) { return index == 2 ? 0 : index == 0 ? kindStep : -kindStep; }

// Every record of a seeded family is its seed of the same orientation moved
// by the code offset, its kind is the documented one, and its colour and
// size switch results are the same orientation of the kind with that index
// exchanged (a directional switch answers its own attribute with a half
// turn). The orientation and the attributes come from the documented kinds,
// not from the catalogue's own code layout.
TEST(Catalogue, EveryRecordFollowsItsSeed) {
  struct SeededFamily {
    int first, last;
    int seedFirst;  // directional size switches: seeded by the colour switches
    KindLayout layout;
  } families[] = {{1, 36, 1, SizeAndColour},     {37, 54, 37, SizeAndColour},
                  {55, 90, 55, SizeAndColour},   {91, 108, 91, SizeAndColour},
                  {109, 120, 109, SizeOnly},     {121, 132, 109, ColourOnly}};
  auto seedOf = [](int code) -> const SeedRow* {
    for (const SeedRow& row : Seeds)
      if (row.code == code) return &row;
    return nullptr;
  };
  int checked = 0;
  for (const SeededFamily& f : families) {
    int firstKind = DocumentedKindOf(f.first);
    for (int code = f.first; code <= f.last; code++) {
      SCOPED_TRACE(code);
      int kind = DocumentedKindOf(code);
      int o = code - DocumentedKindFirstCode[kind];
      const SeedRow* seed = seedOf(f.seedFirst + o);
      ASSERT_NE(seed, nullptr);
      EXPECT_EQ(PartKindOf(code), kind);
      EXPECT_EQ(PictureNumberOf(code), code);
      for (int a = 1; a <= 6; a++)
        EXPECT_EQ(ApplyTransform(code, a), seed->results[a - 1] + code - seed->code) << a;
      int n = kind - firstKind;
      int halfTurn = ApplyTransform(code, ActionRotate180);
      int colourKind = kind, sizeKind = kind;
      if (f.layout == SizeAndColour) {
        colourKind += Toggled(n % 3, 1);
        sizeKind += Toggled(n / 3, 3);
      } else if (f.layout == SizeOnly) {
        sizeKind += Toggled(n, 1);
      } else {
        colourKind += Toggled(n, 1);
      }
      int wantColour = f.layout == SizeOnly ? halfTurn : DocumentedKindFirstCode[colourKind] + o;
      int wantSize = f.layout == ColourOnly ? halfTurn : DocumentedKindFirstCode[sizeKind] + o;
      EXPECT_EQ(ApplyTransform(code, ActionSwitchColour), wantColour);
      EXPECT_EQ(ApplyTransform(code, ActionSwitchSize), wantSize);
      checked++;
    }
  }
  EXPECT_EQ(checked, 132);
  for (int kind = 0; kind < PartKindCount; kind++)
    EXPECT_EQ(KindFirstCode[kind], DocumentedKindFirstCode[kind]) << kind;
}

TEST(Catalogue, TransformExamples) {
  struct {
    int code, action, result;
  } cases[] = {
      {1, ActionSpin45, 56},        {56, ActionSpin45, 2},
      {37, ActionSpin45, 91},       {91, ActionSpin45, 38},
      {109, ActionSwitchColour, 111}, {121, ActionSwitchSize, 123},
      {121, ActionSwitchColour, 125}, {144, ActionRotateRight, 141},
      {172, ActionRotateRight, 169},  {141, ActionRotateRight, 142},
      {25, ActionSwitchSize, 25},   {36, ActionSwitchSize, 36},
      {9, ActionSwitchColour, 9},   {24, ActionSwitchColour, 24},
      {33, ActionSwitchColour, 33}, {117, ActionSwitchSize, 117},
      {129, ActionSwitchColour, 129}, {113, ActionSwitchSize, 109},
      {40, ActionSwitchSize, 46},   {52, ActionSwitchColour, 50}, {52, ActionSwitchSize, 52},
      {14, ActionSpin45, 69},       {102, ActionSpin45, 47},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ApplyTransform(c.code, c.action), c.result) << c.code << " action " << c.action;
}

TEST(Catalogue, SingleVariantsEmptyCellAndUnknownCodesStay) {
  for (int a = 1; a <= 8; a++) {
    EXPECT_EQ(ApplyTransform(0, a), 0);
    for (int code = 133; code <= 140; code++) EXPECT_EQ(ApplyTransform(code, a), code);
    EXPECT_EQ(ApplyTransform(-1, a), -1);
    EXPECT_EQ(ApplyTransform(173, a), 173);
    EXPECT_EQ(ApplyTransform(1 << 30, a), 1 << 30);
  }
  EXPECT_EQ(ApplyTransform(5, 0), 5);
  EXPECT_EQ(ApplyTransform(5, 9), 5);
  EXPECT_EQ(ApplyTransform(5, -7), 5);
  for (int code : {-1, 173, -2147483647 - 1, 2147483647}) {
    EXPECT_EQ(PartKindOf(code), 0);
    EXPECT_EQ(PictureNumberOf(code), 0);
  }
}

// Identities that hold on every curve, bumper, one-way bumper and mirror.
TEST(Catalogue, TransformIdentities) {
  auto twice = [](int code, int a) { return ApplyTransform(ApplyTransform(code, a), a); };
  for (int code = 1; code <= 108; code++) {
    SCOPED_TRACE(code);
    int c = code;
    for (int i = 0; i < 4; i++) c = ApplyTransform(c, ActionRotateRight);
    EXPECT_EQ(c, code);
    EXPECT_EQ(ApplyTransform(ApplyTransform(code, ActionRotateLeft), ActionRotateRight), code);
    for (int a : {ActionRotate180, ActionFlipHorizontal, ActionFlipVertical, ActionSwitchColour,
                  ActionSwitchSize})
      EXPECT_EQ(twice(code, a), code) << a;
    EXPECT_EQ(twice(code, ActionSpin45), ApplyTransform(code, ActionRotateRight));
    // Transforms keep size and colour; the switches keep orientation and kind family.
    PartVariant v = DescribeCode(code);
    for (int a = 1; a <= 6; a++) {
      PartVariant w = DescribeCode(ApplyTransform(code, a));
      EXPECT_EQ(w.size, v.size);
      EXPECT_EQ(w.colour, v.colour);
    }
    EXPECT_EQ(DescribeCode(ApplyTransform(code, ActionSwitchColour)).family, v.family);
    EXPECT_EQ(DescribeCode(ApplyTransform(code, ActionSwitchSize)).orientation, v.orientation);
  }
}

TEST(Catalogue, KindFirstCodeIsTheLowestCodeOfEachKind) {
  EXPECT_EQ(KindFirstCode[0], 0);
  for (int kind = 1; kind < PartKindCount; kind++) {
    int first = KindFirstCode[kind];
    EXPECT_EQ(PartKindOf(first), kind) << kind;
    for (int code = 1; code < first; code++) EXPECT_NE(PartKindOf(code), kind) << kind;
  }
  // Every code of a tool kind is reached from the kind's first code by turning it.
  for (int code = 1; code <= 132; code++) {
    int c = KindFirstCode[PartKindOf(code)], turns = 0;
    while (c != code && turns++ < 4) c = ApplyTransform(c, ActionRotateRight);
    EXPECT_EQ(c, code);
  }
}

TEST(Catalogue, PicturesAndTableBuiltBeforeStartUp) {
  EXPECT_EQ(PictureNumberOf(157), 145);
  EXPECT_EQ(PictureNumberOf(172), 160);
  EXPECT_EQ(PictureNumberOf(150), 142);
  EXPECT_EQ(PictureNumberOf(141), 141);
  EXPECT_EQ(PictureNumberOf(0), 0);
  for (int code = 1; code <= 140; code++) EXPECT_EQ(PictureNumberOf(code), code);
  EXPECT_EQ(PartCatalogue[57].results[ActionSpin45], 3);
  EXPECT_EQ(PartCatalogue[0].kind, 0);
  EXPECT_STREQ(ActionNames[7], "Switch Color");
  EXPECT_STREQ(ActionNames[18], "Rebound");
}

// Shift+right-click undoes a right click exactly, on every code: turning
// back and turning again give the code itself, both ways round.
TEST(Catalogue, TurnBackIsTheExactInverseOfARightClick) {
  for (int code = 0; code < CellCodeCount; code++) {
    EXPECT_EQ(code, TurnBack(ApplyTransform(code, ActionRotateRight))) << code;
    EXPECT_EQ(code, ApplyTransform(TurnBack(code), ActionRotateRight)) << code;
    EXPECT_EQ(PartKindOf(code), PartKindOf(TurnBack(code))) << code;
  }
  EXPECT_EQ(4, TurnBack(1));  // a curve's left-and-top comes from bottom-and-left
  EXPECT_EQ(-3, TurnBack(-3));
  EXPECT_EQ(500, TurnBack(500));
}

}  // namespace
