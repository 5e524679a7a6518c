#include "screen/boardscreen.h"

// Placeholder until the board screen lands: leave at once.
int EnterBoardScreen(int, int, int) { return 0; }
