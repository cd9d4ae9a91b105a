#pragma once
// Put next to a ParticleSystem: after each frame's particle update (when the late-update pass is over), the
// live particles' paths are tested against the solid 3D colliders. Each collider hit sends one
// OnParticleCollision per frame to the listeners on both sides (Physics3DListener), however many particles
// reached it; a hit particle then dies or bounces off the surface.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/physics3d/physics3d.hpp"

namespace engine {

namespace physics3d_detail {
class World3D;
}

class ParticleCollision : public Component {
 public:
  bool sendCollisionMessages = true;
  bool killOnHit = false;
  float bounce = 0.5f;  // share of the speed kept, mirrored about the surface
  int collidesWith = Physics3D::kAllLayers;

  // What the last evaluated frame hit (indices are into the system's particle list of that frame).
  const std::vector<ParticleHit>& lastHits() const { return hits_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class physics3d_detail::World3D;
  void Evaluate(float deltaTime);
  std::vector<ParticleHit> hits_;
};

}  // namespace engine
