#pragma once
// The wardrobe of the house: the controller on the house pet, the wardrobe room's category panel and item
// browser (inside the furnishing menu's holder, which the two share), the glasses' splash, the camera's
// zoom onto the eyes, and the wardrobe button on the living room's menu.
#include "engine/core/game_object.hpp"

namespace petnook {
class AssetManagerScript;
class InventoryManager;
class LevelManagerScript;
struct PetRig;

namespace wardrobe {

// After the furnishing menu.
AssetManagerScript* BuildWardrobe(LevelManagerScript& l, const PetRig& pet, engine::GameObject* camera,
                                  InventoryManager& inv);

}  // namespace wardrobe
}  // namespace petnook
