#pragma once
// The main scene with a canvas, the pet and the shared popup manager, and the wheel panel's template set:
// the popups and the wheel run as in the game.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/ui.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "game/rewards/PopupReferences.hpp"
#include "game/rewards/RewardTemplates.hpp"
#include "game/rewards/SpinWheel.hpp"
#include "game/shell/AdManager.hpp"
#include "game/uikit/ui_build.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace petnook::testing {

class RewardsTest : public GameTest {
 protected:
  void SetUp() override {
    design = [this](LevelManagerScript& l) {
      l.canvas = build::Canvas("Canvas");
      canvas = l.canvas;
      pet = l.character;
    };
    GameTest::SetUp();
    StartMainScene();
    AdManager::EnsureReceiver();
    manager = PopUpManagerScript::CreateIfMissing(reward_templates::ManagerTemplate());
    controller->spinMenuTemplate = reward_templates::SpinMenuTemplate();
    harness->Frames(1);
  }

  // A player's tap on the named object; fails the test when a player could not tap it.
  void Click(const std::string& name) {
    std::string why;
    ASSERT_TRUE(engine::ui::ClickAsPlayer(engine::GameObject::Find(name), &why)) << name << ": " << why;
    harness->Frames(2);
  }
  static std::string TextOf(engine::ui::Text* t) { return t ? t->text : "<no label>"; }
  PopupReferences* RefsOf(const engine::Ref<engine::GameObject>& popup) const {
    return popup.get() ? popup.get()->GetComponent<PopupReferences>() : nullptr;
  }
  static SpinWheel* OpenWheel() {
    engine::GameObject* menu = LevelManagerScript::Instance->newSpinMenu.get();
    return menu ? menu->GetComponentInChildren<SpinWheel>(true) : nullptr;
  }
  static void SetBalances(int coins, int gems) {
    CoinAndLevelManager::totalCoins = coins;
    CoinAndLevelManager::totalGems = gems;
  }

  PopUpManagerScript* manager = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* pet = nullptr;
};

}  // namespace petnook::testing
