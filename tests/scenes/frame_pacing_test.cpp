// The house in a real window loop (SDL's offscreen video driver, a clock of the test's own): whatever the
// drawing rate, ten minutes are ten minutes of the pet's needs, as at the runner's fixed 60 frames.
#include <SDL.h>

#include <array>
#include <cstdlib>

#include "engine/core/time.hpp"
#include "engine/render/frame_pacing.hpp"
#include "engine/render/window.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "tests/scenes/house_fixture.hpp"

namespace petnook::testing {
namespace {

std::array<float, 4> meters() {
  return {S_HappinesManager::currentHappinesLevel, S_HungerManager::currentHungerLevel, S_SleepManager::currentSleepLevel,
          S_WCManager::currentWcLevel};
}

class PacedHouse : public HouseTest {
 protected:
  void TearDown() override {
    engine::Window::Close();
    engine::Window::SetClock({});
    engine::FramePacing::Reset();
  }
};

TEST_F(PacedHouse, TenMinutesAreTenMinutesOfMetersAtAnyDrawingRate) {
  StartHouse();
  const std::array<float, 4> start = meters();
  harness->Seconds(600);
  const std::array<float, 4> fixedRate = meters();
  ASSERT_NE(fixedRate, start) << "the meters should have fallen";

  // The same start, in a window: two minutes idle, one at full rate, seven hidden.
  harness.emplace(testing_support::HarnessOptions{.storeName = "paced"});
  engine::SettingsStore::SetString("lastStart", DateTime::Now().ToStoredText());
  engine::SettingsStore::SetInt("level", 1);
  engine::SettingsStore::SetInt("coins", 100);
  engine::SettingsStore::SetInt("gems", 10);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  double now = 0;
  engine::Window::SetClock({[&] { return now; }, [&](double s) { now += s; }});
  if (!engine::Window::Open({.backend = engine::RenderBackend::Software, .width = 72, .height = 128}))
    GTEST_SKIP() << "no offscreen video driver";
  StartHouse();
  ASSERT_EQ(meters(), start);
  const double gameStart = engine::Time::time();
  auto runTo = [&](double until) {
    const int64_t drawn = engine::Window::stats().framesDrawn;
    engine::Window::RunUntil([&] { return now >= until - 1e-9; });
    return engine::Window::stats().framesDrawn - drawn;
  };
  const int64_t idle = runTo(120);
  engine::FramePacing::HoldFullRate();
  const int64_t full = runTo(180);
  engine::FramePacing::ReleaseFullRate();
  SDL_HideWindow(engine::Window::sdl());
  const int64_t hidden = runTo(600);

  // Each RunUntil's first frame counts 1/60 s, as the app's one Run does at its start.
  EXPECT_NEAR(engine::Time::time() - gameStart, 600, 4 * engine::FramePacing::kFullInterval);
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(meters()[i], fixedRate[i], 1e-4) << "meter " << i;
  // Idle but for the house's opening moments.
  EXPECT_NEAR(static_cast<double>(idle), 120 / engine::FramePacing::kIdleInterval, 200);
  EXPECT_NEAR(static_cast<double>(full), 60 * 60, 2);
  EXPECT_EQ(hidden, 0);
}

}  // namespace
}  // namespace petnook::testing
