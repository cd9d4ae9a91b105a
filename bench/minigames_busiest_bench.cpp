// Each mini-game's frame at its busiest moment (update, physics and drawing at its resolution on the
// renderer the window uses): the moment is played into without drawing, then its frames are measured.
// Target: under 4 ms a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

#include "bench/minigame_window.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/core/scene.hpp"
#include "game/core/SceneId.hpp"
#include "game/minigames/droptheball/DropTheBallMain.hpp"
#include "game/minigames/droptheball/UpMovingBalls.hpp"
#include "game/minigames/stack/CubeScript.hpp"
#include "game/minigames/stack/StackMain.hpp"

using namespace petnook;
using namespace petnook::bench;

namespace {
// Runs frames without drawing them until `done` holds (at most `frames`).
void playUntil(const std::function<bool()>& done, int frames = 600) {
  engine::Engine::SetRenderEnabled(false);
  for (int i = 0; i < frames && !done(); ++i) engine::Engine::RunFrame(kFrame);
  engine::Engine::SetRenderEnabled(true);
}

bool openGame(benchmark::State& state, SceneId id) {
  if (!OpenWindowAndBoot(state)) return false;
  engine::SceneManager::LoadScene(Index(id));
  for (int i = 0; i < 3; ++i) engine::Engine::RunFrame(kFrame);
  if (MiniGameFrame* f = MiniGameFrame::Current()) f->StartGame();
  return true;
}

// ---------------- the stack ----------------

CubeScript* slidingBlock() {
  CubeScript* c = StackMain::Instance ? StackMain::Instance->newCube.get() : nullptr;
  return c && c->canClick ? c : nullptr;
}

// Drops the sliding block a little off centre, alternately to either side, so that a thin piece falls.
void dropNearCentre(int n) {
  CubeScript* c = slidingBlock();
  if (!c) return;
  engine::Vector3 p = c->transform()->localPosition;
  (c->scaleInX ? p.x : p.z) = n % 2 ? 0.04f : -0.04f;
  c->transform()->localPosition = p;
  c->Drop();
}
}  // namespace

// A tower of forty blocks with the camera rising, a cut piece falling and the next block sliding in.
static void BM_StackTallTower(benchmark::State& state) {
  if (!openGame(state, SceneId::Stack)) return;
  for (int n = 0; n < 40; ++n) {
    playUntil([] { return slidingBlock() != nullptr; });
    dropNearCentre(n);
  }
  int frame = 0, drops = 40;
  for (auto _ : state) {
    // A drop every second and a half keeps a piece falling, a block sliding and the camera rising.
    if (++frame % 90 == 0) dropNearCentre(drops++);
    DrawnFrame();
  }
  state.counters["blocks"] = StackMain::Instance->score;
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_StackTallTower)->Unit(benchmark::kMillisecond);

// ---------------- drop the ball ----------------

namespace {
int livesLeft(const DropTheBallMain& g) {
  int n = 0;
  for (const UpMovingBalls* b : g.balls) n += b->gameObject()->activeSelf() ? b->lives : 0;
  return n;
}

// Every column full of sixes from just over the bottom to just under the line.
void fillColumns(DropTheBallMain& g) {
  g.DeactiateBalls();
  size_t next = 0;
  for (engine::Transform* column : g.startPositions)
    for (int step = 1; step <= 6 && next < g.balls.size(); ++step) {
      UpMovingBalls* b = g.balls[next++];
      b->Init(column->position().x);
      b->transform()->localPosition.y = DropTheBallMain::kNewBallY + step * DropTheBallMain::kRiseStep;
      b->SetLives(DropTheBallMain::kMaxNumber);
    }
}
}  // namespace

// A full screen of numbered balls with the pet's ball bouncing down through them, bursts at every touch;
// each time it is back at the top the columns fill again and it is shot a little further along.
static void BM_DropTheBallFullColumns(benchmark::State& state) {
  if (!openGame(state, SceneId::DropTheBall)) return;
  DropTheBallMain& g = *DropTheBallMain::Instance;
  playUntil([&] { return g.gameOn; });
  const float targets[] = {-2.9f, -1.6f, 0.1f, 1.5f, 2.8f};
  int shots = 0, touches = 0;
  bool pressed = false;
  for (auto _ : state) {
    if (!g.played) {
      const engine::Camera* cam = engine::Camera::main();
      const engine::Vector3 to = cam->WorldToScreenPoint({targets[shots % 5], -2.5f, 0});
      if (!pressed) {
        fillColumns(g);
        engine::Input::Queue(engine::InputEvent::Down(to.xy()));
      } else {
        engine::Input::Queue(engine::InputEvent::Up(to.xy()));
        ++shots;
      }
      pressed = !pressed;
    }
    const int before = livesLeft(g);
    DrawnFrame();
    touches += std::max(0, before - livesLeft(g));
  }
  state.counters["shots"] = shots;
  state.counters["touches"] = touches;
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_DropTheBallFullColumns)->Unit(benchmark::kMillisecond);
