// What the Runner does in one step, and how every part reacts to it and acts
// on the board. Each state moves one pixel (or plays an end animation); a
// change of cell goes through EnterCell, a cell's centre through TriggerPart.
#include "core/run/runner.h"
#include "core/resources/resources.h"

namespace {

const CellPos Placeholder = {100, 100};  // keeps two pair ends apart in a swap
const CellPos NoCell = {-1, -1};

bool IsPositive(const Runner* r) { return r->dx > 0 || r->dy > 0; }
bool OnCentre(const Runner* r, CellPos c) { return r->x == 32 * c.x && r->y == 32 * c.y; }
bool Differs(CellPos a, CellPos b) { return a.x != b.x || a.y != b.y; }
int Opposite(int direction) { return (direction + 1) % 4 + 1; }

// One pixel straight on. Answers true when the runner stayed in its cell and
// is now on its centre; a change of cell has then already been handled.
// The most frequent work of a run, so it is kept small: positions are
// counted from 16 pixels left of and above the board, where the cells start
// every 32 pixels, and the cell changes exactly when a bit above the lowest
// five changes. A moving runner is never more than one pixel off the board
// (entering a cell off the board ends the run), where this and
// CellOfPosition agree.
inline __attribute__((always_inline)) bool StepStraight(RunState* run, CellPos* cell) {
  Runner* r = &run->runner;
  int fromX = r->x + 16, fromY = r->y + 16;
  r->x += r->dx;
  r->y += r->dy;
  int toX = r->x + 16, toY = r->y + 16;
  if (((fromX ^ toX) | (fromY ^ toY)) & ~31) {
    CellPos after = CellOfPosition(r->x, r->y);
    EnterCell(run, after.x, after.y);
    return false;
  }
  // Still in the cell it was in, which is on the board.
  *cell = {toX >> 5, toY >> 5};
  return ((r->x | r->y) & 31) == 0;
}

// A quarter turn; aux tells which way (mirror orientation, curve parity).
void TurnQuarter(Runner* r) {
  int dx = r->dx, dy = r->dy;
  r->dx = r->aux != 0 ? dy : -dy;
  r->dy = r->aux != 0 ? dx : -dx;
}

// A curve entered in a positive direction: 8 pixels straight, 8 diagonally,
// the turn and straight out; in a negative one 8 straight, 7 diagonally, a
// turn without movement, then straight out. The part acts after the 11th step.
enum CurvePhase { CurveIn, CurveDiagonal, CurveTurn, CurveOut };
constexpr int CurveActsAfter = 11;

CurvePhase PhaseOf(const Runner* r) {
  int t = r->steps;
  bool positive = IsPositive(r);
  if (t <= 7) return CurveIn;
  if ((t <= 15 && positive) || (t <= 14 && !positive)) return CurveDiagonal;
  if (((t == 16 && positive) || (t == 15 && !positive)) && !r->turned) return CurveTurn;
  return CurveOut;
}

// One diagonal step; aux tells which way the curve bends.
CellPos DiagonalStep(const Runner* r) {
  if (r->aux != 0) return {r->dx + r->dy, r->dx + r->dy};
  return {r->dx - r->dy, r->dy - r->dx};
}

void Fail(Runner* r) {
  r->state = Failing;
  r->frame = 0;
  r->animation = AnimFailure;
  r->x -= 15;
  r->y -= 15;
  r->aux = 0;
}

void Pass(Runner* r) {
  r->state = Walking;
  r->frame = 0;
}

// A colour or size value flips between 1 and 2; the change animation runs
// forward on the way up and backward on the way down.
void StartChange(RunState* run, int32_t* value, int soundUp, int soundDown) {
  Runner* r = &run->runner;
  bool up = *value == 1;
  r->steps = 0;
  r->frame = up ? 0 : 6;
  r->state = up ? ChangingUp : ChangingDown;
  *value = up ? 2 : 1;
  PlayRunSound(run, up ? soundUp : soundDown);
}

void ChangeColour(RunState* run) {
  Runner* r = &run->runner;
  r->animation = r->size == 1 ? AnimColourChangeSize1 : AnimColourChangeSize2;
  StartChange(run, &r->colour, SndColourUp, SndColourDown);
}

void ChangeSize(RunState* run) {
  Runner* r = &run->runner;
  r->animation = r->colour == 1 ? AnimSizeChangeColour1 : AnimSizeChangeColour2;
  StartChange(run, &r->size, SndSizeUp, SndSizeDown);
}

int32_t& BoardAt(RunState* run, CellPos c) { return run->board[CellIndex(c.x, c.y)]; }

void CollectToken(RunState* run, CellPos c) {
  BoardAt(run, c) = CodeEmpty;
  run->tokens--;
  AddEffect(run, AnimToken, c.x, c.y);
  PlayRunSound(run, SndToken);
  if (run->tokens == 0) AddEffect(run, AnimToken, run->exit.x, run->exit.y);
}

bool MovePart(RunState* run, CellPos c, CellPos target) {
  if (!MoveCell(run, c, target)) return false;
  AddEffect(run, AnimPartChanged, c.x, c.y);
  AddEffect(run, AnimPartChanged, target.x, target.y);
  return true;
}

// Trades the part with its neighbour, wrapping round the board's edges.
void SwapPart(RunState* run, CellPos c, int action) {
  CellPos target = NeighbourCell(action, c.x, c.y);
  target.x = (target.x + BoardColumns) % BoardColumns;
  target.y = (target.y + BoardRows) % BoardRows;
  int code = BoardAt(run, c);
  int other = BoardAt(run, target);
  if (IsTeleporterCode(other)) RelocatePairEnd(run, target, Placeholder);
  if (IsExitCode(other)) run->exit = c;
  if (IsTeleporterCode(code)) RelocatePairEnd(run, c, target);
  BoardAt(run, target) = code;
  BoardAt(run, c) = other;
  if (IsTeleporterCode(other)) RelocatePairEnd(run, Placeholder, c);
  AddEffect(run, AnimPartChanged, c.x, c.y);
  AddEffect(run, AnimPartChanged, target.x, target.y);
}

// Carries out the action; answers true when the board changed.
bool ActOn(RunState* run, CellPos c, int code, int action) {
  if (action >= ActionRotateLeft && action <= ActionSwitchSize) {
    BoardAt(run, c) = ApplyTransform(code, action);
    AddEffect(run, AnimPartChanged, c.x, c.y);
    return true;
  }
  if (action >= ActionMoveUp && action <= ActionMoveLeft)
    return MovePart(run, c, NeighbourCell(action, c.x, c.y));
  if (action == ActionVanish) {
    if (IsTeleporterCode(code)) RelocatePairEnd(run, c, NoCell);
    BoardAt(run, c) = CodeEmpty;
    AddEffect(run, AnimVanish, c.x, c.y);
    return true;
  }
  if (action >= ActionSwapUp && action <= ActionSwapLeft) {
    SwapPart(run, c, action);
    return true;
  }
  if (action == ActionRebound) {
    // One cell further in the runner's direction of travel.
    return MovePart(run, c, {c.x + run->runner.dx, c.y + run->runner.dy});
  }
  return false;
}

// What the part with this code does when the runner passes its centre: a
// token is collected (TokenAction), other parts do their kind's action.
constexpr int TokenAction = -1;
int CentreAction(const RunState* run, int code) {
  if (code == CodeToken) return TokenAction;
  if (code < 0 || code > LastCellCode) return ActionNone;  // unknown codes never act
  int kind = PartKindOf(code);
  if (kind > LastToolKind || run->level == nullptr) return ActionNone;
  return run->level->tools[kind].action;
}

// Steps a straight-moving runner takes until the step that reaches the
// centre of its cell (0: the centre is not ahead) and until the step that
// takes it into the next cell.
int StepsToCentre(const Runner* r, CellPos c) {
  int along = r->dx != 0 ? r->x - 32 * c.x : r->y - 32 * c.y;
  int across = r->dx != 0 ? r->y - 32 * c.y : r->x - 32 * c.x;
  int towards = -(r->dx + r->dy) * along;  // positive while the centre is ahead
  return across == 0 && towards > 0 ? towards : 0;
}

int StepsToNextCell(const Runner* r, CellPos c) {
  int position = r->dx != 0 ? r->x : r->y;
  int cell = r->dx != 0 ? c.x : c.y;
  return r->dx + r->dy > 0 ? 32 * cell + 16 - position : position - (32 * cell - 17);
}

bool MovesStraight(const Runner* r) {
  bool state = r->state == Walking || r->state == Teleporting || r->state == Reversing ||
               r->state == Deflecting || r->state == ChangingUp || r->state == ChangingDown;
  return state && (r->dx == 0) != (r->dy == 0) && r->dx * r->dx + r->dy * r->dy == 1;
}

// Frames 0..6 of the change animation over the runner's stay in the cell,
// forward on the way up, backward on the way down.
int ChangeFrame(const Runner* r) {
  int frame = (7 * r->steps) / 32;
  return r->state == ChangingUp ? frame : 6 - frame;
}

// Steps that surely keep the runner in cell c when each moves it by (vx, vy),
// components -1, 0 or 1.
long StepsInCell(const Runner* r, CellPos c, int vx, int vy) {
  long room = 1L << 30;
  const int position[2] = {r->x, r->y}, cell[2] = {c.x, c.y}, velocity[2] = {vx, vy};
  for (int axis = 0; axis < 2; axis++) {
    int p = position[axis], edge = 32 * cell[axis];
    if (velocity[axis] == 0) continue;
    long cross = velocity[axis] > 0 ? edge + 16 - p : p - (edge - 17);
    if (cross - 1 < room) room = cross - 1;
  }
  return room < 0 ? 0 : room;
}

// Quiet calls of a curve: none in which it sounds, turns, acts or leaves.
long QuietCurveSteps(const Runner* r, CellPos c) {
  int t = r->steps;
  switch (PhaseOf(r)) {
    case CurveIn: {
      long room = StepsInCell(r, c, r->dx, r->dy);
      return 8 - t < room ? 8 - t : room;  // the call with steps 8 sounds
    }
    case CurveDiagonal: {
      if (t == 8 || t == CurveActsAfter - 1) return 0;
      long last = t < CurveActsAfter ? CurveActsAfter - 2 : IsPositive(r) ? 15 : 14;
      CellPos step = DiagonalStep(r);
      long room = StepsInCell(r, c, step.x, step.y);
      return last - t + 1 < room ? last - t + 1 : room;
    }
    case CurveTurn: return 0;
    case CurveOut: return t > 15 ? StepsInCell(r, c, r->dx, r->dy) : 0;
  }
  return 0;
}

}  // namespace

