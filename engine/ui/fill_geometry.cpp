#include "engine/ui/fill_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Rect LinearFillRect(FillMethod method, int origin, float amount) {
  const float a = Mathf::Clamp01(amount);
  if (method == FillMethod::Horizontal)
    return origin == static_cast<int>(OriginHorizontal::Right) ? Rect{1 - a, 0, a, 1} : Rect{0, 0, a, 1};
  return origin == static_cast<int>(OriginVertical::Top) ? Rect{0, 1 - a, 1, a} : Rect{0, 0, 1, a};
}

namespace {
// Where the ray from the centre at this angle leaves the unit square.
Vector2 edgePoint(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  const float m = std::max(std::fabs(c), std::fabs(s));
  return {0.5f + 0.5f * c / m, 0.5f + 0.5f * s / m};
}
}  // namespace

std::vector<Vector2> FillTriangles(FillMethod method, int origin, bool clockwise, float amount) {
  const float a = Mathf::Clamp01(amount);
  std::vector<Vector2> tris;
  if (!(a > 0)) return tris;  // also NaN, which no clamp removes and which crashes the software rasteriser
  if (method != FillMethod::Radial360) {
    Rect r = LinearFillRect(method, origin, a);
    Vector2 p0{r.x, r.y}, p1{r.x, r.yMax()}, p2{r.xMax(), r.yMax()}, p3{r.xMax(), r.y};
    tris = {p0, p1, p2, p0, p2, p3};
    return tris;
  }
  constexpr float kTwoPi = 2 * kPi;
  static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // Bottom, Right, Top, Left
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float dir = clockwise ? -1.0f : 1.0f;
  const float sweep = a * kTwoPi;

  // The boundary from the start to the end of the sweep, passing every square corner in between.
  std::vector<float> rel{0};
  for (float corner : {kPi / 4, 3 * kPi / 4, 5 * kPi / 4, 7 * kPi / 4}) {
    float r = std::fmod(dir * (corner - start), kTwoPi);
    if (r < 0) r += kTwoPi;
    if (r > 1e-6f && r < sweep - 1e-6f) rel.push_back(r);
  }
  std::sort(rel.begin(), rel.end());
  rel.push_back(sweep);

  const Vector2 centre{0.5f, 0.5f};
  for (size_t i = 0; i + 1 < rel.size(); ++i) {
    tris.push_back(centre);
    tris.push_back(edgePoint(start + dir * rel[i]));
    tris.push_back(edgePoint(start + dir * rel[i + 1]));
  }
  return tris;
}

}  // namespace engine::ui
