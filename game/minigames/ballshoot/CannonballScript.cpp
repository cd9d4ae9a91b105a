/*
 * Turns the ball's collisions into calls on BallShootMain and takes the ball out of play. StopBall
 * freezes it in view for 0.75 seconds, while Park hides it at once. Contacts count only while
 * CannonScript::isBallThrown is set.
 */
#include "game/minigames/ballshoot/CannonballScript.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "game/minigames/ballshoot/BallShootMain.hpp"
#include "game/minigames/ballshoot/CannonScript.hpp"

namespace petnook {

CannonballScript::CannonballScript() { Expose("HideBall", &CannonballScript::HideBall); }

void CannonballScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
  BallShootMain* game = BallShootMain::Instance;
  if (!game || !CannonScript::isBallThrown) return;
  game->PlayCollisionSound();
  engine::GameObject* other = collision.gameObject();
  if (other->name == "BotColl0" || other->name == "BotColl1") {
    // The bottom collider hangs directly under the cannon's own object, so its parent tells which
    // cannon made the catch.
    engine::Transform* owner = other->transform()->parent();
    if (auto* cannon = owner ? owner->gameObject()->GetComponent<CannonScript>() : nullptr) game->BallCaught(*cannon);
  } else if (other->name == "Death") {
    game->BallLost();
  }
}

void CannonballScript::StopBall() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    body->SetVelocity({});
    body->SetAngularVelocity(0);
    body->SetGravityScale(0);
  }
  if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(false);
  // From here on, further contacts neither sound nor score; Park leaves this flag as it is.
  CannonScript::isBallThrown = false;
  CancelInvoke("HideBall");
  Invoke("HideBall", kHideAfterMiss);
}

void CannonballScript::HideBall() { gameObject()->SetActive(false); }

void CannonballScript::Park() {
  // A hide still pending from StopBall would otherwise go off later, perhaps during the next shot.
  CancelInvoke("HideBall");
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    body->SetVelocity({});
    body->SetAngularVelocity(0);
    body->SetGravityScale(0);
  }
  if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(false);
  gameObject()->SetActive(false);
}

}  // namespace petnook
