/*
 * Moves the ball by impulses and turns collisions into game events. Gravity stays off from waking
 * until StartGame, and goRight picks the direction of both the kicks and the wall bounces.
 * Collisions count only while the controller says play is on.
 */
#include "game/minigames/balljump/BallJumpPlayer.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "game/minigames/balljump/BallJumpMain.hpp"

namespace petnook {

void BallJumpPlayer::Awake() {
  thisRb = gameObject()->GetComponent<engine::Rigidbody2D>();
  leftForce = {-kSideways, 1};
  rightForce = {kSideways, 1};
  thisRb->SetGravityScale(0);
  goRight = true;
  sideForceMultiplier = kStartSideForce;
}

void BallJumpPlayer::StartGame() { thisRb->SetGravityScale(kPlayGravity); }

void BallJumpPlayer::Kick() {
  thisRb->AddForce(direction() * sideForceMultiplier, engine::ForceMode2D::Impulse);
  // Vertical speed is set, not added, so a fast fall does not weaken the kick; x is passed back to
  // keep the sideways motion.
  thisRb->SetVelocity({thisRb->velocity().x, kKickSpeedUp});
}

void BallJumpPlayer::Stop() {
  thisRb->SetGravityScale(0);
  thisRb->SetVelocity({});
  thisRb->SetAngularVelocity(0);
  if (auto* circle = gameObject()->GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
}

void BallJumpPlayer::OnCollisionEnter2D(const engine::Collision2D& c) {
  BallJumpMain* game = BallJumpMain::Instance;
  if (!game || !game->gameOn) return;
  const std::string& name = c.gameObject()->name;
  if (name == kRestingFloor) return;
  if (name.starts_with("Obs")) {
    // Cleared first, so further contacts are ignored once the run has ended.
    game->gameOn = false;
    Stop();
    game->GameOver();
    return;
  }
  // Back the other way, with a little hop.
  thisRb->AddForce((goRight ? leftForce : rightForce) * kWallBounce, engine::ForceMode2D::Impulse);
  // Flipped after the push, which depends on the old direction: travelling right gives (-0.2, 1) *
  // 3 = (-0.6, 3).
  goRight = !goRight;
  game->PlayWallHitSound();
}

}  // namespace petnook
