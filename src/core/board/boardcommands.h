// The board screen's commands: the only code that writes the BoardScreen
// record. Each is pure (no drawing, no sound, no library call) and answers
// what changed as a BoardChange: the drawing steps the view takes, in order,
// and the modal step (a run, a menu, a dialog) the loop must run next. The
// loop is
//
//   read input -> command -> view draws the change -> the modal step runs ->
//   AfterModal with its answer -> view draws that change -> ...
//
// until a change asks for no modal step. New commands add step kinds and
// modal kinds here and teach the view (screen/boardview.cpp) to draw them.
#ifndef TIKKO_CORE_BOARD_BOARDCOMMANDS_H
#define TIKKO_CORE_BOARD_BOARDCOMMANDS_H

#include <cstddef>

#include "core/board/boardinput.h"
#include "core/board/boardstate.h"
#include "core/board/hintchoice.h"
#include "core/board/toolrules.h"

// One drawing step of a change; `a` and `b` as each kind says.
enum BoardStepKind {
  StepDrawCell,       // a: cell index; the backdrop and the part of the cell
  StepHighlightCell,  // a: cell index; the highlight outline over the cell
  StepDrawBoard,      // every cell
  StepFigures,        // a: part kind; the count and action of its slot on the shown page, if any
  StepSlotFigures,    // a: slot; the count and action of the slot
  StepUnmarkSlot,     // a: slot, b: its part kind; the part drawn again, without the highlight
  StepDrawSlot,       // a: slot; as the record has it, highlighted when its kind is in hand
  StepHighlightSlot,  // a: slot
  StepRowLook,        // a: row, b: look (LookState1, LookHover, ...)
  StepHighlightRow,   // a: row
  StepSidePanel,      // every side-panel row in the look of its state
  StepSlideShut,      // the tool bar's cover slides in (its sound included)
  StepShowPage,       // the record's tool page is composed and slides out (its sound included)
  StepShowToolBar,    // the record's tool page composed and shown at once
  StepHidePanel,      // the panel is kept and the cover slides over panel and tool bar
  StepShowPanel,      // the kept panel slides back
  StepWholeScreen,    // background, frame and board
  StepKeepPanel,      // panel and tool bar are kept as they are on the screen
  StepRedrawScreen,   // background, frame and board afresh, the kept panel back
  StepPointer,        // a: the mouse pointer (PointerNormal, PointerNoTool)
  StepSound,          // a: sample entry
  StepIgnoreHeld,     // buttons held now make no click
  StepHideMouse,      // the pointer stays hidden until StepShowMouse
  StepShowMouse,
  StepRunEndMark,     // a: cell index; the mark of the cell where the run ended
  StepRunEndLine,     // a: RunEnd; the line telling how the run ended
  StepEraseRunEnd,    // the line is taken away
  StepPointerTo,      // a, b: the mouse pointer is put on that screen pixel
  StepHintLine,       // a: HintKind, b: the cell of a part not needed + 1 (0 none); the line telling what the hint did
  StepHintTaken,      // a: seconds; a hint changed the board: counted, and the seconds added to the play clock
  StepPreviewPart,    // a: cell index, b: code; the part in hand shown translucent where a click would put it
  StepRunPath,        // the faint marks of the record's run path
  StepToggleGrid,     // the ShowGrid setting switched and saved (the board is drawn after it)
  StepKindCount,
};

// Each step kind's short name and how many of `a`, `b` it reads, in the
// enum's order (checked below), for tests and traces.
struct StepKindFacts {
  int kind;
  const char* name;
  int args;
};
constexpr StepKindFacts StepKinds[] = {
    {StepDrawCell, "cell", 1},         {StepHighlightCell, "mark-cell", 1}, {StepDrawBoard, "board", 0},
    {StepFigures, "figures", 1},       {StepSlotFigures, "slot-figures", 1}, {StepUnmarkSlot, "unmark", 2},
    {StepDrawSlot, "slot", 1},         {StepHighlightSlot, "mark-slot", 1}, {StepRowLook, "look", 2},
    {StepHighlightRow, "mark-row", 1}, {StepSidePanel, "panel", 0},         {StepSlideShut, "shut", 0},
    {StepShowPage, "page", 0},         {StepShowToolBar, "bar", 0},         {StepHidePanel, "hide-panel", 0},
    {StepShowPanel, "show-panel", 0},  {StepWholeScreen, "screen", 0},      {StepKeepPanel, "keep-panel", 0},
    {StepRedrawScreen, "redraw", 0},   {StepPointer, "pointer", 1},         {StepSound, "sound", 1},
    {StepIgnoreHeld, "ignore", 0},     {StepHideMouse, "hide", 0},          {StepShowMouse, "show", 0},
    {StepRunEndMark, "end-mark", 1},   {StepRunEndLine, "end-line", 1},     {StepEraseRunEnd, "end-erase", 0},
    {StepPointerTo, "pointer-to", 2},  {StepHintLine, "hint-line", 1},      {StepHintTaken, "hint-taken", 1},
    {StepPreviewPart, "preview", 2},   {StepRunPath, "path", 0},            {StepToggleGrid, "grid", 0},
};

