#pragma once
// The pet curled up as a ball: every tap kicks it up and a little further the way it is travelling; any wall
// it touches sends it back the other way; an obstacle ends the run.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace petnook {

class BallJumpPlayer : public engine::Component, public engine::Collision2DListener {
 public:
  static constexpr float kSideways = 0.2f;  // the kick directions (-0.2, 1) and (0.2, 1)
  static constexpr float kKickSpeedUp = 7.5f;
  static constexpr float kWallBounce = 3;
  static constexpr float kStartSideForce = 5;
  static constexpr float kPlayGravity = 1.5f;
  // The floor the pet lies on before its first kick: landing there is no wall's bounce.
  static constexpr const char* kRestingFloor = "StartCushion";

  engine::Rigidbody2D* thisRb = nullptr;
  engine::Vector2 leftForce{}, rightForce{};
  bool goRight = true;
  static inline float sideForceMultiplier = kStartSideForce;

  void Awake() override;
  // Play begins: the ball falls under its gravity.
  void StartGame();
  void Kick();
  // The run ended on an obstacle: the ball stops where it is.
  void Stop();
  void OnCollisionEnter2D(const engine::Collision2D& c) override;

  engine::Vector2 direction() const { return goRight ? rightForce : leftForce; }
};

}  // namespace petnook
