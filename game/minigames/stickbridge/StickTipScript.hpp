#pragma once
// The stick's tip: where it lands decides the turn (the marker, a platform, or nothing), and a tip lying in
// the pet's way makes it fall.
#include "engine/core/component.hpp"
#include "engine/physics2d/collision2d.hpp"

namespace petnook {

class StickTipScript : public engine::Component, public engine::Collision2DListener {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace petnook
