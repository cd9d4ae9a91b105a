#pragma once
// The pet's triggers: it stops at the next platform's end after a good landing, falls when it reaches a
// platform still upside down, and picks up the gem under the bridge.
#include "engine/core/component.hpp"
#include "engine/physics2d/collision2d.hpp"

namespace petnook {

class StickHeroPlayerScript : public engine::Component, public engine::Collision2DListener {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace petnook
