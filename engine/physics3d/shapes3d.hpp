#pragma once
// World-space shapes of the 3D colliders and the tests between them and rays. A box is kept as its centre
// and three half-edge vectors, so any turn, scale and even the shear of a non-uniform parent scale is exact.
#include <cstdint>

#include "engine/core/bounds.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Transform;
}

namespace engine::physics3d_detail {

// x' = c0 * x + c1 * y + c2 * z + t
struct Affine {
  Vector3 c0{1, 0, 0}, c1{0, 1, 0}, c2{0, 0, 1}, t{};
  Vector3 Point(Vector3 p) const { return c0 * p.x + c1 * p.y + c2 * p.z + t; }
  Vector3 Direction(Vector3 v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }
};
// Object space to world space, composed from the local transforms up the parent chain.
Affine WorldAffine(const Transform* t);
// The same, reusing the parent's matrix when consecutive calls with the same non-zero `query` share a parent
// (siblings under one pet). A query number stands for a moment in which nothing moves.
Affine WorldAffine(const Transform* t, uint64_t query);
uint64_t NextQuery();

// Where an object's origin lands in the world and how much its parents can stretch a length (squared; the
// sum of the squared columns, which bounds any stretch, sheared or not).
struct ParentFrame {
  Affine world;
  float stretchSquared = 1;
};
const ParentFrame& ParentWorld(const Transform* parent, uint64_t query);

struct WorldShape {
  enum class Kind { Box, Sphere };
  Kind kind = Kind::Sphere;
  Vector3 center{};
  Vector3 axes[3]{};   // box: from the centre to the middle of each pair of faces
  float radius = 0;    // sphere
  Bounds Aabb() const;
  // Squared radius of a sphere about the centre that holds the whole shape.
  float BoundingRadiusSquared() const;
};

WorldShape BoxShape(const Affine& world, Vector3 center, Vector3 size);
// The radius follows the largest scaled axis, so a squashed sphere is not missed at its widest.
WorldShape SphereShape(const Affine& world, Vector3 center, float radius);

struct RayHit {
  float distance = 0;
  Vector3 normal{};
};
// `direction` must be of unit length. A ray that starts inside the shape hits it at distance 0 only when
// `hitFromInside` (a particle already in a collider); picking rays ignore what they start in.
bool RayShape(const WorldShape& s, Vector3 origin, Vector3 direction, float maxDistance, bool hitFromInside,
              RayHit& hit);
// A quick test that may say yes for a miss but never no for a hit.
bool RayMayHit(const WorldShape& s, Vector3 origin, Vector3 direction, float maxDistance);
bool RayMayHitSphere(Vector3 center, float radiusSquared, Vector3 origin, Vector3 direction, float maxDistance);
bool Overlap(const WorldShape& a, const WorldShape& b);

}  // namespace engine::physics3d_detail
