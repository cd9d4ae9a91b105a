/*
 * Keeps a Box2D body and its Transform in step. The component's own fields hold the settings, so
 * they can be set before a body exists and are applied when CreateBody builds it.
 * PullFromTransform carries moves made by code into the body, and PushToTransform writes simulated
 * motion back; the synced, seen and body pose fields record the last agreed state so that neither
 * takes the other's write for a new move. BeforeStep and AfterStep must bracket each world step,
 * since the first sets up temporary velocities and frozen positions that the second resolves.
 */
#include "engine/physics2d/rigidbody2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/world2d.hpp"

namespace engine {

using namespace physics2d_detail;

namespace {
b2BodyType BodyTypeOf(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}
}  // namespace

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() {
  if (body_) OnDestroy();
}

void Rigidbody2D::OnEnable() {
  World2D& w = World2D::Get();
  if (!body_) {
    CreateBody();
  } else {
    body_->SetEnabled(simulated_);
    PullFromTransform();
  }
  w.AddBody(this);
  MarkCollidersDirty();
}

void Rigidbody2D::OnDisable() {
  if (body_) body_->SetEnabled(false);
  // A pending move is dropped, or it would run in the first step after enabling again.
  moveTarget_.reset();
  moveAngle_.reset();
  if (World2D* w = World2D::IfExists()) w->RemoveBody(this);
}

void Rigidbody2D::OnDestroy() {
  World2D* w = World2D::IfExists();
  if (!w || !body_) return;
  // The colliders riding on this body lose their shapes with it and stand alone from the next step.
  for (Collider2D* c : w->colliders())
    if (c->attached_ == this) {
      // Box2D frees fixtures along with their body, so these pointers must go before DestroyBody.
      c->fixtures_.clear();
      c->attached_ = nullptr;
      c->dirty_ = true;
    }
  w->DestroyBody(body_);
  body_ = nullptr;
  w->RemoveBody(this);
}

void Rigidbody2D::CreateBody() {
  b2BodyDef bd;
  bd.type = BodyTypeOf(type_);
  syncedPosition_ = transform()->position().xy();
  syncedAngle_ = AngleZ(transform());
  bd.position = physics2d_detail::ToB2(syncedPosition_);
  bd.angle = syncedAngle_ * kDeg2Rad;
  bd.linearVelocity = physics2d_detail::ToB2(velocity_);
  bd.angularVelocity = angularVelocity_ * kDeg2Rad;
  bd.gravityScale = gravityScale_;
  bd.linearDamping = linearDrag_;
  bd.angularDamping = angularDrag_;
  bd.fixedRotation = freezeRotation();
  bd.enabled = simulated_;
  bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = World2D::Get().world().CreateBody(&bd);
  // Read back from Box2D, because AfterStep compares these values exactly to detect motion.
  bodyPosition_ = FromB2(body_->GetPosition());
  bodyAngle_ = body_->GetAngle();
  ApplyMass();
}

// Mass first comes from the shapes' density. Without auto mass it is then replaced by mass_ and
// the inertia scaled alike: shapes giving mass 2 and inertia 0.5 with mass_ 6 end at inertia 1.5.
// The centre of mass stays where the shapes put it.
void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  body_->ResetMassData();
  if (useAutoMass_) return;
  b2MassData md;
  body_->GetMassData(&md);
  if (md.mass > 0) {
    md.I *= mass_ / md.mass;
  } else {
    md.I = 0;
  }
  md.mass = mass_;
  body_->SetMassData(&md);
}

void Rigidbody2D::MarkCollidersDirty() {
  World2D* w = World2D::IfExists();
  if (!w) return;
  // Goes by hierarchy rather than attached_, so colliders not yet bound to this body are marked
  // too.
  for (Collider2D* c : w->colliders())
    if (c->transform()->IsChildOf(transform())) c->dirty_ = true;
}

void Rigidbody2D::PullFromTransform() {
  Transform* t = transform();
  const bool root = t->parent() == nullptr;
  // A root's local pose is its world pose, so an unchanged one ends the check early. A child can
  // move through its parent, so its world pose is compared every time.
  if (root && rootSeen_ && t->localPosition == seenLocalPosition_ && t->localRotation == seenLocalRotation_) return;
  rootSeen_ = root;
  seenLocalPosition_ = t->localPosition;
  seenLocalRotation_ = t->localRotation;
  Vector2 p = t->position().xy();
  float a = AngleZ(t);
  if (p == syncedPosition_ && a == syncedAngle_) return;
  body_->SetTransform(physics2d_detail::ToB2(p), a * kDeg2Rad);
  if (body_->GetType() == b2_dynamicBody) body_->SetAwake(true);
  syncedPosition_ = p;
  syncedAngle_ = a;
  // Recorded so that AfterStep does not see this placement as simulated motion.
  bodyPosition_ = FromB2(body_->GetPosition());
  bodyAngle_ = body_->GetAngle();
}

