// The mini-games: the hub's first frame after its load (building it and drawing it), and one frame of every
// registered game while it is played (update, physics and drawing at its resolution on the renderer the
// window uses).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/core/engine.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/window.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/SceneId.hpp"
#include "game/minigames/eating/EatingMiniGameScript.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"
#include "game/minigames/hub/MiniGameReport.hpp"
#include "scenes/game_boot.hpp"
#include "scenes/minigames/minigame_table.hpp"

using namespace petnook;

namespace {
constexpr float kFrame = 1.0f / 60;

bool openWindowAndBoot(benchmark::State& state) {
  engine::Debug::SetEchoToStderr(false);
  if (!engine::Window::Open({.vsync = false, .hidden = true})) {
    state.SkipWithError("no window");
    return false;
  }
  BootOptions o;
  o.memoryStore = true;
  o.editor = true;  // no host overlays in the measured frames
  BootGame(o);
  JsonParserScript::ParseData();
  return true;
}

// Draws the frame and waits until it is drawn, so its cost is counted.
void drawnFrame() {
  engine::Engine::RunFrame(kFrame);
  engine::Window::renderer()->Present();
  Uint32 px = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(engine::Window::renderer()->sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
  benchmark::DoNotOptimize(px);
}

void closeAll() {
  EndProcess(false);
  engine::Window::Close();
}

// A player who holds for a while, lets go and waits, over and over, and starts again after each run; in
// the eating game one who feeds the front food three times a second.
void play(int frame) {
  if (EatingMiniGameScript* eating = EatingMiniGameScript::Instance) {
    if (!eating->running()) eating->StartGame();
    if (frame % 20 == 0) eating->Eat(eating->FrontFood());
    return;
  }
  const int beat = frame % 90;
  const engine::Vector2 middle{static_cast<float>(engine::Screen::width) / 2, static_cast<float>(engine::Screen::height) / 2};
  if (beat == 0) engine::Input::Queue(engine::InputEvent::Down(middle));
  if (beat == 20) engine::Input::Queue(engine::InputEvent::Up(middle));
  if (MiniGameFrame* f = MiniGameFrame::Current(); f && f->runOver() && beat == 45) f->Replay();
}
}  // namespace

// From the pick to the hub on screen: the scene built and its first frame drawn.
static void BM_HubFirstFrame(benchmark::State& state) {
  if (!openWindowAndBoot(state)) return;
  engine::SceneManager::LoadScene(Index(SceneId::Main));
  for (int i = 0; i < 30; ++i) drawnFrame();  // the shared pictures on the GPU, as after the house
  for (auto _ : state) {
    engine::SceneManager::LoadScene(Index(SceneId::MiniGamesHub));
    engine::Engine::RunFrame(kFrame);  // the load happens at the end of this frame
    drawnFrame();
    state.PauseTiming();
    engine::SceneManager::LoadScene(Index(SceneId::Main));
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    state.ResumeTiming();
  }
  closeAll();
}
BENCHMARK(BM_HubFirstFrame)->Unit(benchmark::kMillisecond);

// One frame of a game in play.
static void BM_MiniGameFrame(benchmark::State& state, SceneId id) {
  if (!openWindowAndBoot(state)) return;
  engine::SceneManager::LoadScene(Index(id));
  for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
  if (MiniGameFrame* f = MiniGameFrame::Current()) f->StartGame();
  int frame = 0;  // the eating game starts on the first one
  for (int i = 0; i < 60; ++i) {
    play(frame++);
    drawnFrame();
  }
  for (auto _ : state) {
    play(frame++);
    drawnFrame();
  }
  const auto& stats = engine::Window::renderer()->lastFrameStats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
  closeAll();
}

static const int kRegistered = [] {
  for (const MiniGameScene& g : MiniGameScenes())
    if (g.builder)
      benchmark::RegisterBenchmark((std::string("BM_MiniGameFrame/") + g.sceneName).c_str(), BM_MiniGameFrame, g.id)
          ->Unit(benchmark::kMillisecond);
  return 0;
}();
