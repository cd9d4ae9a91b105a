#pragma once
// Ball shoot's ball: every bump sounds; it is caught by a cannon's bottom, or lost at the bottom of the view.
#include "engine/core/component.hpp"
#include "engine/physics2d/collision2d.hpp"

namespace petnook {

class CannonballScript : public engine::Component, public engine::Collision2DListener {
 public:
  static constexpr float kHideAfterMiss = 0.75f;

  CannonballScript();
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  // Stops the ball where it is; it goes out of sight a moment later.
  void StopBall();
  void HideBall();
  // Still and out of play: no gravity, no collider, hidden.
  void Park();
};

}  // namespace petnook
