/*
 * Drives particle systems and trails with hand-fed time steps and checks counts, positions,
 * colours and pixels against values worked out from the settings. Particle tests take a silent
 * system from Make, set it up, start it with Play or Emit and, where time matters, advance it; one
 * runs whole engine frames instead, to bring in game time. Trail tests move the object first and
 * then call Advance, which samples where it is.
 */
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;

namespace {
class Particles : public RenderTest {
 protected:
  ParticleSystem* Make(bool playOnAwake = false) {
    auto* go = GameObject::Create("Sparkles");
    go->SetActive(false);  // set up before waking, as a scene builder does
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    // With no rate, particles come only from what the test itself asks for: Emit, bursts or a
    // rate.
    ps->rateOverTime = 0;
    ps->startLifetime = 1;
    go->SetActive(true);
    return ps;
  }
  static void Step(ParticleSystem* ps, float seconds, int steps) {
    for (int i = 0; i < steps; ++i) ps->Simulate(seconds / steps);
  }
};
}  // namespace

TEST_F(Particles, BurstAtStartThenRateOverTime) {
  auto* ps = Make();
  ps->bursts = {{0, 30}, {0.5f, 5}};
  ps->rateOverTime = 10;
  ps->startLifetime = 10;
  ps->Play();
  ps->Simulate(1.0f / 60);
  // 10 a second for 1/60 s is a sixth of a particle, so only the burst at time 0 counts.
  EXPECT_EQ(ps->particleCount(), 30);
  Step(ps, 1.0f - 1.0f / 60, 59);
  // After one second: 30, 5 more at 0.5 s and 10 from the rate, give or take the last one; a 10 s
  // life keeps them all.
  EXPECT_NEAR(ps->particleCount(), 30 + 5 + 10, 1);
}

TEST_F(Particles, EmitWorksWhileStoppedAndParticlesDieAfterTheirLifetime) {
  auto* ps = Make();
  ps->startLifetime = FloatRange(0.5f, 0.8f);
  ps->maxParticles = 50;
  ps->Emit(80);
  EXPECT_EQ(ps->particleCount(), 50) << "capped";
  EXPECT_FALSE(ps->isPlaying());
  Step(ps, 0.45f, 9);
  EXPECT_EQ(ps->particleCount(), 50);
  // At 0.45 s even the shortest life, 0.5 s, was not over; at 0.85 s the longest, 0.8 s, is.
  Step(ps, 0.4f, 8);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, GravitySpeedAndSpace) {
  auto* ps = Make();
  ps->startSpeed = 0;
  ps->gravityModifier = 1;
  ps->simulationSpace = ParticleSimulationSpace::World;
  ps->shapeRadius = 0;
  ps->transform()->localPosition = {2, 3, 0};
  ps->Emit(1);
  Step(ps, 0.5f, 50);
  ASSERT_EQ(ps->particleCount(), 1);
  const Particle& p = ps->particles()[0];
  EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-3f);
  // Half a second of falling covers about 9.81 * 0.25 / 2 = 1.23 units.
  EXPECT_LT(p.position.y, 3 - 1.0f);
  EXPECT_NEAR(p.position.x, 2, 1e-5f);
  ps->transform()->localPosition = {10, 0, 0};
  EXPECT_NEAR(ps->WorldPosition(p).x, 2, 1e-5f) << "world particles stay where they were emitted";

  auto* local = Make();
  local->startSpeed = 4;
  local->shape = ParticleShape::Cone;
  local->coneAngle = 0;
  local->shapeRadius = 0;
  local->Emit(1);
  local->Simulate(0.25f);
  EXPECT_NEAR(local->particles()[0].position.y, 1, 1e-4f) << "a cone of angle 0 fires straight up";
  local->transform()->localPosition = {5, 0, 0};
  EXPECT_NEAR(local->WorldPosition(local->particles()[0]).x, 5, 1e-4f) << "local particles move with the object";
  EXPECT_NEAR(local->WorldVelocity(local->particles()[0]).y, 4, 1e-4f);
}