void Rigidbody2D::PushToTransform() {
  Transform* t = transform();
  const b2Vec2 p = body_->GetPosition();
  const bool turned = body_->GetAngle() != bodyAngle_;
  const Quaternion& q = t->localRotation;
  if (!t->parent() && std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) {
    // The common case, a root object turned about z only: write the pose straight in. The half-angle
    // quaternion comes from the cosine and sine Box2D keeps, without trigonometry.
    t->localPosition.x = p.x;
    t->localPosition.y = p.y;
    if (turned) {
      const b2Rot r = body_->GetTransform().q;
      // Half-angle formulas: for 90 degrees c is 0 and s is 1, giving 0.7071 for both. Near 180
      // degrees halfCos approaches 0, so the sine is taken as 1 instead of dividing; max() absorbs
      // a cosine rounded below -1.
      const float halfCos = std::sqrt(std::max(0.0f, (1 + r.c) * 0.5f));
      const float halfSin = halfCos > 1e-4f ? r.s / (2 * halfCos) : 1.0f;
      t->localRotation = {0, 0, halfSin, halfCos};
    }
    // Remembering the written pose lets the next PullFromTransform return at once if nothing else
    // moved the object.
    rootSeen_ = true;
    seenLocalPosition_ = t->localPosition;
    seenLocalRotation_ = t->localRotation;
    syncedPosition_ = FromB2(p);
    if (turned) syncedAngle_ = body_->GetAngle() * kRad2Deg;
  } else {
    t->SetPosition({p.x, p.y, t->position().z});
    if (turned) SetAngleZ(t, body_->GetAngle() * kRad2Deg);
    rootSeen_ = false;
    // Read back through the parent chain, since that conversion rounds and the raw body pose could
    // look like a move by code.
    syncedPosition_ = t->position().xy();
    syncedAngle_ = AngleZ(t);
  }
  bodyPosition_ = FromB2(p);
  bodyAngle_ = body_->GetAngle();
}

void Rigidbody2D::BeforeStep(float dt) {
  if (!body_ || !body_->IsEnabled()) return;
  if (moveTarget_ || moveAngle_) {
    savedVelocity_ = FromB2(body_->GetLinearVelocity());
    savedAngularVelocity_ = body_->GetAngularVelocity();
    // The velocity that covers the gap in one step: from x 1 to 1.5 in 0.02 s is 25 units per
    // second. dt must not be zero.
    if (moveTarget_) body_->SetLinearVelocity(physics2d_detail::ToB2((*moveTarget_ - FromB2(body_->GetPosition())) / dt));
    if (moveAngle_) {
      // Takes the short way round: from 350 to 10 degrees delta is 20 and the target becomes 370,
      // so AfterStep does not set the angle back a full turn.
      float delta = Mathf::DeltaAngle(body_->GetAngle() * kRad2Deg, *moveAngle_);
      body_->SetAngularVelocity(delta * kDeg2Rad / dt);
      moveAngle_ = body_->GetAngle() * kRad2Deg + delta;  // the same turn, unwrapped
    }
    body_->SetAwake(true);
  }
  if (HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX) ||
      HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY)) {
    frozenPosition_ = FromB2(body_->GetPosition());
    // Done after the move velocities are set, so a frozen axis wins over MovePosition.
    b2Vec2 v = body_->GetLinearVelocity();
    if (HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
    if (HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
    body_->SetLinearVelocity(v);
  }
}

void Rigidbody2D::AfterStep() {
  if (!body_ || !body_->IsEnabled()) return;
  if (moveTarget_ || moveAngle_) {
    // A dynamic body stays where the solver left it, as contacts may have stopped it short of the
    // target.
    if (body_->GetType() == b2_kinematicBody) {
      // Kinematic moves are exact; only rounding separates the body from the target.
      b2Vec2 p = moveTarget_ ? physics2d_detail::ToB2(*moveTarget_) : body_->GetPosition();
      float a = moveAngle_ ? *moveAngle_ * kDeg2Rad : body_->GetAngle();
      body_->SetTransform(p, a);
    }
    // The move's velocity served this one step; the earlier one returns, separately for position
    // and angle, as the part without a target was simulated normally.
    if (moveTarget_) body_->SetLinearVelocity(physics2d_detail::ToB2(savedVelocity_));
    if (moveAngle_) body_->SetAngularVelocity(savedAngularVelocity_);
    moveTarget_.reset();
    moveAngle_.reset();
  }
  const bool freezeX = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX);
  const bool freezeY = HasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY);
  if (freezeX || freezeY) {
    // Box2D has no per-axis lock: whatever the solver moved along a frozen axis is put back.
    b2Vec2 p = body_->GetPosition();
    // Read after the restore above, so speed brought back along a frozen axis is cleared too.
    b2Vec2 v = body_->GetLinearVelocity();
    if (freezeX) { p.x = frozenPosition_.x; v.x = 0; }
    if (freezeY) { p.y = frozenPosition_.y; v.y = 0; }
    if (p != body_->GetPosition()) body_->SetTransform(p, body_->GetAngle());
    body_->SetLinearVelocity(v);
  }
  if (FromB2(body_->GetPosition()) != bodyPosition_ || body_->GetAngle() != bodyAngle_) PushToTransform();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  type_ = type;
  if (!body_) return;
  body_->SetType(BodyTypeOf(type));
  // Changing the type makes Box2D recompute the mass from the shapes, so an explicit mass must be
  // applied again.
  ApplyMass();
}