void TriggerPart(RunState* run, int column, int row) {
  if (!IsInsideBoard(column, row)) return;
  CellPos c = {column, row};
  int code = BoardAt(run, c);
  int action = CentreAction(run, code);
  if (action == TokenAction) {
    CollectToken(run, c);
    return;
  }
  if (action == ActionNone) return;
  if (ActOn(run, c, code, action)) PlayRunSound(run, SndPartAction);
}

long QuietSteps(const RunState* run) {
  const Runner* r = &run->runner;
  CellPos c = CellOfPosition(r->x, r->y);
  if (!IsInsideBoard(c.x, c.y)) return 0;
  bool axial = (r->dx == 0) != (r->dy == 0) && r->dx * r->dx + r->dy * r->dy == 1;
  if (r->state == Curving) return axial ? QuietCurveSteps(r, c) : 0;
  if (!MovesStraight(r)) return 0;
  long event = StepsToNextCell(r, c);
  // Passing a centre whose part does nothing is no event while walking or
  // changing colour or size.
  bool passes = r->state == Walking || r->state == ChangingUp || r->state == ChangingDown;
  bool centreActs = !passes || CentreAction(run, run->board[CellIndex(c.x, c.y)]) != ActionNone;
  int centre = centreActs ? StepsToCentre(r, c) : 0;
  if (centre > 0 && centre < event) event = centre;
  return event > 0 ? event - 1 : 0;
}

