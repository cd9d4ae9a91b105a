// Snake and blocks at its busiest: a long snake breaking a big block (target under 4 ms a frame).
#include <benchmark/benchmark.h>

#include "bench/minigame_window.hpp"
#include "game/minigames/snakeblocks/SnakeCamControl.hpp"
#include "game/minigames/snakeblocks/SnakeControl.hpp"

using namespace petnook;
using namespace petnook::bench;

namespace {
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

// A snake of fifty balls and more breaking a block, its particles flying, a row and its balls on screen.
static void BM_SnakeBreakingABlock(benchmark::State& state) {
  if (!OpenGame(state, SceneId::SnakeAndBlocks)) return;
  keepSnakeBusy();
  PlayUntil([] { return !SnakeControl::moveUp; });
  StartCountingDrawing();
  for (auto _ : state) {
    keepSnakeBusy();
    DrawnFrame();
  }
  state.counters["balls"] = SnakeCamControl::Instance->snakeHead->Length();
  CountDrawing(state);
  CloseAll();
}
BENCHMARK(BM_SnakeBreakingABlock)->Unit(benchmark::kMillisecond);
