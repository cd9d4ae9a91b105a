#pragma once
// Helpers over the renderer's 2D affine map (engine::Affine2D): the map from a UI element's rectangle
// space to frame pixels.
#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"

namespace engine::ui {

using Affine2 = engine::Affine2D;

// False (and `out` untouched) when the map squashes the plane, e.g. a zero scale.
inline bool TryInvert(const Affine2& m, Affine2* out) {
  const float det = m.a * m.d - m.b * m.c;
  if (std::fabs(det) < 1e-12f) return false;
  const float inv = 1.0f / det;
  Affine2 r{m.d * inv, -m.b * inv, -m.c * inv, m.a * inv, 0, 0};
  r.tx = -(r.a * m.tx + r.c * m.ty);
  r.ty = -(r.b * m.tx + r.d * m.ty);
  *out = r;
  return true;
}

inline bool IsAxisAligned(const Affine2& m) { return m.b == 0 && m.c == 0; }

// Axis-aligned bounds of a local rectangle mapped through `m`.
inline Rect BoundsOf(const Affine2& m, const Rect& r) {
  Vector2 q[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.y})};
  float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
  for (auto& p : q) {
    x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

inline Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine::ui
