#pragma once
// The native ad panels of the main scene: the rooms' panel under the currency displays and the bedroom's
// between its window and lamp, and the object that receives the host's native ads.
#include "engine/core/game_object.hpp"

namespace petnook {
class LevelManagerScript;
}

namespace petnook::native_ads {

// Needs the controller's controlPanel and bedroomMenu: each panel comes back only while its room is shown.
void BuildNativeAds(engine::GameObject* canvas, LevelManagerScript& l);

}  // namespace petnook::native_ads