TEST_F(Particles, ColourAndSizeOverLifetime) {
  auto* ps = Make();
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetime = Gradient({{Color::white(), 0}, {Color::black(), 1}}, {{1, 0}, {0, 1}});
  ps->sizeOverLifetimeEnabled = true;
  ps->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
  ps->startSize = 2;
  ps->startLifetime = 2;
  ps->Emit(1);
  // One second of a two-second life is age 0.5: white to black gives 0.5, alpha gives 0.5, and
  // size is 2 * 0.5 = 1.
  ps->Simulate(1);
  const Particle& p = ps->particles()[0];
  EXPECT_NEAR(p.normalizedAge(), 0.5f, 1e-5f);
  const Color c = ps->CurrentColor(p);
  EXPECT_NEAR(c.r, 0.5f, 1e-3f);
  EXPECT_NEAR(c.a, 0.5f, 1e-3f);
  EXPECT_NEAR(ps->CurrentSize(p), 1, 1e-3f);
}

TEST_F(Particles, OneShotStopsEmittingAfterItsDurationAndFramesRunOnGameTime) {
  auto* ps = Make(false);
  ps->loop = false;
  ps->duration = 0.5f;
  ps->rateOverTime = 20;
  ps->startLifetime = 5;
  ps->Play();
  for (int i = 0; i < 60; ++i) Engine::RunFrame(1.0f / 60);
  // The 60 frames last a second, but emission ends at 0.5 s: 20 * 0.5 = 10, all within their 5 s
  // life.
  EXPECT_NEAR(ps->particleCount(), 10, 1);
  EXPECT_FALSE(ps->isEmitting());
  const float y = ps->particles()[0].position.y;
  Time::timeScale = 0;
  for (int i = 0; i < 10; ++i) Engine::RunFrame(1.0f / 60);
  // The scale is global state, so it goes back to 1 as soon as the frozen frames are done.
  Time::timeScale = 1;
  EXPECT_EQ(ps->particles()[0].position.y, y) << "time scale 0 freezes the effect";
}

TEST_F(Particles, ParticlesAreDrawnWhereTheyAre) {
  MakeCamera(Color::black());
  auto* ps = Make();
  ps->startSpeed = 0;
  ps->shapeRadius = 0;
  ps->startSize = 1;
  ps->startColor = Color::green();
  ps->transform()->localPosition = {1, 1, 0};
  ps->Emit(1);
  const Picture p = Shot();
  EXPECT_PIXEL(p, 360 + 128, 640 + 128, Color::green());
  // The particle is 128 pixels wide around x = 488, from 424 to 552, so the centre stays black.
  EXPECT_PIXEL(p, 360, 640, Color::black());
}

TEST_F(RenderTest, TrailRecordsPositionsAndForgetsOldOnes) {
  auto* go = GameObject::Create("Skier");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.45f;
  trail->minVertexDistance = 0.1f;
  for (int i = 0; i < 10; ++i) {
    go->transform()->localPosition = {i * 0.06f, 0, 0};  // moves 0.06 per step
    trail->Advance(0.1f);
  }
  // Every other step is far enough from the last point (steps 0, 2, 4, 6, 8); only the last two are
  // younger than 0.45 s.
  ASSERT_EQ(trail->positionCount(), 2);
  // Index 0 is the oldest point kept: step 6, at 6 * 0.06 = 0.36.
  EXPECT_NEAR(trail->GetPosition(0).x, 0.36f, 1e-5f);
  EXPECT_NEAR(trail->GetPosition(1).x, 0.48f, 1e-5f);
  trail->time = 0;
  // With a time of 0 no point is young enough, so one more Advance empties the trail.
  trail->Advance(0.01f);
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderTest, TrailIsDrawnAlongThePath) {
  MakeCamera(Color::black());
  auto* go = GameObject::Create("Skier");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->startWidth = trail->endWidth = 0.5f;
  trail->colorGradient = Gradient({{Color::red(), 0}, {Color::red(), 1}}, {{1, 0}, {1, 1}});
  // 21 calls of 0.02 s make 0.42 s, well under 10, so the whole path from x = -2 to 2 remains.
  trail->time = 10;
  for (int i = 0; i <= 20; ++i) {
    go->transform()->localPosition = {-2 + i * 0.2f, 0, 0};
    trail->Advance(0.02f);
  }
  const Picture p = Shot();
  EXPECT_PIXEL(p, 360, 640, Color::red());
  EXPECT_PIXEL(p, 360 - 200, 640, Color::red());
  EXPECT_PIXEL(p, 360, 640 + 60, Color::black());  // 0.5 units wide: 32 px each side
}
