/*
 * Checks FillTriangles, which turns a fill method, origin, direction and amount into a flat list
 * of points, three to a triangle, inside the unit square with y upwards. The table test compares
 * the total area and probes sample points that must or must not be covered; the second test pins
 * down the exact edge of a radial fill. Area alone would not notice a fill on the wrong side, and
 * points alone would miss small errors in size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/fill_geometry.hpp"

using namespace engine;
using namespace engine::ui;

namespace {
// Sums half the absolute cross product of each triangle, so winding doesn't matter and overlapping
// triangles count twice. An empty list gives 0.
float area(const std::vector<Vector2>& t) {
  float a = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3)
    a += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) / 2;
  return a;
}
// A point is inside when the three cross products don't have mixed signs, which accepts either
// winding and counts the edges as inside. NaN corners also give "inside", because comparisons with
// NaN are false, so the NaN rows' `out` points would expose such triangles.
bool inside(const std::vector<Vector2>& t, Vector2 p) {
  auto cross = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    float d1 = cross(t[i], t[i + 1], p), d2 = cross(t[i + 1], t[i + 2], p), d3 = cross(t[i + 2], t[i], p);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

// What `origin` means depends on the method: left and right are 0 and 1 for horizontal, bottom and
// top for vertical, and bottom, right, top, left are 0 to 3 for radial.
struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float area;
  std::vector<Vector2> in, out;
};
}  // namespace

TEST(FillGeometry, FilledPartMatchesMethodOriginAndDirection) {
  // In the radial eighth, the fill turns 45 degrees up from the right: (0.9, 0.6) is at about 14
  // degrees and inside, (0.6, 0.9) at about 76 and outside. Area equals amount in the radial rows
  // because they stop at multiples of 45 degrees.
  const std::vector<FillCase> cases = {
      {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {{0.1f, 0.5f}, {0.29f, 0.9f}}, {{0.35f, 0.5f}}},
      {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {{0.9f, 0.5f}}, {{0.6f, 0.5f}, {0.1f, 0.5f}}},
      {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.6f, 0.6f, {{0.5f, 0.1f}, {0.5f, 0.59f}}, {{0.5f, 0.65f}}},
      {"vertical from the top", FillMethod::Vertical, 1, true, 0.25f, 0.25f, {{0.5f, 0.9f}}, {{0.5f, 0.7f}}},
      {"radial quarter from the top, clockwise", FillMethod::Radial360, 2, true, 0.25f, 0.25f, {{0.75f, 0.75f}},
       {{0.25f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}}},
      {"radial quarter from the top, counter-clockwise", FillMethod::Radial360, 2, false, 0.25f, 0.25f, {{0.25f, 0.75f}},
       {{0.75f, 0.75f}, {0.25f, 0.25f}}},
      {"radial half from the bottom, clockwise", FillMethod::Radial360, 0, true, 0.5f, 0.5f, {{0.25f, 0.3f}, {0.25f, 0.7f}},
       {{0.75f, 0.3f}, {0.75f, 0.7f}}},
      {"radial eighth from the right, counter-clockwise", FillMethod::Radial360, 1, false, 0.125f, 0.125f, {{0.9f, 0.6f}},
       {{0.9f, 0.4f}, {0.6f, 0.9f}}},
      {"radial three quarters from the left, clockwise", FillMethod::Radial360, 3, true, 0.75f, 0.75f,
       {{0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f}}, {{0.25f, 0.25f}}},
      {"radial full", FillMethod::Radial360, 0, true, 1.0f, 1.0f, {{0.1f, 0.1f}, {0.9f, 0.9f}, {0.5f, 0.02f}}, {}},
      {"amount above one is full", FillMethod::Horizontal, 0, true, 1.7f, 1.0f, {{0.99f, 0.5f}}, {}},
      {"radial nothing", FillMethod::Radial360, 2, true, 0.0f, 0.0f, {}, {{0.5f, 0.9f}}},
      // A fill that is no number draws nothing: its corners would be no numbers either.
      {"not a number", FillMethod::Horizontal, 0, true, std::nanf(""), 0.0f, {}, {{0.5f, 0.5f}}},
      {"radial not a number", FillMethod::Radial360, 2, true, std::nanf(""), 0.0f, {}, {{0.5f, 0.9f}}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto tris = FillTriangles(c.method, c.origin, c.clockwise, c.amount);
    EXPECT_EQ(tris.size() % 3, 0u);
    EXPECT_NEAR(area(tris), c.area, 1e-4);
    for (Vector2 p : c.in) EXPECT_TRUE(inside(tris, p)) << p.x << "," << p.y;
    for (Vector2 p : c.out) EXPECT_FALSE(inside(tris, p)) << p.x << "," << p.y;
  }
}

TEST(FillGeometry, RadialFillEdgeFollowsTheAngle) {
  // 30 degrees clockwise from the top: the edge leaves the square's top side at x = 0.5 + 0.5 tan(30).
  const auto tris = FillTriangles(FillMethod::Radial360, 2, true, 30.0f / 360.0f);
  // About 0.789. The probes sit 0.01 to either side of it, just under the top side.
  const float edgeX = 0.5f + 0.5f * std::tan(30 * kDeg2Rad);
  EXPECT_TRUE(inside(tris, {edgeX - 0.01f, 0.99f}));
  EXPECT_FALSE(inside(tris, {edgeX + 0.01f, 0.99f}));
  // The wedge is a triangle of height 0.5 and base 0.289, about 0.072 in area. That is less than
  // the amount of 0.083, since the amount measures the angle and not the area.
  EXPECT_NEAR(area(tris), 0.5f * 0.5f * (edgeX - 0.5f), 1e-4);
}
