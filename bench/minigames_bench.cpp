// The mini-games: the hub's first frame after its load (building it and drawing it), and one frame of every
// registered game while it is played (update, physics and drawing at its resolution on the renderer the
// window uses).
#include <benchmark/benchmark.h>

#include "bench/minigame_window.hpp"
#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "game/core/SceneId.hpp"
#include "game/minigames/eating/EatingMiniGameScript.hpp"
#include "game/minigames/hub/MiniGameFrame.hpp"
#include "game/minigames/hub/MiniGameReport.hpp"
#include "scenes/minigames/minigame_table.hpp"

using namespace petnook;
using namespace petnook::bench;

namespace {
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
  if (!OpenWindow(state)) return;
  BootHouse();
  for (int i = 0; i < 30; ++i) DrawnFrame();  // the shared pictures on the GPU, as after the house
  for (auto _ : state) {
    engine::SceneManager::LoadScene(Index(SceneId::MiniGamesHub));
    engine::Engine::RunFrame(kFrame);  // the load happens at the end of this frame
    DrawnFrame();
    state.PauseTiming();
    engine::SceneManager::LoadScene(Index(SceneId::Main));
    for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
    state.ResumeTiming();
  }
  CloseAll();
}
BENCHMARK(BM_HubFirstFrame)->Unit(benchmark::kMillisecond);

// One frame of a game in play.
static void BM_MiniGameFrame(benchmark::State& state, SceneId id) {
  if (!OpenGame(state, id)) return;
  int frame = 0;  // the eating game starts on the first one
  for (int i = 0; i < 60; ++i) {
    play(frame++);
    DrawnFrame();
  }
  StartCountingDrawing();
  for (auto _ : state) {
    play(frame++);
    DrawnFrame();
  }
  CountDrawing(state);
  CloseAll();
}

static const int kRegistered = [] {
  for (const MiniGameScene& g : MiniGameScenes())
    if (g.builder)
      benchmark::RegisterBenchmark((std::string("BM_MiniGameFrame/") + g.sceneName).c_str(), BM_MiniGameFrame, g.id)
          ->Unit(benchmark::kMillisecond);
  return 0;
}();
