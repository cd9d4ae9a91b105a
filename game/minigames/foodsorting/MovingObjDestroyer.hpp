#pragma once
// The trigger across the bottom of food sorting's screen: an unsorted item that reaches it is lost.
#include "engine/core/component.hpp"
#include "engine/physics2d/collision2d.hpp"

namespace petnook {

class MovingObjDestroyer : public engine::Component, public engine::Collision2DListener {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace petnook
