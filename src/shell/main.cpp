// Mr. Tikko: start up, then the main menu until the player picks Exit (or a
// signal or the close button picks it).
#include <allegro.h>

#include "shell/cmdline.h"
#include "shell/menu.h"
#include "shell/startup.h"
#include "system/ending.h"

int main(int argc, char** argv) {
  if (AnswerInformationRequest(argc, argv)) return 0;
  int failed = StartUp(argc, argv);
  if (failed) return failed;
  int code = RunMainMenu();
  // A signal ends the game as Exit does, then as the signal would have.
  if (EndingSignal()) EndAsSignalled();
  return code;
}
END_OF_MAIN()
