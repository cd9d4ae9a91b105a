// The kitchen: opening the food shop and showing every one of its lists, and a kitchen frame while the
// shelf scrolls and the pet chews, drawn at 720x1280 on the renderer the window uses.
#include <benchmark/benchmark.h>

#include "bench/house_boot.hpp"
#include "bench/minigame_window.hpp"
#include "engine/anim/animator.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/kitchen/KitchenShopScript.hpp"

using namespace petnook;

namespace {
// The house on a memory store, in the kitchen, its pictures on the GPU.
KitchenShopScript* bootKitchen() {
  bench::BootHouse();
  LevelManagerScript::Instance->GoToKitchen();
  // Each waited for: frames never waited for leave the software renderer's work to the first measured one
  // (its first iteration then took 0.2 to 0.9 s, a pause no player meets).
  for (int i = 0; i < 30; ++i) bench::DrawnFrame();
  return KitchenShopScript::Instance;
}

void (KitchenShopScript::*const kLists[])() = {&KitchenShopScript::ShowFruits, &KitchenShopScript::ShowVegetables,
                                               &KitchenShopScript::ShowFastFood, &KitchenShopScript::ShowDeserts,
                                               &KitchenShopScript::ShowMeals, &KitchenShopScript::ShowDrinks,
                                               &KitchenShopScript::ShowPotions};
}  // namespace

// The fridge tapped: the shop opens, every one of its lists (six categories and the potions) is filled in
// turn, and the shop is drawn; then it closes.
static void BM_OpenShopWithEveryList(benchmark::State& state) {
  if (!bench::OpenWindow(state)) return;
  KitchenShopScript* shop = bootKitchen();
  for (auto _ : state) {
    shop->ShowKitchenShopMenu();
    for (auto open : kLists) {
      (shop->*open)();
      shop->CloseSpecificCategoryDisplay();
    }
    bench::DrawnFrame();
    shop->CloseSpecificCategoryDisplay();
  }
  bench::CloseAll();
}
BENCHMARK(BM_OpenShopWithEveryList)->Unit(benchmark::kMillisecond);

// A category tapped in the open shop and drawn, for each list in turn (the time is per list).
static void BM_ShowEachListDrawn(benchmark::State& state) {
  if (!bench::OpenWindow(state)) return;
  KitchenShopScript* shop = bootKitchen();
  shop->ShowKitchenShopMenu();
  size_t next = 0;
  for (auto _ : state) {
    (shop->*kLists[next])();
    bench::DrawnFrame();
    shop->CloseSpecificCategoryDisplay();
    next = (next + 1) % std::size(kLists);
  }
  bench::CloseAll();
}
BENCHMARK(BM_ShowEachListDrawn)->Unit(benchmark::kMillisecond);

// One kitchen frame at rest with a full shelf: what the sliding and the chewing below add to.
static void BM_KitchenFrameAtRest(benchmark::State& state) {
  if (!bench::OpenWindow(state)) return;
  KitchenShopScript* shop = bootKitchen();
  for (Food& f : shop->fruits) f.itemsOwned = 3;
  shop->UpdatePlateDisplays();
  for (auto _ : state) bench::DrawnFrame();
  bench::CloseAll();
}
BENCHMARK(BM_KitchenFrameAtRest)->Unit(benchmark::kMillisecond);

// One kitchen frame with the shelf sliding by a plate and the pet chewing a meal, over and over.
static void BM_KitchenFrameScrollingAndChewing(benchmark::State& state) {
  if (!bench::OpenWindow(state)) return;
  KitchenShopScript* shop = bootKitchen();
  for (Food& f : shop->fruits) f.itemsOwned = 100000;
  shop->UpdatePlateDisplays();
  bool chewing = false;
  for (auto _ : state) {
    if (shop->canClick) shop->NextPlate();
    if (!chewing || !LevelManagerScript::characterAnimator->GetCurrentStateInfo(0).IsName("miv_jedepocetna1")) {
      S_HungerManager::currentHungerLevel = 0.2f;
      LevelManagerScript::characterAnimator->Play("miv_jedepocetna1", 0, 0);
      shop->EatFood(0);
      chewing = true;
    }
    bench::DrawnFrame();
  }
  bench::CloseAll();
}
BENCHMARK(BM_KitchenFrameScrollingAndChewing)->Unit(benchmark::kMillisecond);
