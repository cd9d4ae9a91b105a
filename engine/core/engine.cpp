/*
 * Runs the frame loop and keeps the hooks that other systems plug into it. RunFrame moves from
 * host and clock through input, fixed steps, updates and drawing to destroys and scene loads,
 * calling the registered hooks between the engine's own passes. Registrations, the leftover fixed
 * time and the quit flag live in one static state; a quit request is only recorded here, for the
 * caller of RunFrame to act on.
 */
#include "engine/core/engine.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/host_bridge.hpp"
#include "engine/core/input.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {
struct State {
  std::vector<std::pair<std::string, Engine::StepHook>> physics;
  std::vector<std::pair<std::string, Engine::FrameHook>> preUpdate;
  std::vector<std::pair<std::string, Engine::FrameHook>> lateUpdate;
  Engine::FrameHook render;
  bool renderOn = true;
  bool quit = false;
  double fixedAccumulator = 0;
};
State& st() {
  static State s;
  return s;
}
// A known name has its hook replaced in place, so registering twice does not run it twice and the
// order of first registration holds.
template <typename H>
void addNamed(std::vector<std::pair<std::string, H>>& list, std::string name, H hook) {
  for (auto& [n, h] : list)
    if (n == name) { h = std::move(hook); return; }
  list.emplace_back(std::move(name), std::move(hook));
}
}  // namespace

void Engine::AddPhysicsStepper(std::string name, StepHook hook) { addNamed(st().physics, std::move(name), std::move(hook)); }
void Engine::AddPreUpdateHook(std::string name, FrameHook hook) { addNamed(st().preUpdate, std::move(name), std::move(hook)); }
void Engine::AddLateUpdateHook(std::string name, FrameHook hook) { addNamed(st().lateUpdate, std::move(name), std::move(hook)); }
void Engine::SetRenderer(FrameHook render) { st().render = std::move(render); }
void Engine::SetRenderEnabled(bool on) { st().renderOn = on; }
bool Engine::renderEnabled() { return st().renderOn; }
void Engine::Quit() { st().quit = true; }
bool Engine::quitRequested() { return st().quit; }

void Engine::RunFrame(float unscaledSeconds) {
  auto& s = st();
  // While the host shows something over the game (an ad, a dialog) the game is paused, as an app behind
  // another activity is: game time stands still, the frame still runs for input and drawing.
  Host::Bridge().Tick(std::max(0.0f, unscaledSeconds));
  Time::BeginFrame(unscaledSeconds, Host::Bridge().CoversGame());
  Host::DeliverPending();
  Input::BeginFrame();
  // The key press goes to whatever covers the game and is then consumed, so that updates later in
  // this frame do not react to it as well.
  if (Host::Bridge().CoversGame() && Input::GetKeyDown(KeyCode::Escape)) {
    Host::Bridge().OnBackKey();
    Input::ConsumeKeyDown(KeyCode::Escape);
  }
  Lifecycle::RunStarts();

  // Time not used up by whole steps carries over to the next frame. With a step of 0.02, a frame
  // of 0.05 runs two steps and leaves 0.01; a frame of 0.01 after it then completes one more.
  s.fixedAccumulator += Time::deltaTime();
  // A tiny tolerance keeps 50 steps in a second of 60 frames despite float sums.
  while (s.fixedAccumulator >= Time::fixedDeltaTime - 1e-7) {
    s.fixedAccumulator -= Time::fixedDeltaTime;
    // The flag covers the physics steppers as well as the FixedUpdate pass, and is off again
    // before the per-frame hooks run.
    Time::SetInFixedStep(true);
    Lifecycle::RunFixedUpdates();
    for (auto& [n, step] : s.physics) step(Time::fixedDeltaTime);
    Time::SetInFixedStep(false);
  }

  for (auto& [n, h] : s.preUpdate) h();
  Lifecycle::RunUpdates();
  SequenceRunner::ResumeAfterUpdate();
  Scheduler::RunDue();
  Lifecycle::RunLateUpdates();
  for (auto& [n, h] : s.lateUpdate) h();
  if (s.renderOn && s.render) s.render();
  SequenceRunner::ResumeEndOfFrame();
  // Destroys wait until drawing and the end-of-frame sequences are over, and scene loads come
  // after them.
  Lifecycle::ProcessDestroys();
  SceneManager::ProcessPendingLoads();
}

void Engine::Shutdown() {
  // Scenes go first and the queues last, so that sequences or calls started during teardown are
  // cleared too.
  SceneManager::UnloadAll(true);
  Lifecycle::ProcessDestroys();
  SequenceRunner::Reset();
  Scheduler::Reset();
}

// Hooks, the renderer and the render switch survive a reset; clocks, input, screen, leftover fixed
// time and the quit flag do not.
void Engine::Reset() {
  Shutdown();
  Lifecycle::Reset();
  Time::Reset();
  Input::Reset();
  Screen::Reset();
  st().fixedAccumulator = 0;
  st().quit = false;
}

}  // namespace engine
