// The make-up studio's photo: the screen drawn again without the tools, read back and encoded as PNG, on
// the window's renderer (what a player waits for) and on the software renderer of a headless run.
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/window.hpp"
#include "game/core/SceneId.hpp"
#include "game/voice/makeup/MakeUpSceneScript.hpp"
#include "scenes/game_boot.hpp"
#include "bench/house_boot.hpp"

using namespace petnook;

namespace {
void openStudio() {
  bench::BootHouse();
  engine::SceneManager::LoadScene(std::string(kMakeUpSceneName));
  for (int i = 0; i < 30; ++i) engine::Engine::RunFrame(1.0f / 60);  // pictures on the GPU
}

void capture(benchmark::State& state) {
  MakeUpSceneScript* m = MakeUpSceneScript::Instance;
  if (!m) {
    state.SkipWithError("no make-up studio");
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    // What the photo hides, as the capture sequence hides it.
    for (engine::GameObject* go : {m->canvasToDeactivateOnScrshot, m->lipsPainter, m->eraser, m->box}) go->SetActive(false);
    const engine::Picture shot = engine::Window::Capture();
    const std::vector<uint8_t> png = engine::EncodeToPNG(shot);
    for (engine::GameObject* go : {m->canvasToDeactivateOnScrshot, m->lipsPainter, m->eraser, m->box}) go->SetActive(true);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["pngKiB"] = static_cast<double>(bytes) / 1024;
}
}  // namespace

static void BM_PhotoCaptureAndEncode_Window(benchmark::State& state) {
  engine::Debug::SetEchoToStderr(false);
  if (!engine::Window::Open({.vsync = false, .hidden = true})) {
    state.SkipWithError("no window");
    return;
  }
  openStudio();
  capture(state);
  EndProcess(false);
  engine::Window::Close();
}
BENCHMARK(BM_PhotoCaptureAndEncode_Window)->Unit(benchmark::kMillisecond);

static void BM_PhotoCaptureAndEncode_Headless(benchmark::State& state) {
  openStudio();
  capture(state);
  EndProcess(false);
}
BENCHMARK(BM_PhotoCaptureAndEncode_Headless)->Unit(benchmark::kMillisecond);
