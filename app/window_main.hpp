#pragma once
#include "app/options.hpp"

namespace petnook {

// The game in a window (or headless for one screenshot) until the player quits.
int RunGame(const AppOptions& options);

}  // namespace petnook
