/*
 * Registers 3D colliders with the world while they are enabled and works out their world-space
 * shapes on demand. Two results are cached in each collider: the nearest enabled Rigidbody, tied
 * to a global generation counter, and the world shape, tied to the shape fields and the local
 * values of every transform up the chain. Ray queries ask for the cached shape first, then try a
 * cheap bounding-sphere rejection, and build the shape only if both leave the question open.
 */
#include "engine/physics3d/collider.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/physics3d/world3d.hpp"

namespace engine {

using namespace physics3d_detail;

namespace {
uint64_t g_nextId = 1;
}

Collider::Collider() : id_(g_nextId++) {}

Collider::~Collider() {
  // IfExists rather than Get, so that destroying a collider during shutdown does not create a new
  // world.
  if (World3D* w = World3D::IfExists()) w->Remove(this, registryIndex_);
}

void Collider::OnEnable() { World3D::Get().Add(this, registryIndex_); }
void Collider::OnDisable() {
  if (World3D* w = World3D::IfExists()) w->Remove(this, registryIndex_);
}

const std::string& Collider::name() const { return gameObject()->name; }

Rigidbody* Collider::attachedRigidbody() const {
  // A null result is cached too, so colliders without a Rigidbody do not search again on each
  // call.
  if (rigidbodyGeneration_ == World3D::rigidbodyGeneration && rigidbodyParent_ == transform()->parent())
    return rigidbodyCache_;
  rigidbodyCache_ = nullptr;
  for (const Transform* t = transform(); t && !rigidbodyCache_; t = t->parent())
    for (auto* rb : t->gameObject()->GetComponents<Rigidbody>())
      if (rb->isActiveAndEnabled()) {
        rigidbodyCache_ = rb;
        break;
      }
  rigidbodyGeneration_ = World3D::rigidbodyGeneration;
  rigidbodyParent_ = transform()->parent();
  return rigidbodyCache_;
}

const WorldShape* Collider::CachedShape() const {
  // Valid while every transform up the chain holds the same local values (compared exactly) and the same
  // parent, and the shape fields are unchanged: cheaper than composing the matrices again.
  if (cachedDepth_ < 0) return nullptr;
  Vector3 a, b;
  ShapeParams(a, b);
  if (!(a == cachedParamA_) || !(b == cachedParamB_)) return nullptr;
  const Transform* t = transform();
  int i = 0;
  for (; i < cachedDepth_ && t; ++i, t = t->parent()) {
    const CachedLevel& l = levels_[i];
    // The stored transform pointer is only compared, not followed, so an old one does no harm
    // here.
    if (l.transform != t || !(l.position == t->localPosition) || !(l.rotation == t->localRotation) ||
        !(l.scale == t->localScale))
      return nullptr;
  }
  // Both walks must end together. With two levels stored and a chain now three long, i reaches 2
  // but t is not null, so the cache is refused.
  return i == cachedDepth_ && !t ? &cachedShape_ : nullptr;
}

bool Collider::SurelyMissedBy(Vector3 origin, Vector3 dir, float maxDistance, uint64_t query) const {
  const Transform* t = transform();
  const ParentFrame& parent = ParentWorld(t->parent(), query);
  const Vector3 center = parent.world.Point(t->localPosition);
  // The local scale is already inside ReachSquared, so only the parents' stretch is multiplied in.
  // A unit box at scale 1 gives 1.5 although its corners lie at a squared distance of 0.75; the
  // looser sphere can only cause an extra exact test, not a missed hit.
  return !RayMayHitSphere(center, parent.stretchSquared * ReachSquared(t->localScale), origin, dir, maxDistance);
}

const WorldShape& Collider::WorldShape(uint64_t query) const {
  if (const physics3d_detail::WorldShape* kept = CachedShape()) return *kept;
  Vector3 a, b;
  ShapeParams(a, b);
  cachedShape_ = ComputeWorldShape(query);
  cachedParamA_ = a;
  cachedParamB_ = b;
  cachedDepth_ = 0;
  for (const Transform* t = transform(); t; t = t->parent()) {
    if (cachedDepth_ == kCachedDepth) {
      // A chain of seven or more does not fit. The shape returned now is still right, but -1 makes
      // the next call compute it again.
      cachedDepth_ = -1;
      break;
    }
    levels_[cachedDepth_++] = {t, t->localPosition, t->localRotation, t->localScale};
  }
  // This refers to the collider's own storage, which the next recomputation overwrites; copy it to
  // keep it longer.
  return cachedShape_;
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit* hit) const {
  const Vector3 dir = ray.direction.normalized();
  // A direction without length cannot be normalized and counts as a miss.
  if (dir == Vector3{}) return false;
  RayHit h;
  if (!RayShape(WorldShape(), ray.origin, dir, maxDistance, false, h)) return false;
  if (hit) *hit = {const_cast<Collider*>(this), ray.origin + dir * h.distance, h.normal, h.distance};
  return true;
}

WorldShape BoxCollider::ComputeWorldShape(uint64_t query) const {
  return BoxShape(WorldAffine(transform(), query), center, size);
}
WorldShape SphereCollider::ComputeWorldShape(uint64_t query) const {
  return SphereShape(WorldAffine(transform(), query), center, radius);
}

// Raising the counter makes every collider's cached Rigidbody stale at once, without visiting
// them. Without it, colliders could go on returning one that has been disabled.
void Rigidbody::OnEnable() { ++World3D::rigidbodyGeneration; }
void Rigidbody::OnDisable() { ++World3D::rigidbodyGeneration; }

}  // namespace engine
