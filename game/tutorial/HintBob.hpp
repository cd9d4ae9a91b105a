#pragma once
// A hint's hand moving to and fro from where it was placed: a tap's little nod toward a button, a stroke
// across the belly, the way from the apple to the mouth.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace petnook {

class HintBob : public engine::Component {
 public:
  // The farthest point of the way, in reference pixels from the resting place (y down, as placed).
  engine::Vector2 way{0, 18};
  float period = 1.0f;  // seconds there and back

  void OnEnable() override;
  void Update() override;

 private:
  engine::Vector2 rest_{};
  bool placed_ = false;
  double since_ = 0;
};

}  // namespace petnook
