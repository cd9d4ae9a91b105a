/*
 * Ages, moves, spawns and draws an emitter's particles. LateUpdate passes the frame time to
 * Simulate, which steps the living particles first, then advances the cycle clock and calls Emit
 * for bursts and for the rate. Draw turns the survivors into one batch of screen-space squares.
 * Particles are stored in the simulation space, so drawing and bounds go through WorldPosition.
 */
#include "engine/render/particle_system.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame_pacing.hpp"
#include "engine/render/renderer.hpp"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
uint64_t seedCounter = 0x9E3779B97F4A7C15ull;

// White in the middle fading out towards the edge: the look of a particle without a sprite.
const std::shared_ptr<Texture>& softDot() {
  static std::shared_ptr<Texture> t = [] {
    constexpr int n = 32;
    auto tex = Texture::Create(n, n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Opaque out to 0.6 of the radius, then a straight fade: 0.8 gives alpha 0.5, and the
        // corners, beyond 1, clamp to 0.
        tex->SetPixel(x, y, Color(1, 1, 1, Mathf::Clamp01((1 - d) * 2.5f)));
      }
    return tex;
  }();
  return t;
}
}  // namespace

// Stepping by an odd number gives each system its own seed and keeps clear of zero, a state
// xorshift never leaves.
ParticleSystem::ParticleSystem() : rng_(seedCounter += 0x9E3779B97F4A7C15ull) {}

float ParticleSystem::Random01() {
  // xorshift64*: the game's seeded random stays untouched by effects.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>((rng_ * 2685821657736338717ull) >> 40) / static_cast<float>(1 << 24);
}

float ParticleSystem::RandomRange(FloatRange r) { return r.min == r.max ? r.min : r.min + (r.max - r.min) * Random01(); }

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::LateUpdate() {
  Simulate(Time::deltaTime());
  if (!particles_.empty()) FramePacing::KeepFullRate();
}

void ParticleSystem::Play() {
  // Resuming from a pause in mid-cycle keeps the clock, the carry and the burst flags; a finished
  // or stopped system starts afresh.
  if (!playing_ || !isEmitting()) {
    time_ = 0;
    emitCarry_ = 0;
    burstDone_.assign(bursts.size(), false);
  }
  playing_ = true;
  paused_ = false;
}

void ParticleSystem::Stop(bool clearParticles) {
  playing_ = false;
  // Lifting the pause lets the particles left behind live out their time.
  paused_ = false;
  if (clearParticles) particles_.clear();
}

void ParticleSystem::Pause() { paused_ = true; }

bool ParticleSystem::isEmitting() const { return playing_ && (loop || time_ < duration); }

void ParticleSystem::Emit(int count) {
  const bool world = simulationSpace == ParticleSimulationSpace::World;
  // Particles beyond maxParticles are dropped, not owed for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    Vector3 pos, dir;
    const float a = Random01() * 2 * kPi;
    switch (shape) {
      case ParticleShape::Sphere: {
        const float z = Random01() * 2 - 1, rxy = std::sqrt(std::max(0.0f, 1 - z * z));
        dir = {rxy * std::cos(a), rxy * std::sin(a), z};
        // Volume grows with the cube of the radius, so the cube root spreads particles evenly: a
        // draw of 0.125 lands at half the radius.
        pos = dir * (shapeRadius * std::cbrt(Random01()));
        break;
      }
      case ParticleShape::Circle:
        dir = {std::cos(a), std::sin(a), 0};
        // The same for an area, with a square root: a draw of 0.25 lands at half the radius.
        pos = dir * (shapeRadius * std::sqrt(Random01()));
        break;
      case ParticleShape::Cone: {
        const float rr = shapeRadius * std::sqrt(Random01());
        pos = {rr * std::cos(a), 0, rr * std::sin(a)};
        const float spread = coneAngle * kDeg2Rad * std::sqrt(Random01()), b = Random01() * 2 * kPi;
        dir = {std::sin(spread) * std::cos(b), std::cos(spread), std::sin(spread) * std::sin(b)};
        break;
      }
    }
    const float speed = RandomRange(startSpeed);
    if (world) {
      // Converted once, at birth: later moves of the object leave world-space particles where they
      // are.
      p.position = transform()->TransformPoint(pos);
      p.velocity = transform()->TransformDirection(dir) * speed;
    } else {
      p.position = pos;
      p.velocity = dir * speed;
    }
    // Kept above zero so normalizedAge starts at 0; a zero lifetime would count as already over.
    p.startLifetime = p.remainingLifetime = std::max(1e-4f, RandomRange(startLifetime));
    p.startSize = RandomRange(startSize);
    p.startColor = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt < 0) return;
  // Existing particles age and fall whether or not the system still emits.
  Vector3 g{0, -kGravity * gravityModifier, 0};
  // Gravity points down in the world, so a turned object needs it in its own axes.
  if (simulationSpace == ParticleSimulationSpace::Local && gravityModifier != 0)
    g = transform()->rotation().Inverse() * g;
  for (auto& p : particles_) {
    p.remainingLifetime -= dt;
    p.velocity += g * dt;
    p.position += p.velocity * dt;
  }
  // Removal comes before emission, so the places freed count towards maxParticles in this same
  // step.
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

  if (!isEmitting()) return;
  const float before = time_;
  time_ += dt;
  // The loop below indexes both lists together, and bursts is public and may have changed length.
  if (burstDone_.size() != bursts.size()) burstDone_.assign(bursts.size(), false);
  for (size_t i = 0; i < bursts.size(); ++i)
    if (!burstDone_[i] && bursts[i].time <= std::min(time_, duration)) {
      burstDone_[i] = true;
      Emit(bursts[i].count);
    }
  // A one-shot system emits only up to its end: with duration 5, a step from 4.9 to 5.2 counts 0.1
  // s.
  const float active = std::max(0.0f, std::min(time_, loop ? time_ : duration) - before);
  emitCarry_ += rateOverTime * active;
  // Whole particles go out and the fraction waits: at 10 a second and 0.016 s steps, the seventh
  // step reaches 1.12, emits one and keeps 0.12.
  const int n = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(n);
  Emit(n);
  if (loop && duration > 0 && time_ >= duration) {
    // The overshoot carries into the new cycle (5.2 becomes 0.2 with duration 5), and bursts due
    // by then fire now rather than a step late.
    time_ = std::fmod(time_, duration);
    burstDone_.assign(bursts.size(), false);
    for (size_t i = 0; i < bursts.size(); ++i)
      if (bursts[i].time <= time_) {
        burstDone_[i] = true;
        Emit(bursts[i].count);
      }
  }
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == ParticleSimulationSpace::World ? p.position : transform()->TransformPoint(p.position);
}

