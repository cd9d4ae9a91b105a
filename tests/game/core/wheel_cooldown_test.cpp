/*
 * Checks the ten-hour wait between spins of the wheel. The tests store a spin at a known noon,
 * move the wall clock, and have the controller work out canSpin again, through InitManagers or by
 * starting the scene. The countdown itself then runs by ticks, apart from the wall clock.
 */
#include "engine/core/time.hpp"
#include "game/core/DateTime.hpp"
#include "game/core/S_TimeManager.hpp"
#include "tests/game/core/game_fixture.hpp"

using namespace petnook;
using petnook::testing::GameTest;

namespace {
constexpr int64_t kNoonUtc = 946728000LL * 1'000'000;  // 2000-01-01 12:00:00
}

class WheelCooldownTest : public GameTest {
 protected:
  void SetUp() override {
    // The start time must be in the options before GameTest::SetUp, which starts the process with
    // them.
    options.nowUtcMicros = kNoonUtc;
    GameTest::SetUp();
  }
};

TEST_F(WheelCooldownTest, LockedAt2159FreeAt2201AfterASpinAtNoon) {
  StartMainScene();
  engine::WallClock::Set(kNoonUtc, 0);
  S_TimeManager::SetLastSpinTime();
  // 9 h 59 min after the spin 60 seconds are left, and the first tick takes one off before the
  // text is made: 00:00:59.
  engine::WallClock::Set(kNoonUtc + (9 * 60 + 59) * 60'000'000LL, 0);
  controller->InitManagers();
  EXPECT_FALSE(LevelManagerScript::canSpin);
  // The countdown reads ten hours minus the time elapsed, one second per tick.
  EXPECT_EQ(S_TimeManager::SpinTimerTick(), "00:00:59");

  engine::WallClock::Set(kNoonUtc + (10 * 60 + 1) * 60'000'000LL, 0);
  controller->InitManagers();
  EXPECT_TRUE(LevelManagerScript::canSpin);
}

TEST_F(WheelCooldownTest, CountdownFreesTheWheelByTicks) {
  S_TimeManager::SetLastSpinTime();
  // Three seconds before the ten hours are over the wheel is still locked; the 5.1 seconds below
  // leave room for the last ticks.
  engine::WallClock::Set(kNoonUtc + (10 * 3600 - 3) * 1'000'000LL, 0);
  StartMainScene();
  ASSERT_FALSE(LevelManagerScript::canSpin);
  harness->Seconds(5.1);
  EXPECT_TRUE(LevelManagerScript::canSpin);
}

TEST_F(WheelCooldownTest, SpinInTheFutureLocksForAtMostTenHours) {
  StartMainScene();
  engine::WallClock::Set(kNoonUtc, 0);
  S_TimeManager::SetLastSpinTime();
  engine::WallClock::Set(kNoonUtc - 5 * 3600 * 1'000'000LL, 0);  // the clock went back five hours
  // The spin now lies five hours ahead. The elapsed time counts as zero, so the wait is ten hours
  // and not fifteen.
  controller->InitManagers();
  EXPECT_FALSE(LevelManagerScript::canSpin);
  EXPECT_EQ(S_TimeManager::timeDiferenceSinceLastSpin.ticks, 0);
  EXPECT_EQ(S_TimeManager::SpinTimerTick(), "09:59:59");
}
