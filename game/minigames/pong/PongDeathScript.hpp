#pragma once
// The edge below the paddle: a ball that reaches it is lost.
#include "engine/core/component.hpp"
#include "engine/physics2d/collision2d.hpp"

namespace petnook {

class PongMiniGameScript;

class PongDeathScript : public engine::Component, public engine::Collision2DListener {
 public:
  PongMiniGameScript* pongScript = nullptr;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace petnook
