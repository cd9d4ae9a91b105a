#pragma once
// On the pet's neck: turns the head toward the food being dragged (the static `target`), or away from it
// when the pet is full, by tilting the head about the neck.
#include "game/core/pet/LookFollower.hpp"

namespace petnook {

class NeckRotScriptNew : public LookFollower {
 public:
  static inline LookTarget target;

  // Tilt in degrees per unit of sideways gaze, and the most the head leans either way.
  float tiltPerSideways = 30;
  float maxTilt = 15;

  // The neck's lean (degrees about z) for a gaze along `parentSpaceDirection`.
  float TiltFor(engine::Vector3 parentSpaceDirection) const;

  static void Reset() { target = nullptr; }

 protected:
  engine::Transform* CurrentTarget() const override { return target.get(); }
  engine::Vector3 AimPoint(engine::Vector3 targetPosition) const override;
  void ShowGaze() override;
};

}  // namespace petnook
