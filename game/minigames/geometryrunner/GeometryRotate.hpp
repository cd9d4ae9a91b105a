#pragma once
// An obstacle part that moves or turns: each time it is shown it starts the first movement its switches
// choose at a random point of the cycle (none: its animator is off), and its turning picture turns every frame.
#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace petnook {

class GeometryRotate : public engine::Component {
 public:
  static constexpr float kTurnPerFrame = 7.25f;  // degrees

  engine::Transform* rotatingTransform = nullptr;
  bool rotate = false;
  bool moveLeftRight = false, moveUpDown = false, moveLeftRightInMiddle = false, moveUpDownWholeScreen = false;

  void OnEnable() override;
  void Update() override;
  // The movement's state name, or empty for a part that stays where it is.
  const char* Movement() const;
};

}  // namespace petnook
