// Frame costs of the engine core: resuming many timed sequences and a scheduler pass with many pending calls.
#include <benchmark/benchmark.h>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/time.hpp"

using namespace engine;

namespace {
class Spinner : public Component {
 public:
  int64_t counter = 0;
  Spinner() { Expose("Noop", [this] { ++counter; }); }
  Sequence Loop() {
    for (;;) {
      ++counter;
      co_await NextFrame{};
    }
  }
};

void bootEmptyScene() {
  Engine::Reset();
  Debug::SetEchoToStderr(false);
  SceneManager::ClearRegistry();
  SceneManager::Register(0, "Bench", [](Scene&) {});
  SceneManager::LoadScene(0);
  Engine::RunFrame(1.0f / 60);
}
}  // namespace

// 10,000 live sequences, each resumed once in the measured pass.
static void BM_Resume10kSequences(benchmark::State& state) {
  bootEmptyScene();
  auto* s = GameObject::Create("S")->AddComponent<Spinner>();
  for (int i = 0; i < 10000; ++i) s->StartSequence(s->Loop());
  for (auto _ : state) {
    state.PauseTiming();
    Time::BeginFrame(1.0f / 60);  // a new frame number, so every sequence is due
    state.ResumeTiming();
    SequenceRunner::ResumeAfterUpdate();
  }
  benchmark::DoNotOptimize(s->counter);
  state.counters["sequences"] = static_cast<double>(SequenceRunner::LiveCount());
  Engine::Reset();
}
BENCHMARK(BM_Resume10kSequences)->Unit(benchmark::kMicrosecond);

// A frame's scheduler pass over 10,000 repeating calls, the i-th first due after firstDelay(i).
static void schedulerPass(benchmark::State& state, float (*firstDelay)(int), float repeatRate) {
  bootEmptyScene();
  auto* s = GameObject::Create("S")->AddComponent<Spinner>();
  for (int i = 0; i < 10000; ++i) s->InvokeRepeating("Noop", firstDelay(i), repeatRate);
  for (auto _ : state) {
    state.PauseTiming();
    Time::BeginFrame(1.0f / 60);
    state.ResumeTiming();
    Scheduler::RunDue();
  }
  benchmark::DoNotOptimize(s->counter);
  state.counters["pending"] = static_cast<double>(Scheduler::PendingCount());
  Engine::Reset();
}

// 10,000 pending calls spread over the next minute; a 60 fps frame's pass fires about 1/3600 of them.
static void BM_SchedulerPass10kPending(benchmark::State& state) {
  schedulerPass(state, [](int i) { return 60.0f * static_cast<float>(i) / 10000; }, 60.0f);
}
BENCHMARK(BM_SchedulerPass10kPending)->Unit(benchmark::kMicrosecond);

// The worst case: all 10,000 due in the same frame.
static void BM_SchedulerPass10kAllDue(benchmark::State& state) {
  schedulerPass(state, [](int) { return 0.0f; }, 1.0f / 60);
}
BENCHMARK(BM_SchedulerPass10kAllDue)->Unit(benchmark::kMicrosecond);
