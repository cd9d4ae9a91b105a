#pragma once
// One paintable part of the pet's face in the make-up studio (the lips, an eyelid, a cheek, a lash). While a
// tool's collider stays inside the part's trigger, every physics step moves the part's colour a little
// towards the tool's colour (the eraser's: fully transparent). Only the chosen tool's parts are enabled;
// disabling a part (another tool chosen, the scene ending) stores a changed colour and commits the store.
#include <string>

#include "engine/core/component.hpp"
#include "engine/physics3d/physics3d_listener.hpp"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace petnook {

class PaintableObjectScript : public engine::Component, public engine::Physics3DListener {
 public:
  // The share of the way to the target colour a part moves each second a tool stays on it.
  static constexpr float kPaintRate = 0.5f;
  // A part this transparent shows no colour of its own yet.
  static constexpr float kBare = 0.001f;

  engine::SpriteRenderer* myMat = nullptr;  // the face layer painted
  std::string materialName;                 // its colour's key stem ("lips", "leftEyelid", ...)
  engine::Collider* area = nullptr;         // the part's trigger; this object's own when unset

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerStay(engine::Collider* other) override;

  // The stored colour onto the layer (none stored: no make-up).
  void InitCurrentColor();
  // True for the colliders of the studio's tools.
  static bool IsTool(const std::string& colliderName);
};

}  // namespace petnook
