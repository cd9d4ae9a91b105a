// Each mini-game's frame at its busiest moment (update, physics and drawing at its resolution on the
// renderer the window uses): the moment is played into without drawing, then its frames are measured.
// Target: under 4 ms a frame.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/minigame_window.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "game/core/SceneId.hpp"
#include "game/minigames/snakeblocks/SnakeCamControl.hpp"
#include "game/minigames/snakeblocks/SnakeControl.hpp"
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
// ---------------- snake and blocks ----------------

// Keeps the snake long and a row of big blocks right ahead of it, so it is always breaking one.
void keepSnakeBusy() {
  SnakeCamControl* g = SnakeCamControl::Instance;
  SnakeControl* head = g->snakeHead;
  if (head->Length() < 50) head->AddTail(30);
  if (!SnakeControl::moveUp) return;
  const int index = g->blockCtrl;
  g->PositionBlockGroup();
  engine::Transform* row = g->blocksGroups[static_cast<size_t>(index)];
  row->SetPosition({0, head->transform()->position().y + 2.5f, 0});
  for (int i = 0; i < row->childCount(); ++i) row->GetChild(i)->gameObject()->name = "19";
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

// A snake of fifty balls and more breaking a block, its particles flying, a row and its balls on screen.
static void BM_SnakeBreakingABlock(benchmark::State& state) {
  if (!openGame(state, SceneId::SnakeAndBlocks)) return;
  keepSnakeBusy();
  playUntil([] { return !SnakeControl::moveUp; });
  for (auto _ : state) {
    keepSnakeBusy();
    DrawnFrame();
  }
  state.counters["balls"] = SnakeCamControl::Instance->snakeHead->Length();
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_SnakeBreakingABlock)->Unit(benchmark::kMillisecond);