void Rigidbody2D::SetSimulated(bool on) {
  simulated_ = on;
  if (!body_ || !isActiveAndEnabled()) return;
  if (on) PullFromTransform();
  body_->SetEnabled(on);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (!body_) return;
  body_->SetGravityScale(scale);
  body_->SetAwake(true);
}

Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }
void Rigidbody2D::SetVelocity(Vector2 v) {
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(physics2d_detail::ToB2(v));
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_; }
void Rigidbody2D::SetAngularVelocity(float dps) {
  angularVelocity_ = freezeRotation() ? 0 : dps;  // Box2D would still turn a fixed-rotation body by hand
  if (body_) body_->SetAngularVelocity(angularVelocity_ * kDeg2Rad);
}

void Rigidbody2D::SetLinearDrag(float drag) {
  linearDrag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}
void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

float Rigidbody2D::mass() const {
  if (useAutoMass_) World2D::Get().Flush();  // the colliders' area, as it is now
  // Box2D reports mass 0 for bodies that are not dynamic, so the stored value is returned for
  // them.
  return body_ && body_->GetType() == b2_dynamicBody ? body_->GetMass() : mass_;
}
void Rigidbody2D::SetMass(float mass) {
  // Box2D replaces a mass of zero or less with 1, so a tiny one is used instead.
  mass_ = mass > 0 ? mass : 0.0001f;
  ApplyMass();
}
void Rigidbody2D::SetUseAutoMass(bool on) {
  useAutoMass_ = on;
  ApplyMass();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
  constraints_ = c;
  if (!body_) return;
  body_->SetFixedRotation(freezeRotation());  // this recomputes the mass from the shapes
  ApplyMass();
}
void Rigidbody2D::SetFreezeRotation(bool on) {
  int bits = static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
  if (on) bits |= static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
  SetConstraints(static_cast<RigidbodyConstraints2D>(bits));
}

Vector2 Rigidbody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : transform()->position().xy(); }
void Rigidbody2D::SetPosition(Vector2 p) {
  Transform* t = transform();
  t->SetPosition({p.x, p.y, t->position().z});
  if (!body_) return;
  body_->SetTransform(physics2d_detail::ToB2(p), body_->GetAngle());
  if (body_->GetType() == b2_dynamicBody) body_->SetAwake(true);
  // Both records are updated so that neither the next pull nor AfterStep treats this placement as
  // a new move.
  syncedPosition_ = t->position().xy();
  syncedAngle_ = AngleZ(t);
  bodyPosition_ = FromB2(body_->GetPosition());
  bodyAngle_ = body_->GetAngle();
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : AngleZ(transform()); }
void Rigidbody2D::SetRotation(float degrees) {
  Transform* t = transform();
  SetAngleZ(t, degrees);
  if (!body_) return;
  body_->SetTransform(body_->GetPosition(), degrees * kDeg2Rad);
  if (body_->GetType() == b2_dynamicBody) body_->SetAwake(true);
  syncedPosition_ = t->position().xy();
  syncedAngle_ = AngleZ(t);
  bodyPosition_ = FromB2(body_->GetPosition());
  bodyAngle_ = body_->GetAngle();
}

void Rigidbody2D::MovePosition(Vector2 target) {
  // Velocity does not move a static body, so it is placed at once; otherwise the target waits for
  // the next BeforeStep, and a later call replaces it.
  if (!body_ || type_ == RigidbodyType2D::Static) {
    SetPosition(target);
    return;
  }
  moveTarget_ = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!body_ || type_ == RigidbodyType2D::Static) {
    SetRotation(degrees);
    return;
  }
  moveAngle_ = degrees;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!body_) return;
  // A force acts over the coming step, while an impulse changes velocity at once: 6 on a mass of 2
  // adds 3 units per second.
  if (mode == ForceMode2D::Force) body_->ApplyForceToCenter(physics2d_detail::ToB2(force), true);
  else body_->ApplyLinearImpulseToCenter(physics2d_detail::ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 point, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Force) body_->ApplyForce(physics2d_detail::ToB2(force), physics2d_detail::ToB2(point), true);
  else body_->ApplyLinearImpulse(physics2d_detail::ToB2(force), physics2d_detail::ToB2(point), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Force) body_->ApplyTorque(torque, true);
  else body_->ApplyAngularImpulse(torque, true);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> m) {
  material_ = m;
  // Friction and bounciness live in the Box2D fixtures, so the colliders must refresh theirs.
  MarkCollidersDirty();
}

}  // namespace engine
