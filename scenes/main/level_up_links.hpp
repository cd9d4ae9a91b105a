#pragma once
// What the level-up popup needs of the house: its template, and the furnishing inventory and the wardrobe
// whose items it shows and opens (the popup lives in the rewards module, below the rooms module).
namespace petnook {
class AssetManagerScript;
class InventoryManager;
class LevelManagerScript;

namespace level_up {

// After the furnishing menu and the wardrobe.
void LinkHouse(LevelManagerScript& l, InventoryManager& furnishing, AssetManagerScript& wardrobe);

}  // namespace level_up
}  // namespace petnook
