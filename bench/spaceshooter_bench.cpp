// The space shooter at its busiest (target under 4 ms a frame): every meteor of the pool on screen, the
// rocket sweeping under them and firing, meteors bursting.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/minigame_window.hpp"
#include "engine/core/input.hpp"
#include "engine/core/random.hpp"
#include "game/minigames/spaceshooter/MeteorScript.hpp"
#include "game/minigames/spaceshooter/SpaceShooterScript.hpp"

using namespace petnook;
using namespace petnook::bench;

namespace {
// Every meteor not on screen comes back somewhere over the top half; the rocket never loses its lives.
void fillTheSky() {
  SpaceShooterScript* g = SpaceShooterScript::Instance;
  SpaceShooterScript::lives = 1 << 20;
  for (engine::GameObject* m : g->meteors) {
    if (m->activeSelf()) continue;
    m->transform()->SetPosition({engine::Random::Range(-4.5f, 4.5f), engine::Random::Range(0.0f, 9.0f), 0});
    m->SetActive(true);
  }
}
}  // namespace

static void BM_SpaceShooterFullSky(benchmark::State& state) {
  if (!OpenGame(state, SceneId::SpaceShooter)) return;
  const float y = static_cast<float>(engine::Screen::height) * 0.2f;
  engine::Input::Queue(engine::InputEvent::Down({360, y}));
  int frame = 0;
  auto play = [&] {
    fillTheSky();
    const float x = 360 + 200 * std::sin(static_cast<float>(frame++) * 0.05f);
    engine::Input::Queue(engine::InputEvent::Moved({x, y}));
  };
  PlayUntil([&] {
    play();
    return frame > 120;
  });
  StartCountingDrawing();
  for (auto _ : state) {
    play();
    DrawnFrame();
  }
  state.counters["points"] = SpaceShooterScript::Instance->score;
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_SpaceShooterFullSky)->Unit(benchmark::kMillisecond);
