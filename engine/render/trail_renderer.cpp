/*
 * Records where an object has been as ageing points and draws them as a strip of triangles facing
 * the screen. Each LateUpdate runs Advance, which drops expired points and adds the current
 * position; Draw then projects the path from the object back to the tail. points_ stays ordered
 * from oldest to newest, which both rely on.
 */
#include "engine/render/trail_renderer.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame_pacing.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

void TrailRenderer::AddPosition(Vector3 p) { points_.push_back({p, 0}); }

void TrailRenderer::OnEnable() {
  // A trail does not jump from where the object was last shown.
  points_.clear();
}

void TrailRenderer::LateUpdate() {
  Advance(Time::deltaTime());
  if (points_.size() > 1) FramePacing::KeepFullRate();
}

void TrailRenderer::Advance(float dt) {
  for (auto& p : points_) p.age += dt;
  // Ageing comes before recording, so a point added below starts this frame at age 0. A `time` of
  // 0 clears them all.
  std::erase_if(points_, [&](const Point& p) { return p.age >= time; });
  if (!emitting || time <= 0) return;
  const Vector3 here = transform()->position();
  // Measured from the last recorded point, not the last frame, so slow movement still adds up to a
  // new point.
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance) AddPosition(here);
}

Bounds TrailRenderer::bounds() const {
  Bounds b(transform()->position(), {});
  const float w = std::max(startWidth, endWidth) / 2;
  for (const auto& p : points_) {
    b.Encapsulate(p.position - Vector3(w, w, w));
    b.Encapsulate(p.position + Vector3(w, w, w));
  }
  return b;
}

void TrailRenderer::Draw(Renderer& r, const CameraProjection& cam) {
  if (time <= 0 || points_.empty()) return;
  // Newest first: the object itself, then the recorded points back to the tail.
  struct P {
    Vector2 s;
    float depth, age;
  };
  std::vector<P> pts;
  pts.reserve(points_.size() + 1);
  auto add = [&](Vector3 w, float age) {
    P p;
    if (cam.WorldToScreen(w, p.s, p.depth) && (cam.orthographic() || p.depth >= cam.nearPlane())) {
      p.age = age;
      // Points within 0.1 of the last one kept on screen are skipped, as they give no reliable
      // direction.
      if (pts.empty() || (p.s - pts.back().s).sqrMagnitude() > 0.01f) pts.push_back(p);
    }
  };
  add(transform()->position(), 0);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->age);
  if (pts.size() < 2) return;
  std::vector<Vertex> v;
  std::vector<int> idx;
  for (size_t i = 0; i < pts.size(); ++i) {
    const Vector2 prev = pts[i == 0 ? 0 : i - 1].s, next = pts[i + 1 < pts.size() ? i + 1 : i].s;
    Vector2 dir = (next - prev).normalized();
    // The neighbours coincide when the path doubles back; any fixed direction keeps the strip's
    // width.
    if (dir.sqrMagnitude() == 0) dir = {1, 0};
    const Vector2 normal{-dir.y, dir.x};
    const float t = Mathf::Clamp01(pts[i].age / time);
    // At age 2.5 of 5, widths 1 to 0 give 0.5; at 100 pixels per unit, half is 25.
    const float half = Mathf::Lerp(startWidth, endWidth, t) * cam.PixelsPerUnit(pts[i].depth) / 2;
    const Color c = colorGradient.Evaluate(t);
    v.push_back({pts[i].s + normal * half, c, {t, 1}});
    v.push_back({pts[i].s - normal * half, c, {t, 0}});
    if (i > 0) {
      const int b = static_cast<int>(i * 2);
      // Two triangles join this pair of vertices to the previous one: for i = 1, 0-1-3 and 0-3-2.
      idx.insert(idx.end(), {b - 2, b - 1, b + 1, b - 2, b + 1, b});
    }
  }
  r.DrawTriangles(nullptr, v, idx);
}

}  // namespace engine
