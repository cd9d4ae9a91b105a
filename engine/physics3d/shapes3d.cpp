/*
 * Turns local transforms into world matrices, builds world-space boxes and spheres from them, and
 * answers ray and overlap tests on those shapes. BoxShape and SphereShape take an Affine from
 * WorldAffine, and RayShape and Overlap then pick the exact test by the shape's kind. RayMayHit
 * and RayMayHitSphere are cheap rejections to run before it. Ray directions must be of unit
 * length, since distances are read straight from the ray parameter. The one shared state is the
 * parent matrix cached under a query number: take a new number from NextQuery once anything may
 * have moved.
 */
#include "engine/physics3d/shapes3d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine::physics3d_detail {

namespace {
// Writes the rotation matrix of a unit quaternion column by column and scales each column, so
// scale acts before rotation. For q = (0, 0, 0.707, 0.707), zz and wz are 0.5 and c0 becomes (0,
// 1, 0): a quarter turn about z takes x to y.
Affine Local(const Transform* t) {
  const Quaternion& q = t->localRotation;
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  const Vector3 s = t->localScale;
  Affine a;
  a.c0 = Vector3{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)} * s.x;
  a.c1 = Vector3{2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)} * s.y;
  a.c2 = Vector3{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)} * s.z;
  a.t = t->localPosition;
  return a;
}

// parent after child
Affine Compose(const Affine& p, const Affine& c) {
  // The columns are directions and must not pick up the parent's translation; only the child's
  // origin goes through Point.
  return {p.Direction(c.c0), p.Direction(c.c1), p.Direction(c.c2), p.Point(c.t)};
}

// Clips the ray against three slabs and keeps the latest entry and the earliest exit. The mapping
// into the cube leaves the ray parameter unchanged, so tNear is a world distance. With half-edge
// (2, 0, 0), a centre at the origin and a ray from (-5, 0, 0) along +x, o = -2.5 and d = 0.5,
// which gives entry at 3, exit at 7 and normal -x.
bool RayBox(const WorldShape& s, Vector3 origin, Vector3 dir, float maxDistance, bool fromInside, RayHit& hit) {
  // Rows of the inverse of [a0 a1 a2] are the cross products of the other two columns over the determinant;
  // they map the ray into the box's own [-1, 1] cube, and row k is also the normal of face pair k.
  const Vector3& a0 = s.axes[0];
  const Vector3& a1 = s.axes[1];
  const Vector3& a2 = s.axes[2];
  const Vector3 r0 = Vector3::Cross(a1, a2);
  const float det = Vector3::Dot(a0, r0);
  if (std::fabs(det) < 1e-12f) return false;  // flattened to nothing
  const float inv = 1.0f / det;
  const Vector3 rows[3] = {r0 * inv, Vector3::Cross(a2, a0) * inv, Vector3::Cross(a0, a1) * inv};
  const Vector3 rel = origin - s.center;
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  int face = -1;
  float faceSign = 0;
  for (int k = 0; k < 3; ++k) {
    const float o = Vector3::Dot(rows[k], rel);
    const float d = Vector3::Dot(rows[k], dir);
    if (std::fabs(d) < 1e-12f) {
      if (o < -1 || o > 1) return false;  // parallel to this slab and outside it
      continue;
    }
    float t0 = (-1 - o) / d;
    float t1 = (1 - o) / d;
    float sign = -1;  // entering through the -1 face
    if (t0 > t1) {
      // With d negative the ray meets the +1 face first, so the entry face and its sign change
      // over.
      std::swap(t0, t1);
      sign = 1;
    }
    if (t0 > tNear) {
      tNear = t0;
      face = k;
      faceSign = sign;
    }
    tFar = std::min(tFar, t1);
    if (tNear > tFar) return false;
  }
  if (tFar < 0) return false;  // behind the origin
  // The entry lies behind the origin and the exit does not, so the ray starts inside. A start
  // exactly on a face has tNear 0 and counts as an ordinary hit.
  if (tNear < 0) {
    if (!fromInside) return false;
    hit.distance = 0;
    hit.normal = -dir;
    return true;
  }
  if (tNear > maxDistance || face < 0) return false;
  hit.distance = tNear;
  // A row's length depends on the box's size, so it has to be normalized before it can serve as a
  // normal.
  hit.normal = (rows[face] * faceSign).normalized();
  return true;
}

