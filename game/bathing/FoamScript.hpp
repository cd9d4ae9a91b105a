#pragma once
// One foam blob of the shower room. It waits hidden, as a trigger, until the sponge rubs it: then it pops
// up (larger than its design, then back), turns solid so the water can reach it, and is washed off by the
// second frame of water that hits it. Washing raises the WC meter and the tub's foam. Once the water stops
// the blobs fade; the room's reset puts them back to wait.
//
// The blob's object carries the collider and this script; its scale is the scale of the picture under it
// (the first child with a sprite), so that a blob shrunk to nothing still has a trigger the sponge can
// find.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics3d/physics3d_listener.hpp"

namespace engine {
class BoxCollider;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace petnook {

class FoamScript : public engine::Component, public engine::Physics3DListener {
 public:
  // The meter's rise for each washed blob.
  static constexpr float kWcPerBlob = 0.0065f;

  engine::Vector3 startPos{};
  bool scaleUp = false;
  bool gotToFirstScale = false;
  float decaySpeed = 0;
  int ctrl = 0;  // water hits since it appeared
  static inline engine::Vector3 normalScale{1, 1, 1};
  static inline engine::Vector3 largerScale{22, 22, 22};

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnParticleCollision(engine::GameObject* other) override;
  void ResetFoam();

  // What the room and the tests read.
  bool shown() const;
  engine::Vector3 scale() const;

 private:
  void SetShown(bool on);
  void SetScale(engine::Vector3 s);
  engine::SpriteRenderer* mesh_ = nullptr;
  engine::BoxCollider* box_ = nullptr;
  engine::Transform* picture_ = nullptr;
};

}  // namespace petnook
