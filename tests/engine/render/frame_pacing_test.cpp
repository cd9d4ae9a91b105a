// Which frames the window draws: the pacing rule on its own, then the real window loop on a clock of the
// test's own (SDL's offscreen video driver, so no display is needed).
#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/render/frame_pacing.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/window.hpp"
#include "tests/engine/render/render_fixture.hpp"

using namespace engine;

namespace {
constexpr double kFrame = FramePacing::kFullInterval;

// Frames on the 60 Hz cadence from `from` for `seconds`; how many of them would be drawn.
int drawnOver(double from, double seconds, bool visible = true, bool pointerHeld = false) {
  int drawn = 0;
  for (double t = from; t < from + seconds - 1e-9; t += kFrame)
    if (FramePacing::ShouldDraw(t, visible, pointerHeld)) {
      FramePacing::NoteDrawn(t, 0, false);
      ++drawn;
    }
  return drawn;
}

class Pacing : public ::testing::Test {
 protected:
  void SetUp() override {
    FramePacing::Reset();
    // The first frame is always drawn; the tests start from an idle window.
    drawnOver(0, 1);
  }
  void TearDown() override { FramePacing::Reset(); }
};

TEST_F(Pacing, IdleDrawsAtTheIdleRateAndAHiddenWindowNothing) {
  EXPECT_NEAR(drawnOver(1, 3), 3 / FramePacing::kIdleInterval, 1);
  EXPECT_EQ(drawnOver(4, 3, /*visible=*/false), 0);
}

TEST_F(Pacing, EachReasonForFullRateDrawsEveryFrame) {
  struct Case {
    const char* reason;
    std::function<void(double now)> start;
    bool pointerHeld;
  };
  const Case cases[] = {
      {"a tap", [](double now) { FramePacing::NoteInput(now); }, false},
      {"a drag", [](double) {}, true},
      {"a component's request", [](double) { FramePacing::KeepFullRate(0.5); }, false},
      {"a held request", [](double) { FramePacing::HoldFullRate(); }, false},
      {"something large moving fast",
       [](double now) {
         FramePacing::NoteDrawn(now - kFrame, 0, false);
         FramePacing::NoteDrawn(now, 60, false);  // 60 pixels in 1/60 s
       },
       false},
  };
  double t = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    c.start(t);
    EXPECT_EQ(drawnOver(t + kFrame, 0.25, true, c.pointerHeld), 15);
    FramePacing::ReleaseFullRate();
    // Once the reason is over (a second of grace after input), back to the idle rate.
    EXPECT_NEAR(drawnOver(t + 2, 2), 2 / FramePacing::kIdleInterval, 1);
    t += 10;
  }
}

TEST_F(Pacing, SlowMotionIsIdleAndSomethingAppearingIsShownAtOnce) {
  FramePacing::NoteDrawn(2, 1, false);  // 1 pixel in 1/60 s: breathing
  EXPECT_FALSE(FramePacing::ShouldDraw(2 + kFrame, true, false));
  FramePacing::NoteDrawn(2 + 2 * kFrame, 0, true);
  EXPECT_TRUE(FramePacing::ShouldDraw(2 + 3 * kFrame, true, false));
  FramePacing::NoteDrawn(2 + 3 * kFrame, 0, false);
  EXPECT_FALSE(FramePacing::ShouldDraw(2 + 4 * kFrame, true, false));
}

class PacingInScene : public RenderTest {
 protected:
  void TearDown() override {
    FramePacing::Reset();
    RenderTest::TearDown();
  }
};

TEST_F(PacingInScene, ParticlesAndTheFullRateComponentKeepFullRate) {
  FramePacing::Reset();
  auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  sparks->startLifetime = {0.2f};
  sparks->rateOverTime = 0;
  sparks->Emit(5);
  // As the window loop does: a frame, then the decision for the next one.
  double t = 100;
  auto frame = [&] {
    Engine::RunFrame(1.0f / 60);
    t += kFrame;
    return FramePacing::fullRate(t, false);
  };
  EXPECT_TRUE(frame());
  for (int i = 0; i < 60; ++i) frame();  // the sparks are gone
  EXPECT_FALSE(frame());

  auto* game = GameObject::Create("MiniGame");
  game->AddComponent<FullFrameRate>();
  EXPECT_TRUE(frame());
  game->SetActive(false);
  EXPECT_FALSE(frame());
}

