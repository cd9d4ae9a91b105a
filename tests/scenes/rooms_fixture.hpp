#pragma once
// The real house with its furnishing menu and wardrobe: helpers to reach the two controllers, the slots'
// pictures and the popups, and to start again on the same store.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "game/rewards/PopupReferences.hpp"
#include "game/rooms/AssetManagerScript.hpp"
#include "game/rooms/InventoryManager.hpp"
#include "tests/scenes/house_fixture.hpp"

namespace petnook::testing {

class RoomsTest : public HouseTest {
 protected:
  void Start() {
    StartHouse();
    inv = InventoryManager::Instance;
    wardrobe = AssetManagerScript::Instance;
    ASSERT_NE(inv, nullptr);
    ASSERT_NE(wardrobe, nullptr);
  }
  // The process ends (the store flushed, as quitting does) and the house starts again.
  void Restart() {
    harness->Restart(true);
    Start();
  }
  void SetLevel(int level) {
    engine::SettingsStore::SetInt("level", level);
    CoinAndLevelManager::currentLevel.level = level;
  }
  static std::string Picture(const char* renderer) {
    auto* go = engine::GameObject::FindIncludingInactive(renderer);
    auto* sr = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return sr && sr->sprite ? sr->sprite->name : std::string();
  }
  static PopUpManagerScript& Popups() { return *PopUpManagerScript::Instance; }
  static std::string NotificationText() {
    auto* go = Popups().newNotificationPopup.get();
    auto* refs = go ? go->GetComponentInChildren<PopupReferences>(true) : nullptr;
    return refs && refs->firstText ? refs->firstText->text : std::string();
  }

  InventoryManager* inv = nullptr;
  AssetManagerScript* wardrobe = nullptr;
};

}  // namespace petnook::testing