// Every table row i is of kind i, and every kind has its row.
template <typename Facts, size_t N>
constexpr bool KindsInOrder(const Facts (&facts)[N], int count) {
  for (size_t i = 0; i < N; ++i)
    if (facts[i].kind != static_cast<int>(i)) return false;
  return static_cast<int>(N) == count;
}
static_assert(KindsInOrder(StepKinds, StepKindCount), "StepKinds lists every BoardStepKind in order");

struct BoardStep {
  int kind;
  int a, b;
};

// The steps that run the screen cannot take itself; the loop runs them and
// hands their answer to AfterModal.
enum BoardModalKind {
  ModalNone,
  ModalRun,          // the machine runs the level; answer 1 when solved
  ModalLevelDone,    // a solved level in play mode; answer a LevelDoneAnswer
  ModalModeMenu,     // the play or editor menu; answer 0 to stay, else leave
  ModalHelp,         // arg 1: the game's help, 0: the editor's
  ModalOptions,      // the Options dialog
  ModalPartOptions,  // arg: part kind, slot: its tool-bar slot
  ModalSave,         // the level written over its place in the set
  ModalScreenshot,   // the screen saved to a picture file
  ModalCheckLevel,   // the solver's answer on the level edited; answer 1 when the board was drawn over
  ModalTestAsPlayer, // the level edited played as play mode plays it; answer the copy to play
  ModalHint,         // the play menu's Hint: answer the part to place or take back, or why none
  ModalKindCount,
};

struct ModalKindFacts {
  int kind;
  const char* name;
};
constexpr ModalKindFacts ModalKinds[] = {
    {ModalNone, ""},
    {ModalRun, "run"},
    {ModalLevelDone, "level-done"},
    {ModalModeMenu, "menu"},
    {ModalHelp, "help"},
    {ModalOptions, "options"},
    {ModalPartOptions, "part-options"},
    {ModalSave, "save"},
    {ModalScreenshot, "screenshot"},
    {ModalCheckLevel, "check-level"},
    {ModalTestAsPlayer, "test-as-player"},
    {ModalHint, "hint"},
};
static_assert(KindsInOrder(ModalKinds, ModalKindCount), "ModalKinds lists every BoardModalKind in order");

// What a mode's menu was closed on: ModalModeMenu's answer.result. The menu
// does what it can itself (a save, a dialog); what changes the screen
// follows as a command or another modal step.
enum ModeMenuChoice {
  MenuLeave = -1,    // the board screen is left
  MenuStay = 0,
  MenuLoadLevel,     // answer.level (read, owned by the screen now) at answer.levelIndex
  MenuHint,
  MenuCheckLevel,
  MenuTestAsPlayer,
  MenuRedrawBoard,   // a dialog the menu opened (Save Level As's chooser) left the board drawn over
};

struct ModalStep {
  int kind;  // BoardModalKind
  int arg, slot;
};

// After a solved level: the completion screen was shown (the last level), or
// the player chose "Next Level!" or "Stay Here".
enum LevelDoneAnswer { LevelDoneFinished, LevelDoneNext, LevelDoneStay };

struct ModalAnswer {
  int result;
  LevelRecord* level;  // LevelDoneNext: the next level as read (owned by the screen now), or null
  int x, y;            // the pointer when the step ended
  int runEnd;          // ModalRun: how it ended (RunEnd) and the cell where, -1 none
  int runEndCell;
  long runCalls;       // ModalRun: the state calls the run made
  int partCount, partAction;  // ModalPartOptions: the count and action the dialog closed on
  int levelIndex;             // MenuLoadLevel: the index of `level` in its set
  BoardScreen* aside;         // ModalTestAsPlayer: where the editor's record waits (`level`: the copy)
  HintChoice hint;            // ModalHint: what to do (HintNone: nothing)
  ToolRules switches;         // ModalHint: the game's tool switches it is carried out with
  int saved;                  // a save (or the menu's) wrote the level: `stored` is it as its set holds it
  LevelRecord* stored;        // owned by the screen now; null: the level as shown counts as saved
  int renamed;                // the menu's Level Options closed on `name`
  char name[LevelNameSize];
};

// An answer that says only `result`: no level, the pointer at (0, 0), a run
// stopped on no cell, no hint, no save.
ModalAnswer AnswerOf(int result);

constexpr int MaxBoardSteps = 32;

