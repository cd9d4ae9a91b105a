// Physics speed: one fixed step of 200 dynamic circles inside walls (2D, Box2D plus our transform sync and
// callbacks), and one 3D ray cast against 100 turned, parented colliders.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/physics3d.hpp"

using namespace engine;

namespace {

void BootEngine() {
  Engine::Reset();
  Engine::SetRenderEnabled(false);
  SceneManager::ClearRegistry();
  SceneManager::Register(0, "Bench", [](Scene&) {});
  SceneManager::LoadScene(0);
  Engine::RunFrame(1.0f / 60);
  Random::InitState(3);
}

void ShutEngine() {
  Engine::Reset();
  SceneManager::ClearRegistry();
}

// Counts what it hears, so delivery has real work to do.
class Counter : public Component, public Collision2DListener {
 public:
  void OnCollisionEnter2D(const Collision2D&) override { ++count; }
  void OnCollisionStay2D(const Collision2D&) override { ++count; }
  long count = 0;
};

void Wall(const char* name, Vector2 pos, Vector2 size) {
  auto* go = GameObject::Create(name);
  go->transform()->localPosition = {pos.x, pos.y, 0};
  go->AddComponent<BoxCollider2D>()->size = size;
}

// 200 circles of radius 0.2 in a 12 x 12 box of four walls.
std::vector<Rigidbody2D*> CirclesInWalls(bool gravity, float bounciness, bool listeners) {
  Wall("Floor", {0, -6.5f}, {14, 1});
  Wall("Roof", {0, 6.5f}, {14, 1});
  Wall("Left", {-6.5f, 0}, {1, 14});
  Wall("Right", {6.5f, 0}, {1, 14});
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 200; ++i) {
    auto* go = GameObject::Create("Ball" + std::to_string(i));
    go->transform()->localPosition = {-5.0f + (i % 20) * 0.52f, -5.0f + (i / 20) * 0.6f, 0};
    auto* rb = go->AddComponent<Rigidbody2D>();
    auto* c = go->AddComponent<CircleCollider2D>();
    c->radius = 0.2f;
    c->sharedMaterial = PhysicsMaterial2D{0.2f, bounciness};
    if (!gravity) rb->SetGravityScale(0);
    rb->SetVelocity({Random::Range(-4.0f, 4.0f), Random::Range(-4.0f, 4.0f)});
    if (listeners) go->AddComponent<Counter>();
    bodies.push_back(rb);
  }
  return bodies;
}

// Zero gravity and perfectly elastic: the circles never settle, so every step solves fresh contacts.
void BM_Physics2DStep200CirclesBouncing(benchmark::State& state) {
  BootEngine();
  CirclesInWalls(false, 1.0f, state.range(0) != 0);
  for (int i = 0; i < 50; ++i) Physics2D::Simulate(Time::fixedDeltaTime);
  for (auto _ : state) Physics2D::Simulate(Time::fixedDeltaTime);
  state.counters["bodies"] = Physics2D::bodyCount();
  ShutEngine();
}
BENCHMARK(BM_Physics2DStep200CirclesBouncing)->Arg(0)->Arg(1)->ArgName("listeners")->Unit(benchmark::kMicrosecond);

// Under gravity the circles pile up in layers of resting contacts; waking them each step keeps Box2D from
// putting the pile to sleep, which would make the step nearly free.
void BM_Physics2DStep200CirclesPiledAwake(benchmark::State& state) {
  BootEngine();
  auto bodies = CirclesInWalls(true, 0.0f, state.range(0) != 0);
  for (int i = 0; i < 250; ++i) Physics2D::Simulate(Time::fixedDeltaTime);
  for (auto _ : state) {
    for (Rigidbody2D* rb : bodies) rb->WakeUp();
    Physics2D::Simulate(Time::fixedDeltaTime);
  }
  state.counters["bodies"] = Physics2D::bodyCount();
  ShutEngine();
}
BENCHMARK(BM_Physics2DStep200CirclesPiledAwake)->Arg(0)->Arg(1)->ArgName("listeners")->Unit(benchmark::kMicrosecond);

