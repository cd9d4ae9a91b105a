#pragma once
// A headless engine with silent output whose mix the test can read back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "tests/support/scene_test.hpp"

class AudioFixture : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::AudioSystem::UseSilentOutput(44100);
    engine::AudioSystem::SetOutputTap([this](const float* s, int frames) {
      mixed.insert(mixed.end(), s, s + static_cast<size_t>(frames) * 2);
    });
  }
  void TearDown() override {
    engine::AudioSystem::SetOutputTap(nullptr);
    SceneTest::TearDown();
  }

  engine::AudioSource* MakeSource(const std::string& name = "Speaker") {
    return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
  }
  // Left channel of everything mixed so far.
  std::vector<float> Left() const {
    std::vector<float> l(mixed.size() / 2);
    for (size_t i = 0; i < l.size(); ++i) l[i] = mixed[2 * i];
    return l;
  }

  std::vector<float> mixed;  // stereo, interleaved
};
