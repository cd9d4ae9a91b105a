#pragma once
// A mini-game (or a room) measured as the player's window draws it: a hidden window of the game's frame size
// on the GPU renderer,
// the game booted through the house's benchmark boot, and a frame that counts until its pixels are drawn.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <functional>

#include "bench/house_boot.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/input.hpp"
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
  // At the game's own frame size: fitted to the display, SDL's offscreen driver would make it 388x691,
  // a third of the pixels a player's 720x1280 frame has.
  if (engine::Window::Open({.width = engine::Screen::width, .height = engine::Screen::height, .vsync = false, .hidden = true}))
    return true;
  state.SkipWithError("no window");
  return false;
}

// What the measured frames drew, summed frame by frame: with retained frames the last frame alone may have
// drawn nothing at all, so only the mean over the benchmark's frames tells what a frame costs to draw.
struct DrawingTally {
  bool counting = false;
  int frames = 0, unchanged = 0;
  double drawCalls = 0, triangles = 0;
  void Add(const engine::Renderer::Stats& s) {
    if (!counting) return;
    ++frames;
    unchanged += s.unchanged;
    drawCalls += s.drawCalls;
    triangles += s.triangles;
  }
};
inline DrawingTally& Drawing() {
  static DrawingTally tally;
  return tally;
}

// The frames drawn from now on are the ones CountDrawing reports (call it just before the timed loop).
inline void StartCountingDrawing() { Drawing() = {.counting = true}; }

// Draws the frame and waits until it is drawn, so its cost is counted.
inline void DrawnFrame() {
  engine::Engine::RunFrame(kFrame);
  Drawing().Add(engine::Window::renderer()->lastFrameStats());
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

// The mean draw calls and triangles of a frame drawn since StartCountingDrawing, and the share of those
// frames that were the same as the one before and drew nothing.
inline void CountDrawing(benchmark::State& state) {
  DrawingTally& t = Drawing();
  const double frames = std::max(1, t.frames);
  state.counters["drawCalls"] = t.drawCalls / frames;
  state.counters["triangles"] = t.triangles / frames;
  state.counters["unchangedFrames"] = t.unchanged / frames;
  t.counting = false;
}

inline void CloseAll() {
  EndProcess(false);
  engine::Window::Close();
}

}  // namespace petnook::bench
