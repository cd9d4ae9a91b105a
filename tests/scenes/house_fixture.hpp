#pragma once
// The real main scene, booted headless on an in-memory store (the loader skipped), with helpers to
// reach its controller and objects by name.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/core/DateTime.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "scenes/game_boot.hpp"
#include "tests/support/harness.hpp"

namespace petnook::testing {

class HouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.emplace();
    // A returning player, so the first start's writes don't get in the way.
    engine::SettingsStore::SetString("lastStart", DateTime::Now().ToStoredText());
    engine::SettingsStore::SetInt("level", 1);
    engine::SettingsStore::SetInt("coins", 100);
    engine::SettingsStore::SetInt("gems", 10);
  }
  void StartHouse() {
    RegisterScenes();
    JsonParserScript::ParseData();
    engine::SceneManager::LoadScene(1);
    harness->Frames(2);
    l = LevelManagerScript::Instance;
    ASSERT_NE(l, nullptr);
  }
  static engine::GameObject* Find(const char* name) { return engine::GameObject::FindIncludingInactive(name); }
  static bool Shown(const char* name) {
    auto* go = Find(name);
    return go && go->activeInHierarchy();
  }
  std::optional<testing_support::Harness> harness;
  LevelManagerScript* l = nullptr;
};

}  // namespace petnook::testing