TEST_F(PacingInScene, TheRendererTellsLargeMotionFromSmall) {
  auto* big = MakeSquare("Big", {0, 0, 0}, 5, Color::white());    // 5 units: 640 frame pixels
  auto* small = MakeSquare("Small", {3, 3, 0}, 0.2f, Color::white());
  MakeCamera();
  renderer->RenderFrame();
  small->transform()->localPosition = {2, 2, 0};  // a unit: 128 pixels
  renderer->RenderFrame();
  EXPECT_FLOAT_EQ(renderer->lastFrameStats().motion, 0);
  EXPECT_FALSE(renderer->lastFrameStats().changed);
  big->transform()->localPosition = {0.25f, 0, 0};
  renderer->RenderFrame();
  EXPECT_NEAR(renderer->lastFrameStats().motion, 32, 0.5);
  small->gameObject()->SetActive(false);
  renderer->RenderFrame();
  EXPECT_TRUE(renderer->lastFrameStats().changed);
}

// The window loop on a test clock: frames are due every 1/60 s; a wait may be cut short by an event.
class WindowLoop : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    FramePacing::Reset();
    Window::SetClock({[this] { return now; }, [this](double s) { Wait(s); }});
  }
  void TearDown() override {
    Window::Close();
    Window::SetClock({});
    FramePacing::Reset();
    RenderTest::TearDown();
  }
  bool Open(bool hidden) {
    return Window::Open({.backend = RenderBackend::Software, .width = 72, .height = 128, .hidden = hidden});
  }
  void Wait(double seconds) {
    if (tapAt > 0 && now + seconds >= tapAt) {
      now = tapAt;
      tapAt = -1;
      SDL_Event e{};
      e.type = SDL_MOUSEBUTTONDOWN;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = 36;
      e.button.y = 64;
      SDL_PushEvent(&e);
      e.type = SDL_MOUSEBUTTONUP;  // a tap: the release comes with the next frame
      SDL_PushEvent(&e);
      return;
    }
    now += seconds;
  }
  struct Seen {
    double start, dt;
    bool drawn;
  };
  // Runs frames until `until` on the test clock, noting each one.
  std::vector<Seen> RunTo(double until) {
    std::vector<Seen> seen;
    int64_t drawn = Window::stats().framesDrawn;
    Window::RunUntil([&] {
      // The test clock stands still within a frame: `now` is when it began.
      seen.push_back({now, Time::unscaledDeltaTime(), Window::stats().framesDrawn > drawn});
      drawn = Window::stats().framesDrawn;
      return now >= until - 1e-9;
    });
    return seen;
  }
  double now = 0;
  double tapAt = -1;
};

TEST_F(WindowLoop, AHiddenWindowDrawsNothingAndTheGameStillTicks) {
  if (!Open(/*hidden=*/true)) GTEST_SKIP() << "no offscreen video driver";
  const double gameTime = Time::time();
  RunTo(120);
  EXPECT_EQ(Window::stats().framesDrawn, 0);
  EXPECT_NEAR(Time::time() - gameTime, 120, 2 * kFrame);
  EXPECT_NEAR(static_cast<double>(Window::stats().framesRun), 120 * 60, 2);
}

TEST_F(WindowLoop, ATapRaisesTheRateAtOnceAndItsFrameIsNotLate) {
  if (!Open(/*hidden=*/false)) GTEST_SKIP() << "no offscreen video driver";
  RunTo(2);  // idle by now
  tapAt = now + 0.005;
  const double tap = tapAt;
  const auto seen = RunTo(4);
  size_t first = 0;
  while (first < seen.size() && seen[first].start < tap - 1e-9) ++first;
  ASSERT_LT(first, seen.size());
  // The frame that takes the tap starts when it comes, not at the next 1/60 s, and is drawn.
  EXPECT_NEAR(seen[first].start, tap, 1e-9);
  EXPECT_LE(seen[first].dt, kFrame + 1e-6);
  EXPECT_TRUE(seen[first].drawn);
  // Every frame of the following second is drawn, then the idle rate comes back.
  int drawnAfter = 0, framesAfter = 0, idleDrawn = 0, idleFrames = 0;
  for (size_t i = first; i < seen.size(); ++i) {
    if (seen[i].start < tap + FramePacing::kInputGrace - kFrame) {
      ++framesAfter;
      drawnAfter += seen[i].drawn;
    } else if (seen[i].start > tap + FramePacing::kInputGrace + 0.1) {
      ++idleFrames;
      idleDrawn += seen[i].drawn;
    }
  }
  EXPECT_EQ(drawnAfter, framesAfter);
  EXPECT_GT(idleFrames, 0);
  EXPECT_NEAR(idleDrawn, idleFrames * kFrame / FramePacing::kIdleInterval, 2);
}

}  // namespace
