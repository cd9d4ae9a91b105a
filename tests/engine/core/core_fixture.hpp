#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "tests/support/scene_test.hpp"

// A fresh engine with one loaded scene "Test" (build index 0), frames of 1/60 s.
class CoreTest : public testing_support::SceneTest {
 protected:
  std::vector<std::string> j;  // a journal that outlives the scene teardown
  static void Frame(int n = 1, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine::Engine::RunFrame(dt);
  }
};

// Writes each life-cycle call as "<name>.<call>" into a shared journal.
class Recorder : public engine::Component {
 public:
  Recorder(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  void Awake() override { log("Awake"); }
  void OnEnable() override { log("OnEnable"); }
  void Start() override { log("Start"); }
  void Update() override { if (logUpdates) log("Update"); }
  void FixedUpdate() override { ++fixedUpdates; }
  void LateUpdate() override { if (logUpdates) log("LateUpdate"); }
  void OnDisable() override { log("OnDisable"); }
  void OnDestroy() override { log("OnDestroy"); }
  bool logUpdates = false;
  int fixedUpdates = 0;

 private:
  void log(const char* what) { journal_->push_back(tag_ + "." + what); }
  std::vector<std::string>* journal_;
  std::string tag_;
};
