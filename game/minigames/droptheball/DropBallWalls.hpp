#pragma once
// On drop the ball's shot ball: a bounce off the side walls or the ceiling. The ball flies without gravity
// until it touches something, so a shot aimed sideways or upwards must start falling at the first wall, or
// it would bounce between the walls for ever.
#include "engine/core/component.hpp"
#include "engine/physics2d/collision2d.hpp"

namespace petnook {

class DropBallWalls : public engine::Component, public engine::Collision2DListener {
 public:
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace petnook
