#pragma once
// The splash of water off the pet: each time it is shown it bursts out, lingers a moment and fades away.
#include "engine/core/component.hpp"

namespace engine {
class SpriteRenderer;
}

namespace petnook {

class WaterSplash : public engine::Component {
 public:
  float burst = 0.15f;    // seconds to reach full size
  float linger = 0.35f;   // then stays this long
  float fade = 0.6f;      // and fades out over this

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::SpriteRenderer* sprite_ = nullptr;
  float age_ = 0;
};

}  // namespace petnook
