// The password dialog of the main menu: one edit field and OK.
#include <allegro.h>

#include "dialogs/dialogs.h"
#include "system/globals.h"
#include "core/progress/password.h"
#include "dialogs/passworddialog.h"

namespace {

enum PasswordItem { PwWindow, PwTitleBar, PwTitleShadow, PwTitle, PwField, PwOk, PwItemCount };

char TitleText[] = "Password...";
char OkText[] = "OK";
char Entered[PasswordLength + 1];

DIALOG PasswordDialog[PwItemCount + 1] = {
    {SkinBoxProc, 0, 0, 232, 104, 0, 25, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {SkinBoxProc, 0, 0, 232, 18, 1, 31, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {SkinCTextProc, 116, 1, 100, 17, 1, -1, 0, 0, 0, 0, TitleText, nullptr, nullptr},
    {SkinCTextProc, 115, 1, 100, 17, 235, -1, 0, 0, 0, 0, TitleText, nullptr, nullptr},
    {EditFieldProc, 16, 32, 200, 18, 235, 231, 0, 0, PasswordLength, 0, Entered, nullptr, nullptr},
    {SkinButtonProc, 32, 64, 168, 24, 235, 231, 13, D_EXIT, 0, 0, OkText, nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

}  // namespace

int AskPassword() {
  Entered[0] = '\0';
  centre_dialog(PasswordDialog);
  // The field has the focus from the start and keeps it wherever the pointer
  // goes, so typing always lands there; OK is still clicked or Enter.
  int mouseFocus = gui_mouse_focus;
  gui_mouse_focus = FALSE;
  int closedBy = PopupSkinDialog(PasswordDialog, PwField);
  gui_mouse_focus = mouseFocus;
  if (closedBy != PwOk) return 0;
  int level = 0, minutes = 0;
  unsigned char cheat = 0;
  if (!CheckPassword(Entered, LevelSetPath ? LevelSetPath : "", &level, &cheat, &minutes)) {
    alert("That's not a valid password!", "", "", "Oops", nullptr, 13, 0);
    return 0;
  }
  PasswordLevel = level;
  CheatFlag = cheat;
  StartMinutes = minutes;
  return 1;
}
