#pragma once
// Seeded random play for a span of game time, headless: taps on the buttons and objects that are live
// at that moment, taps anywhere, strokes, drags, the back key, waits, clock moves, quits and crashes
// followed by a new start, and visits to every scene of the scene table. After each step it checks what
// must always hold: the meters are numbers from 0 to 1, coins and gems are never negative and change only
// for a cause, and a quit loses nothing. scripts/soak runs it under the sanitizer build.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "scenes/game_boot.hpp"

namespace petnook {

struct SoakOptions {
  double gameSeconds = 3600;
  uint64_t seed = 1;
  int drawEvery = 25;  // steps between frames drawn by the software renderer (0: never)
};

// 0 when every check held for the whole span; 1 at the first broken one (the last steps are printed).
int Soak(const BootOptions& boot, const SoakOptions& soak, std::ostream& out, std::ostream& err);

}  // namespace petnook
