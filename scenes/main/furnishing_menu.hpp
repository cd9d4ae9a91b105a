#pragma once
// The furnishing inventory of the house and its menu: the controller with the rooms' slots (their
// pictures from assets/rooms/layout.json), the four room panels of category buttons, the item browser, and
// the furnishing buttons on the four room menus.
#include "engine/core/game_object.hpp"

namespace petnook {
class LevelManagerScript;
class InventoryManager;

namespace furnishing {

// After the rooms, the room menus and the canvas exist.
InventoryManager* BuildFurnishing(engine::GameObject* canvas, LevelManagerScript& l);

}  // namespace furnishing
}  // namespace petnook
