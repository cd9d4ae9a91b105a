/*
 * Builds colliders in one call, advances the engine in whole steps and turns contacts into strings
 * that a test can compare. Box and Sphere return the collider, and a test reaches its object
 * through gameObject(). A TriggerLog added to that object collects callbacks in arrival order, so
 * after Steps its events can be held against an Events list.
 */
#pragma once
// A headless engine with one loaded scene and frames of exactly one fixed step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/physics3d/physics3d_listener.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "tests/support/scene_test.hpp"

class Physics3DTest : public testing_support::SceneTest {
 protected:
  // Step counts in the trigger tests, such as enter at 8 and exit at 17, hold only while these two
  // times are equal.
  Physics3DTest() { options.frameTime = engine::Time::fixedDeltaTime; }
  void Steps(int n) { harness->Frames(n); }

  static engine::BoxCollider* Box(const std::string& name, engine::Vector3 pos, engine::Vector3 size = {1, 1, 1},
                                  engine::Transform* parent = nullptr) {
    // pos is local to parent, and size is the full edge length: 1 at y = 2 spans 1.5 to 2.5.
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->localPosition = pos;
    auto* c = go->AddComponent<engine::BoxCollider>();
    c->size = size;
    return c;
  }
  static engine::SphereCollider* Sphere(const std::string& name, engine::Vector3 pos, float radius = 0.5f) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->localPosition = pos;
    auto* c = go->AddComponent<engine::SphereCollider>();
    c->radius = radius;
    return c;
  }
  // The name of what a ray hits, or "" for nothing.
  static std::string Picked(engine::Ray ray, float maxDistance = engine::Physics3D::kInfinity) {
    engine::RaycastHit hit;
    return engine::Physics3D::Raycast(ray, maxDistance, &hit) ? hit.collider->name() : "";
  }
};

// Writes "<Kind>:<other>" for trigger enter and exit and particle hits; counts stays.
class TriggerLog : public engine::Component, public engine::Physics3DListener {
 public:
  void OnTriggerEnter(engine::Collider* other) override {
    // Recorded before onEnter runs, because the handler may destroy other or change the trigger.
    events.push_back("Enter:" + other->name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(engine::Collider*) override { ++stays; }
  void OnTriggerExit(engine::Collider* other) override { events.push_back("Exit:" + other->name()); }
  void OnParticleCollision(engine::GameObject* other) override { events.push_back("Particle:" + other->name); }
  std::vector<std::string> events;
  int stays = 0;
  std::function<void(engine::Collider*)> onEnter;
};

using Events = std::vector<std::string>;
