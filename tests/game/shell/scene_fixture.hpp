/*
 * Starts the harness after the base fixture's language files, loads an empty scene registered
 * under index 1 and runs one frame, so a test body begins with that frame behind it.
 */
#pragma once
// A headless engine with one loaded scene and the scratch language folder.
#include <memory>

#include "engine/core/scene.hpp"
#include "tests/game/shell/language_fixture.hpp"
#include "tests/support/harness.hpp"

class LanguageScene : public LanguageFiles {
 protected:
  void SetUp() override {
    LanguageFiles::SetUp();
    harness_ = std::make_unique<testing_support::Harness>();
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register(1, "MainScene", [](engine::Scene&) {});
    engine::SceneManager::LoadScene(1);
    harness_->Frames(1);
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the harness goes first, the base fixture last.
    harness_.reset();
    engine::SceneManager::ClearRegistry();
    LanguageFiles::TearDown();
  }
  testing_support::Harness& harness() { return *harness_; }

 private:
  std::unique_ptr<testing_support::Harness> harness_;
};
