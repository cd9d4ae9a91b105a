#pragma once
#include <vector>

#include "engine/physics2d/collider2d.hpp"

namespace engine {

// A simple polygon (no self-crossings) in either winding, convex or not. A convex outline of up to eight
// points is one Box2D shape; anything else is cut into triangles.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points;

 protected:
  void BuildShapes(physics2d_detail::ShapeBuilder& builder) const override;
  bool ShapeChanged() const override { return points != builtPoints_; }
  void RememberShape() override { builtPoints_ = points; }

 private:
  std::vector<Vector2> builtPoints_;
};

}  // namespace engine
