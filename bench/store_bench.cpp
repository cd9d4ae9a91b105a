// The cost of one settings Save on the SQLite file: 50 changed keys in one transaction, with the
// fsync that makes it durable. The file lives in the temporary folder (TMPDIR), so the figure
// depends on that disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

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

}  // namespace
