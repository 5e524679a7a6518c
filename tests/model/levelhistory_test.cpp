// The editor's undo history on plain level records.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/model/levelhistory.h"
#include "core/model/levelset.h"
#include "core/progress/progress.h"

namespace {

// Byte images, the way the file would hold the level.
std::vector<uint8_t> Bytes(const LevelRecord& level) {
  // Comparing encoded images instead of structs leaves out bytes that no file would hold, such as
  // what lies behind the name's terminator.
  std::vector<uint8_t> out(LevelRecordBytes);
  EncodeLevel(&level, out.data());
  return out;
}

// SetUp restarts the shared history for each test with a fresh level as its loaded state, so no
// steps leak from one test into the next.
class History : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeNewLevel(&level);
    StartHistory(&history, &level);
  }
  // One change to the level, recorded as the editor's loop does after a pass.
  void Change(int cell, int code) {
    // The code must differ from what the cell holds, or no step is recorded and the assertion
    // fails. Being in a helper, a failed ASSERT ends only Change, and the calling test goes on.
    level.board[cell] = code;
    ASSERT_EQ(1, NoteLevelState(&history, &level));
  }
  static LevelHistory history;  // large: kept out of the stack
  LevelRecord level;
};
LevelHistory History::history;

TEST_F(History, PlaceTurnRemoveUndoneAndRedoneGiveTheSameBytes) {
  const std::vector<uint8_t> loaded = Bytes(level);
  Change(CellIndex(3, 4), 1);     // a curve placed
  Change(CellIndex(3, 4), 2);     // turned
  level.tools[1].count = 5;       // its tool count set
  // Count and action are set before the state is noted, so both make a single step: placed,
  // turned, tool set, removed and renamed add up to five.
  level.tools[1].action = ActionVanish;
  ASSERT_EQ(1, NoteLevelState(&history, &level));
  Change(CellIndex(3, 4), 0);     // removed
  strcpy(level.name, "Renamed");  // the level renamed
  ASSERT_EQ(1, NoteLevelState(&history, &level));
  const std::vector<uint8_t> edited = Bytes(level);

  int undone = 0;
  while (UndoLevelChange(&history, &level)) undone++;
  EXPECT_EQ(5, undone);
  EXPECT_EQ(loaded, Bytes(level));
  int redone = 0;
  while (RedoLevelChange(&history, &level)) redone++;
  EXPECT_EQ(5, redone);
  EXPECT_EQ(edited, Bytes(level));
}

TEST_F(History, EachUndoStepsBackOneChange) {
  Change(10, 1);
  Change(20, 37);
  ASSERT_EQ(1, UndoLevelChange(&history, &level));
  EXPECT_EQ(1, level.board[10]);
  EXPECT_EQ(0, level.board[20]);
  ASSERT_EQ(1, UndoLevelChange(&history, &level));
  EXPECT_EQ(0, level.board[10]);
  EXPECT_EQ(0, UndoLevelChange(&history, &level)) << "nothing before the loaded state";
  ASSERT_EQ(1, RedoLevelChange(&history, &level));
  EXPECT_EQ(1, level.board[10]);
  EXPECT_EQ(0, level.board[20]);
}

TEST_F(History, AnUnchangedLevelMakesNoStep) {
  EXPECT_EQ(0, NoteLevelState(&history, &level));
  EXPECT_EQ(0, UndoLevelChange(&history, &level));
  // Bytes behind the name's terminator are no change either.
  level.name[30] = 'x';
  EXPECT_EQ(0, NoteLevelState(&history, &level));
}

TEST_F(History, AChangeAfterAnUndoDropsTheUndoneSteps) {
  Change(10, 1);
  Change(11, 1);
  ASSERT_EQ(1, UndoLevelChange(&history, &level));
  // The level is back at cell 10 set and cell 11 empty, so the new step follows that state and the
  // undone one for cell 11 can't be redone.
  Change(12, 5);
  EXPECT_EQ(0, RedoLevelChange(&history, &level));
  ASSERT_EQ(1, UndoLevelChange(&history, &level));
  EXPECT_EQ(1, level.board[10]);
  EXPECT_EQ(0, level.board[11]);
  EXPECT_EQ(0, level.board[12]);
}