// The same pile in a bare Box2D world with no engine around it: the floor our own step cannot go below.
void BM_Box2DAlonePiledAwake(benchmark::State& state) {
  Random::InitState(3);
  b2World world(b2Vec2(0, -9.81f));
  auto wall = [&](b2Vec2 pos, b2Vec2 half) {
    b2BodyDef bd;
    bd.position = pos;
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    world.CreateBody(&bd)->CreateFixture(&box, 0);
  };
  wall({0, -6.5f}, {7, 0.5f});
  wall({0, 6.5f}, {7, 0.5f});
  wall({-6.5f, 0}, {0.5f, 7});
  wall({6.5f, 0}, {0.5f, 7});
  std::vector<b2Body*> bodies;
  for (int i = 0; i < 200; ++i) {
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position = {-5.0f + (i % 20) * 0.52f, -5.0f + (i / 20) * 0.6f};
    bd.linearVelocity = {Random::Range(-4.0f, 4.0f), Random::Range(-4.0f, 4.0f)};
    bd.angularDamping = 0.05f;
    b2Body* b = world.CreateBody(&bd);
    b2CircleShape circle;
    circle.m_radius = 0.2f;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.density = 1;
    fd.friction = 0.2f;
    b->CreateFixture(&fd);
    bodies.push_back(b);
  }
  for (int i = 0; i < 250; ++i) world.Step(Time::fixedDeltaTime, 8, 3);
  for (auto _ : state) {
    for (b2Body* b : bodies) b->SetAwake(true);
    world.Step(Time::fixedDeltaTime, 8, 3);
  }
  state.counters["contacts"] = world.GetContactCount();
}
BENCHMARK(BM_Box2DAlonePiledAwake)->Unit(benchmark::kMicrosecond);

// 100 colliders (half boxes, half spheres) turned at random, each the child of a turned, scaled parent, as the
// pet's parts and the furniture are. The ray crosses the crowd, so many shapes get the full test.
void BM_Physics3DRaycast100Colliders(benchmark::State& state) {
  const bool moving = state.range(0) != 0;
  BootEngine();
  std::vector<Transform*> groups;
  for (int g = 0; g < 10; ++g) {
    auto* group = GameObject::Create("Group" + std::to_string(g));
    group->transform()->localPosition = {Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f), g * 1.0f};
    group->transform()->SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
    group->transform()->localScale = {1.2f, 1.2f, 1.2f};
    groups.push_back(group->transform());
    for (int i = 0; i < 10; ++i) {
      auto* part = GameObject::Create("Part" + std::to_string(g * 10 + i), group->transform());
      part->transform()->localPosition = {Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f), 0};
      part->transform()->SetLocalEulerAngles(
          {Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)});
      if (i % 2) {
        part->AddComponent<BoxCollider>()->size = {0.6f, 0.4f, 0.5f};
      } else {
        part->AddComponent<SphereCollider>()->radius = 0.3f;
      }
    }
  }
  const Ray ray{{0.3f, 0.2f, -20}, Vector3{0.02f, -0.01f, 1}.normalized()};
  RaycastHit hit;
  bool any = false;
  float wobble = 1e-4f;
  for (auto _ : state) {
    if (moving) {
      // Every parent moves (an animated pet), back and forth: no collider may reuse last time's shape.
      wobble = -wobble;
      for (Transform* g : groups) g->localPosition.x += wobble;
    }
    any = Physics3D::Raycast(ray, 1000, &hit);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["colliders"] = Physics3D::colliderCount();
  state.counters["hit"] = any ? 1 : 0;
  ShutEngine();
}
BENCHMARK(BM_Physics3DRaycast100Colliders)->Arg(0)->Arg(1)->ArgName("allMoved")->Unit(benchmark::kNanosecond);

}  // namespace
