#include "engine/physics2d/polygon_triangulation.hpp"

#include <algorithm>
#include <cmath>

namespace engine::physics2d_detail {

namespace {
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  // Counter-clockwise triangle; points on an edge count as inside so that no ear hides a touching vertex.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

float SignedArea(std::span<const Vector2> pts) {
  float twice = 0;
  for (size_t i = 0, n = pts.size(); i < n; ++i) {
    Vector2 a = pts[i], b = pts[(i + 1) % n];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

bool IsConvex(std::span<const Vector2> pts) {
  const size_t n = pts.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    float c = Cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
    if (std::fabs(c) < 1e-9f) continue;
    int s = c > 0 ? 1 : -1;
    if (sign == 0) sign = s;
    else if (s != sign) return false;
  }
  return sign != 0;
}

std::vector<std::array<Vector2, 3>> Triangulate(std::span<const Vector2> pts) {
  std::vector<std::array<Vector2, 3>> out;
  std::vector<Vector2> poly(pts.begin(), pts.end());
  if (poly.size() < 3) return out;
  if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());

  // Repeatedly cut off a convex corner with no other vertex inside it.
  size_t guard = poly.size() * poly.size();
  while (poly.size() > 3 && guard-- > 0) {
    const size_t n = poly.size();
    bool cut = false;
    for (size_t i = 0; i < n; ++i) {
      Vector2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
      float turn = Cross(a, b, c);
      if (turn <= 1e-9f) continue;  // reflex or flat corner
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        if (InTriangle(poly[j], a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.push_back({a, b, c});
      poly.erase(poly.begin() + static_cast<long>(i));
      cut = true;
      break;
    }
    if (!cut) {
      // Only flat corners left (collinear points): drop one and carry on.
      for (size_t i = 0; i < n; ++i) {
        if (std::fabs(Cross(poly[(i + n - 1) % n], poly[i], poly[(i + 1) % n])) <= 1e-9f) {
          poly.erase(poly.begin() + static_cast<long>(i));
          cut = true;
          break;
        }
      }
      if (!cut) break;  // not a simple polygon
    }
  }
  if (poly.size() == 3 && Cross(poly[0], poly[1], poly[2]) > 1e-9f) out.push_back({poly[0], poly[1], poly[2]});
  return out;
}

}  // namespace engine::physics2d_detail
