#pragma once
// The main loop. One frame:
//   host messages -> input -> fixed physics steps (FixedUpdate, then each physics stepper) -> Update ->
//   sequences waiting for a frame, seconds or a condition -> scheduled calls due -> LateUpdate ->
//   render -> sequences waiting for the end of the frame -> pending destroys -> scene loads.
#include <functional>
#include <string>

namespace engine {

class Engine {
 public:
  using StepHook = std::function<void(float fixedDelta)>;
  using FrameHook = std::function<void()>;

  // Physics engines step here after every FixedUpdate pass.
  static void AddPhysicsStepper(std::string name, StepHook hook);
  // Runs before Update each frame (animation, input layers that need it).
  static void AddPreUpdateHook(std::string name, FrameHook hook);
  // Runs after LateUpdate (animators, particles, the UI's layout).
  static void AddLateUpdateHook(std::string name, FrameHook hook);
  // Draws the frame; skipped on frames where rendering is off.
  static void SetRenderer(FrameHook render);
  static void SetRenderEnabled(bool on);
  static bool renderEnabled();

  // Runs one frame of `unscaledSeconds` of real time.
  static void RunFrame(float unscaledSeconds);

  // Asks the app to quit at the end of the frame (the window loop and the runner read it).
  static void Quit();
  static bool quitRequested();

  // Unloads every scene, persistent ones too, calling OnDisable/OnDestroy; resets the clocks and queues.
  static void Shutdown();
  static void Reset();
};

}  // namespace engine
