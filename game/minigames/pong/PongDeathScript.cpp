/*
 * Passes a ball that touches this trigger to the pong controller, which alone decides about lives,
 * new balls and the run's end.
 */
#include "game/minigames/pong/PongDeathScript.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/minigames/pong/PongMiniGameScript.hpp"

namespace petnook {

void PongDeathScript::Start() { pongScript = PongMiniGameScript::Instance; }

void PongDeathScript::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!pongScript || other->gameObject()->tag != "Ball") return;
  pongScript->BallLost(other->gameObject());
}

}  // namespace petnook
