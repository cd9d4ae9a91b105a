#pragma once
// A small particle emitter: bursts, a rate over time, lifetime, speed, gravity, size and colour over life.
// Particles are camera-facing squares. Their state is public so other modules (physics) can read and
// change it: positions are in the system's space (see simulationSpace; WorldPosition converts).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/world_renderer.hpp"

namespace engine {

// A constant, or a value drawn uniformly between two constants.
struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}  // NOLINT: a plain number reads as a constant
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 10;
};

enum class ParticleSimulationSpace { Local, World };
// Sphere: anywhere inside the radius, flying outwards. Circle: the same in the object's XY plane.
// Cone: from a disc of the radius, flying along the object's up (+y) within coneAngle of it.
enum class ParticleShape { Sphere, Circle, Cone };

struct Particle {
  Vector3 position{};
  Vector3 velocity{};
  float startLifetime = 1;
  float remainingLifetime = 1;  // set to 0 to remove it at the next step
  float startSize = 1;
  Color startColor = Color::white();
  float age() const { return startLifetime - remainingLifetime; }
  float normalizedAge() const { return startLifetime > 0 ? Mathf::Clamp01(age() / startLifetime) : 1.0f; }
};

class ParticleSystem : public WorldRenderer {
 public:
  ParticleSystem();

  // ---- main ----
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  FloatRange startLifetime{5};
  FloatRange startSpeed{5};
  FloatRange startSize{1};
  Color startColor = Color::white();
  float gravityModifier = 0;   // times 9.81 downwards (world -y)
  int maxParticles = 1000;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  // ---- emission ----
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  // ---- shape ----
  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 1;
  float coneAngle = 25;
  // ---- over lifetime ----
  bool colorOverLifetimeEnabled = false;
  Gradient colorOverLifetime;
  bool sizeOverLifetimeEnabled = false;
  AnimationCurve sizeOverLifetime;  // 0..1 of the life -> size factor
  // ---- look ----
  std::shared_ptr<Sprite> sprite;   // null: a soft round dot

  void Play();
  void Stop(bool clearParticles = false);
  void Pause();
  void Clear() { particles_.clear(); }
  // Emits now, playing or not.
  void Emit(int count);
  // Advances the system by `seconds` (the engine does this each frame with the game's frame time).
  void Simulate(float seconds);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const;
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  std::vector<Particle>& particles() { return particles_; }
  const std::vector<Particle>& particles() const { return particles_; }
  Vector3 WorldPosition(const Particle& p) const;
  Vector3 WorldVelocity(const Particle& p) const;
  float CurrentSize(const Particle& p) const;
  Color CurrentColor(const Particle& p) const;

  void Awake() override;
  void LateUpdate() override;
  Bounds bounds() const override;
  void Draw(Renderer& r, const CameraProjection& camera) override;

 private:
  float RandomRange(FloatRange r);
  float Random01();
  std::vector<Particle> particles_;
  std::vector<bool> burstDone_;
  bool playing_ = false, paused_ = false;
  float time_ = 0;          // within the current cycle
  float emitCarry_ = 0;     // fractional particles owed by the rate
  uint64_t rng_;
};

}  // namespace engine
