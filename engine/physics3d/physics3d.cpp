/*
 * Answers ray, sphere and particle queries by walking the world's list of enabled colliders in
 * turn, with no spatial index. Each query filters by trigger setting and layer, then runs cheap
 * rejections where it has them before the exact shape test. A fresh query number per call lets
 * siblings share their parent's matrix, which relies on transforms staying put during the call.
 * Queries work without a world and find nothing; only Simulate creates one.
 */
#include "engine/physics3d/physics3d.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/world3d.hpp"

namespace engine {

using namespace physics3d_detail;

bool Physics3D::queriesHitTriggers = true;

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

namespace {
bool InMask(const Collider* c, int layerMask) {
  const int layer = c->gameObject()->layer;
  // Layers outside 0 to 31 pass every mask, which also keeps the shift within its defined range.
  // Mask 5 accepts layers 0 and 2.
  return layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

const std::vector<Collider*>& Colliders() {
  static const std::vector<Collider*> none;
  World3D* w = World3D::IfExists();
  return w ? w->colliders() : none;
}
}  // namespace

bool Physics3D::Raycast(const Ray& ray, float maxDistance, RaycastHit* hit, int layerMask) {
  const Vector3 dir = ray.direction.normalized();
  // Written as a negation so that a NaN distance is refused along with negative ones.
  if (dir == Vector3{} || !(maxDistance >= 0)) return false;
  Collider* best = nullptr;
  RayHit bestHit;
  // Shrinks to each hit found. After a hit at 8 and then one at 3, the remaining colliders are
  // tested only up to 3, so the last hit accepted is the nearest whatever the list order.
  float limit = maxDistance;
  const uint64_t query = NextQuery();
  for (Collider* c : Colliders()) {
    if ((c->isTrigger && !queriesHitTriggers) || !InMask(c, layerMask)) continue;
    const WorldShape* kept = c->CachedShape();
    // The sphere test spares building the shape for colliders that moved but lie far from the ray.
    // It is skipped when a kept shape exists, since RayMayHit can then use that directly.
    if (!kept && c->SurelyMissedBy(ray.origin, dir, limit, query)) continue;
    const WorldShape& shape = kept ? *kept : c->WorldShape(query);
    if (!RayMayHit(shape, ray.origin, dir, limit)) continue;
    RayHit h;
    if (RayShape(shape, ray.origin, dir, limit, false, h)) {
      best = c;
      bestHit = h;
      limit = h.distance;
    }
  }
  if (!best) return false;
  if (hit) *hit = {best, ray.origin + dir * bestHit.distance, bestHit.normal, bestHit.distance};
  return true;
}

std::vector<RaycastHit> Physics3D::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> out;
  const Vector3 dir = ray.direction.normalized();
  if (dir == Vector3{}) return out;
  const uint64_t query = NextQuery();
  for (Collider* c : Colliders()) {
    if ((c->isTrigger && !queriesHitTriggers) || !InMask(c, layerMask)) continue;
    RayHit h;
    // Uses the full distance for each collider, unlike Raycast, because hits behind the nearest
    // one are wanted too.
    if (RayShape(c->WorldShape(query), ray.origin, dir, maxDistance, false, h))
      out.push_back({c, ray.origin + dir * h.distance, h.normal, h.distance});
  }
  // The sort is not stable, so hits at equal distance come in no fixed order.
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return out;
}

std::vector<Collider*> Physics3D::OverlapSphere(Vector3 center, float radius, int layerMask) {
  std::vector<Collider*> out;
  WorldShape probe;
  // The probe is already in world space, so no transform or scale is applied to its radius.
  probe.kind = WorldShape::Kind::Sphere;
  probe.center = center;
  probe.radius = radius;
  const uint64_t query = NextQuery();
  for (Collider* c : Colliders()) {
    if ((c->isTrigger && !queriesHitTriggers) || !InMask(c, layerMask)) continue;
    if (Overlap(probe, c->WorldShape(query))) out.push_back(c);
  }
  return out;
}

std::vector<ParticleHit> Physics3D::CollideParticles(std::span<const Vector3> positions,
                                                     std::span<const Vector3> velocities, float deltaTime,
                                                     int layerMask) {
  std::vector<ParticleHit> out;
  const auto& all = Colliders();
  if (all.empty() || positions.empty()) return out;
  // Shapes once per call, not once per particle.
  struct Solid {
    Collider* collider;
    WorldShape shape;
    Bounds box;
  };
  std::vector<Solid> solids;
  const uint64_t query = NextQuery();
  for (Collider* c : all)
    if (!c->isTrigger && InMask(c, layerMask)) {
      WorldShape s = c->WorldShape(query);
      solids.push_back({c, s, s.Aabb()});
    }
  // If the two spans differ in length, the extra entries of the longer one are ignored.
  const size_t n = std::min(positions.size(), velocities.size());
  for (size_t i = 0; i < n; ++i) {
    const Vector3 end = positions[i];
    const Vector3 path = velocities[i] * deltaTime;
    // Positions are where particles ended up, so the path is traced backwards. A particle at (0,
    // -1, 0) with velocity (0, -10, 0) and a step of 0.5 started at (0, 4, 0).
    const Vector3 start = end - path;
    const float length = path.magnitude();
    // A particle that did not move gets an arbitrary unit direction, which avoids dividing by
    // zero; its ray still has length 0.
    const Vector3 dir = length > 0 ? path / length : Vector3{0, 0, 1};
    const Bounds pathBox = Bounds::FromMinMax(
        {std::min(start.x, end.x), std::min(start.y, end.y), std::min(start.z, end.z)},
        {std::max(start.x, end.x), std::max(start.y, end.y), std::max(start.z, end.z)});
    // Points into solids, which is complete by now and does not grow any more, so the pointer
    // stays valid.
    const Solid* best = nullptr;
    RayHit bestHit;
    float limit = length;
    for (const Solid& s : solids) {
      if (!s.box.Intersects(pathBox)) continue;
      RayHit h;
      if (RayShape(s.shape, start, dir, limit, true, h)) {
        best = &s;
        bestHit = h;
        limit = h.distance;
      }
    }
    // At most one hit per particle, the earliest on its path. The index refers to the caller's
    // spans.
    if (best) out.push_back({static_cast<int>(i), best->collider, start + dir * bestHit.distance, bestHit.normal});
  }
  return out;
}

void Physics3D::Simulate() { World3D::Get().StepTriggers(); }

// Counts enabled colliders only, since they register in OnEnable and leave in OnDisable.
int Physics3D::colliderCount() { return static_cast<int>(Colliders().size()); }

}  // namespace engine
