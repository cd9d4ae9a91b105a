#pragma once
// The shower room's own pieces on top of its pictures (house_rooms.cpp): the sponge and the shower pipe
// with their colliders, the running water, the splash, the foam sets on the pet and in the tub, the bonus
// coins in the room's menu, and the controller that runs them.
namespace petnook {
class LevelManagerScript;

namespace shower {

// Needs the rooms, the pet and the room menus built first.
void BuildShowerRoom(LevelManagerScript& l);

}  // namespace shower
}  // namespace petnook