void SkipQuietSteps(RunState* run, long steps) {
  Runner* r = &run->runner;
  int vx = r->dx, vy = r->dy;
  if (r->state == Curving) {
    if (PhaseOf(r) == CurveDiagonal) {
      CellPos step = DiagonalStep(r);
      vx = step.x;
      vy = step.y;
    }
    r->steps += static_cast<int32_t>(steps);
  } else if (r->state == ChangingUp || r->state == ChangingDown) {
    r->steps += static_cast<int32_t>(steps);
    r->frame = ChangeFrame(r);
  }
  r->x += static_cast<int32_t>(vx * steps);
  r->y += static_cast<int32_t>(vy * steps);
  run->stateCalls += steps;
}

long CallsToEnd(const RunState* run, int* result) {
  const Runner* r = &run->runner;
  if (r->state == Failing || r->state == Succeeding) {
    *result = r->state == Failing ? -1 : 1;
    int last = 10 * AnimationShapes[r->state == Failing ? AnimFailure : AnimSuccess].count;
    return r->aux < last ? last - r->aux : 1;
  }
  if (r->state == EnteringExit && (r->dx == 0) != (r->dy == 0)) {
    // Straight on to the exit's centre, then the whole success animation.
    CellPos c = CellOfPosition(r->x, r->y);
    Runner straight = *r;
    straight.state = Walking;
    int centre = StepsToCentre(&straight, c);
    if (centre == 0) return -1;
    *result = 1;
    return centre + 10 * AnimationShapes[AnimSuccess].count;
  }
  return -1;
}

