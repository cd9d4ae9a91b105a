#pragma once
// A meteor of the pool: shown at the top, it takes a random look, size (bigger ones take more hits), speed
// and spin, or now and then it is the one gem meteor; it falls a fixed amount every frame.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace petnook {

class MeteorScript : public engine::Component, public engine::Collision2DListener {
 public:
  static constexpr float kMinScale = 0.3f, kMaxScale = 1;
  static constexpr float kTwoHitsFrom = 0.5f, kThreeHitsFrom = 0.7f;
  static constexpr int kGemChancePercent = 5;
  static constexpr float kGemScale = 0.3f;
  static constexpr float kMinSpin = 25, kMaxSpin = 50;
  static constexpr float kRemovedBelow = -27;  // local height

  MeteorScript();

  engine::SpriteRenderer* thisRend = nullptr;
  float randomScale = 1;
  engine::Vector3 speed{};  // per frame
  float rotationSpeed = 0;  // degrees per second
  int lives = 1;
  // A gem meteor is on screen (there is at most one).
  static inline bool hasDiamondActive = false;

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  bool IsGem() const;
  // Hides it; a gem meteor frees the gem slot, whatever hid it.
  void Hide();
  void Unflash();
  static int HitsFor(float scale);
};

}  // namespace petnook
