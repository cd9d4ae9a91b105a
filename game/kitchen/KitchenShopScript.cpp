/*
 * Runs the food shop's panels and keeps the owned counts in the settings store. Opening a category
 * points importedFood at one of the food lists; the display code fills the slots from it, and
 * buying later indexes the same list. Counts are loaded on waking and again on entering the
 * kitchen, and the plate shelf is rebuilt from them. Closing works in two steps, from a category
 * to the category page and from there out of the shop. Instance and the links handed to the house
 * let other code reach the shop, and both are cleared when it is destroyed.
 */
#include "game/kitchen/KitchenShopScript.hpp"

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/kitchen/EatableFoodScript.hpp"
#include "game/kitchen/ScrollRectSnap.hpp"
#include "game/kitchen/ShopPanelDropdownFood.hpp"
#include "game/shell/AdManager.hpp"
#include "game/shell/TextManager.hpp"

namespace petnook {
using engine::SettingsStore;

namespace {
// Null when there is no house controller; the helpers below then do nothing.
LevelManagerScript* house() { return LevelManagerScript::Instance; }

void showPet(bool shown) {
  if (house()) ui::SetActive(house()->character, shown);
}
void showHouseCurrencies(bool shown) {
  if (house()) ui::SetActive(house()->currencyDisplaysHolder, shown);
}
void stopRecorder() {
  if (house()) house()->StopRecorder();
}
}  // namespace

// The strings are the lookup names: WatchVideoToUnlock calls Invoke with "AddFood", so a renamed
// entry needs its callers changed too.
KitchenShopScript::KitchenShopScript() {
  Expose("AddFood", &KitchenShopScript::AddFood);
  Expose("NextPlate", &KitchenShopScript::NextPlate);
  Expose("PreviousPlate", &KitchenShopScript::PreviousPlate);
  Expose("ShowKitchenShopMenu", &KitchenShopScript::ShowKitchenShopMenu);
  // The house calls these by name on the kitchen menu: entering the kitchen, and the back key.
  Expose("CloseSpecificCategoryDisplay", &KitchenShopScript::CloseSpecificCategoryDisplay);
  Expose("ShowKitchenWindow", &KitchenShopScript::ShowKitchenWindow);
}

// After OnDestroy has run, Instance is already null and this does nothing. The test also keeps an
// old shop from wiping the state of a newer one.
KitchenShopScript::~KitchenShopScript() {
  if (Instance == this) Reset();
}

// MixerFood leaves the switch and reaches the final return, so every path gives back a real list
// to modify.
std::vector<Food>& KitchenShopScript::List(FoodList list) {
  switch (list) {
    case FoodList::Deserts: return deserts;
    case FoodList::Drinks: return drinks;
    case FoodList::Fruits: return fruits;
    case FoodList::FastFood: return fastFood;
    case FoodList::Meals: return meals;
    case FoodList::Vegetables: return vegetables;
    case FoodList::Potions: return potions;
    case FoodList::MixerFood: break;
  }
  return mixerFood;
}

// Gives the number of copies of a slot's food taken this visit, by reference so BuyFood can raise
// it. The slot must be 0 to 8; there is no check here.
int& KitchenShopScript::IdCtrl(int slot) {
  int* counters[] = {&id0ctrl, &id1ctrl, &id2ctrl, &id3ctrl, &id4ctrl, &id5ctrl, &id6ctrl, &id7ctrl, &id8ctrl};
  return *counters[slot];
}

void KitchenShopScript::Awake() {
  Instance = this;
  LoadOwnedFood();
  s_petMouth = petMouth;
  LinkToHouse(true);
}

// The shop lives on the kitchen menu: the shelf shows and hides with it.
void KitchenShopScript::OnEnable() { ui::SetActive(kitchen, true); }
void KitchenShopScript::OnDisable() { ui::SetActive(kitchen, false); }

// A shop that another one has replaced leaves the shared links and state alone, since they now
// belong to its successor.
void KitchenShopScript::OnDestroy() {
  if (Instance != this) return;
  LinkToHouse(false);
  Reset();
}

// Two of the links capture this, so they have to be dropped before the component goes away;
// otherwise the house would call into a destroyed object.
void KitchenShopScript::LinkToHouse(bool linked) {
  auto& links = LevelManagerScript::touchLinks;
  if (!linked) {
    links.kitchenShopReady = nullptr;
    links.shopPanelShown = nullptr;
    links.ShowKitchenShopMenu = nullptr;
    return;
  }
  links.kitchenShopReady = [] { return Instance != nullptr; };
  links.shopPanelShown = [this] { return ShopShown(); };
  links.ShowKitchenShopMenu = [this] { ShowKitchenShopMenu(); };
}

// A count is keyed by the list's prefix and the entry's position, so reordering a list would hand
// saved counts to other foods. A key not yet stored reads as 0.
void KitchenShopScript::LoadOwnedFood() {
  for (const FoodListInfo& info : kFoodLists) {
    auto& list = List(info.list);
    for (size_t i = 0; i < list.size(); ++i)
      list[i].itemsOwned = SettingsStore::GetInt(info.prefix + std::to_string(i), 0);
  }
}

// Writes every list, not just the changed food, and calls Save once at the end.
void KitchenShopScript::SaveBoughtFood() {
  for (const FoodListInfo& info : kFoodLists) {
    const auto& list = List(info.list);
    for (size_t i = 0; i < list.size(); ++i) SettingsStore::SetInt(info.prefix + std::to_string(i), list[i].itemsOwned);
  }
  SettingsStore::Save();
}

bool KitchenShopScript::ShopShown() const { return ui::IsShown(shopPanel); }

// Starts each visit on the category page with an empty cart, whatever page was left open before.
void KitchenShopScript::ShowKitchenShopMenu() {
  AdManager::HideBanner();
  showHouseCurrencies(false);
  stopRecorder();
  ui::SetActive(shopPanel, true);
  ui::SetActive(categories, true);
  ui::SetActive(foodDisplayMenu, false);
  ui::SetActive(potionsMenu, false);
  canClick = true;
  ClearCart();
  showPet(false);
  itemsInBasket = 0;
  UpdateCurrencyDisplay();
}

void KitchenShopScript::ShowFruits() { OpenCategory(FoodList::Fruits); }
void KitchenShopScript::ShowVegetables() { OpenCategory(FoodList::Vegetables); }
void KitchenShopScript::ShowFastFood() { OpenCategory(FoodList::FastFood); }
void KitchenShopScript::ShowDeserts() { OpenCategory(FoodList::Deserts); }
void KitchenShopScript::ShowMeals() { OpenCategory(FoodList::Meals); }
void KitchenShopScript::ShowDrinks() { OpenCategory(FoodList::Drinks); }

// The list and the required level must be set before DisplayCategorieItems, which reads both.
void KitchenShopScript::OpenCategory(FoodList list) {
  const FoodListInfo& info = InfoOf(list);
  ui::SetText(categoryName, TextManager::Shown(info.label));
  importedFood = &List(list);
  requiredLevelToUse = info.level;
  ui::SetActive(categories, false);
  ui::SetActive(potionsMenu, false);
  DisplayCategorieItems();
}

// Copies the text the house is showing instead of the balances, so the house's displays must be
// refreshed first, as pay does before BuyFood calls this.
void KitchenShopScript::UpdateCurrencyDisplay() {
  ui::SetText(coinDisplay, ui::GetText(LevelManagerScript::s_coinDisplay));
  ui::SetText(gemDisplay, ui::GetText(LevelManagerScript::s_gemDisplay));
}

namespace {
// A price display's children have fixed places: 0 is the amount, 1 the currency icon, 2 the
// restore percentage. A missing child gives null.
engine::ui::Text* textOf(engine::GameObject* priceDisplay, int child) {
  auto* t = priceDisplay->transform();
  return child < t->childCount() ? t->GetChild(child)->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
}
engine::ui::Image* iconOf(engine::GameObject* priceDisplay) {
  auto* t = priceDisplay->transform();
  return t->childCount() > 1 ? t->GetChild(1)->gameObject()->GetComponent<engine::ui::Image>() : nullptr;
}
}  // namespace

// Lays out the category in importedFood: everything is hidden first, then one slot per food is
// filled, as far as there are price displays. A null list counts as empty.
void KitchenShopScript::DisplayCategorieItems() {
  ui::SetActive(categories, false);
  // Every copy is on the shelf again, so the counts BuyFood uses to pick the next one start over.
  for (int k = 0; k < 9; ++k) IdCtrl(k) = 0;
  ui::SetActive(cart, true);
  showHouseCurrencies(false);
  UpdateCurrencyDisplay();
  ui::SetActive(Lock, false);
  HideSlots();
  const int count = importedFood ? static_cast<int>(importedFood->size()) : 0;
  for (int k = 0; k < count && k < static_cast<int>(priceDisplays.size()); ++k) {
    const Food& f = (*importedFood)[static_cast<size_t>(k)];
    engine::GameObject* price = priceDisplays[static_cast<size_t>(k)];
    engine::GameObject* video = k < static_cast<int>(watchVideoButtons.size()) ? watchVideoButtons[static_cast<size_t>(k)] : nullptr;
    ui::SetActive(price, true);
    ui::SetActive(video, false);
    ui::SetText(textOf(price, 2), "+" + std::to_string(f.restores) + "%");
    auto showPrice = [&](const engine::SpritePtr& currency, int amount) {
      if (auto* icon = iconOf(price)) icon->sprite = currency;
      ui::SetText(textOf(price, 0), std::to_string(amount));
    };
    // A price of -1 marks a food offered for a video. Without a video ready, it falls back to its
    // gem price.
    if (f.price == -1) {
      if (AdManager::isVideoAvailable) {
        ui::SetActive(price, false);
        ui::SetActive(video, true);
      } else {
        showPrice(diamondSprite, f.gems);
      }
    } else if (f.gems != 0) {
      showPrice(diamondSprite, f.gems);
    } else if (f.price == 0) {
      ui::SetActive(price, false);
      ui::SetActive(video, false);
    } else {
      showPrice(coinSprite, f.price);
    }
    // Slot k owns pictures 5k to 5k+4. Slot 2 has 10 to 14; a food sold singly shows only number
    // 13, the same 5k+3 from which BuyFood starts its flight.
    for (int c = 0; c < 5; ++c) {
      const size_t i = static_cast<size_t>(5 * k + c);
      if (i >= itemDisplays.size()) break;
      engine::ui::Image* img = itemDisplays[i];
      const bool shown = f.useMultipleInShop || c == 3;
      ui::SetActive(img, shown);
      if (shown) img->sprite = f.icon;
    }
  }
  // Slots past the category's foods stay empty; the pages cover the foods there are.
  for (size_t k = 0; k < slotFrames.size(); ++k) ui::SetActive(slotFrames[k], static_cast<int>(k) < count);
  ui::SetActive(foodDisplayMenu, true);
  if (foodPages) {
    // Rounds up, so a part-filled page still counts: 7 foods at 3 a page give (7+3-1)/3 = 3. An
    // empty category keeps one page.
    foodPages->screens = std::max(1, (count + slotsPerPage - 1) / slotsPerPage);
    foodPages->FitContentToScreens();
    foodPages->Init(0);
  }
  // Comes last because it hides the cart shown above. The foods stay laid out under the lock; a
  // level equal to the required one opens the category.
  if (CoinAndLevelManager::currentLevel.level < requiredLevelToUse) {
    ui::SetActive(Lock, true);
    ui::SetText(reqLevelDisplay, std::to_string(requiredLevelToUse));
    ui::SetActive(cart, false);
  }
}

// Potions have a page of their own, so the slot layout is skipped. BuyFood compares importedFood
// with this list to pick the potion pictures.
void KitchenShopScript::ShowPotions() {
  importedFood = &potions;
  ui::SetActive(categories, false);
  ui::SetActive(potionsMenu, true);
  ui::SetActive(cart, true);
  showHouseCurrencies(false);
  UpdateCurrencyDisplay();
}

void KitchenShopScript::HideSlots() {
  for (auto* img : itemDisplays) ui::SetActive(img, false);
  for (auto* p : priceDisplays) ui::SetActive(p, false);
  for (auto* v : watchVideoButtons) ui::SetActive(v, false);
}

void KitchenShopScript::ClearCart() {
  for (auto* place : basketItemDisplays) {
    if (!place) continue;
    place->color.a = 0;
    // A bought item still flying to its place goes with the cart.
    auto* t = place->transform();
    // Walks backwards so that removing a child can't shift the ones still to be visited.
    for (int i = t->childCount() - 1; i >= 0; --i) {
      engine::GameObject* child = t->GetChild(i)->gameObject();
      if (child->GetComponent<ShopPanelDropdownFood>()) engine::Destroy(child);
    }
  }
}

void KitchenShopScript::CloseSpecificCategoryDisplay() {
  for (int k = 0; k < 9; ++k) IdCtrl(k) = 0;
  itemsInBasket = 0;
  ui::SetActive(cart, false);
  // On the category page this leaves the shop: the counts are saved, the shelf is rebuilt with the
  // new food, and the pet and banner return. On any other page it only goes back to the
  // categories.
  if (ui::IsShown(categories)) {
    ui::SetActive(foodDisplayMenu, false);
    ui::SetActive(categories, true);
    ui::SetActive(shopPanel, false);
    showHouseCurrencies(true);
    SaveBoughtFood();
    UpdatePlateDisplays();
    showPet(true);
    AdManager::ShowBanner();
  } else {
    ui::SetActive(shopPanel, true);
    ui::SetActive(categories, true);
    ui::SetActive(foodDisplayMenu, false);
    ui::SetActive(potionsMenu, false);
    SaveBoughtFood();
    ui::SetActive(cart, false);
    HideSlots();
  }
  ClearCart();
  ui::SetActive(Lock, false);
  canClick = true;
}

// Puts the panels back to their resting state without touching counts or plates; ShowKitchenWindow
// adds those.
void KitchenShopScript::ShowKitchen() {
  HideSlots();
  ClearCart();
  for (int k = 0; k < 9; ++k) IdCtrl(k) = 0;
  ui::SetActive(cart, false);
  ui::SetActive(kitchen, true);
  ui::SetActive(shopPanel, false);
  ui::SetActive(categories, true);
  ui::SetActive(foodDisplayMenu, false);
  ui::SetActive(potionsMenu, false);
  itemsInBasket = 0;
  canClick = true;
}

void KitchenShopScript::ShowKitchenWindow() {
  ShowKitchen();
  // The prize wheel adds potions straight to the store while the kitchen is away.
  LoadOwnedFood();
  // Must follow the load, since the shelf takes only foods whose count is above zero.
  UpdatePlateDisplays();
}

// Static, so it also serves as the restart hook below. It drops the pointers held in shared state,
// which would otherwise outlive the shop.
void KitchenShopScript::Reset() {
  Instance = nullptr;
  ownedFood.clear();
  requiredLevelToUse = 0;
  s_petMouth = nullptr;
  EatableFoodScript::Reset();
}

static engine::ResetOnRestart reset("KitchenShopScript", KitchenShopScript::Reset);

}  // namespace petnook
