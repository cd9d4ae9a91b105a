/*
 * Turns a follower's gaze a little each frame toward its target, or back to a remembered rotation
 * once there is none. LateUpdate asks the subclass for the target and the aim point, builds the
 * wanted rotation with LookRotation, blends `gaze` toward it and has the subclass show it. With no
 * target and no return under way it leaves the puppet alone.
 */
#include "game/core/pet/LookFollower.hpp"

#include <cmath>

#include "engine/core/time.hpp"

namespace petnook {

using engine::Quaternion;
using engine::Vector3;

LookTarget::LookTarget(engine::Transform* t) : object_(t ? t->gameObject() : nullptr) {}

engine::Transform* LookTarget::get() const {
  engine::GameObject* go = object_.get();
  return go && !go->IsDestroyed() ? go->transform() : nullptr;
}

// Builds right, up and forward axes, then reads the quaternion off them. Each branch divides by
// the largest component, so the root stays well above zero. For forward (0, 0, -1) the axes are r
// = (-1, 0, 0) and u = (0, 1, 0), the trace is -1, and the m11 branch gives s = 4 and q = (0, 1,
// 0, 0), a half turn about y.
Quaternion LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0) return Quaternion::identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  if (r.sqrMagnitude() == 0) r = Vector3::Cross(Vector3{0, 0, 1}, f).normalized();  // looking straight up or down
  if (r.sqrMagnitude() == 0) r = Vector3{1, 0, 0};
  const Vector3 u = Vector3::Cross(f, r);
  // The matrix with columns r, u, f as a quaternion.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0) {
    const float s = std::sqrt(trace + 1) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion LookFollower::RestGaze() { return LookRotation({0, 0, -1}); }

LookFollower::LookFollower() : startRot(RestGaze()), gaze(RestGaze()) {
  Expose("GetStartRot", [this] { GetStartRot(); });
  Expose("ResetStartRot", [this] { ResetStartRot(); });
}

// Called in mid-turn, this remembers the half-turned gaze.
void LookFollower::GetStartRot() {
  startRot = gaze;
  goToStartRot = false;
}

void LookFollower::ResetStartRot() { goToStartRot = true; }

void LookFollower::LateUpdate() {
  const float dt = engine::Time::deltaTime();
  if (engine::Transform* t = CurrentTarget()) {
    const Vector3 aim = AimPoint(t->position());
    _direction = (aim - transform()->position()).normalized();
    // A target exactly at the follower's position gives no direction, so the gaze holds for this
    // frame.
    if (_direction.sqrMagnitude() == 0) return;
    _lookRotation = LookRotation(_direction);
    // A share of the remaining turn per frame: at 60 frames a second and speed 6, about a tenth.
    gaze = Quaternion::Slerp(gaze, _lookRotation, dt * RotationSpeed);
    ShowGaze();
  } else if (goToStartRot) {
    gaze = Quaternion::Slerp(gaze, startRot, dt * 50);
    // Close enough to be the same rotation: settle there and hand the part back to the animations.
    if (Quaternion::Angle(gaze, startRot) < 0.05f) {
      gaze = startRot;
      goToStartRot = false;
    }
    ShowGaze();
  }
}

Vector3 LookFollower::GazeInParentSpace() const {
  const Vector3 world = gaze * Vector3{0, 0, 1};
  const engine::Transform* parent = transform()->parent();
  return parent ? parent->rotation().Inverse() * world : world;
}

}  // namespace petnook