// Solves t^2 + 2bt + c = 0 for the nearer root, where c is positive only outside the sphere. From
// (0, 0, -5) along +z at a unit sphere on the origin, b = -5, c = 24 and disc = 1, so t = 4.
bool RaySphere(const WorldShape& s, Vector3 origin, Vector3 dir, float maxDistance, bool fromInside, RayHit& hit) {
  const Vector3 m = origin - s.center;
  const float c = Vector3::Dot(m, m) - s.radius * s.radius;
  if (c <= 0) {
    if (!fromInside) return false;
    hit.distance = 0;
    hit.normal = -dir;
    return true;
  }
  const float b = Vector3::Dot(m, dir);
  if (b > 0) return false;  // outside and pointing away
  const float disc = b * b - c;
  if (disc < 0) return false;
  const float t = -b - std::sqrt(disc);
  if (t > maxDistance) return false;
  // Rounding can push a start very near the surface slightly below zero.
  hit.distance = std::max(t, 0.0f);
  hit.normal = (origin + dir * hit.distance - s.center).normalized();
  return true;
}

struct Frame {
  Vector3 u[3];  // unit axes
  float h[3];    // half extents along them
};
// A flattened axis gets a zero unit vector instead of a division by zero, and so adds nothing to
// the projections below.
Frame FrameOf(const WorldShape& s) {
  Frame f;
  for (int i = 0; i < 3; ++i) {
    f.h[i] = s.axes[i].magnitude();
    f.u[i] = f.h[i] > 1e-12f ? s.axes[i] / f.h[i] : Vector3{};
  }
  return f;
}

// Clamps the sphere centre's offset to the box's extents to get a nearby point of the box, then
// compares squared distances. For half extents of 1, a centre at (3, 0, 0) and radius 2, the point
// is (1, 0, 0) and 4 <= 4: touching counts as overlap.
bool BoxSphere(const WorldShape& box, const WorldShape& sphere) {
  const Frame f = FrameOf(box);
  const Vector3 d = sphere.center - box.center;
  Vector3 closest = box.center;
  for (int i = 0; i < 3; ++i) closest += f.u[i] * std::clamp(Vector3::Dot(d, f.u[i]), -f.h[i], f.h[i]);
  return (sphere.center - closest).sqrMagnitude() <= sphere.radius * sphere.radius;
}

