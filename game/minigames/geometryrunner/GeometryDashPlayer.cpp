/*
 * Moves the block through its rigid body and turns contacts into game events. Jump clears canJump
 * and a landing sets it again, while the game's gameOn gates running, landings and gems alike.
 * Death takes two steps: Die ends play and throws the body up, then the delayed Vanish hands over
 * to the game's GameOver.
 */
#include "game/minigames/geometryrunner/GeometryDashPlayer.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "game/minigames/geometryrunner/GeometryDashMain.hpp"

namespace petnook {

GeometryDashPlayer::GeometryDashPlayer() { Expose("Vanish", &GeometryDashPlayer::Vanish); }

void GeometryDashPlayer::Awake() { thisRb = gameObject()->GetComponent<engine::Rigidbody2D>(); }

void GeometryDashPlayer::Start() {
  canJump = true;
  targetX = kTarget;
  if (moveParticles) moveParticles->Play();
  if (deathParticles) deathParticles->Stop(true);
}

void GeometryDashPlayer::FixedUpdate() {
  GeometryDashMain* game = GeometryDashMain::Instance;
  if (!game || !game->gameOn) return;
  // The box itself stays upright for the landings; its picture spins.
  if (!canJump && look) look->Rotate({0, 0, -kSpinStep});
  const engine::Vector2 p = thisRb->position();
  const engine::Vector2 to = targetX - p;
  const float d = to.magnitude();
  // Scales the way to the far point down to one step: at distance 50 it covers 0.2 / 50 = 0.004 of
  // it. Within a step it goes straight to the point, which also keeps a zero distance out of the
  // division.
  thisRb->SetPosition(d <= kRunStep ? targetX : p + to * (kRunStep / d));
}

bool GeometryDashPlayer::Jump() {
  // Dying leaves canJump as it was, so dead_ is checked as well.
  if (!canJump || dead_) return false;
  canJump = false;
  thisRb->AddForce({0, kJumpImpulse}, engine::ForceMode2D::Impulse);
  return true;
}

void GeometryDashPlayer::OnCollisionEnter2D(const engine::Collision2D& c) {
  GeometryDashMain* game = GeometryDashMain::Instance;
  if (!game || !game->gameOn) return;
  const std::string& name = c.gameObject()->name;
  if (name.starts_with("Ground") || name == "Pilar") {
    canJump = true;
    // Lands on a face: the picture settles to the nearest quarter turn.
    if (look) {
      const float z = look->localRotation.eulerAngles().z;
      // 130 degrees gives round(1.44) = 1, so 90.
      look->localRotation = engine::Quaternion::Euler(0, 0, std::round(z / 90) * 90);
    }
    game->PlayLandingSound();
  } else if (name == "Death") {
    Die();
  }
}

void GeometryDashPlayer::Die() {
  GeometryDashMain* game = GeometryDashMain::Instance;
  dead_ = true;
  game->PlayDeathSound();
  if (moveParticles) moveParticles->Stop();
  if (deathParticles) deathParticles->Play();
  // From here the contact handlers return early, so a second deadly touch cannot start another
  // death.
  game->gameOn = false;
  if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  thisRb->AddForce({0, kDeathImpulse}, engine::ForceMode2D::Impulse);
  Invoke("Vanish", kDeathDelay);
}

void GeometryDashPlayer::Vanish() {
  if (GeometryDashMain* game = GeometryDashMain::Instance) game->GameOver();
  gameObject()->SetActive(false);
}

void GeometryDashPlayer::OnTriggerEnter2D(engine::Collider2D* other) {
  GeometryDashMain* game = GeometryDashMain::Instance;
  if (!game || !game->gameOn || other->gameObject()->name != "Diamond") return;
  game->UpdateGemDisplay();
  game->PlayDiamondCollectSound();
  other->gameObject()->SetActive(false);
  if (diamondCollectEff) diamondCollectEff->Emit(kGemBurst);
}

}  // namespace petnook
