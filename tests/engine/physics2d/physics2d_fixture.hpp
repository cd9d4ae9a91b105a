/*
 * Builds small physics scenes and records the contacts that happen in them. A test creates static
 * boxes and dynamic balls through the helpers, attaches a log where it wants to listen, and
 * advances the world with Steps. Since a frame lasts exactly one fixed step, step counts translate
 * directly into simulated time. The log stores callbacks in the order they arrive, and a test may
 * hang its own reaction on an enter.
 */
#pragma once
// A headless engine with one loaded scene and frames of exactly one fixed step, so a test counts steps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/edge_collider2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics2d/polygon_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "tests/support/scene_test.hpp"

// Frames of exactly one fixed step.
class Physics2DTest : public testing_support::SceneTest {
 protected:
  // Set in the constructor because gtest runs it before SetUp. With another frame time, a frame
  // could hold no step or several, and the step counts in the tests would no longer fit.
  Physics2DTest() { options.frameTime = engine::Time::fixedDeltaTime; }
  void Steps(int n) { harness->Frames(n); }

  // Has no body, so it acts as fixed scenery until a test adds a Rigidbody2D. The position is
  // local but equals the world position, as the object has no parent.
  static engine::GameObject* Box(const std::string& name, engine::Vector2 pos, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->localPosition = {pos.x, pos.y, 0};
    go->AddComponent<engine::BoxCollider2D>()->size = size;
    return go;
  }
  // A dynamic circle of radius r.
  static engine::GameObject* Ball(const std::string& name, engine::Vector2 pos, float r = 0.25f) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->localPosition = {pos.x, pos.y, 0};
    go->AddComponent<engine::Rigidbody2D>();
    go->AddComponent<engine::CircleCollider2D>()->radius = r;
    return go;
  }
  static engine::Rigidbody2D* Body(engine::GameObject* go) { return go->GetComponent<engine::Rigidbody2D>(); }
  static engine::Vector2 Pos(engine::GameObject* go) { return go->transform()->position().xy(); }
};

// Writes every callback as "<Kind>:<other object>" (stays only counted) and runs optional hooks.
class ContactLog : public engine::Component, public engine::Collision2DListener {
 public:
  // The entry is stored before the hook runs, so the hook may move, deactivate or destroy what it
  // met without affecting what was recorded.
  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    events.push_back("CollisionEnter:" + c.gameObject()->name);
    // Stores a copy that outlasts the callback. The colliders it points to still belong to their
    // objects, so they must not be followed once those are destroyed.
    enters.push_back(c);
    // Calling an empty std::function throws, so a hook that was not set has to be skipped.
    if (onCollisionEnter) onCollisionEnter(c);
  }
  void OnCollisionStay2D(const engine::Collision2D&) override { ++collisionStays; }
  void OnCollisionExit2D(const engine::Collision2D& c) override {
    events.push_back("CollisionExit:" + c.gameObject()->name);
  }
  void OnTriggerEnter2D(engine::Collider2D* other) override {
    events.push_back("TriggerEnter:" + other->gameObject()->name);
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerStay2D(engine::Collider2D*) override { ++triggerStays; }
  void OnTriggerExit2D(engine::Collider2D* other) override {
    events.push_back("TriggerExit:" + other->gameObject()->name);
  }

  std::vector<std::string> events;
  std::vector<engine::Collision2D> enters;
  // Stays arrive step after step while things touch, so they are counted here and kept out of
  // events, where exact comparisons would otherwise depend on timing.
  int collisionStays = 0;
  int triggerStays = 0;
  std::function<void(const engine::Collision2D&)> onCollisionEnter;
  std::function<void(engine::Collider2D*)> onTriggerEnter;
};

using Events = std::vector<std::string>;
