#pragma once
// On cube escape's camera, which follows the cube: the gem it passes over is picked up.
#include "engine/core/component.hpp"
#include "engine/physics2d/collision2d.hpp"

namespace petnook {

class CubeEscapeGemCatcher : public engine::Component, public engine::Collision2DListener {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace petnook