// Projects both boxes on each candidate axis and stops at the first where the centre distance
// exceeds the sum of the half-widths. Only when none separates them do they overlap.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
  // Separating axes: the three faces of each box and the nine edge cross products.
  const Frame A = FrameOf(a), B = FrameOf(b);
  float R[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = Vector3::Dot(A.u[i], B.u[j]);
      // The small addition widens the projected half-widths, so rounding on a near-zero axis
      // cannot pass for a gap.
      absR[i][j] = std::fabs(R[i][j]) + 1e-6f;  // parallel edges give a zero cross product
    }
  const Vector3 d = b.center - a.center;
  const float t[3] = {Vector3::Dot(d, A.u[0]), Vector3::Dot(d, A.u[1]), Vector3::Dot(d, A.u[2])};
  for (int i = 0; i < 3; ++i) {
    float rb = B.h[0] * absR[i][0] + B.h[1] * absR[i][1] + B.h[2] * absR[i][2];
    if (std::fabs(t[i]) > A.h[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = A.h[0] * absR[0][j] + A.h[1] * absR[1][j] + A.h[2] * absR[2][j];
    float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
    if (std::fabs(tj) > ra + B.h[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      // The axis is A.u[i] x B.u[j]. An edge is perpendicular to its own cross product, so only
      // the other two extents of each box add to its half-width.
      float ra = A.h[i1] * absR[i2][j] + A.h[i2] * absR[i1][j];
      float rb = B.h[j1] * absR[i][j2] + B.h[j2] * absR[i][j1];
      float tl = t[i2] * R[i1][j] - t[i1] * R[i2][j];
      if (std::fabs(tl) > ra + rb) return false;
    }
  }
  return true;
}
}  // namespace

// Walks from the object to the root, applying each parent outside what has been gathered so far.
Affine WorldAffine(const Transform* t) {
  Affine a = Local(t);
  for (const Transform* p = t->parent(); p; p = p->parent()) a = Compose(Local(p), a);
  return a;
}

namespace {
// Holds a single parent, so it pays off only when children of one parent are asked for in a row.
struct ParentCache {
  uint64_t query = 0;
  const Transform* parent = nullptr;
  ParentFrame frame;
};
ParentCache g_parentCache;  // game thread only, like every query
// Counting starts at 1 because NextQuery increments first, which leaves 0 free to mean "do not
// reuse".
uint64_t g_lastQuery = 0;
const ParentFrame kRootFrame{};
}  // namespace

uint64_t NextQuery() { return ++g_lastQuery; }

// The reference points into the single cache slot or at the root frame. A later call for another
// parent or query overwrites the slot, so use or copy the result before then.
const ParentFrame& ParentWorld(const Transform* parent, uint64_t query) {
  if (!parent) return kRootFrame;
  if (query == 0 || g_parentCache.query != query || g_parentCache.parent != parent) {
    const Affine w = WorldAffine(parent);
    // For a plain uniform scale of 2 the stretch is 4 + 4 + 4 = 12, a loose bound on the true
    // squared stretch of 4.
    g_parentCache = {query, parent, {w, w.c0.sqrMagnitude() + w.c1.sqrMagnitude() + w.c2.sqrMagnitude()}};
  }
  return g_parentCache.frame;
}

Affine WorldAffine(const Transform* t, uint64_t query) {
  const Transform* parent = t->parent();
  if (!parent || query == 0) return WorldAffine(t);
  return Compose(ParentWorld(parent, query).world, Local(t));
}

// Perpendicular half-edges of lengths 1, 2 and 3 give 1 + 4 + 9 = 14, exactly the squared distance
// to a corner; the dot products matter only for sheared boxes.
float WorldShape::BoundingRadiusSquared() const {
  if (kind == Kind::Sphere) return radius * radius;
  // The farthest corner is some +-a0 +-a1 +-a2; this bounds its squared length without square roots,
  // even when the axes are not at right angles.
  const Vector3& a = axes[0];
  const Vector3& b = axes[1];
  const Vector3& c = axes[2];
  return a.sqrMagnitude() + b.sqrMagnitude() + c.sqrMagnitude() +
         2 * (std::fabs(Vector3::Dot(a, b)) + std::fabs(Vector3::Dot(a, c)) + std::fabs(Vector3::Dot(b, c)));
}

bool RayMayHit(const WorldShape& s, Vector3 origin, Vector3 dir, float maxDistance) {
  if (s.kind == WorldShape::Kind::Sphere) return true;  // the exact test is just as cheap
  return RayMayHitSphere(s.center, s.BoundingRadiusSquared(), origin, dir, maxDistance);
}

bool RayMayHitSphere(Vector3 center, float r2, Vector3 origin, Vector3 dir, float maxDistance) {
  const Vector3 m = origin - center;
  const float b = Vector3::Dot(m, dir);
  const float c = m.sqrMagnitude() - r2;
  if (c > 0 && b > 0) return false;  // outside the sphere and heading away
  const float disc = b * b - c;
  if (disc < 0) return false;        // the line passes the sphere by
  // A start inside the bounding sphere may still be outside the shape, so it passes whatever the
  // direction or distance.
  return c <= 0 || -b - std::sqrt(disc) <= maxDistance;
}

// The half extent on a world axis is the sum of the half-edges' absolute components there. It is
// doubled because Bounds is given a full size.
Bounds WorldShape::Aabb() const {
  if (kind == Kind::Sphere) return Bounds(center, Vector3{radius, radius, radius} * 2.0f);
  Vector3 e{std::fabs(axes[0].x) + std::fabs(axes[1].x) + std::fabs(axes[2].x),
            std::fabs(axes[0].y) + std::fabs(axes[1].y) + std::fabs(axes[2].y),
            std::fabs(axes[0].z) + std::fabs(axes[1].z) + std::fabs(axes[2].z)};
  return Bounds(center, e * 2.0f);
}

// Center and size are in object space. A negative scale only reverses a half-edge, which still
// describes the same box.
WorldShape BoxShape(const Affine& w, Vector3 center, Vector3 size) {
  WorldShape s;
  s.kind = WorldShape::Kind::Box;
  s.center = w.Point(center);
  s.axes[0] = w.c0 * (size.x * 0.5f);
  s.axes[1] = w.c1 * (size.y * 0.5f);
  s.axes[2] = w.c2 * (size.z * 0.5f);
  return s;
}

// Scales of 1, 3 and 2 turn a radius of 0.5 into 1.5; the sign of the radius is ignored.
WorldShape SphereShape(const Affine& w, Vector3 center, float radius) {
  WorldShape s;
  s.kind = WorldShape::Kind::Sphere;
  s.center = w.Point(center);
  const float scale2 = std::max({w.c0.sqrMagnitude(), w.c1.sqrMagnitude(), w.c2.sqrMagnitude()});
  s.radius = std::fabs(radius) * std::sqrt(scale2);
  return s;
}

// `hit` is written only when the result is true.
bool RayShape(const WorldShape& s, Vector3 origin, Vector3 dir, float maxDistance, bool fromInside, RayHit& hit) {
  return s.kind == WorldShape::Kind::Box ? RayBox(s, origin, dir, maxDistance, fromInside, hit)
                                         : RaySphere(s, origin, dir, maxDistance, fromInside, hit);
}

// The order of the arguments does not matter: a mixed pair is swapped so that BoxSphere gets the
// box first.
bool Overlap(const WorldShape& a, const WorldShape& b) {
  using K = WorldShape::Kind;
  if (a.kind == K::Sphere && b.kind == K::Sphere) {
    const float r = a.radius + b.radius;
    return (a.center - b.center).sqrMagnitude() <= r * r;
  }
  if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, b);
  return a.kind == K::Box ? BoxSphere(a, b) : BoxSphere(b, a);
}

}  // namespace engine::physics3d_detail
