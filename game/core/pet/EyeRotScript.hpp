#pragma once
// On each of the pet's eyes: follows the food being dragged (the static `target`, shared by both eyes) by
// sliding the pupil inside the eye white, no further than the white allows.
#include "engine/core/math.hpp"
#include "game/core/pet/LookFollower.hpp"

namespace petnook {

class EyeRotScript : public LookFollower {
 public:
  static inline LookTarget target;

  // The pupil this eye moves (a child of the eye).
  engine::Transform* pupil = nullptr;
  // How far the pupil may leave the eye's centre, in the eye's units: 7 px sideways, 12 px up or down.
  engine::Vector2 maxPupilOffset{0.07f, 0.12f};
  // Pupil travel per unit of gaze direction; a look 45 degrees aside reaches the side of the white.
  engine::Vector2 pupilTravel{0.1f, 0.17f};

  // The pupil offset a gaze along `parentSpaceDirection` gives, within the limits.
  engine::Vector2 PupilOffsetFor(engine::Vector3 parentSpaceDirection) const;

  static void Reset() { target = nullptr; }

 protected:
  engine::Transform* CurrentTarget() const override { return target.get(); }
  void ShowGaze() override;
};

}  // namespace petnook
