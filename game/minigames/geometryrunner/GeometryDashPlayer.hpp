#pragma once
// The runner: the pet as a block, running right on its own a fixed step per physics step; a tap jumps it
// while it stands on the ground or a pillar, and it spins while in the air. A deadly part throws it up and
// ends the run; a gem bursts into sparkles.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"

namespace petnook {

class GeometryDashPlayer : public engine::Component, public engine::Collision2DListener {
 public:
  static constexpr float kRunStep = 0.2f;     // units per physics step
  static constexpr float kJumpImpulse = 15;
  static constexpr float kSpinStep = 7.25f;   // degrees per physics step in the air
  static constexpr float kDeathImpulse = 10;
  static constexpr float kDeathDelay = 2;
  static constexpr int kGemBurst = 30;
  static inline const engine::Vector2 kTarget{15000, 0};

  engine::Rigidbody2D* thisRb = nullptr;
  bool canJump = false;
  engine::Vector2 targetX = kTarget;  // the far point it runs towards
  engine::ParticleSystem* diamondCollectEff = nullptr;
  engine::ParticleSystem* moveParticles = nullptr;   // child 0
  engine::ParticleSystem* deathParticles = nullptr;  // child 1
  engine::Transform* look = nullptr;  // the picture that spins (the box itself stays upright)

  GeometryDashPlayer();
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& c) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  // A tap: up, if it stands on something.
  bool Jump();
  void Die();
  // Two seconds after the death: the runner is gone and the run ends.
  void Vanish();
  bool dead() const { return dead_; }

 private:
  bool dead_ = false;
};

}  // namespace petnook
