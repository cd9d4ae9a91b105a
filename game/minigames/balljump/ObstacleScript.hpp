#pragma once
// A turning obstacle in the middle of the shaft: its child 0 turns, always.
#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace petnook {

class ObstacleScript : public engine::Component {
 public:
  static constexpr float kRotationSpeed = 50;  // degrees per second

  engine::Transform* bgTransform = nullptr;
  float rotationSpeed = kRotationSpeed;

  void Awake() override;
  void Update() override;
};

}  // namespace petnook
