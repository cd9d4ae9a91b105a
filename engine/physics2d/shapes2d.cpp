// The shapes of the box, circle, polygon and edge colliders.
#include <array>

#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/edge_collider2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "engine/physics2d/polygon_triangulation.hpp"
#include "engine/physics2d/shape_builder2d.hpp"

namespace engine {

using physics2d_detail::ShapeBuilder;

void BoxCollider2D::BuildShapes(ShapeBuilder& b) const {
  const Vector2 h = size * 0.5f;
  // Corners run counter-clockwise from the lower left. Size (2, 1) at offset (3, 0) gives (2,
  // -0.5), (4, -0.5), (4, 0.5) and (2, 0.5). A zero width or height leaves no area, so AddPolygon
  // adds no fixture.
  const std::array<Vector2, 4> corners{offset + Vector2{-h.x, -h.y}, offset + Vector2{h.x, -h.y},
                                       offset + Vector2{h.x, h.y}, offset + Vector2{-h.x, h.y}};
  b.AddPolygon(corners);
}

void CircleCollider2D::BuildShapes(ShapeBuilder& b) const { b.AddCircle(offset, radius); }

void PolygonCollider2D::BuildShapes(ShapeBuilder& b) const {
  std::vector<Vector2> pts;
  pts.reserve(points.size());
  for (Vector2 p : points) pts.push_back(p + offset);
  // AddPolygon silently drops outlines with more points than Box2D allows in one polygon, so
  // larger ones are cut up even when convex.
  if (pts.size() <= 8 && physics2d_detail::IsConvex(pts)) {
    b.AddPolygon(pts);
    return;
  }
  for (const auto& tri : physics2d_detail::Triangulate(pts)) b.AddPolygon(tri);
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& b) const {
  std::vector<Vector2> pts;
  pts.reserve(points.size());
  for (Vector2 p : points) pts.push_back(p + offset);
  if (loop == EdgeLoop::Open) {
    // Writing i + 1 < size() keeps an empty list from wrapping around. Four points give three
    // segments, one point gives none.
    for (size_t i = 0; i + 1 < pts.size(); ++i) b.AddSegment(pts[i], pts[i + 1]);
    return;
  }
  b.AddLoop(pts, loop == EdgeLoop::KeepInside);
}

}  // namespace engine
