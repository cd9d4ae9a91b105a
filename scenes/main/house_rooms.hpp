#pragma once
// The rooms of the house as world pictures, placed from assets/rooms/layout.json (made from the room art's
// placement table): backgrounds, fixed pieces with their tap colliders, and the furnishing slots showing
// the equipped alternative.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace petnook {
class LevelManagerScript;

namespace house {

// World units from reference pixels of the portrait frame (top-left origin): 100 px per unit, centred.
engine::Vector3 ToWorld(float px, float py, float z = 0);
// Sorting order of a piece drawn at the art's room order (the pet's parts fit between two orders).
int SortingFor(float roomOrder);

// Builds the six room holders (and the wardrobe room) and sets the controller's holders, pet positions,
// darkness overlay and room pictures. Returns false (with a log line) when the layout can't be read.
bool BuildRooms(LevelManagerScript& l);
// The file stems of a furnishing slot's alternatives in catalogue order ("bathClassic", ...), by the slot's
// renderer name; none when the layout has no such slot.
std::vector<std::string> SlotStems(const std::string& renderer);

}  // namespace house
}  // namespace petnook
