// The best-time dialog: a time fast enough for the table gets an entry, whose
// name and quote the player edits in place before the table is saved.
#include "results/results.h"

#include <cstring>

#include "dialogs/dialogs.h"
#include "system/globals.h"
#include "core/resources/resources.h"

namespace {

constexpr int TextLimit = BestTimeTextSize - 1;  // 39 characters
constexpr int EnterKey = 13;
const char Title[] = "You Got A Best Time!";

}  // namespace

DIALOG BestTimeDialog[] = {
    {SkinBoxProc, 0, 0, 232, 136, 0, 25, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {SkinBoxProc, 0, 0, 232, 18, 1, 31, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {SkinCTextProc, 116, 1, 100, 17, 1, -1, 0, 0, 0, 0, (void*)Title, nullptr, nullptr},
    {SkinCTextProc, 115, 1, 100, 17, 235, -1, 0, 0, 0, 0, (void*)Title, nullptr, nullptr},
    {SkinTextProc, 16, 32, 36, 17, 235, -1, 0, 0, 0, 0, (void*)"Name:", nullptr, nullptr},
    {SkinTextProc, 16, 64, 63, 17, 235, -1, 0, 0, 0, 0, (void*)"Quote:", nullptr, nullptr},
    {EditFieldProc, 61, 32, 155, 18, 235, 231, 0, 0, TextLimit, 0, nullptr, nullptr, nullptr},
    {EditFieldProc, 79, 64, 137, 18, 235, 231, 0, 0, TextLimit, 0, nullptr, nullptr, nullptr},
    {SkinButtonProc, 32, 96, 168, 24, 235, 231, EnterKey, D_EXIT, 0, 0, (void*)"OK", nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

int OfferBestTime(int32_t minutes) {
  LoadBestTimes();  // the table as it is saved now, with other games' times
  BestTimeEntry before[BestTimeCount];
  memcpy(before, BestTimesTable, sizeof before);
  int place = InsertBestTime(BestTimesTable, minutes);
  if (place < 0) return 0;
  BestTimeEntry* entry = &BestTimesTable[place];
  BestTimeDialog[BestTimeNameField].dp = entry->name;
  BestTimeDialog[BestTimeQuoteField].dp = entry->quote;
  centre_dialog(BestTimeDialog);
  SetMouseCursor(ResPointerNormal);
  // OK, Enter and Escape all close it; the texts stay as the player left them.
  // The name field has the focus, its offered text selected, so typing replaces it.
  PopupSkinDialog(BestTimeDialog, BestTimeNameField);
  // Saved into the table as the file holds it then; the player believes the
  // time kept once the dialog closes, so a failed save says so.
  BestTimeEntry edited = *entry;
  memcpy(BestTimesTable, before, sizeof before);
  if (!SaveNewBestTime(edited))
    SkinAlert("Unable to save the best times.", BestTimesFile, nullptr, "OK", nullptr, EnterKey, 0);
  return 1;
}
