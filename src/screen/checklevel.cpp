// Check Level: placeholder until the solver runs beside the main loop.
#include "screen/boardmenus.h"

int CheckLevelCommand() { return 0; }
