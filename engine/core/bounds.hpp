/*
 * Stores a box as centre and half size and derives its corners on demand. Growing it goes the
 * other way: corners are computed, widened and turned back into centre and extents.
 */
#pragma once
// An axis-aligned box in world space (sprite and mesh bounds, collider bounds).
#include <algorithm>

#include "engine/core/math.hpp"

namespace engine {

struct Bounds {
  Vector3 center{};
  Vector3 extents{};  // half the size

  constexpr Bounds() = default;
  // Takes the full size, not the extents: a size of 4 is stored as 2.
  constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
  static constexpr Bounds FromMinMax(Vector3 mn, Vector3 mx) { return Bounds((mn + mx) * 0.5f, mx - mn); }

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  constexpr bool Contains(Vector3 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y && p.z >= center.z - extents.z && p.z <= center.z + extents.z;
  }
  // Boxes overlap when their ranges meet on all three axes; the comparisons are inclusive, so
  // boxes that only touch count.
  constexpr bool Intersects(const Bounds& o) const {
    return min().x <= o.max().x && max().x >= o.min().x && min().y <= o.max().y && max().y >= o.min().y &&
           min().z <= o.max().z && max().z >= o.min().z;
  }
  // A default box is a point at the origin, so growing one keeps the origin inside; to fit a set
  // of points, start from the first of them.
  void Encapsulate(Vector3 p) {
    Vector3 mn = min(), mx = max();
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)};
    *this = FromMinMax(mn, mx);
  }
  void Encapsulate(const Bounds& b) {
    Encapsulate(b.min());
    Encapsulate(b.max());
  }
  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
