#pragma once
// When the game's data cannot be found (an installation without its share/petnook/assets, a build folder
// moved away from its sources), the loading scene shows this instead of a screen of placeholders: which
// folders were searched and how to point the game at its data.
#include <string>

namespace petnook {

// True when the catalogue and the loading screen's picture are both found.
bool GameDataFound();
// The message, naming every folder searched.
std::string MissingDataMessage();
// Builds the screen into the scene being built and logs the message.
void BuildMissingDataScreen();

}  // namespace petnook
