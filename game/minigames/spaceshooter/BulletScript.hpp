#pragma once
// A shot from the rocket: it flies up a fixed amount every frame and is gone at the top edge ("Edge").
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/physics2d/collision2d.hpp"

namespace petnook {

class BulletScript : public engine::Component, public engine::Collision2DListener {
 public:
  static constexpr float kSpeed = 0.8f;  // up per frame

  engine::Vector3 speed{0, kSpeed, 0};

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// The trigger under the bottom of the screen: whatever falls into it is put away.
class SpaceShooterBotEdge : public engine::Component, public engine::Collision2DListener {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace petnook