struct BoardChange {
  int count;
  BoardStep steps[MaxBoardSteps];
  ModalStep modal;  // kind ModalNone: nothing to run
  int leave;        // the screen must be left
};

// How a tool is chosen, which decides where its highlight goes.
enum ToolChoice {
  ChoiceSlot,      // a number key or a click on tool-bar slot `at`
  ChoicePanelRow,  // token or hazard, on side-panel row `at`
  ChoicePage,      // the first tool of tool page `at`, which slides in
  ChoiceNone,      // the tool is dropped (kind NoTool)
};

// The keys the board screen knows, as the view reads them.
enum BoardKeyName {
  KeyOther,
  KeyDigit,     // 1..9: the tool of slot digit - 1
  KeyS,         // save (editor); with Ctrl and Alt a screenshot
  KeyF1,        // the mode's menu
  KeyZ,         // with Ctrl: undo
  KeyY,         // with Ctrl: redo
  KeyP,         // run
  KeyW,         // drop the tool
  KeyH,         // help; with Ctrl in play, a hint
  KeyF2,        // Options
  KeyK,         // with Ctrl: check the level (editor)
  KeyT,         // with Ctrl: test the level as a player (editor)
  KeyEscape,    // ends a test as player
  KeyG,         // the grid shown or hidden
};
struct BoardKey {
  int name;       // BoardKeyName
  int digit;      // KeyDigit: 1..9
  int character;  // the key's character: 1..26 when Ctrl was held as it was pressed
  int ctrlAlt;    // nonzero when Ctrl and Alt were held as it was read
};

// First slot of `page` holding kind, or -1.
int SlotOfKind(int page, int kind);
// The look of a side-panel row's state.
int LookOfRowState(int state);

// Entering: the record shows `level` (owned by the record from now on; null
// when it could not be read) at index of its set, in play mode or the
// editor. With no level in play mode the screen is left at once (leave set,
// level null); the editor then edits a new level in memory.
BoardChange EnterScreen(BoardScreen* board, int playMode, LevelRecord* level, int index);
// Leaving: the level is freed.
BoardChange LeaveScreen(BoardScreen* board);
// Another level of the set is shown (a menu's choice, the next level): the
// old one is freed, the tool bar starts again at tool 1 and the undo history
// at the new level. A null level: as EnterScreen.
BoardChange LoadLevel(BoardScreen* board, LevelRecord* level, int index);

// Test as Player: the editor's record is kept in `storage` (with its level
// and undo history; the record's `aside` points there) and the record shows
// `copy` of the edited level in play mode, testing. EndTest frees the copy
// and puts the editor's record back, drawn afresh. Without a copy or a
// storage nothing starts. The storage is the caller's and outlives the test,
// so a thread that saves the editor's work as the game ends never reads
// freed memory.
BoardChange StartTest(BoardScreen* board, LevelRecord* copy, BoardScreen* storage);
BoardChange EndTest(BoardScreen* board);

// Every way of choosing or dropping a tool: the old selection loses its
// highlight, the pointer follows (PointerNoTool while no tool is held), the
// new one is marked, and the choice is heard.
BoardChange ChooseTool(BoardScreen* board, int kind, int how, int at);
// The tool of slot 0..13 of the shown page; an empty slot changes nothing.
BoardChange ChooseSlot(BoardScreen* board, int slot);

// A key of the pass.
BoardChange PressKey(BoardScreen* board, const BoardKey& key);
// The pass's pointer and click over each region: the hover mark follows the
// pointer (it stays where it is while a click is held) and a released click
// acts on the position of its press. `switches` are the game's tool switches
// (their playMode is the record's).
BoardChange PointAtBoard(BoardScreen* board, const BoardInput& input, ToolRules switches);
BoardChange PointAtPanel(BoardScreen* board, const BoardInput& input);
BoardChange PointAtToolBar(BoardScreen* board, const BoardInput& input);
// The pointer's cell marked again after it was drawn afresh: its outline,
// and over an empty cell the part in hand; nothing when the pointer is off
// the board or on a part of the level in play mode.
void MarkBoardHover(const BoardScreen* board, BoardChange* change);
// After every pass: a change of the level edited or played becomes an undo step.
void NoteEdit(BoardScreen* board);

// What follows the modal step `step` given its answer; after Part Options the
// kind's count (teleporters held to the ends the board leaves) and action.
BoardChange AfterModal(BoardScreen* board, const ModalStep& step, const ModalAnswer& answer);

// The editor's level becomes `kept` (work kept from an earlier game), unsaved
// against the level noted saved; the change is the next undo step.
BoardChange RestoreLevel(BoardScreen* board, const LevelRecord* kept);
// The editor's Level Options closed on `name`, cut to the record's size.
void RenameLevel(BoardScreen* board, const char* name);

#endif
