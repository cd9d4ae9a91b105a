// The shower room with the water running: one frame (foam, the water's particles and their hits, the pet,
// the interface) at the full particle count, drawn on the renderer the window uses.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/window.hpp"
#include "game/bathing/ShowerRoomScript.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/uikit/UiBits.hpp"
#include "scenes/game_boot.hpp"
#include "bench/house_boot.hpp"

using namespace petnook;

namespace {
void frame() { engine::Engine::RunFrame(1.0f / 60); }

engine::Vector2 screenOf(engine::Vector3 world) {
  const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}


// The house in the shower room with the finger holding the pipe over the pet, the water at its full count;
// null (with the reason given to the benchmark) when it would not run.
engine::ParticleSystem* startWater(benchmark::State& state, bool water = true) {
  bench::BootHouse();
  LevelManagerScript* l = LevelManagerScript::Instance;
  // A later start of the same process may ask for a rating over the house: it would take the finger.
  ui::SetActive(l->rateMenu, false);
  S_WCManager::currentWcLevel = 0.7f;
  l->GoToToalet();
  l->GoToShowerRoom();
  for (int i = 0; i < 30; ++i) frame();  // pictures on the GPU
  ShowerRoomScript* shower = ShowerRoomScript::Instance;
  auto* drops = shower->waterEffect->GetComponentInChildren<engine::ParticleSystem>(true);
  if (!water) return drops;
  using engine::Input;
  using engine::InputEvent;
  Input::Queue(InputEvent::Down(screenOf(shower->movingShowerPart->position())));
  frame();
  Input::Queue(InputEvent::Moved({360, 780}));
  for (int i = 0; i < 120 && drops->particleCount() < drops->maxParticles; ++i) frame();
  if (shower->WaterRunning() && drops->particleCount() >= drops->maxParticles) return drops;
  const std::string why = "the water is not running at its full count (" + std::to_string(drops->particleCount()) +
                          (shower->WaterRunning() ? " particles)" : " particles, water off)");
  state.SkipWithError(why.c_str());
  return nullptr;
}

// The finger lets go, so the next run's press is a new one.
void endRun() {
  engine::Input::Queue(engine::InputEvent::Up({360, 780}));
  frame();
  EndProcess(false);
}


// A frame on the window's GPU renderer (llvmpipe without a GPU), waiting for it to be drawn.
void drawnFrames(benchmark::State& state, bool water) {
  engine::Debug::SetEchoToStderr(false);
  if (!engine::Window::Open({.vsync = false, .hidden = true})) {
    state.SkipWithError("no window");
    return;
  }
  if (engine::ParticleSystem* drops = startWater(state, water)) {
    for (auto _ : state) {
      frame();
      engine::Window::renderer()->Present();
      // Reading one pixel waits for the frame to be drawn, so its cost is counted.
      Uint32 px = 0;
      SDL_Rect one{0, 0, 1, 1};
      SDL_RenderReadPixels(engine::Window::renderer()->sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
      benchmark::DoNotOptimize(px);
    }
    state.counters["particles"] = drops->particleCount();
  }
  endRun();
  engine::Window::Close();
}
}  // namespace

static void BM_ShowerFrameWaterRunning(benchmark::State& state) { drawnFrames(state, true); }
BENCHMARK(BM_ShowerFrameWaterRunning)->Unit(benchmark::kMillisecond);

// The room as it waits for the player, for what the running water adds.
static void BM_ShowerFrameWaterOff(benchmark::State& state) { drawnFrames(state, false); }
BENCHMARK(BM_ShowerFrameWaterOff)->Unit(benchmark::kMillisecond);

// The same frame without drawing: what the water, the foam's hits and the room cost the game's own thread.
static void BM_ShowerFrameWaterRunning_NoDrawing(benchmark::State& state) {
  engine::Debug::SetEchoToStderr(false);
  if (engine::ParticleSystem* water = startWater(state)) {
    for (auto _ : state) frame();
    state.counters["particles"] = water->particleCount();
  }
  endRun();
}
BENCHMARK(BM_ShowerFrameWaterRunning_NoDrawing)->Unit(benchmark::kMillisecond);
