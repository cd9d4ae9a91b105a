#pragma once
// The spinning target: a fixed turn every frame, scaled by the level's curve as it sweeps over 0..1 in 10 s.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace petnook {

class KnifeTargetScript : public engine::Component {
 public:
  static constexpr float kCurveSpeed = 0.1f;  // of the curve per second

  float timer = 0;
  static inline engine::AnimationCurve anim;  // the level's

  void Update() override;
  static void Reset();
};

}  // namespace petnook
