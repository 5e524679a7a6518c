// Checks the loaded resource file before anything takes an entry on trust: a
// missing entry or one of another kind would be read as the wrong object.
#include "system/resourcecheck.h"

#include "core/resources/colortables.h"
#include "core/resources/resources.h"

struct EntryKindRange {
  int first, last;
  int kind;
};

static const EntryKindRange ResourceKinds[] = {
    {0, 0, DAT_FONT},
    {1, 4, DAT_BITMAP},
    {5, 12, DAT_RLE_SPRITE},
    {13, 19, DAT_BITMAP},
    {20, 20, DAT_DATA},
    {21, 21, DAT_PALETTE},
    {22, 22, DAT_BITMAP},
    {23, 30, DAT_RLE_SPRITE},
    {31, 33, DAT_BITMAP},
    {34, 49, DAT_SAMPLE},
    {50, 57, DAT_RLE_SPRITE},
    // 58 is not used and may be of any kind.
    {59, 282, DAT_RLE_SPRITE},
    {283, 286, DAT_BITMAP},
    {287, 294, DAT_RLE_SPRITE},
};

int ResourceFileUsable(const DATAFILE* data) {
  if (!data) return 0;
  int count = 0;
  while (count < ResourceEntryCount && data[count].type != DAT_END) count++;
  if (count < ResourceEntryCount) return 0;
  for (const EntryKindRange& range : ResourceKinds)
    for (int i = range.first; i <= range.last; i++)
      if (data[i].type != range.kind || !data[i].dat) return 0;
  return data[ResColorMap].size >= ColorMapBytes;
}
