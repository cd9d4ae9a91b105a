#pragma once
// The main scene's screen controls: room buttons with their glow and badges, each room's menu, the exit
// menu and the developer panel.
#include "engine/core/game_object.hpp"

namespace petnook {
class LevelManagerScript;

namespace menus {
void BuildRoomButtons(engine::GameObject* canvas, LevelManagerScript& l);
void BuildRoomMenus(engine::GameObject* canvas, LevelManagerScript& l);
void BuildExitMenu(engine::GameObject* canvas, LevelManagerScript& l);
void BuildDevPanel(engine::GameObject* canvas, LevelManagerScript& l);
}  // namespace menus
}  // namespace petnook
