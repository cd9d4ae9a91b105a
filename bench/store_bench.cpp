// The cost of one settings Save on the SQLite file: 50 changed keys in one transaction, with the
// fsync that makes it durable. The file lives in the temporary folder (TMPDIR), so the figure
// depends on that disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"

namespace {
using namespace engine;

constexpr int kChangedKeys = 50;
constexpr int kStoredKeys = 300;  // about what a played-for-a-while game holds

std::string keyName(const char* prefix, int i) {
  std::string k = prefix;
  k += std::to_string(i);
  return k;
}

void BM_SaveFiftyChangedKeys(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "petnook-store-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  Debug::SetEchoToStderr(false);
  SettingsStore::Open(OpenSqliteBackend(folder + "/settings.db"));
  for (int i = 0; i < kStoredKeys; ++i) SettingsStore::SetString(keyName("item", i), "owned");
  if (!SettingsStore::Save()) state.SkipWithError("first Save failed");

  int32_t round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++round;
    for (int i = 0; i < kChangedKeys; ++i) {
      switch (i % 3) {
        case 0: SettingsStore::SetInt(keyName("int", i), round); break;
        case 1: SettingsStore::SetFloat(keyName("float", i), static_cast<float>(round) * 0.5f); break;
        default: SettingsStore::SetString(keyName("text", i), keyName("value ", round)); break;
      }
    }
    state.ResumeTiming();
    if (!SettingsStore::Save()) {
      state.SkipWithError("Save failed");
      break;
    }
  }
  SettingsStore::Close();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  Debug::SetEchoToStderr(true);
}
BENCHMARK(BM_SaveFiftyChangedKeys)->Unit(benchmark::kMicrosecond);

// The periodic save during play, as the house's tick leaves it every two seconds: the four meters and
// the time, in a light commit (no fsync; it must stay under 0.5 ms on the game thread). range(0) = 1
// measures the durable commit of the same change for comparison.
void BM_PeriodicSaveOfTheTick(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "petnook-store-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  Debug::SetEchoToStderr(false);
  auto backend = OpenSqliteBackend(folder + "/settings.db");
  std::vector<std::pair<std::string, StoreValue>> stored;
  for (int i = 0; i < kStoredKeys; ++i) stored.emplace_back(keyName("item", i), std::string("owned"));
  if (!backend->Commit(false, stored, {})) state.SkipWithError("first commit failed");
  const bool durable = state.range(0) == 1;
  int64_t tick = 0;
  for (auto _ : state) {
    ++tick;
    const float meter = static_cast<float>(tick % 1000) / 1000.0f;
    const std::vector<std::pair<std::string, StoreValue>> changed = {
        {"lastHappinesLevel", meter}, {"lastHungerLevel", meter}, {"lastWcLevel", meter},
        {"lastSleepLevel", meter}, {"lastStart", std::to_string(-8584034467757436378LL + tick)}};
    if (!(durable ? backend->Commit(false, changed, {}) : backend->CommitLight(false, changed, {}))) {
      state.SkipWithError("commit failed");
      break;
    }
  }
  backend.reset();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  Debug::SetEchoToStderr(true);
}
BENCHMARK(BM_PeriodicSaveOfTheTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
