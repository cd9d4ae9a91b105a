#pragma once
// The skier's triggers: a gem is picked up, a wall or a trunk ends the run, a tree's near-miss zone is a
// bonus point.
#include "engine/core/component.hpp"
#include "engine/physics2d/collision2d.hpp"

namespace petnook {

class ChillySkiMain;

class ChillySkiPlayer : public engine::Component, public engine::Collision2DListener {
 public:
  ChillySkiMain* mainScript = nullptr;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace petnook
