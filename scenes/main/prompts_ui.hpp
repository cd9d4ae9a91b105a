#pragma once
// The main scene's prompts and offers: the rating prompt, the recorder switch, the wheel button's panel and
// animation, the gift balloon in the living room, and the potion buttons with the potion panel.
#include "engine/core/game_object.hpp"

namespace petnook {
class LevelManagerScript;

namespace prompts {
// Needs the room holders, the room buttons and the room menus already built.
void BuildPrompts(engine::GameObject* canvas, LevelManagerScript& l);
}  // namespace prompts
}  // namespace petnook
