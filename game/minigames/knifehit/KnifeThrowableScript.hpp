#pragma once
// The knife waiting to be thrown: a tap pushes it up; in the target's wood it sticks and turns with the
// target, against a stuck knife's handle it bounces off and the run ends.
#include "engine/core/game_object.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace petnook {

class KnifeThrowableScript : public engine::Component, public engine::Collision2DListener {
 public:
  static constexpr float kThrow = 5;    // impulse up per tap
  static constexpr float kBounce = 10;  // impulse down off a handle

  engine::Rigidbody2D* thisRb = nullptr;

  void Awake() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  bool done_ = false;  // stuck or bounced: later contacts of the same step change nothing
};

}  // namespace petnook
