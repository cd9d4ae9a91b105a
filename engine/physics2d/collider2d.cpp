/*
 * Keeps a collider's Box2D fixtures in step with its plain fields and its transform. Rebuild drops
 * the old fixtures, picks the body to join, lets the subclass add its shapes through BuildShapes
 * and records in built_ what it used; NeedsRebuild compares the present state with that record.
 * OnEnable only registers the collider and marks it dirty. The shape queries flush the world
 * before they read fixtures_.
 */
#include "engine/physics2d/collider2d.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics2d/shape_builder2d.hpp"
#include "engine/physics2d/world2d.hpp"

namespace engine {

using namespace physics2d_detail;

namespace {
uint64_t g_nextColliderId = 1;

// Whether the object's rotation turns its y axis to the other side of its x axis in the plane.
bool MirroredByRotation(const Transform* t) {
  // The sign of the cross product of the turned axes tells the side. A half turn about x gives x =
  // (1, 0), y = (0, -1) and -1, so mirrored; a half turn about z gives (-1, 0), (0, -1) and +1, so
  // not.
  const Quaternion q = t->rotation();
  const Vector3 x = q * Vector3::right(), y = q * Vector3::up();
  return x.x * y.y - x.y * y.x < 0;
}
}  // namespace

Collider2D::Collider2D() : id_(g_nextColliderId++) {}

Collider2D::~Collider2D() {
  // OnDisable normally dropped everything already; this covers a collider freed without it.
  if (World2D* w = World2D::IfExists()) {
    attached_ = nullptr;
    DestroyFixtures(false);
    w->RemoveCollider(this);
  }
}

void Collider2D::OnEnable() {
  World2D::Get().AddCollider(this);
  dirty_ = true;
}

void Collider2D::OnDisable() {
  // attached_ must still be set here, so that the body can work out its mass without these
  // fixtures.
  DestroyFixtures(true);
  attached_ = nullptr;
  if (World2D* w = World2D::IfExists()) w->RemoveCollider(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (attached_ || registryIndex_ < 0 || !dirty_) return attached_;
  return gameObject()->GetComponentInParent<Rigidbody2D>();  // enabled but not built yet
}

PhysicsMaterial2D Collider2D::EffectiveMaterial() const {
  if (sharedMaterial) return *sharedMaterial;
  if (attached_ && attached_->sharedMaterial()) return *attached_->sharedMaterial();
  return {};
}

void Collider2D::RelativePose(Vector2& position, float& angle) const {
  // Composed from the local transforms between this object and the body's, so the body turning does not
  // change it by rounding.
  position = {};
  angle = 0;
  const Transform* stop = attached_ ? attached_->transform() : nullptr;
  Vector3 p{};
  Quaternion q{};
  // Each step scales, turns and moves the point into the parent's space. The body's own transform
  // is left out, so a collider on the body's object gets a zero pose; without a body the walk goes
  // up to the root.
  for (const Transform* t = transform(); t && t != stop; t = t->parent()) {
    p = t->localRotation * Vector3::Scale(p, t->localScale) + t->localPosition;
    q = t->localRotation * q;
  }
  Vector3 x = q * Vector3::right();
  position = p.xy();
  // In radians, unlike ownBodyAngle_, which is in degrees.
  angle = std::atan2(x.y, x.x);
}

bool Collider2D::NeedsRebuild() const {
  if (dirty_ || ShapeChanged() || isTrigger != built_.isTrigger || offset != built_.offset) return true;
  if (transform()->parent() != built_.parent) return true;
  if (EffectiveMaterial() != built_.material) return true;
  if (transform()->lossyScale() != built_.scale) return true;
  if (MirroredByRotation(transform()) != built_.mirrored) return true;
  // On the body's own object the relative pose is always zero. Without a body the test is skipped
  // as well, so merely moving scenery does not ask for new fixtures here.
  if (attached_ && attached_->gameObject() != gameObject()) {
    Vector2 p;
    float a;
    RelativePose(p, a);
    if (p != built_.relativePosition || a != built_.relativeAngle) return true;
  }
  return false;
}

void Collider2D::Rebuild() {
  World2D& w = World2D::Get();
  Rigidbody2D* previous = attached_;
  // No mass update yet: the bodies recompute at the end, once the new fixtures exist.
  DestroyFixtures(false);
  Rigidbody2D* rb = gameObject()->GetComponentInParent<Rigidbody2D>();
  if (rb && !rb->body_) rb = nullptr;  // not awake yet: it marks its colliders when it wakes
  // Set before EffectiveMaterial and RelativePose run below, since both read it.
  attached_ = rb;

  b2Body* body;
  if (rb) {
    body = rb->body_;
  } else {
    b2BodyDef bd;
    bd.type = b2_staticBody;
    ownBodyPosition_ = transform()->position().xy();
    ownBodyAngle_ = AngleZ(transform());
    bd.position = ToB2(ownBodyPosition_);
    bd.angle = ownBodyAngle_ * kDeg2Rad;
    ownBody_ = w.world().CreateBody(&bd);
    body = ownBody_;
  }

  const PhysicsMaterial2D material = EffectiveMaterial();
  b2FixtureDef def;
  def.isSensor = isTrigger;
  def.friction = material.friction;
  def.restitution = material.bounciness;
  def.density = 1;  // auto mass is area x 1; a set mass rescales it
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  ShapeBuilder builder(body, transform(), def, &fixtures_);
  BuildShapes(builder);

  // Whatever NeedsRebuild compares has to be stored here. A value left out would keep differing
  // from its old record and rebuild the fixtures again and again.
  RememberShape();
  built_.isTrigger = isTrigger;
  built_.offset = offset;
  built_.material = material;
  built_.scale = transform()->lossyScale();
  built_.mirrored = MirroredByRotation(transform());
  built_.parent = transform()->parent();
  RelativePose(built_.relativePosition, built_.relativeAngle);
  dirty_ = false;
  if (rb) rb->ApplyMass();
  // The body this collider has left must lose its share of the mass too.
  if (previous && previous != rb) previous->ApplyMass();
}

void Collider2D::DestroyFixtures(bool updateMass) {
  if (World2D* w = World2D::IfExists()) {
    // Fixtures go before the own body, because Box2D frees a body's fixtures along with it and the
    // pointers here would dangle.
    for (b2Fixture* f : fixtures_) w->DestroyFixture(f);
    if (ownBody_) w->DestroyBody(ownBody_);
  }
  fixtures_.clear();
  ownBody_ = nullptr;
  if (updateMass && attached_) attached_->ApplyMass();
}

int Collider2D::shapeCount() const {
  World2D::Get().Flush();
  return static_cast<int>(fixtures_.size());
}

Bounds Collider2D::bounds() const {
  World2D::Get().Flush();
  const float z = transform()->position().z;
  bool any = false;
  b2AABB box;
  for (const b2Fixture* f : fixtures_) {
    const b2Shape* s = f->GetShape();
    for (int32 i = 0; i < s->GetChildCount(); ++i) {
      b2AABB a;
      s->ComputeAABB(&a, f->GetBody()->GetTransform(), i);
      // The first box is copied rather than combined, as a new b2AABB has no corners set.
      if (any) box.Combine(a);
      else box = a;
      any = true;
    }
  }
  // Without fixtures the result is a box of no size at the object's position.
  if (!any) return Bounds({transform()->position().x, transform()->position().y, z}, {});
  return Bounds::FromMinMax({box.lowerBound.x, box.lowerBound.y, z}, {box.upperBound.x, box.upperBound.y, z});
}

bool Collider2D::OverlapPoint(Vector2 p) const {
  World2D::Get().Flush();
  for (const b2Fixture* f : fixtures_)
    if (f->GetBody()->IsEnabled() && f->TestPoint(ToB2(p))) return true;
  return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  World2D* w = World2D::IfExists();
  return w && w->contacts().Touching(this, other);
}

}  // namespace engine