Vector3 ParticleSystem::WorldVelocity(const Particle& p) const {
  return simulationSpace == ParticleSimulationSpace::World ? p.velocity : transform()->TransformDirection(p.velocity);
}

float ParticleSystem::CurrentSize(const Particle& p) const {
  return sizeOverLifetimeEnabled && !sizeOverLifetime.keys().empty()
             ? p.startSize * sizeOverLifetime.Evaluate(p.normalizedAge())
             : p.startSize;
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
  return colorOverLifetimeEnabled ? p.startColor * colorOverLifetime.Evaluate(p.normalizedAge()) : p.startColor;
}

Bounds ParticleSystem::bounds() const {
  // Starts at the object's position, so a system without particles still has a place.
  Bounds b(transform()->position(), {});
  for (const auto& p : particles_) {
    const float s = CurrentSize(p) / 2;
    const Vector3 w = WorldPosition(p);
    b.Encapsulate(w - Vector3(s, s, s));
    b.Encapsulate(w + Vector3(s, s, s));
  }
  return b;
}

void ParticleSystem::Draw(Renderer& r, const CameraProjection& cam) {
  if (particles_.empty()) return;
  const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : softDot().get();
  const Vector2 uv0 = sprite ? sprite->TextureUV({0, 0}) : Vector2{0, 0};
  const Vector2 uv1 = sprite ? sprite->TextureUV({1, 1}) : Vector2{1, 1};
  std::vector<Vertex> v;
  std::vector<int> idx;
  v.reserve(particles_.size() * 4);
  idx.reserve(particles_.size() * 6);
  for (const auto& p : particles_) {
    Vector2 c;
    float depth;
    if (!cam.WorldToScreen(WorldPosition(p), c, depth)) continue;
    // In perspective, PixelsPerUnit is only asked for depths from the near plane on.
    if (!cam.orthographic() && depth < cam.nearPlane()) continue;
    const float half = CurrentSize(p) * cam.PixelsPerUnit(depth) / 2;
    const Color col = CurrentColor(p);
    if (half <= 0 || col.a <= 0) continue;
    // Taken after the skips above, so indices match the vertices really added.
    const int base = static_cast<int>(v.size());
    v.push_back({{c.x - half, c.y - half}, col, {uv0.x, uv0.y}});
    v.push_back({{c.x + half, c.y - half}, col, {uv1.x, uv0.y}});
    v.push_back({{c.x + half, c.y + half}, col, {uv1.x, uv1.y}});
    v.push_back({{c.x - half, c.y + half}, col, {uv0.x, uv1.y}});
    // Splits the square along the same diagonal as the renderer's own quads.
    idx.insert(idx.end(), {base, base + 1, base + 3, base + 1, base + 2, base + 3});
  }
  r.DrawTriangles(tex, v, idx);
}

}  // namespace engine
