#pragma once
// The ball: kicked off from the middle to a random side, never faster than MaxSpeed, pushed off whatever it
// touches, and counted into the goal it rolls into.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace petnook {

class FootballBallScript : public engine::Component, public engine::Collision2DListener {
 public:
  static constexpr float kKickForce = 50;
  static constexpr float kBounceImpulse = 1;
  static constexpr float kMaxSpeed = 25;
  static constexpr float kKickOffDelay = 1;  // seconds from a goal to the next kick-off
  // Off the long sides the ball keeps at least this much speed along the table, so it cannot end up bouncing
  // straight up and down between the halves where neither paddle reaches it.
  static constexpr float kLeastAlong = 1.5f;

  FootballBallScript();

  static inline engine::Rigidbody2D* thisBody = nullptr;
  engine::Vector2 startPos{};
  bool resetPos = false;
  float MaxSpeed = 0;  // set on the first frame
  float curSpeed = 0;
  float reduction = 1;  // the last factor the speed limit scaled the velocity by

  void StartMovingBall();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const engine::Collision2D& c) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace petnook
