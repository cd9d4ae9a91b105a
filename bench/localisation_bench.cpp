// Loading a translation file of 500 entries (target: under 2 ms), parsing alone, and looking texts up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "game/shell/TextManager.hpp"

using petnook::TextManager;

namespace {

// Keys and texts about as long as the game's labels.
std::string makeFile(int entries, std::vector<std::string>* keys) {
  std::string text;
  for (int i = 0; i < entries; ++i) {
    std::string key = "LABEL TEXT NUMBER " + std::to_string(i);
    text += "msgid \"" + key + "\"\nmsgstr \"Übersetzter Text Nummer " + std::to_string(i) + "\"\n\n";
    // The key is moved out only after the text has used it; a null `keys` means the caller wants
    // just the text.
    if (keys) keys->push_back(std::move(key));
  }
  return text;
}

// Lives as long as the benchmark that loads from it: the constructor writes the file and points
// Resources at it, the destructor undoes both.
struct BenchLanguageFolder {
  BenchLanguageFolder() {
    // The process id keeps two runs at the same time out of each other's folder.
    root = std::filesystem::temp_directory_path() / ("petnook_loc_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Languages");
    // The unnamed stream closes at the end of this statement, so the whole file is written before
    // anything loads it.
    std::ofstream(root / "Languages" / "local_bench.txt", std::ios::binary) << makeFile(500, nullptr);
    engine::Resources::SetRoots({root.string()});
    engine::Debug::SetEchoToStderr(false);
  }
  ~BenchLanguageFolder() {
    engine::Resources::Reset();
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;
};

void BM_LoadLanguage500Entries(benchmark::State& state) {
  BenchLanguageFolder folder;
  for (auto _ : state) {
    TextManager::SetLanguage("local_bench");
    benchmark::DoNotOptimize(TextManager::setLng);
  }
  // The keys are numbered 0 to 499 and all differ, so a full load holds exactly 500 entries.
  if (!TextManager::setLng || TextManager::textTable->size() != 500) state.SkipWithError("file did not load");
  TextManager::Reset();
}
BENCHMARK(BM_LoadLanguage500Entries)->Unit(benchmark::kMicrosecond);

void BM_Parse500Entries(benchmark::State& state) {
  const std::string text = makeFile(500, nullptr);
  TextManager::Table table;
  for (auto _ : state) {
    // Without this, later passes would meet keys already in the table; the emptying is timed too.
    table.clear();
    benchmark::DoNotOptimize(TextManager::Parse(text, table));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Parse500Entries)->Unit(benchmark::kMicrosecond);

void BM_GetText(benchmark::State& state) {
  std::vector<std::string> keys;
  const std::string text = makeFile(500, &keys);
  // Parse needs an existing table to fill, and no language file is loaded here.
  TextManager::textTable.emplace();
  TextManager::Parse(text, *TextManager::textTable);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TextManager::GetText(keys[i]));
    // 7 and 500 share no factor, so every key is looked up once before any repeats: 0, 7, ... 497,
    // then 4.
    i = (i + 7) % keys.size();
  }
  TextManager::Reset();
}
BENCHMARK(BM_GetText);

}  // namespace