void EnterCell(RunState* run, int column, int row) {
  Runner* r = &run->runner;
  int direction = DirectionNumber(r->dx, r->dy);
  r->animation = NormalLook(r->colour, r->size);
  if (!IsInsideBoard(column, row)) {
    Fail(r);
    return;
  }
  CellClass part = ClassifyCell(run->board[CellIndex(column, row)]);
  if (part.family == FamilyHazard) {
    Fail(r);
    return;
  }
  if ((r->size & part.size) == 0 || (r->colour & part.colour) == 0) {
    Pass(r);
    return;
  }
  int ov = part.orientation;
  bool horizontal = direction == 1 || direction == 3;
  switch (part.family) {
    case FamilyCurve:
      if (direction == ov || direction == ov % 4 + 1) {
        r->state = Curving;
        r->aux = (ov - 1) % 2;
        r->steps = 0;
        r->turned = 0;
        return;
      }
      break;
    case FamilyBumper:
      if ((ov == 1 && horizontal) || (ov == 2 && (direction == 2 || direction == 4))) {
        r->state = Reversing;
        return;
      }
      break;
    case FamilyOneWay:
      if (direction == ov) {
        r->state = Reversing;
        return;
      }
      break;
    case FamilyMirror:
      r->state = Deflecting;
      r->aux = ov - 1;
      return;
    case FamilyColourArrow:
      if ((r->colour == 1 && direction == ov) || (r->colour == 2 && direction == Opposite(ov))) {
        ChangeColour(run);
        return;
      }
      break;
    case FamilySizeArrow:
      if ((r->size == 1 && direction == ov) || (r->size == 2 && direction == Opposite(ov))) {
        ChangeSize(run);
        return;
      }
      break;
    case FamilyColourSwitch: ChangeColour(run); return;
    case FamilySizeSwitch: ChangeSize(run); return;
    case FamilyTeleporter: r->state = Teleporting; return;
    case FamilyExit:
      if (direction == ov && run->tokens == 0) {
        r->state = EnteringExit;
        return;
      }
      break;
    default: break;  // tokens and start cells are passed
  }
  Pass(r);
}

