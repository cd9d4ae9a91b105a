#pragma once
#include <vector>

#include "engine/physics2d/collider2d.hpp"

namespace engine {

enum class EdgeLoop {
  Open,         // a polyline through the points that stops bodies from either side
  KeepInside,   // a closed wall: bodies inside stay inside (a field, a box)
  KeepOutside,  // a closed outline: bodies stay outside (a solid island of ground)
};

// A line of segments through `points` (plus `offset`). Closed loops are Box2D chains, whose segments stop
// bodies on one side only: the side is chosen from `loop`, whatever the winding of the points, so a loop
// drawn the other way round does not let everything fall through.
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points;
  EdgeLoop loop = EdgeLoop::Open;

 protected:
  void BuildShapes(physics2d_detail::ShapeBuilder& builder) const override;
  bool ShapeChanged() const override { return points != builtPoints_ || loop != builtLoop_; }
  void RememberShape() override {
    builtPoints_ = points;
    builtLoop_ = loop;
  }

 private:
  std::vector<Vector2> builtPoints_;
  EdgeLoop builtLoop_ = EdgeLoop::Open;
};

}  // namespace engine
