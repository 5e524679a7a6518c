// The message box's dialog and its layout step, apart so they can be checked
// without running the dialog.
#ifndef TIKKO_DIALOGS_ALERTLAYOUT_H
#define TIKKO_DIALOGS_ALERTLAYOUT_H

#include "dialogs/dialogs.h"

enum AlertItem {
  AlertWindow = 0,
  AlertLine1 = 1,
  AlertButton1 = 4,
  AlertItemCount = 8,
};

extern DIALOG AlertDialog[AlertItemCount];

// Fills in labels, keys and geometry (window at 0, 0; not yet centred).
// Answers the item to focus first: button 1, or the first button given.
int LayoutAlertDialog(const char* s1, const char* s2, const char* s3, const char* b1,
                       const char* b2, const char* b3, int c1, int c2, int c3);

#endif
