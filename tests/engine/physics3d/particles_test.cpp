// Particles that hit colliders: the path test, and the component that ties it to a particle system.
#include "engine/physics3d/particle_collision.hpp"
#include "engine/render/particle_system.hpp"
#include "tests/engine/physics3d/physics3d_fixture.hpp"

using namespace engine;

TEST_F(Physics3DTest, ParticlePathsReportTheFirstSolidColliderTheyReach) {
  Box("Blob", {0, 2, 0});     // y from 1.5 to 2.5
  Box("Wall", {0, 4, 0}, {10, 1, 10});
  auto* mist = Box("Mist", {3, 2, 0});
  mist->isTrigger = true;
  const std::vector<Vector3> positions{{0, 1.6f, 0}, {0, 5, 0}, {3, 2, 0}, {0, 1, 0}, {0, 2, 0}};
  const std::vector<Vector3> velocities{{0, 10, 0}, {0, 200, 0}, {0, 10, 0}, {0, 10, 0}, {0, 0, 0}};
  auto hits = Physics3D::CollideParticles(positions, velocities, 0.02f);
  // 0: crossed into the blob this frame; 1: shot through the blob and the wall, the blob is first;
  // 2: in the mist only (a trigger); 3: still short of the blob; 4: resting inside it.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].particle, 0);
  EXPECT_EQ(hits[0].collider->name(), "Blob");
  EXPECT_NEAR(hits[0].point.y, 1.5f, 1e-4f);
  EXPECT_NEAR(hits[0].normal.y, -1.0f, 1e-4f);
  EXPECT_EQ(hits[1].particle, 1);
  EXPECT_EQ(hits[1].collider->name(), "Blob");
  EXPECT_EQ(hits[2].particle, 4);
}

class WaterTest : public Physics3DTest {
 protected:
  // A jet of water from the origin straight up, fast enough to reach y = 2 in a few frames.
  ParticleSystem* Jet(bool kill) {
    auto* go = GameObject::Create("waterEffect");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->rateOverTime = 0;
    ps->shape = ParticleShape::Cone;
    ps->coneAngle = 0;
    ps->shapeRadius = 0;
    ps->startSpeed = 20;
    ps->startLifetime = 5;
    ps->simulationSpace = ParticleSimulationSpace::World;
    auto* pc = go->AddComponent<ParticleCollision>();
    pc->killOnHit = kill;
    return ps;
  }
};

TEST_F(WaterTest, EachHitColliderHearsOncePerFrameAndTheEmitterHearsIt) {
  auto* blob = Box("Foam", {0, 2, 0});
  auto* blobLog = blob->gameObject()->AddComponent<TriggerLog>();
  ParticleSystem* ps = Jet(true);
  auto* jetLog = ps->gameObject()->AddComponent<TriggerLog>();
  ps->Emit(5);
  Steps(10);
  EXPECT_EQ(blobLog->events, (Events{"Particle:waterEffect"}));  // five particles, one frame, one message
  EXPECT_EQ(jetLog->events, (Events{"Particle:Foam"}));
  Steps(1);
  EXPECT_EQ(ps->particleCount(), 0);  // killed on the hit
  ps->Emit(1);
  Steps(10);
  EXPECT_EQ(blobLog->events.size(), 2u);
}

TEST_F(WaterTest, SurvivingParticlesBounceBackAndTriggersLetThemThrough) {
  auto* blob = Box("Foam", {0, 2, 0});
  blob->isTrigger = true;  // hidden foam lets the water pass
  ParticleSystem* ps = Jet(false);
  ps->Emit(1);
  Steps(10);
  EXPECT_GT(ps->particles()[0].position.y, 2.5f);
  blob->isTrigger = false;
  ps->Clear();
  ps->Emit(1);
  Steps(10);
  ASSERT_EQ(ps->particleCount(), 1);
  EXPECT_LT(ps->particles()[0].position.y, 1.5f);
  EXPECT_LT(ps->particles()[0].velocity.y, 0.0f);  // on its way back down
}
