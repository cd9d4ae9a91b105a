#include "engine/physics2d/shape_builder2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics2d/polygon_triangulation.hpp"

namespace engine::physics2d_detail {

namespace {
// Box2D welds points closer than this and misbehaves on shapes without area; filter them out first.
constexpr float kWeld = 0.5f * b2_linearSlop;

std::vector<b2Vec2> Welded(const std::vector<b2Vec2>& in, bool closed) {
  std::vector<b2Vec2> out;
  for (const b2Vec2& p : in)
    if (out.empty() || b2DistanceSquared(out.back(), p) > kWeld * kWeld) out.push_back(p);
  if (closed)
    while (out.size() > 1 && b2DistanceSquared(out.front(), out.back()) <= kWeld * kWeld) out.pop_back();
  return out;
}

float AreaOf(const std::vector<b2Vec2>& pts) {
  std::vector<Vector2> v;
  v.reserve(pts.size());
  for (auto& p : pts) v.push_back({p.x, p.y});
  return SignedArea(v);
}
}  // namespace

b2Vec2 ShapeBuilder::ToBody(Vector2 local) const {
  Vector3 w = space_->TransformPoint({local.x, local.y, 0});
  return body_->GetLocalPoint({w.x, w.y});
}

float ShapeBuilder::ScaleLength(float length) const {
  Vector3 s = space_->lossyScale();
  return length * std::max(std::fabs(s.x), std::fabs(s.y));
}

void ShapeBuilder::Add(const b2Shape& shape) {
  b2FixtureDef def = def_;
  def.shape = &shape;
  out_->push_back(body_->CreateFixture(&def));
}

void ShapeBuilder::AddPolygon(std::span<const Vector2> local) {
  std::vector<b2Vec2> pts;
  for (Vector2 p : local) pts.push_back(ToBody(p));
  pts = Welded(pts, true);
  if (pts.size() < 3 || pts.size() > static_cast<size_t>(b2_maxPolygonVertices)) return;
  if (std::fabs(AreaOf(pts)) < 1e-6f) return;
  b2PolygonShape poly;
  poly.Set(pts.data(), static_cast<int32>(pts.size()));
  Add(poly);
}

void ShapeBuilder::AddCircle(Vector2 localCenter, float radius) {
  float r = ScaleLength(radius);
  if (!(r > 0)) return;
  b2CircleShape circle;
  circle.m_p = ToBody(localCenter);
  circle.m_radius = r;
  Add(circle);
}

void ShapeBuilder::AddSegment(Vector2 a, Vector2 b) {
  b2Vec2 pa = ToBody(a), pb = ToBody(b);
  if (b2DistanceSquared(pa, pb) <= kWeld * kWeld) return;
  b2EdgeShape edge;
  edge.SetTwoSided(pa, pb);
  Add(edge);
}

void ShapeBuilder::AddLoop(std::span<const Vector2> local, bool keepInside) {
  std::vector<b2Vec2> pts;
  for (Vector2 p : local) pts.push_back(ToBody(p));
  pts = Welded(pts, true);
  if (pts.size() < 3) return;
  // A chain segment stops bodies on its right-hand side. Wound counter-clockwise, that side faces out of the
  // loop; clockwise, it faces in. Wind the points the way the loop is meant to work, whatever they came as
  // (a mirrored scale flips them too).
  const bool ccw = AreaOf(pts) > 0;
  if (ccw == keepInside) std::reverse(pts.begin(), pts.end());
  b2ChainShape chain;
  chain.CreateLoop(pts.data(), static_cast<int32>(pts.size()));
  Add(chain);
}

}  // namespace engine::physics2d_detail
