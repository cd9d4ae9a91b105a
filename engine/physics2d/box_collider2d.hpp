#pragma once
#include "engine/physics2d/collider2d.hpp"

namespace engine {

// A rectangle of `size` centred on `offset`.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

 protected:
  void BuildShapes(physics2d_detail::ShapeBuilder& builder) const override;
  bool ShapeChanged() const override { return size != builtSize_; }
  void RememberShape() override { builtSize_ = size; }

 private:
  Vector2 builtSize_{};
};

}  // namespace engine
