// Eating: a food that reached the pet's mouth is counted off, hunger rises one hundredth a frame on the
// hunger bar (a potion fills its meter at once), the pet gains experience and the shelf closes up.
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/kitchen/EatableFoodScript.hpp"
#include "game/kitchen/KitchenShopScript.hpp"

namespace petnook {

namespace {
void playEffect(const engine::AudioClipPtr& clip) {
  AudioManager* bank = AudioManager::Instance;
  if (clip && bank && bank->effectsEnabled && bank->effectsAsrc) bank->effectsAsrc->PlayOneShot(clip);
}

// The potions that fill a meter when drunk in the kitchen; any other potion changes none.
void drink(const std::string& potion) {
  LevelManagerScript* l = LevelManagerScript::Instance;
  if (!l) return;
  if (potion == "Hunger Potion") l->DrinkHungerPotionFromKitchen();
  else if (potion == "Max Potion") l->DrinkMAXPotion();
  else if (potion == "Energy Potion") l->DrinkSleepPotionFromKitchen();
  else if (potion == "Happiness Potion") l->DrinkHappinessPotionFromKitchen();
}
}  // namespace

void KitchenShopScript::PlayRefuseSound() { playEffect(refuseSound); }

void KitchenShopScript::EatFood(int index) {
  if (index < 0 || index >= static_cast<int>(ownedFood.size())) return;
  playEffect(chewSound);
  // The meal runs on the house's controller: leaving the kitchen while the pet chews doesn't cut it short.
  engine::Component* runner = LevelManagerScript::Instance ? static_cast<engine::Component*>(LevelManagerScript::Instance)
                                                           : static_cast<engine::Component*>(this);
  runner->StartSequence(IncreaseHunger(index));
}

engine::Sequence KitchenShopScript::IncreaseHunger(int index) {
  engine::Ref<KitchenShopScript> self(this);
  Food* f = ownedFood[static_cast<size_t>(index)];
  LevelManagerScript* l = LevelManagerScript::Instance;
  engine::ui::Text* percent = l ? l->hungerPercent : nullptr;
  --f->itemsOwned;
  SaveBoughtFood();
  ui::SetActive(percent, true);
  engine::Ref<engine::GameObject> plate(PlateShowing(index));

  if (f->IsPotion()) {
    drink(f->Name);
  } else {
    float& hunger = S_HungerManager::currentHungerLevel;
    for (int counter = 0; counter <= f->restores;) {
      ++counter;
      hunger = engine::Mathf::Clamp01(hunger + 0.01f);
      if (l) ui::SetFill(l->hungerDisplay, hunger);
      ui::SetText(percent, std::to_string(static_cast<int>(std::ceil(hunger * 100.0f))) + "%");
      co_await engine::EndOfFrame{};
      if (!self) co_return;
    }
  }

  if (engine::GameObject* p = plate.get()) {
    if (p->transform()->childCount() > 1)
      if (auto* badge = p->transform()->GetChild(1); badge->childCount() > 0)
        ui::SetText(badge->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>(), std::to_string(f->itemsOwned));
    if (p->transform()->childCount() > 0) p->transform()->GetChild(0)->localScale = {1, 1, 1};
  }
  if (l) l->XpChange(f->restores);
  if (f->itemsOwned <= 0) std::erase(ownedFood, f);
  UpdatePlateDisplays();
  SaveBoughtFood();
  ui::SetActive(percent, false);
  co_await engine::Seconds{1};
  EatableFoodScript::canDrag = true;
  co_await engine::Seconds{0.25f};
}

}  // namespace petnook
