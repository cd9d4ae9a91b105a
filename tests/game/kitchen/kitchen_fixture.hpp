#pragma once
// The real main scene in the kitchen: the food shop on the kitchen menu, the shelf, the mixer, and a
// player's finger to drag food with.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/player_click.hpp"
#include "engine/ui/text.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/kitchen/EatableFoodScript.hpp"
#include "game/kitchen/KitchenShopScript.hpp"
#include "game/kitchen/MixerMenuScript.hpp"
#include "game/kitchen/ScrollRectSnap.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "game/rewards/PopupReferences.hpp"
#include "tests/scenes/house_fixture.hpp"

namespace petnook::testing {

class KitchenTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    engine::SettingsStore::SetInt("askedForPremission", 1);  // no microphone prompt in the way
  }
  void StartKitchen() {
    StartHouse();
    l->GoToKitchen();
    harness->Frames(2);
    shop = KitchenShopScript::Instance;
    ASSERT_NE(shop, nullptr);
  }
  // Gives the player `count` of a catalogue entry and puts the shelf in order, as owning it does.
  void Own(FoodList list, int index, int count) {
    shop->List(list)[static_cast<size_t>(index)].itemsOwned = count;
    shop->SaveBoughtFood();
    shop->UpdatePlateDisplays();
    harness->Frames(1);
  }
  bool Clickable(const std::string& name) {
    std::string why;
    engine::GameObject* go = engine::GameObject::Find(name);
    if (!go || !engine::ui::ClickAsPlayer(go, &why)) return false;
    harness->Frames(2);
    return true;
  }
  // Screen points as the harness takes them (top-left origin).
  static engine::Vector2 PointOf(engine::GameObject* go) {
    const engine::Vector2 s = engine::ui::ScreenCenterOf(go);
    return {s.x, static_cast<float>(engine::Screen::height) - s.y};
  }
  engine::GameObject* PictureOnPlate(int ownedIndex) const {
    engine::GameObject* plate = shop->PlateShowing(ownedIndex);
    return plate ? plate->transform()->GetChild(0)->gameObject() : nullptr;
  }
  // Picks the food up, carries it over `to` in steps and (unless told to hold on) lets go there.
  void Drag(engine::GameObject* food, engine::Vector2 to, bool release = true) {
    ASSERT_NE(food, nullptr);
    const engine::Vector2 from = PointOf(food);
    harness->Press(from);
    harness->Frames(1);
    for (int i = 1; i <= 10; ++i) {
      harness->Move(from + (to - from) * (static_cast<float>(i) / 10));
      harness->Frames(1);
    }
    if (release) {
      harness->Release();
      harness->Frames(1);
    }
  }
  engine::Vector2 Mouth() const { return PointOf(KitchenShopScript::s_petMouth->gameObject()); }
  // Feeds the food on a plate and lets the meal run to its end.
  void Feed(int ownedIndex) {
    Drag(PictureOnPlate(ownedIndex), Mouth());
    harness->Seconds(4);
  }
  static std::string NotificationText() {
    auto* p = PopUpManagerScript::Instance ? PopUpManagerScript::Instance->newNotificationPopup.get() : nullptr;
    auto* r = p ? p->GetComponent<PopupReferences>() : nullptr;
    return r && r->firstText ? r->firstText->text : "";
  }
  std::string PetState() const {
    return LevelManagerScript::characterAnimator ? LevelManagerScript::characterAnimator->GetCurrentStateInfo(0).name : "";
  }
  KitchenShopScript* shop = nullptr;
};

}  // namespace petnook::testing
