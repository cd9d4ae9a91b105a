#pragma once
// The rooms of the house as world pictures, placed from assets/rooms/layout.json (made from the room art's
// placement table): backgrounds, fixed pieces with their tap colliders, and the furnishing slots showing
// the equipped alternative.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace petnook {
class LevelManagerScript;

namespace house {

// World units from reference pixels of the portrait frame (top-left origin): 100 px per unit, centred.
engine::Vector3 ToWorld(float px, float py, float z = 0);
// The camera the rooms are seen through: orthographic, 100 reference pixels a world unit in portrait.
engine::GameObject* BuildCamera();
// Sorting order of a piece drawn at the art's room order (the pet's parts fit between two orders).
int SortingFor(float roomOrder);

// Where the pet stands in a room, as the layout places it.
struct PetSpot {
  engine::Vector3 position;
  float scale = 1;      // the pet's size there
  int sortingBase = 0;  // the drawing order its parts start from, between the room's pieces
};
// A room holder as built (hidden), by the name of the controller field that holds it.
struct RoomHolder {
  std::string name;
  engine::GameObject* holder = nullptr;
  std::optional<PetSpot> pet;  // none for a room the pet has no place of its own in
};
struct BuiltRooms {
  std::vector<RoomHolder> rooms;
  engine::GameObject* darkness = nullptr;  // the bedroom's dark overlay, hidden; null without the bedroom
  const RoomHolder* Find(std::string_view name) const;
};
// Builds the room holders the layout lists (only those named in `wanted`, all when it is empty), each
// hidden, with their pictures and tap colliders. None (with a log line) when the layout can't be read.
// Another scene's copy of the house (the tutorial's) is built this way.
std::optional<BuiltRooms> BuildRoomHolders(const std::vector<std::string>& wanted = {});

// Builds the six room holders (and the wardrobe room) and sets the controller's holders, pet positions,
// darkness overlay and room pictures. Returns false (with a log line) when the layout can't be read.
bool BuildRooms(LevelManagerScript& l);

// The word on the toilet door's sign (art/rooms/toilet/overlay, laid over the screen as `door`): the art
// leaves it to the game, so that the sign speaks the player's language.
void WriteDoorSign(engine::GameObject* door);
// The file stems of a furnishing slot's alternatives in catalogue order ("bathClassic", ...), by the slot's
// renderer name; none when the layout has no such slot.
std::vector<std::string> SlotStems(const std::string& renderer);

}  // namespace house
}  // namespace petnook
