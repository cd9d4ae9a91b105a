// One frame of the prize wheel while it spins: the spin's step on its curve, the pin walking the pegs, the
// UI's layout and hit test of the whole wheel panel (twelve filled segments, prizes, pegs, displays),
// and, in the second benchmark, the software renderer drawing the frame as a headless capture does.
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/host_bridge.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/window.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/ui.hpp"
#include "game/core/SceneId.hpp"
#include "game/rewards/RewardTemplates.hpp"
#include "game/rewards/SpinWheel.hpp"
#include "game/uikit/ui_build.hpp"

using namespace petnook;

namespace {
constexpr float kFrame = 1.0f / 60;

struct WheelScene {
  WheelScene() {
    engine::Debug::SetEchoToStderr(false);
    engine::Engine::Reset();
    engine::Engine::SetRenderEnabled(false);
    engine::Host::Install(std::make_unique<engine::EditorHost>());
    engine::SettingsStore::Open(engine::OpenMemoryBackend("wheel_bench"));
    engine::Random::InitState(7);
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register(Index(SceneId::Main), std::string(kMainSceneName), [this](engine::Scene&) { canvas = build::Canvas("Canvas"); });
    engine::SceneManager::LoadScene(Index(SceneId::Main));
    engine::Engine::RunFrame(kFrame);
    Spin();
  }
  ~WheelScene() {
    engine::Engine::Reset();
    engine::SceneManager::ClearRegistry();
    engine::SettingsStore::Close();
    engine::ClearMemoryBackends();
  }
  // A new panel, spun, a second into its run.
  void Spin() {
    if (panel) engine::Destroy(panel);
    panel = engine::Instantiate(reward_templates::SpinMenuTemplate(), canvas->transform());
    wheel = panel->GetComponentInChildren<SpinWheel>(true);
    wheel->StartSpinning();
    for (int i = 0; i < 60; ++i) engine::Engine::RunFrame(kFrame);
  }
  // Keeps every measured frame inside a spin's run.
  void KeepSpinning(benchmark::State& state) {
    if (wheel->spinning()) return;
    state.PauseTiming();
    Spin();
    state.ResumeTiming();
  }

  engine::GameObject* canvas = nullptr;
  engine::GameObject* panel = nullptr;
  SpinWheel* wheel = nullptr;
};
}  // namespace

static void BM_WheelFrameWhileSpinning(benchmark::State& state) {
  WheelScene scene;
  for (auto _ : state) {
    scene.KeepSpinning(state);
    engine::Engine::RunFrame(kFrame);
  }
  // What each frame laid out and hit-tested: the drawn elements of the canvas.
  size_t nodes = 0;
  for (const engine::ui::CanvasBatch* b : engine::ui::UiFrame::batches()) nodes += b->nodes.size();
  state.counters["ui_nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_WheelFrameWhileSpinning)->Unit(benchmark::kMicrosecond);

static void BM_WheelFrameWhileSpinningDrawn(benchmark::State& state) {
  WheelScene scene;
  engine::Window::Open({.headless = true});
  for (auto _ : state) {
    scene.KeepSpinning(state);
    engine::Engine::RunFrame(kFrame);
    benchmark::DoNotOptimize(engine::Window::Capture().pixels.data());
  }
  engine::Window::Close();
}
BENCHMARK(BM_WheelFrameWhileSpinningDrawn)->Unit(benchmark::kMillisecond);
