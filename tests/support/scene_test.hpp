#pragma once
// The boot every scene test starts from: a headless process (the harness) with one scene registered under
// its build index and name, loaded, and run for the frames it needs to wake; the scene table is cleared
// when the test ends. A fixture sets `options` and `scene` before SceneTest::SetUp runs, or calls the
// steps itself (StartProcess, RegisterScene, LoadScene) when it must do something in between.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/scene.hpp"
#include "tests/support/harness.hpp"

namespace testing_support {

struct TestScene {
  int index = 0;
  std::string name = "Test";
  std::function<void(engine::Scene&)> build;  // none: an empty scene
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProcess();
    RegisterScene();
    LoadScene();
  }
  void TearDown() override {
    harness.reset();
    engine::SceneManager::ClearRegistry();
  }

  // A new process on `options`: the harness boots the engine, the store, the host and the clock.
  void StartProcess() { harness.emplace(options); }
  // Registers `scene` alone in a cleared scene table; a fixture on the game's own table replaces this.
  virtual void RegisterScene() {
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register(scene.index, scene.name, scene.build ? scene.build : [](engine::Scene&) {});
  }
  // Loads `scene` (replacing what is loaded) and runs `frames` frames: one builds and wakes it, the next
  // gives its components their first frame.
  void LoadScene(int frames = 1) {
    engine::SceneManager::LoadScene(scene.index);
    harness->Frames(frames);
  }

  HarnessOptions options;
  TestScene scene;
  std::optional<Harness> harness;
};

}  // namespace testing_support
