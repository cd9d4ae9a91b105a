#pragma once
// What the eye and neck followers share: a gaze (a rotation) that turns toward a target by spherical
// interpolation after each frame's updates, returns to a remembered rotation when the target is gone, and
// is shown on the 2D puppet by the follower (pupils slide inside the eyes, the neck tilts the head).
#include <cstddef>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace petnook {

// A transform to look at that reads as none once its object is destroyed.
class LookTarget {
 public:
  LookTarget() = default;
  LookTarget(engine::Transform* t);  // NOLINT: assigned like a plain pointer (`target = food->transform()`)
  LookTarget(std::nullptr_t) {}      // NOLINT
  engine::Transform* get() const;
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const engine::Transform* t) const { return get() == t; }

 private:
  engine::Ref<engine::GameObject> object_;
};

// The rotation whose forward (+z) runs along `forward`, with its up as close to `up` as it can be.
engine::Quaternion LookRotation(engine::Vector3 forward, engine::Vector3 up = engine::Vector3::up());

class LookFollower : public engine::Component {
 public:
  LookFollower();

  float RotationSpeed = 6;
  engine::Quaternion _lookRotation{};
  engine::Vector3 _direction{};
  engine::Quaternion startRot{};
  bool goToStartRot = false;
  // Where the follower looks now; straight at the player (along -z) at rest.
  engine::Quaternion gaze{};

  // Remember the current rotation and stop returning.
  void GetStartRot();
  // Return to the remembered rotation.
  void ResetStartRot();

  void LateUpdate() override;

  // Straight at the player.
  static engine::Quaternion RestGaze();

 protected:
  virtual engine::Transform* CurrentTarget() const = 0;
  // The point the follower aims at, from the target's position.
  virtual engine::Vector3 AimPoint(engine::Vector3 targetPosition) const { return targetPosition; }
  // Shows the gaze on the puppet.
  virtual void ShowGaze() = 0;
  // `gaze`'s forward in the space of this object's parent.
  engine::Vector3 GazeInParentSpace() const;
};

}  // namespace petnook
