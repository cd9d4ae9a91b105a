#pragma once
// The animation of a royal furnishing: its first five children (the sparkles) twinkle (grow and shrink),
// turn slowly, and the last one (the glint) fades in and out. The royal rule switches it: a royal picture
// in place enables it; any other disables it and scales the five children to nothing.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace petnook {

class RoyalSparkles : public engine::Component {
 public:
  static constexpr int kSparkles = 5;
  // Remembers the children's sizes as built; call once the children are made.
  void CaptureRestScales();
  void SetRoyal(bool royal);
  bool royal() const { return royal_; }
  void Update() override;

 private:
  std::vector<engine::Vector3> restScales_;
  float time_ = 0;
  bool royal_ = false;
};

}  // namespace petnook
