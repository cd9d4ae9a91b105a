#pragma once
// Surface properties of a 2D collider. Box2D mixes two touching surfaces: friction as the geometric mean,
// bounciness as the larger of the two.
namespace engine {

struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;  // 0 keeps nothing of the approach speed, 1 keeps all of it
  constexpr bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace engine
