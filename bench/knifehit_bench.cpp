// The knife throw at its busiest (target under 4 ms a frame): a fast-turning target full of knives, a knife
// thrown every third of a second, wood chips flying; a run that ends on a handle starts again.
#include <benchmark/benchmark.h>

#include "bench/minigame_window.hpp"
#include "engine/core/input.hpp"
#include "game/minigames/knifehit/KnifeMainScript.hpp"

using namespace petnook;
using namespace petnook::bench;

namespace {
// Sixteen knives in the target from the start, and more to throw than a run will take.
void crowdTheTarget() {
  KnifeMainScript* g = KnifeMainScript::Instance;
  KnifeLevel l = g->levels.front();
  l.knivesAtStart = 16;
  l.knivesNo = 1000;
  l.anim = engine::AnimationCurve::Linear(0, 2, 1, 2);
  g->levels = {l};
  g->currentLevel = 0;
  g->LoadNewLevelDelayed();
}
}  // namespace

static void BM_KnifeHitCrowdedTarget(benchmark::State& state) {
  if (!OpenGame(state, SceneId::KnifeHit)) return;
  crowdTheTarget();
  const engine::Vector2 tap{360, 400};
  int frame = 0;
  auto play = [&] {
    KnifeMainScript* g = KnifeMainScript::Instance;
    if (g && g->runOver()) {
      g->Replay();
      return;
    }
    if (g && g->Status().panel == "Playing" && g->target->childCount() < 16) crowdTheTarget();  // a new scene
    const int beat = frame++ % 20;
    if (beat == 0) engine::Input::Queue(engine::InputEvent::Down(tap));
    if (beat == 1) engine::Input::Queue(engine::InputEvent::Up(tap));
  };
  PlayUntil([&] {
    play();
    return frame > 60;
  });
  StartCountingDrawing();
  for (auto _ : state) {
    play();
    DrawnFrame();
  }
  state.counters["knives"] = KnifeMainScript::Instance ? KnifeMainScript::Instance->target->childCount() : 0;
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_KnifeHitCrowdedTarget)->Unit(benchmark::kMillisecond);
