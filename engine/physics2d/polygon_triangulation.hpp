#pragma once
// Plane polygon helpers for the polygon and edge colliders.
#include <array>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::physics2d_detail {

// Positive for counter-clockwise points.
float SignedArea(std::span<const Vector2> points);
bool IsConvex(std::span<const Vector2> points);
// Ear clipping of a simple polygon in either winding; triangles come out counter-clockwise.
std::vector<std::array<Vector2, 3>> Triangulate(std::span<const Vector2> points);

}  // namespace engine::physics2d_detail
