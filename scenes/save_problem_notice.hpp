#pragma once
// Tells the player, once each, what went wrong with their save (a damaged file kept aside, a save that
// cannot be written, a file another program holds), in the game's own notification popup as soon as the
// house is on screen.
#include <string>

#include "engine/store/settings_store.hpp"

namespace petnook {

// Registers the frame hook that shows the store's problems (once per process; BootGame calls it).
void ShowSaveProblemsToThePlayer();
// The words the player reads for a problem.
std::string SaveProblemMessage(const engine::StoreProblem& problem);

}  // namespace petnook
