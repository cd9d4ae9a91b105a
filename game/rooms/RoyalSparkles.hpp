#pragma once
// The five animated children of a royal furnishing: they twinkle (grow and shrink), turn slowly, and the
// last one (the glint) fades in and out. Shown only while the royal picture is the one in place.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace petnook {

class RoyalSparkles : public engine::Component {
 public:
  static constexpr int kSparkles = 5;
  bool shown = false;
  void Start() override;
  void Update() override;

 private:
  std::vector<engine::Vector3> baseScales_;
  float time_ = 0;
};

}  // namespace petnook
