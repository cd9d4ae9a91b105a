#pragma once
// 3D colliders for picking, triggers and particle hits; there are no 3D dynamics. Boxes and spheres turn and
// scale with their object and are known by the object's name, which is what the game's touch handling and
// trigger handlers compare. Shape fields are plain and read fresh at every query and step.
//
// Triggers: once per fixed step (0.02 s of game time, after FixedUpdate), every enabled trigger is tested
// against every enabled collider; a pair reports enter on its first overlapping step, stay on each step after
// it, and exit on the first step it no longer overlaps (also when one side was disabled or deactivated; not
// when one was destroyed). As with static scenery elsewhere, two colliders that neither have a Rigidbody
// (see rigidbody.hpp) on their object or above it never report each other: mark what code moves.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/bounds.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics3d/shapes3d.hpp"

namespace engine {

class Rigidbody;
struct RaycastHit;
namespace physics3d_detail {
class World3D;
}

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger = false;

  const std::string& name() const;
  Bounds bounds() const { return WorldShape().Aabb(); }
  // Against this collider alone (whether enabled or not); a ray starting inside it does not hit it.
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit* hit) const;
  // The enabled Rigidbody on this object or the nearest one above it.
  Rigidbody* attachedRigidbody() const;
  uint64_t id() const { return id_; }

  // `query` lets siblings share their parent's matrix within one query (0: no sharing).
  virtual physics3d_detail::WorldShape ComputeWorldShape(uint64_t query = 0) const = 0;
  // The same, kept from last time while neither the shape fields nor any transform up the chain changed.
  const physics3d_detail::WorldShape& WorldShape(uint64_t query = 0) const;
  // The kept shape if it is still good, else null.
  const physics3d_detail::WorldShape* CachedShape() const;
  // True when the ray surely misses, judged from a sphere around the object's origin, without building the
  // shape (a collider that moved since it was last looked at, far from the ray).
  bool SurelyMissedBy(Vector3 origin, Vector3 direction, float maxDistance, uint64_t query) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shape fields, packed for the cache's comparison.
  virtual void ShapeParams(Vector3& a, Vector3& b) const = 0;
  // Squared bound of the distance from the object's origin to any point of the shape, in the parent's units
  // (the object's own scale applied, its parents' not).
  virtual float ReachSquared(Vector3 localScale) const = 0;

 private:
  friend class Physics3D;
  friend class physics3d_detail::World3D;
  uint64_t id_;
  int registryIndex_ = -1;
  mutable Rigidbody* rigidbodyCache_ = nullptr;
  mutable uint64_t rigidbodyGeneration_ = 0;
  mutable const Transform* rigidbodyParent_ = nullptr;

  struct CachedLevel {
    const Transform* transform;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  static constexpr int kCachedDepth = 6;  // deeper objects are recomputed each time
  mutable CachedLevel levels_[kCachedDepth];
  mutable int cachedDepth_ = -1;
  mutable Vector3 cachedParamA_, cachedParamB_;
  mutable physics3d_detail::WorldShape cachedShape_;
};

class BoxCollider : public Collider {
 public:
  Vector3 center{};
  Vector3 size{1, 1, 1};
  physics3d_detail::WorldShape ComputeWorldShape(uint64_t query = 0) const override;

 protected:
  void ShapeParams(Vector3& a, Vector3& b) const override {
    a = center;
    b = size;
  }
  float ReachSquared(Vector3 s) const override {
    // (|c| + |h|)^2 <= 2 (|c|^2 + |h|^2): no square roots needed.
    return 2 * (Vector3::Scale(s, center).sqrMagnitude() + Vector3::Scale(s, size * 0.5f).sqrMagnitude());
  }
};

class SphereCollider : public Collider {
 public:
  Vector3 center{};
  float radius = 0.5f;
  physics3d_detail::WorldShape ComputeWorldShape(uint64_t query = 0) const override;

 protected:
  void ShapeParams(Vector3& a, Vector3& b) const override {
    a = center;
    b = {radius, 0, 0};
  }
  float ReachSquared(Vector3 s) const override {
    const float k = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}) * radius;
    return 2 * (Vector3::Scale(s, center).sqrMagnitude() + k * k);
  }
};

}  // namespace engine
