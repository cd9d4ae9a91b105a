#pragma once
// Engine-internal: turns a collider's shape, given in its object's local space, into Box2D fixtures in the
// frame of the body it joins (which may sit on a parent object).
#include <box2d/box2d.h>

#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class Transform;
}

namespace engine::physics2d_detail {

class ShapeBuilder {
 public:
  ShapeBuilder(b2Body* body, const Transform* shapeSpace, const b2FixtureDef& def, std::vector<b2Fixture*>* out)
      : body_(body), space_(shapeSpace), def_(def), out_(out) {}

  b2Vec2 ToBody(Vector2 local) const;
  // A length in the object's space, scaled by the larger of its x and y scale.
  float ScaleLength(float length) const;

  // A convex outline of 3 to 8 points in either winding; degenerate ones (no area) are skipped.
  void AddPolygon(std::span<const Vector2> local);
  void AddCircle(Vector2 localCenter, float radius);
  // A segment that stops bodies from both sides.
  void AddSegment(Vector2 a, Vector2 b);
  // A closed chain wound so that its solid side keeps bodies inside (or outside) the loop.
  void AddLoop(std::span<const Vector2> local, bool keepInside);

 private:
  void Add(const b2Shape& shape);
  b2Body* body_;
  const Transform* space_;
  b2FixtureDef def_;
  std::vector<b2Fixture*>* out_;
};

}  // namespace engine::physics2d_detail
