/*
 * Reports the object named "Ball" entering this trigger to DropTheBallMain, which ignores it
 * unless a shot is under way.
 */
#include "game/minigames/droptheball/BottomCollider.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/minigames/droptheball/DropTheBallMain.hpp"

namespace petnook {

void BottomCollider::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other->gameObject()->name == "Ball" && DropTheBallMain::Instance) DropTheBallMain::Instance->BallReachedBottom();
}

}  // namespace petnook
