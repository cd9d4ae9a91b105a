#pragma once
// On the pet's blob shadow: stays on the ground under the leg it follows and fades as that leg rises
// (jumps, falls). Heights are measured in the shadow's parent space, so the pet can be moved and scaled
// from room to room without the shadow leaving the floor.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace petnook {

class ShadowScript : public engine::Component {
 public:
  engine::Transform* refLeg = nullptr;
  float Ypos = 0;
  float xOffset = 0, zOffset = 0;
  engine::SpriteRenderer* rend = nullptr;
  engine::Color initColor = engine::Color::white();
  float initYDistance = 0;

  void Start() override;
  void LateUpdate() override;

  // The colour factor for the leg's current height above the ground: 1 at rest, lower as it rises.
  float FadeFor(float legHeight) const;

 private:
  engine::Vector3 LegPosition() const;
  bool started_ = false;
};

}  // namespace petnook
