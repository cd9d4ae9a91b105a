// Start-up and the main scene's steady cost: parsing the shipped catalogue, one meter tick, and booting
// the game headless from scene 0 to the main scene's first frame.
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "scenes/game_boot.hpp"

using namespace petnook;

static void BM_ParseShippedCatalogue(benchmark::State& state) {
  engine::Debug::SetEchoToStderr(false);
  const std::string text = *engine::Resources::LoadText("Items");
  for (auto _ : state) {
    JsonParserScript::Reset();
    JsonParserScript::ParseDataFrom(text);
    benchmark::DoNotOptimize(JsonParserScript::levels.data());
  }
}
BENCHMARK(BM_ParseShippedCatalogue)->Unit(benchmark::kMicrosecond);

namespace {
bool mainSceneStarted() {
  auto* s = engine::SceneManager::GetActiveScene();
  return s && s->buildIndex() == 1 && LevelManagerScript::alreadyStarted;
}
void bootToMainScene() {
  BootOptions o;
  o.memoryStore = true;
  o.headless = true;
  BootGame(o);
  while (!mainSceneStarted()) engine::Engine::RunFrame(1.0f / 60.0f);
}
}  // namespace

// What a player waits for headless: the store, the host, the loading scene, the catalogue, the host's
// continue (0.45 s of game time, run as fast as frames go) and the main scene up to its first frame.
static void BM_BootToMainSceneFirstFrame(benchmark::State& state) {
  engine::Debug::SetEchoToStderr(false);
  engine::Engine::SetRenderEnabled(false);
  for (auto _ : state) {
    bootToMainScene();
    state.PauseTiming();
    EndProcess(false);
    engine::ClearMemoryBackends();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BootToMainSceneFirstFrame)->Unit(benchmark::kMillisecond);

static void BM_MainSceneTick(benchmark::State& state) {
  engine::Debug::SetEchoToStderr(false);
  engine::Engine::SetRenderEnabled(false);
  bootToMainScene();
  LevelManagerScript* l = LevelManagerScript::Instance;
  for (auto _ : state) l->Tick();
  EndProcess(false);
}
BENCHMARK(BM_MainSceneTick)->Unit(benchmark::kMicrosecond);

// A whole frame of the main scene without drawing: what the scenario runner pays per 1/60 s.
static void BM_MainSceneFrameHeadless(benchmark::State& state) {
  engine::Debug::SetEchoToStderr(false);
  engine::Engine::SetRenderEnabled(false);
  bootToMainScene();
  for (auto _ : state) engine::Engine::RunFrame(1.0f / 60.0f);
  EndProcess(false);
}
BENCHMARK(BM_MainSceneFrameHeadless)->Unit(benchmark::kMicrosecond);
