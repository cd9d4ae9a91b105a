// Buying in the food shop: for coins or gems, for a rewarded video, and the meals the mixer makes. A bought
// item flies from its slot into the cart.
#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/image.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/SharedPopups.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/kitchen/KitchenShopScript.hpp"
#include "game/kitchen/UiPlacing.hpp"
#include "game/shell/AdManager.hpp"

namespace petnook {

namespace {
void lockedSound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayItemLockedtSound();
}

// Takes the price from the balances; false (with the message and the locked sound) when they fall short,
// or when the entry has no price at all.
bool pay(const Food& f) {
  int32_t& balance = f.price < 1 ? CoinAndLevelManager::totalGems : CoinAndLevelManager::totalCoins;
  const int32_t price = f.price < 1 ? f.gems : f.price;
  if (price < 1) return false;
  if (balance < price) {
    SharedPopups::Notify(f.price < 1 ? "Sorry, you dont have enought gems to buy this item!"
                       : "Sorry, you dont have enought coins to buy this item!");
    lockedSound();
    return false;
  }
  balance -= price;
  if (AudioManager::Instance) AudioManager::Instance->PlayItemBoughtSound();
  LevelManagerScript::UpdateGemAndCoinDisplays(0, 0);
  return true;
}
}  // namespace

void KitchenShopScript::BuyFood(int id) {
  if (!importedFood || id < 0 || id >= static_cast<int>(importedFood->size())) return;
  Food& f = (*importedFood)[static_cast<size_t>(id)];
  if (!watchedVideo && !pay(f)) return;
  UpdateCurrencyDisplay();
  if (itemsInBasket >= static_cast<int>(basketItemDisplays.size())) itemsInBasket = 0;

  // Where the item starts, on the screen (the bottom-left corner when there is no picture to start from).
  engine::Vector2 start{};
  auto positionOf = [](engine::ui::Image* img) {
    return img ? engine::ui::RectTransform::Of(img->gameObject())->screenCenter() : engine::Vector2{};
  };
  auto image = [this](size_t i) { return i < itemDisplays.size() ? itemDisplays[i] : nullptr; };
  if (f.useMultipleInShop && id <= 8) {
    int& copies = IdCtrl(id);
    // Five copies a visit; a grant past the fifth flies from where the last one stood.
    engine::ui::Image* copy = image(static_cast<size_t>(5 * id + std::min(copies, 4)));
    ui::SetActive(copy, false);
    start = positionOf(copy);
    if (++copies >= 5) {
      if (static_cast<size_t>(id) < priceDisplays.size()) ui::SetActive(priceDisplays[static_cast<size_t>(id)], false);
      if (static_cast<size_t>(id) < watchVideoButtons.size()) ui::SetActive(watchVideoButtons[static_cast<size_t>(id)], false);
    }
  } else if (!f.useMultipleInShop) {
    start = importedFood == &potions
                ? positionOf(static_cast<size_t>(id) < potionDisplays.size() ? potionDisplays[static_cast<size_t>(id)] : nullptr)
                : positionOf(image(static_cast<size_t>(5 * id + 3)));
  }

  if (!basketItemDisplays.empty()) {
    engine::ui::Image* place = basketItemDisplays[static_cast<size_t>(itemsInBasket)];
    if (flyingItemTemplate) {
      engine::GameObject* flying = engine::Instantiate(flyingItemTemplate, place->transform());
      kitchen_ui::PlaceOnScreen(engine::ui::RectTransform::Of(flying), start);
      flying->transform()->localScale = {1, 1, 1};
      if (auto* img = flying->GetComponent<engine::ui::Image>()) img->sprite = f.icon;
    }
    place->sprite = f.icon;
    ++itemsInBasket;
  }
  ++f.itemsOwned;
  // What was paid for is kept at once: the coins are already saved.
  SaveBoughtFood();
}

void KitchenShopScript::WatchVideoToUnlock(int id) {
  tmpFoodId = id;
  AdManager::ShowRewardVideo();
  Invoke("AddFood", 1);
}

void KitchenShopScript::AddFood() {
  if (AdManager::didFinishWatchingVideo) {
    watchedVideo = true;
    BuyFood(tmpFoodId);
    AdManager::FlurryStackedEvent("WatchedVideo", "FoodShelf");
  } else {
    SharedPopups::Notify("Something went wrong while you were watching video");
  }
  watchedVideo = false;
}

void KitchenShopScript::AddMixerFoodToOwnedFoodList(int index) {
  if (index < 0 || index >= static_cast<int>(mixerFood.size())) return;
  Food& meal = mixerFood[static_cast<size_t>(index)];
  ++meal.itemsOwned;
  engine::Debug::Log(meal.Name);
  const char* prefix = InfoOf(FoodList::MixerFood).prefix;
  for (size_t i = 0; i < mixerFood.size(); ++i)
    engine::SettingsStore::SetInt(prefix + std::to_string(i), mixerFood[i].itemsOwned);
  engine::SettingsStore::Save();
}

}  // namespace petnook
