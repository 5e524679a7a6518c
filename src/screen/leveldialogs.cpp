// The editor's dialogs on the level and the level set: the level's name, the
// set's name and author, and the choice of a level of a set.
#include <cstdio>
#include <cstdlib>

#include "core/model/levelset.h"
#include "screen/boardmenus.h"
#include "screen/dialogkit.h"
#include "system/globals.h"

namespace {

enum { LevelNameField = 4 };
DIALOG LevelNameDialog[] = {
    BOARD_DIALOG_HEAD(232, 104, "Level Name..."),
    BOARD_EDIT_FIELD(16, 32, 200, LevelNameSize - 1),
    BOARD_OK_BUTTON(64),
    BOARD_DIALOG_END,
};

enum { SetNameField = 6, SetAuthorField = 7 };
DIALOG LevelSetDialog[] = {
    BOARD_DIALOG_HEAD(232, 136, "Level Set Options..."),
    BOARD_LABEL(SkinTextProc, 16, 32, 36, "Name"),
    BOARD_LABEL(SkinTextProc, 16, 64, 63, "Author"),
    BOARD_EDIT_FIELD(61, 32, 155, LevelSetTextSize - 1),
    BOARD_EDIT_FIELD(79, 64, 137, LevelSetTextSize - 1),
    BOARD_OK_BUTTON(96),
    BOARD_DIALOG_END,
};

// The rows of the level list: the names of the set's levels, and in append
// mode one more row that stands for a new level after them.
char AppendRow[] = "<Append New>";
char** ListNames = nullptr;
int ListNameCount = 0;
int ListHasAppendRow = 0;

char* LevelListEntry(int index, int* size) {
  if (index < 0) {
    *size = ListNameCount + ListHasAppendRow;
    return nullptr;
  }
  return index < ListNameCount ? ListNames[index] : AppendRow;
}

// Wider than the other dialogs: a row of Levels... holds the level's number,
// name and records.
enum { LevelList = 4, LevelListOK = 5 };
constexpr int SelectWidth = 392;
DIALOG SelectDialog[] = {
    {SkinBoxProc, 0, 0, SelectWidth, 264, 0, 25, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {SkinBoxProc, 0, 0, SelectWidth, 18, 1, 31, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {SkinCTextProc, SelectWidth / 2, 1, 100, 17, 1, -1, 0, 0, 0, 0, (void*)"Select Level...", nullptr, nullptr},
    {SkinCTextProc, SelectWidth / 2 - 1, 1, 100, 17, 235, -1, 0, 0, 0, 0, (void*)"Select Level...", nullptr, nullptr},
    // A double click on a row chooses it, as OK does.
    {SkinListProc, 16, 32, SelectWidth - 32, 176, 235, 231, 0, D_EXIT, 0, 0, (void*)LevelListEntry, nullptr, nullptr},
    BOARD_BUTTON((SelectWidth - 168) / 2, 224, 168, 24, EnterKey, "OK"),
    BOARD_DIALOG_END,
};

}  // namespace

void LevelOptionsDialog(const BoardScreen& board, ModalAnswer* answer) {
  char name[LevelNameSize];
  snprintf(name, sizeof name, "%s", board.level->name);
  LevelNameDialog[LevelNameField].dp = name;
  RunBoardDialog(LevelNameDialog, LevelNameField);
  LevelNameDialog[LevelNameField].dp = nullptr;
  answer->renamed = 1;
  snprintf(answer->name, sizeof answer->name, "%s", name);
}

void LevelSetOptionsDialog() {
  LevelSetHeader* header = ReadHeader(LevelSetPath);
  if (header == nullptr) return;
  LevelSetDialog[SetNameField].dp = header->name;
  LevelSetDialog[SetAuthorField].dp = header->author;
  RunBoardDialog(LevelSetDialog, SetNameField);
  ReportSaveResult(WriteHeader(LevelSetPath, header), LevelSetPath);
  free(header);
}

int ChooseLevelRow(const char* title, char** rows, int count, int appendRow, int shown) {
  ListNames = rows;
  ListNameCount = count;
  ListHasAppendRow = appendRow ? 1 : 0;
  SelectDialog[DialogTitleItems - 2].dp = const_cast<char*>(title);
  SelectDialog[DialogTitleItems - 1].dp = const_cast<char*>(title);
  DIALOG* list = &SelectDialog[LevelList];
  list->d1 = shown;
  list->d2 = 0;
  int closedBy = RunBoardDialog(SelectDialog, LevelList);
  int rowCount = ListNameCount + ListHasAppendRow;
  ListNames = nullptr;
  ListNameCount = 0;
  return (closedBy == LevelList || closedBy == LevelListOK) && rowCount > 0 ? list->d1 : -1;
}

int SelectLevelDialog(int appendMode, const char* path, int shown) {
  int count = 0;
  char** names = ReadLevelNames(path, &count);
  int chosen = ChooseLevelRow("Select Level...", names, count, appendMode, shown);
  FreeLevelNames(names, count);
  return chosen;
}