int Walking(RunState* run, int) {
  CellPos c;
  if (StepStraight(run, &c)) TriggerPart(run, c.x, c.y);
  return 0;
}

int Teleporting(RunState* run, int) {
  Runner* r = &run->runner;
  CellPos c;
  if (!StepStraight(run, &c)) return 0;
  CellPos partner;
  if (FindPartner(run, c, &partner)) {
    AddEffect(run, AnimTeleport, c.x, c.y);
    AddEffect(run, AnimTeleport, partner.x, partner.y);
    PlayRunSound(run, SndTeleport);
    r->x = 32 * partner.x + r->dx;
    r->y = 32 * partner.y + r->dy;
  }
  // The entered teleporter acts, not its partner.
  TriggerPart(run, c.x, c.y);
  return 0;
}

int Reversing(RunState* run, int) {
  Runner* r = &run->runner;
  CellPos c;
  if (!StepStraight(run, &c)) return 0;
  TriggerPart(run, c.x, c.y);
  PlayRunSound(run, SndBounce);
  r->dx = -r->dx;
  r->dy = -r->dy;
  return 0;
}

int Deflecting(RunState* run, int) {
  Runner* r = &run->runner;
  CellPos c;
  if (!StepStraight(run, &c)) return 0;
  TriggerPart(run, c.x, c.y);
  PlayRunSound(run, SndBounce);
  TurnQuarter(r);
  r->aux = 0;
  return 0;
}

int Curving(RunState* run, int) {
  Runner* r = &run->runner;
  int t = r->steps;
  CellPos before = CellOfPosition(r->x, r->y);
  if (t == 8) PlayRunSound(run, SndCurve);
  switch (PhaseOf(r)) {
    case CurveIn:
      r->x += r->dx;
      r->y += r->dy;
      break;
    case CurveDiagonal: {
      CellPos step = DiagonalStep(r);
      r->x += step.x;
      r->y += step.y;
      break;
    }
    case CurveTurn:
      TurnQuarter(r);
      r->turned = 1;
      break;
    case CurveOut: break;
  }
  if (t > 15) {
    r->x += r->dx;
    r->y += r->dy;
  }
  r->steps = t + 1;
  CellPos after = CellOfPosition(r->x, r->y);
  if (Differs(before, after)) EnterCell(run, after.x, after.y);
  if (r->steps == CurveActsAfter) TriggerPart(run, after.x, after.y);
  return 0;
}

// Growing and shrinking step alike; they stay two states, since the state
// itself tells which way the size goes.
static int StepWhileChanging(RunState* run) {
  Runner* r = &run->runner;
  r->steps++;
  r->frame = ChangeFrame(r);
  CellPos c;
  if (StepStraight(run, &c)) TriggerPart(run, c.x, c.y);
  return 0;
}

int ChangingUp(RunState* run, int) { return StepWhileChanging(run); }

int ChangingDown(RunState* run, int) { return StepWhileChanging(run); }

int EnteringExit(RunState* run, int) {
  Runner* r = &run->runner;
  r->x += r->dx;
  r->y += r->dy;
  CellPos c = CellOfPosition(r->x, r->y);
  if (OnCentre(r, c)) {
    PlayRunSound(run, SndExitReached);
    r->state = Succeeding;
    r->frame = 0;
    r->aux = 0;
    r->x -= 16;
    r->y -= 16;
    r->animation = AnimSuccess;
  }
  return 0;
}

int Succeeding(RunState* run, int step) {
  Runner* r = &run->runner;
  r->aux += step;
  r->frame = r->aux / 10;
  return r->frame >= AnimationShapes[AnimSuccess].count ? 1 : 0;
}

int Failing(RunState* run, int step) {
  Runner* r = &run->runner;
  r->aux += step;
  r->frame = r->aux / 10;
  if (r->aux == 1) PlayRunSound(run, SndFailure);
  return r->frame >= AnimationShapes[AnimFailure].count ? -1 : 0;
}
