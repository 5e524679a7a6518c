// Mr. Tikko: start up, then the main menu until the player picks Exit.
#include <allegro.h>

#include "shell/cmdline.h"
#include "shell/menu.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  if (AnswerInformationRequest(argc, argv)) return 0;
  int failed = StartUp(argc, argv);
  if (failed) return failed;
  return RunMainMenu();
}
END_OF_MAIN()
