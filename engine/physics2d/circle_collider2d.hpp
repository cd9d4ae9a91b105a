#pragma once
#include "engine/physics2d/collider2d.hpp"

namespace engine {

// A circle centred on `offset`; under a non-uniform scale the radius follows the larger of x and y.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  void BuildShapes(physics2d_detail::ShapeBuilder& builder) const override;
  bool ShapeChanged() const override { return radius != builtRadius_; }
  void RememberShape() override { builtRadius_ = radius; }

 private:
  float builtRadius_ = -1;
};

}  // namespace engine
