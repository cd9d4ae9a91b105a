// The house: building the main scene, and one frame of it (update and drawing at 720x1280 on the renderer
// the window uses).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/window.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/SceneId.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "scenes/game_boot.hpp"
#include "scenes/scene_builders.hpp"
#include "bench/house_boot.hpp"

using namespace petnook;


// Building every object of the main scene (rooms, puppet, interface) from its builder.
static void BM_BuildMainScene(benchmark::State& state) {
  bench::BootHouse();
  for (auto _ : state) {
    engine::Scene scene(Index(SceneId::Main), std::string(kMainSceneName));
    BuildMainScene(scene);
    benchmark::DoNotOptimize(scene.rootCount());
  }
  EndProcess(false);
}
BENCHMARK(BM_BuildMainScene)->Unit(benchmark::kMillisecond);

// What a tap in the living room reaches: the colliders on its ray, then the pictures that could be drawn
// on top there, at points spread over the room (their pixels read once, as after the first taps).
static void BM_TapReaches(benchmark::State& state) {
  bench::BootHouse();
  int i = 0;
  for (auto _ : state) {
    const engine::Vector2 p{40 + static_cast<float>((i * 37) % 640), 300 + static_cast<float>((i * 53) % 700)};
    ++i;
    benchmark::DoNotOptimize(LevelManagerScript::ColliderAt(p));
  }
  EndProcess(false);
}
BENCHMARK(BM_TapReaches)->Unit(benchmark::kMicrosecond);

// One frame of the living room: the pet animating, the tick, the interface, drawn on the GPU renderer.
static void BM_MainSceneFrame(benchmark::State& state) {
  engine::Debug::SetEchoToStderr(false);
  if (!engine::Window::Open({.vsync = false, .hidden = true})) {
    state.SkipWithError("no window");
    return;
  }
  bench::BootHouse();
  for (int i = 0; i < 30; ++i) engine::Engine::RunFrame(1.0f / 60);  // pictures on the GPU
  for (auto _ : state) {
    engine::Engine::RunFrame(1.0f / 60);
    engine::Window::renderer()->Present();
    // Reading one pixel waits for the frame to be drawn, so its cost is counted.
    Uint32 px = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(engine::Window::renderer()->sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    benchmark::DoNotOptimize(px);
  }
  EndProcess(false);
  engine::Window::Close();
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMillisecond);
