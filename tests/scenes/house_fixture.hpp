#pragma once
// The real main scene, booted headless on an in-memory store (the loader skipped), with helpers to
// reach its controller and objects by name.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/player_click.hpp"
#include "engine/ui/text.hpp"
#include "game/core/DateTime.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "scenes/game_boot.hpp"
#include "game/core/SceneId.hpp"
#include "tests/support/scene_test.hpp"

namespace petnook::testing {

class HouseTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    scene = {Index(SceneId::Main), std::string(kMainSceneName), {}};
    StartProcess();
    // A returning player, so the first start's writes don't get in the way.
    engine::SettingsStore::SetString("lastStart", DateTime::Now().ToStoredText());
    engine::SettingsStore::SetInt("level", 1);
    engine::SettingsStore::SetInt("coins", 100);
    engine::SettingsStore::SetInt("gems", 10);
  }
  // The game's own scene table, with the main scene built as the game builds it.
  void RegisterScene() override { RegisterScenes(); }
  void StartHouse() {
    RegisterScene();
    JsonParserScript::ParseData();
    LoadScene(2);
    l = LevelManagerScript::Instance;
    ASSERT_NE(l, nullptr);
  }
  // A player's tap on the named button; fails the test when a player could not tap it.
  void Click(const std::string& name) {
    std::string why;
    ASSERT_TRUE(engine::ui::ClickAsPlayer(engine::GameObject::Find(name), &why)) << name << ": " << why;
    harness->Frames(2);
  }
  // The value a crash now would leave: the store's last committed int, or -1.
  int Durable(const char* key) const {
    for (auto& [k, v] : engine::OpenMemoryBackend(options.storeName)->LoadAll())
      if (k == key && std::holds_alternative<int32_t>(v)) return std::get<int32_t>(v);
    return -1;
  }
  static engine::GameObject* Find(const char* name) { return engine::GameObject::FindIncludingInactive(name); }
  static bool Shown(const char* name) {
    auto* go = Find(name);
    return go && go->activeInHierarchy();
  }
  LevelManagerScript* l = nullptr;
};

}  // namespace petnook::testing
