#pragma once
// Marks the colliders on its object and below it as moved by code (a sponge, a make-up tool), so that their
// overlaps with triggers are reported. It adds no gravity or collision response: 3D here is for picking and
// triggers only.
#include "engine/core/component.hpp"

namespace engine {

class Rigidbody : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
