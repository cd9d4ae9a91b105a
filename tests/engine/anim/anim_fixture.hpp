/*
 * Gives animation tests a small object tree, an animator to drive it and a record of the messages
 * that reach it. A test builds the tree with Puppet, attaches a controller with Animate, moves
 * time on with Run and then reads the calls through ProbeOf.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "tests/support/scene_test.hpp"

namespace animtest {

// Records every call that reaches one of its methods, as "Name" or "Name:argument".
class Probe : public engine::Component {
 public:
  explicit Probe(const std::vector<std::string>& methods) {
    // Each handler captures its own copy of the method name, so the list passed in need not
    // outlive the constructor.
    for (const auto& m : methods)
      ExposeWithArg(m, [this, m](const engine::MessageArg& a) { calls.push_back(m + Describe(a)); });
  }
  // Count("Hit") takes in "Hit" and "Hit:3" but not "Hitter", while Count("Hit:3") counts that
  // argument alone.
  int Count(std::string_view call) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
      // The size test comes first so that the character read just after the prefix is inside the
      // string.
      return c == call || (c.size() > call.size() && c.compare(0, call.size(), call) == 0 && c[call.size()] == ':');
    }));
  }
  std::vector<std::string> calls;

 private:
  static std::string Describe(const engine::MessageArg& a) {
    if (auto* i = std::get_if<int>(&a.value)) return ":" + std::to_string(*i);
    if (auto* f = std::get_if<float>(&a.value)) {
      char buf[32];
      // %g drops trailing zeros: 0.5 is recorded as ":0.5", and a float 2 as ":2", the same as an
      // int 2.
      std::snprintf(buf, sizeof buf, ":%g", static_cast<double>(*f));
      return buf;
    }
    if (auto* s = std::get_if<std::string>(&a.value)) return ":" + *s;
    return "";
  }
};

// A headless engine with one loaded scene; controllers are read from tests/engine/anim/data.
class AnimTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::Resources::SetRoots({ANIM_TEST_DATA});
    // Clears controllers cached under other roots, so that they are read again from the test data.
    engine::AnimatorController::ClearCache();
  }
  void TearDown() override {
    SceneTest::TearDown();
    engine::Resources::Reset();
    // Keeps controllers loaded from the test data out of later tests, once the roots are back to
    // their defaults.
    engine::AnimatorController::ClearCache();
  }

  // Pet / Body / Head / {EyeL, EyeR, EarL} and Pet / Body / Tail, with a Probe taking `receivers`.
  engine::GameObject* Puppet(const std::vector<std::string>& receivers = {}, const std::string& name = "Pet") {
    using engine::GameObject;
    GameObject* pet = GameObject::Create(name);
    GameObject* body = GameObject::Create("Body", pet->transform());
    GameObject* head = GameObject::Create("Head", body->transform());
    GameObject::Create("EyeL", head->transform());
    GameObject::Create("EyeR", head->transform());
    GameObject::Create("EarL", head->transform());
    GameObject::Create("Tail", body->transform());
    pet->AddComponent<Probe>(receivers);
    return pet;
  }
  static engine::Animator* Animate(engine::GameObject* pet, engine::AnimatorControllerPtr controller) {
    auto* a = pet->AddComponent<engine::Animator>();
    a->SetController(std::move(controller));
    return a;
  }
  static engine::AnimatorControllerPtr Graph(std::string_view json) {
    return engine::AnimatorController::FromText(json, "inline.json");
  }
  static engine::Transform* Part(engine::GameObject* pet, std::string_view path) {
    return pet->transform()->Find(path);
  }
  static Probe* ProbeOf(engine::GameObject* pet) { return pet->GetComponent<Probe>(); }
  // Advances in equal steps, as frames would.
  static void Run(engine::Animator* a, float seconds, float step) {
    // The small tolerance stops rounding in t from adding an extra step. Time is not cut to fit:
    // 0.25 seconds in steps of 0.1 advances three times, 0.3 in all. The step must be above zero,
    // or the loop never ends.
    for (float t = 0; t < seconds - 1e-6f; t += step) a->Advance(step);
  }
};

}  // namespace animtest
