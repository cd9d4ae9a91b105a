/*
 * Forwards collisions with objects named "Wall" to DropTheBallMain::TouchedWall, which turns
 * gravity on and plays the bump sound.
 */
#include "game/minigames/droptheball/DropBallWalls.hpp"

#include "engine/core/game_object.hpp"
#include "game/minigames/droptheball/DropTheBallMain.hpp"

namespace petnook {

void DropBallWalls::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.gameObject()->name == "Wall" && DropTheBallMain::Instance) DropTheBallMain::Instance->TouchedWall();
}

}  // namespace petnook
