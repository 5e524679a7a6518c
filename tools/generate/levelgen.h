// Proposes levels: a template level gets a few parts scattered on free
// cells, and the solver keeps the boards whose fewest solution has at least
// a given number of parts and needs its actions (without any it takes more
// parts or cannot be solved), noting the tool kinds it cannot do without. The
// designer still chooses, names and orders them.
#ifndef TIKKO_TOOLS_LEVELGEN_H
#define TIKKO_TOOLS_LEVELGEN_H

#include <cstdint>
#include <vector>

#include "core/levels/levelsource.h"
#include "core/solve/solver.h"

struct GenerateOptions {
  std::vector<int> scatter;  // cell codes to scatter, one of each per board
  int minParts;              // a proposal's fewest solution has at least this many
  double seconds;            // time for each search; a search that gives up is dropped
  uint64_t seed;
  int unique;                // nonzero: only boards with one fewest-part solution
  int minSpare;              // a proposal gives at least this many tools beyond its fewest
  int tighten;               // hazards Tighten may add to make the solution unique
};

// What a designer weighs beyond the parts: of the fewest solution.
struct ProposalMeasures {
  long solutions;
  SolveRevisits revisits;
};

// The level with a random cell code of options.scatter put on free cells,
// drawn from the seed (which advances); the same seed gives the same board.
LevelRecord Scatter(const LevelRecord& level, const std::vector<int>& codes, uint64_t* seed);

// Whether the level is worth proposing, as the options ask; on yes, *proposal
// holds it with its fewest solution and the kinds it needs.
bool Propose(const LevelRecord& level, const GenerateOptions& options, LevelSource* proposal,
             long* runs, ProposalMeasures* measures = nullptr);

// Empties, one by one, the cells where the proposal differs from the template
// as long as it stays a proposal with as many parts: what is left of the
// scattered parts is what makes the puzzle. *runs adds the boards examined.
void Tidy(const LevelRecord& level, const GenerateOptions& options, LevelSource* proposal,
          long* runs, ProposalMeasures* measures = nullptr);

// Adds hazards, one at a time and at most options.tighten, on cells where
// other fewest-part solutions put parts and the first one's runner never
// goes, until only that one is left; true when it is. The parts needed stay
// as many.
bool Tighten(const GenerateOptions& options, LevelRecord* level, long* runs);

#endif
