// The board screen's line after a run: how the run ended and the cell where,
// shown until the next key or click.
#ifndef TIKKO_CORE_BOARD_RUNEND_H
#define TIKKO_CORE_BOARD_RUNEND_H

#include "core/board/boardcommands.h"
#include "core/board/boardstate.h"

// After a run that stays on the level: the record's run path (when it has
// cells) and the cell are marked (when there is one) and the line of `end`
// (a RunEnd) shown.
BoardChange ShowRunEnd(BoardScreen* board, int end, int cell);
// The next key or click: the line, the path and the mark go (nothing when
// none shows).
BoardChange ClearRunEnd(BoardScreen* board);

#endif
