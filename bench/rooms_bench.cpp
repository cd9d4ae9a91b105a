// The furnishing menu and the wardrobe in the real house: switching the browsed item (the picture on the
// room or the cat, the tags, the sparkles, the sound), opening a category (every price and name label),
// and restoring every slot and dressing the cat at start (with reading the wardrobe's data, which the start
// does first).
#include <benchmark/benchmark.h>

#include "bench/house_boot.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/resources.hpp"
#include "engine/store/settings_store.hpp"
#include "game/rooms/AssetManagerScript.hpp"
#include "game/rooms/InventoryManager.hpp"
#include "game/rooms/WardrobeCatalogue.hpp"

using namespace petnook;

namespace {
// Objects taken off the cat go at the end of a frame; one runs outside the measured part now and then.
void frameUntimed(benchmark::State& state) {
  state.PauseTiming();
  engine::Engine::RunFrame(1.0f / 60);
  state.ResumeTiming();
}
}  // namespace

static void BM_FurnishingNextItem(benchmark::State& state) {
  bench::BootHouse();
  InventoryManager* inv = InventoryManager::Instance;
  inv->ShowAdaptLookMenu();
  inv->Manage(FurnishingCategory::LivingroomChair, 0);
  for (auto _ : state) inv->NextItem();
  EndProcess(false);
}
BENCHMARK(BM_FurnishingNextItem)->Unit(benchmark::kMicrosecond);

static void BM_FurnishingOpenCategory(benchmark::State& state) {
  bench::BootHouse();
  InventoryManager* inv = InventoryManager::Instance;
  inv->ShowAdaptLookMenu();
  for (auto _ : state) {
    inv->Manage(FurnishingCategory::BedroomBed, 0);
    inv->RestoreLastUsedAdaptPanel();
  }
  EndProcess(false);
}
BENCHMARK(BM_FurnishingOpenCategory)->Unit(benchmark::kMicrosecond);

static void BM_WardrobeNextHat(benchmark::State& state) {
  bench::BootHouse();
  AssetManagerScript* w = AssetManagerScript::Instance;
  w->ShowAdaptAssetPanel();
  w->AdaptHats(0);
  int n = 0;
  for (auto _ : state) {
    w->NextAsset();
    if (++n % 16 == 0) frameUntimed(state);
  }
  EndProcess(false);
}
BENCHMARK(BM_WardrobeNextHat)->Unit(benchmark::kMicrosecond);

// Every slot's stored picture and the cat dressed from every stored choice (an outfit, fur and eyes).
static void BM_RestoreSlotsAndWardrobe(benchmark::State& state) {
  bench::BootHouse();
  for (int i = 0; i < kFurnishingCategories; ++i)
    engine::SettingsStore::SetInt(InventoryManager::Info(static_cast<FurnishingCategory>(i)).renderer, 4);
  engine::SettingsStore::SetInt("petFur", 2);
  engine::SettingsStore::SetInt("petEyes", 3);
  engine::SettingsStore::SetInt("petSuit", 2);
  engine::SettingsStore::SetInt("hatAnchor", 3);
  engine::SettingsStore::SetInt("glassesAnchor", 2);
  int n = 0;
  for (auto _ : state) {
    InventoryManager::Instance->RestoreSlots();
    AssetManagerScript::Instance->EquipRightItems();
    if (++n % 16 == 0) frameUntimed(state);
  }
  EndProcess(false);
}
BENCHMARK(BM_RestoreSlotsAndWardrobe)->Unit(benchmark::kMicrosecond);

// The wardrobe's data as the start reads it: parsed, every entry checked and every picture it names looked up.
static void BM_WardrobeDataRead(benchmark::State& state) {
  bench::BootHouse();
  const auto text = engine::Resources::LoadText("Wardrobe");
  if (!text) {
    state.SkipWithError("no wardrobe data");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(WardrobeCatalogue::LoadFrom(*text));
  EndProcess(false);
}
BENCHMARK(BM_WardrobeDataRead)->Unit(benchmark::kMicrosecond);
