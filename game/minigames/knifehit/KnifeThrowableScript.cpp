#include "game/minigames/knifehit/KnifeThrowableScript.hpp"

#include "engine/physics2d/collider2d.hpp"
#include "game/minigames/hub/StepInput.hpp"
#include "game/minigames/knifehit/KnifeMainScript.hpp"

namespace petnook {

void KnifeThrowableScript::Awake() {
  if (!thisRb) thisRb = GetComponent<engine::Rigidbody2D>();
}

void KnifeThrowableScript::Update() {
  KnifeMainScript* game = KnifeMainScript::Instance;
  if (!game || !game->gameOn || done_ || !StepInput::GamePressThisFrame()) return;
  // A tap while the knife still flies pushes it again.
  thisRb->AddForce({0, kThrow}, engine::ForceMode2D::Impulse);
  game->PlayKnifeThrowSound();
}

void KnifeThrowableScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
  KnifeMainScript* game = KnifeMainScript::Instance;
  if (!game || !game->gameOn || done_) return;
  const std::string& other = collision.collider->gameObject()->name;
  if (other == "Target") {
    done_ = true;
    // At the target's centre the knife's picture shows stuck in the rim; from now on it turns with it.
    transform()->SetParent(game->target);
    transform()->localPosition = {};
    engine::Destroy(thisRb);
    engine::Destroy(this);
    game->Chips(game->target->position() - engine::Vector3{0, game->targetRadius, 0});  // knives come from below
    game->TrowKnife();
    game->GenerateNewKnife();
    game->PlayGoodHit();
  } else if (other == "Hilt") {
    done_ = true;
    thisRb->SetVelocity({});
    thisRb->AddForce({0, -kBounce}, engine::ForceMode2D::Impulse);
    thisRb->SetFreezeRotation(false);
    thisRb->SetAngularVelocity(540);  // it tumbles away
    game->PlayBadHit();
    game->GameOverDelay();
    game->gameOn = false;
  }
}

}  // namespace petnook
