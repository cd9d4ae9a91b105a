#pragma once
// The floor under drop the ball's numbered balls: the pet's ball landing here ends the shot.
#include "engine/core/component.hpp"
#include "engine/physics2d/collision2d.hpp"

namespace petnook {

class BottomCollider : public engine::Component, public engine::Collision2DListener {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace petnook
