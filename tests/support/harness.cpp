/*
 * Steers the engine's process-wide state for one test. The constructor boots it, pointer and key
 * calls queue events, and the frame methods step the engine by the fixed frame time. The
 * destructor takes it all down again.
 */
#include "tests/support/harness.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/store/settings_store.hpp"

namespace testing_support {
using namespace engine;

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
  // Done here and not in Boot, so that Restart finds its store still filled.
  ClearMemoryBackends();
  Debug::SetEchoToStderr(false);
  Debug::ClearLines();
  Boot();
}

Harness::~Harness() {
  Engine::Reset();
  ProcessReset::RunAll();
  Host::Reset();
  SettingsStore::Close();
  ClearMemoryBackends();
  WallClock::UseSystemClock();
  Debug::SetEchoToStderr(true);
}

void Harness::Boot() {
  Engine::Reset();
  Engine::SetRenderEnabled(false);
  Random::InitState(options_.seed);
  // Restart sets the clock before it calls Boot; this check keeps that time from being replaced by
  // the one in the options.
  if (!WallClock::IsSet()) WallClock::Set(options_.nowUtcMicros, options_.utcOffsetMinutes);
  if (options_.editorHost) {
    Host::Install(std::make_unique<EditorHost>());
    host_ = nullptr;
  } else {
    auto h = std::make_unique<RecordingHost>();
    // Borrowed: Host takes ownership below, and Restart installs a new host, so call host() again
    // after it.
    host_ = h.get();
    Host::Install(std::move(h));
  }
  SettingsStore::Open(OpenMemoryBackend(options_.storeName));
}

void Harness::Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::RunFrame(options_.frameTime);
}

void Harness::Seconds(double seconds) {
  // The slack keeps a tiny rounding shortfall from costing an extra frame.
  const double end = Time::unscaledTime() + seconds - 1e-9;
  while (Time::unscaledTime() < end) Engine::RunFrame(options_.frameTime);
}

bool Harness::RunUntil(const std::function<bool()>& predicate, double maxSeconds) {
  const double end = Time::unscaledTime() + maxSeconds;
  // Tested before the first frame, so a condition that already holds runs none.
  while (!predicate()) {
    if (Time::unscaledTime() >= end) return false;
    Engine::RunFrame(options_.frameTime);
  }
  return true;
}

// On a screen 1280 high, y = 100 from the top becomes 1180 from the bottom.
static Vector2 toScreen(Vector2 topLeft) { return {topLeft.x, static_cast<float>(Screen::height) - topLeft.y}; }

void Harness::Press(Vector2 p) {
  lastPointer_ = toScreen(p);
  Input::Queue(InputEvent::Down(lastPointer_));
}
void Harness::Move(Vector2 p) {
  lastPointer_ = toScreen(p);
  Input::Queue(InputEvent::Moved(lastPointer_));
}
void Harness::Release() { Input::Queue(InputEvent::Up(lastPointer_)); }

void Harness::Tap(Vector2 p) {
  Press(p);
  Frames(1);
  Release();
  Frames(1);
}

void Harness::Back() {
  Input::Queue(InputEvent::Key(KeyCode::Escape, true));
  Frames(1);
  // No frame follows, so the key-up waits for the next one the test runs.
  Input::Queue(InputEvent::Key(KeyCode::Escape, false));
}

void Harness::Deliver(const std::string& object, const std::string& method, const std::string& text) {
  Host::Post({object, method, text});
}

void Harness::Restart(bool graceful) {
  if (graceful) SettingsStore::Save();
  // The wall clock keeps going across the restart: take it with us.
  const int64_t now = WallClock::UtcMicros();
  const int offset = WallClock::UtcOffsetMinutes();
  Engine::Reset();
  ProcessReset::RunAll();
  Host::Reset();
  SettingsStore::Close();
  WallClock::Set(now, offset);
  Boot();
}

}  // namespace testing_support
