/*
 * Answers ray, point, circle and box queries against the Box2D world. Each query first flushes
 * pending transform and collider changes, then lets Box2D report candidate fixtures to a small
 * callback, which filters them through Accepts and maps them to colliders. Overlap results come in
 * the order Box2D reports them, so the single-result overlap calls return some match, not the
 * nearest; only Raycast looks for the nearest.
 */
#include "engine/physics2d/physics2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/world2d.hpp"

namespace engine {

using namespace physics2d_detail;

bool Physics2D::queriesHitTriggers = true;

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

namespace {
// Farther than any scene reaches, near enough for Box2D's float ray maths.
constexpr float kLongestRay = 100000.0f;

// Layer 3 is tested against mask value 8. A layer outside 0 to 31 has no bit, as such a shift
// would be undefined, and passes whatever the mask.
bool Accepts(const b2Fixture* f, int layerMask) {
  const Collider2D* c = ColliderOf(f);
  if (!c) return false;
  if (f->IsSensor() && !Physics2D::queriesHitTriggers) return false;
  const int layer = c->gameObject()->layer;
  return layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

// A collider can own several fixtures, such as the triangles of a concave polygon, yet must appear
// once.
void AddUnique(std::vector<Collider2D*>& out, Collider2D* c) {
  if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

// Every accepted collider whose shape overlaps `shape` (placed at `xf`).
std::vector<Collider2D*> Overlapping(const b2Shape& shape, const b2Transform& xf, int layerMask, bool firstOnly) {
  World2D& w = World2D::Get();
  w.Flush();
  struct Query final : b2QueryCallback {
    const b2Shape* shape;
    b2Transform xf;
    int mask;
    bool firstOnly;
    std::vector<Collider2D*> out;
    bool ReportFixture(b2Fixture* f) override {
      if (!Accepts(f, mask)) return true;
      const b2Shape* other = f->GetShape();
      for (int32 i = 0; i < other->GetChildCount(); ++i)
        if (b2TestOverlap(shape, 0, other, i, xf, f->GetBody()->GetTransform())) {
          AddUnique(out, ColliderOf(f));
          // Returning false ends the Box2D query, so firstOnly stops at the first confirmed
          // overlap.
          return !firstOnly;
        }
      return true;
    }
  } q;
  q.shape = &shape;
  q.xf = xf;
  q.mask = layerMask;
  q.firstOnly = firstOnly;
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  w.world().QueryAABB(&q, box);
  return std::move(q.out);
}

b2PolygonShape BoxShape(Vector2 size, float& outAngle, float angleDegrees) {
  b2PolygonShape box;
  // SetAsBox takes half extents: a 2 by 1 box passes 1 and 0.5. The lower bound keeps zero or
  // negative sizes from making a degenerate polygon.
  box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop));
  outAngle = angleDegrees * kDeg2Rad;
  return box;
}
}  // namespace

Vector2 Physics2D::gravity() { return GravitySetting(); }
void Physics2D::SetGravity(Vector2 g) { SetGravitySetting(g); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  RaycastHit2D best;
  const Vector2 dir = direction.normalized();
  // Written as a negation so that a NaN distance is refused along with zero and negative ones.
  if (dir == Vector2{} || !(distance > 0)) return best;
  const float length = std::min(distance, kLongestRay);
  World2D& w = World2D::Get();
  w.Flush();
  struct Cast final : b2RayCastCallback {
    int mask;
    RaycastHit2D* hit;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      if (!Accepts(f, mask)) return -1;  // ignore it and go on
      hit->collider = ColliderOf(f);
      hit->point = FromB2(point);
      hit->normal = FromB2(normal);
      hit->fraction = fraction;
      // Box2D shortens the ray to the returned fraction, so each later accepted hit is nearer and
      // may overwrite the last.
      return fraction;  // only nearer hits from now on
    }
  } cast;
  cast.mask = layerMask;
  cast.hit = &best;
  w.world().RayCast(&cast, ToB2(origin), ToB2(origin + dir * length));
  if (best.collider) {
    best.rigidbody = best.collider->attachedRigidbody();
    best.distance = best.fraction * length;
    // Box2D's fraction refers to the capped length. For a distance of 200000 a hit at 0.5 lies
    // 50000 away, which is 0.25 of the request; an infinite distance gives 0.
    best.fraction = best.distance / distance;
  }
  return best;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  World2D& w = World2D::Get();
  w.Flush();
  struct Query final : b2QueryCallback {
    b2Vec2 p;
    int mask;
    std::vector<Collider2D*> out;
    bool ReportFixture(b2Fixture* f) override {
      if (Accepts(f, mask) && f->TestPoint(p)) AddUnique(out, ColliderOf(f));
      return true;
    }
  } q;
  q.p = ToB2(point);
  q.mask = layerMask;
  b2AABB box;
  // The tiny box only selects candidates; TestPoint decides. Box2D's chain shapes contain no
  // points, so they are never found here.
  box.lowerBound = q.p - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = q.p + b2Vec2(b2_linearSlop, b2_linearSlop);
  w.world().QueryAABB(&q, box);
  return std::move(q.out);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
  b2CircleShape circle;
  circle.m_radius = std::max(radius, b2_linearSlop);
  b2Transform xf(ToB2(center), b2Rot(0));
  return Overlapping(circle, xf, layerMask, false);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
  b2CircleShape circle;
  circle.m_radius = std::max(radius, b2_linearSlop);
  auto hits = Overlapping(circle, b2Transform(ToB2(center), b2Rot(0)), layerMask, true);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees, int layerMask) {
  float angle;
  b2PolygonShape box = BoxShape(size, angle, angleDegrees);
  return Overlapping(box, b2Transform(ToB2(center), b2Rot(angle)), layerMask, false);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, int layerMask) {
  float angle;
  b2PolygonShape box = BoxShape(size, angle, angleDegrees);
  auto hits = Overlapping(box, b2Transform(ToB2(center), b2Rot(angle)), layerMask, true);
  return hits.empty() ? nullptr : hits.front();
}

void Physics2D::SyncTransforms() {
  // Without a world there is nothing to flush, so the call does nothing.
  if (World2D* w = World2D::IfExists()) w->Flush();
}

void Physics2D::Simulate(float seconds) { World2D::Get().Step(seconds); }

int Physics2D::bodyCount() {
  World2D* w = World2D::IfExists();
  return w ? w->world().GetBodyCount() : 0;
}

}  // namespace engine
