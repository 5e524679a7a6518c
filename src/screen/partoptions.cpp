// The editor's part options: how many tools of one part kind the player gets
// and what the run does to parts of that kind.
#include "core/model/model.h"
#include "screen/boardmenus.h"
#include "screen/dialogkit.h"
#include "core/board/partrules.h"

namespace {

char CountText[3];
int Offered[ActionCount];
int OfferedRows = 0;

char* ActionListEntry(int index, int* size) {
  if (index < 0) {
    *size = OfferedRows;
    return nullptr;
  }
  return const_cast<char*>(ActionNames[Offered[index]]);
}

enum { CountField = 4, ActionList = 5 };
DIALOG PartDialog[] = {
    BOARD_DIALOG_HEAD(232, 296, "Part Options..."),
    {EditFieldProc, 70, 32, 146, 18, 235, 231, 0, 0, 2, 0, CountText, nullptr, nullptr},
    {SkinListProc, 16, 64, 200, 179, 235, 231, 0, 0, 0, 0, (void*)ActionListEntry, nullptr, nullptr},
    BOARD_OK_BUTTON(256),
    BOARD_LABEL(SkinTextProc, 16, 32, 45, "Count"),
    BOARD_DIALOG_END,
};

}  // namespace

void PartOptionsDialog(int kind, const LevelRecord* level, ModalAnswer* answer) {
  if (kind < 0 || kind > LastToolKind) return;
  const ToolAllowance& tool = level->tools[kind];
  OfferedRows = OfferedActions(kind, Offered);
  int count = ClampCount(tool.count);
  CountToText(count, CountText);
  PartDialog[ActionList].d1 = RowOfAction(Offered, OfferedRows, tool.action);
  PartDialog[ActionList].d2 = 0;
  RunBoardDialog(PartDialog, CountField);
  // Whichever way the dialog closed, what it shows is taken.
  answer->partCount = CountFromText(CountText, count);
  answer->partAction = Offered[PartDialog[ActionList].d1];
}
