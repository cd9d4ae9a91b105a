#pragma once
// A mini-game (or a room) measured as the player's window draws it: a hidden window on the GPU renderer,
// the game booted through the house's benchmark boot, and a frame that counts until its pixels are drawn.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <functional>

#include "bench/house_boot.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/window.hpp"
#include "game/core/SceneId.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"
#include "scenes/game_boot.hpp"

namespace petnook::bench {

inline constexpr float kFrame = 1.0f / 60;

inline bool OpenWindow(benchmark::State& state) {
  engine::Debug::SetEchoToStderr(false);
  if (engine::Window::Open({.vsync = false, .hidden = true})) return true;
  state.SkipWithError("no window");
  return false;
}

// Draws the frame and waits until it is drawn, so its cost is counted.
inline void DrawnFrame() {
  engine::Engine::RunFrame(kFrame);
  engine::Window::renderer()->Present();
  Uint32 px = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(engine::Window::renderer()->sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
  benchmark::DoNotOptimize(px);
}

// Runs frames without drawing them until `done` holds (at most `frames`): playing into a busy moment.
inline void PlayUntil(const std::function<bool()>& done, int frames = 600) {
  engine::Engine::SetRenderEnabled(false);
  for (int i = 0; i < frames && !done(); ++i) engine::Engine::RunFrame(kFrame);
  engine::Engine::SetRenderEnabled(true);
}

// The window, the game booted, the game's scene open and a run started.
inline bool OpenGame(benchmark::State& state, SceneId id) {
  if (!OpenWindow(state)) return false;
  BootProcess();
  engine::SceneManager::LoadScene(Index(id));
  for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
  if (MiniGameFrame* f = MiniGameFrame::Current()) f->StartGame();
  return true;
}

inline void CountDrawing(benchmark::State& state) {
  const auto& stats = engine::Window::renderer()->lastFrameStats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
}

inline void CloseAll() {
  EndProcess(false);
  engine::Window::Close();
}

}  // namespace petnook::bench
