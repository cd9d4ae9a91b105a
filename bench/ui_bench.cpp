// Layout and hit-testing of a canvas of 1,000 UI elements: 25 rows laid out by horizontal layout groups,
// 39 images in each, all taking taps. One frame of the UI costs a layout pass plus the event system's
// raycast at the pointer.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/ui.hpp"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr int kRows = 25;
constexpr int kPerRow = 39;  // 25 rows + 975 images = 1,000 elements

struct UiScene {
  UiScene() {
    Engine::Reset();
    SceneManager::ClearRegistry();
    Debug::SetEchoToStderr(false);
    Engine::SetRenderEnabled(false);
    SceneManager::Register(0, "Bench", [](Scene&) {});
    SceneManager::LoadScene(0);
    Engine::RunFrame(1.0f / 60);
    Canvas* canvas = CreateCanvas("Canvas");
    for (int r = 0; r < kRows; ++r) {
      RectTransform* row = CreateUiObject("Row" + std::to_string(r), canvas->rectTransform());
      row->anchorMin = {0, 1};
      row->anchorMax = {1, 1};
      row->pivot = {0.5f, 1};
      row->sizeDelta = {-20, 40};
      row->anchoredPosition = {0, -10.0f - 50.0f * static_cast<float>(r)};
      auto* g = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
      g->spacing = 2;
      g->padding = {4, 4, 4, 4};
      g->childControlWidth = true;
      g->childControlHeight = true;
      for (int i = 0; i < kPerRow; ++i) CreateImage("Cell", row, nullptr, Color::white());
    }
    Engine::RunFrame(1.0f / 60);
  }
  ~UiScene() {
    Engine::Reset();
    SceneManager::ClearRegistry();
  }
};

// The layout pass alone: size fitters, layout groups, anchors to positions, and collecting the frame.
void BM_Layout1000(benchmark::State& state) {
  UiScene scene;
  for (auto _ : state) {
    UiFrame::Build();
    benchmark::DoNotOptimize(UiFrame::batches().data());
  }
}
BENCHMARK(BM_Layout1000)->Unit(benchmark::kMicrosecond);

// A raycast that tests every element: a point that hits nothing.
void BM_HitTestMiss1000(benchmark::State& state) {
  UiScene scene;
  UiFrame::Build();
  for (auto _ : state) benchmark::DoNotOptimize(UiFrame::Raycast({5, 5}));
}
BENCHMARK(BM_HitTestMiss1000)->Unit(benchmark::kMicrosecond);

// What the UI costs a frame: the event system's pass (layout, raycast at the pointer, events) with the
// pointer held down and moving over the rows.
void BM_LayoutAndHitTest1000(benchmark::State& state) {
  UiScene scene;
  InputEvent e;
  e.type = InputEvent::Type::PointerDown;
  e.position = {360, 1000};
  Input::Queue(e);
  Input::BeginFrame();
  float x = 0;
  for (auto _ : state) {
    x = x > 700 ? 0 : x + 7;
    e.type = InputEvent::Type::PointerMove;
    e.position = {x, 1000};
    Input::Queue(e);
    Input::BeginFrame();
    EventSystem::Process();
  }
}
BENCHMARK(BM_LayoutAndHitTest1000)->Unit(benchmark::kMicrosecond);

}  // namespace