TEST_F(History, KeepsTheLatestStepsWhenMoreAreMade) {
  // After change i cell 0 holds i, so the value names the state. UndoSteps undos from UndoSteps +
  // 30 end at 30; the states before it are gone.
  const int changes = UndoSteps + 30;
  for (int i = 1; i <= changes; i++) Change(0, i);
  int undone = 0;
  while (UndoLevelChange(&history, &level)) undone++;
  EXPECT_EQ(UndoSteps, undone);
  // A floor for the constant itself: the history must keep at least 100 steps.
  EXPECT_GE(undone, 100);
  EXPECT_EQ(changes - UndoSteps, level.board[0]) << "the oldest kept state";
  int redone = 0;
  while (RedoLevelChange(&history, &level)) redone++;
  EXPECT_EQ(UndoSteps, redone);
  EXPECT_EQ(changes, level.board[0]);
}

TEST_F(History, StartingAgainForgetsEverything) {
  Change(10, 1);
  LevelRecord other;
  MakeNewLevel(&other);
  other.board[50] = 139;
  StartHistory(&history, &other);
  // The level in hand has to match the state the history was started with.
  level = other;
  EXPECT_EQ(0, UndoLevelChange(&history, &level));
  EXPECT_EQ(0, RedoLevelChange(&history, &level));
  EXPECT_EQ(139, level.board[50]);
}

// Every field of a level record, one change at a time: each survives the
// file's bytes, counts as a change to undo and to the unsaved mark, survives
// an undo and a redo, and gives another progress fingerprint. Fingerprints of
// levels as they are stored today never change: saved progress names levels
// by them.
struct FieldChange {
  const char* field;
  void (*change)(LevelRecord* level);
};

const FieldChange Changes[] = {
    {"a board cell", [](LevelRecord* l) { l->board[CellIndex(7, 9)] = FirstMirrorCode; }},
    {"the last board cell", [](LevelRecord* l) { l->board[BoardCells - 1] = CodeToken; }},
    {"a tool count", [](LevelRecord* l) { l->tools[3].count = 4; }},
    {"a tool action", [](LevelRecord* l) { l->tools[LastToolKind].action = ActionRebound; }},
    {"the name", [](LevelRecord* l) { l->name[0] = 'Q'; }},
    {"the name's last letter", [](LevelRecord* l) {
       memset(l->name, 'n', LevelNameSize - 1);
       l->name[LevelNameSize - 1] = '\0';
     }},
};

class LevelFields : public ::testing::Test {
 protected:
  static LevelHistory history;  // large: kept out of the stack
};
LevelHistory LevelFields::history;

TEST_F(LevelFields, EachFieldIsWrittenComparedUndoneAndFingerprinted) {
  for (const FieldChange& c : Changes) {
    SCOPED_TRACE(c.field);
    LevelRecord before, after, read, undone;
    MakeNewLevel(&before);
    after = before;
    c.change(&after);
    ASSERT_NE(Bytes(before), Bytes(after)) << "the file does not hold the field";
    DecodeLevel(Bytes(after).data(), &read);
    EXPECT_TRUE(SameLevel(&read, &after)) << "the field does not come back from the file";
    EXPECT_FALSE(SameLevel(&before, &after)) << "the change is not seen";
    EXPECT_NE(LevelFingerprint(&before), LevelFingerprint(&after));

    StartHistory(&history, &before);
    ASSERT_EQ(NoteLevelState(&history, &after), 1);
    undone = after;
    ASSERT_EQ(UndoLevelChange(&history, &undone), 1);
    EXPECT_EQ(Bytes(undone), Bytes(before));
    ASSERT_EQ(RedoLevelChange(&history, &undone), 1);
    EXPECT_EQ(Bytes(undone), Bytes(after));
  }
}

// Taken from the fingerprints as they were first stored.
TEST_F(LevelFields, FingerprintsOfStoredLevelsStayTheSame) {
  LevelRecord level;
  MakeNewLevel(&level);
  EXPECT_EQ(LevelFingerprint(&level), 0x5c8689b16b603c83ull);
  for (const FieldChange& c : Changes) c.change(&level);
  EXPECT_EQ(LevelFingerprint(&level), 0xad877932184001f3ull);
}

}  // namespace
