#include "engine/core/scheduler.hpp"

#include "tests/engine/core/core_fixture.hpp"

using namespace engine;

namespace {
class Ticker : public Component {
 public:
  std::vector<double> times;
  std::vector<int64_t> tickFrames, chainFrames;
  int rescheduled = 0;
  Ticker() {
    Expose("Tick", [this] {
      times.push_back(Time::time());
      tickFrames.push_back(Time::frameCount());
    });
    Expose("CancelSelf", [this] { CancelInvoke("Tick"); });
    // Schedules the next call at once, from inside the pass that fires the due calls.
    Expose("Chain", [this] {
      chainFrames.push_back(Time::frameCount());
      Invoke("Tick", 0);
    });
    Expose("Again", [this] {
      ++rescheduled;
      Invoke("Again", 0);
    });
  }
};
class SchedulerTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ticker = GameObject::Create("T")->AddComponent<Ticker>();
  }
  Ticker* ticker = nullptr;
};
}  // namespace

TEST_F(SchedulerTest, InvokeFiresOnceAfterItsDelay) {
  ticker->Invoke("Tick", 0.25f);
  EXPECT_TRUE(ticker->IsInvoking("Tick"));
  Frame(14);
  EXPECT_TRUE(ticker->times.empty());
  Frame(2);
  ASSERT_EQ(ticker->times.size(), 1u);
  EXPECT_GE(ticker->times[0], 0.25);
  EXPECT_FALSE(ticker->IsInvoking("Tick"));
}

TEST_F(SchedulerTest, RepeatingKeepsItsCadenceUntilCancelled) {
  ticker->InvokeRepeating("Tick", 0.0f, 1.0f);
  Frame(60 * 5 + 1);
  ASSERT_EQ(ticker->times.size(), 6u);  // at 0, 1, 2, 3, 4, 5 s
  EXPECT_NEAR(ticker->times[5] - ticker->times[0], 5.0, 1.0 / 60 + 1e-6);
  ticker->CancelInvoke("Tick");
  EXPECT_FALSE(ticker->IsInvoking("Tick"));
  Frame(120);
  EXPECT_EQ(ticker->times.size(), 6u);
}

TEST_F(SchedulerTest, FiresWhileInactiveOrDisabled) {
  ticker->Invoke("Tick", 0.1f);
  ticker->SetEnabled(false);
  ticker->gameObject()->SetActive(false);
  Frame(10);
  EXPECT_EQ(ticker->times.size(), 1u);
}

TEST_F(SchedulerTest, CancelFromAnotherScheduledCall) {
  ticker->InvokeRepeating("Tick", 0.5f, 0.5f);
  ticker->Invoke("CancelSelf", 1.2f);
  Frame(180);
  EXPECT_EQ(ticker->times.size(), 2u);
}

TEST_F(SchedulerTest, TimeScaleZeroHoldsScheduledCalls) {
  ticker->Invoke("Tick", 0.1f);
  Time::timeScale = 0;
  Frame(60);
  EXPECT_TRUE(ticker->times.empty());
  Time::timeScale = 1;
  Frame(10);
  EXPECT_EQ(ticker->times.size(), 1u);
}

// A call scheduled while the due calls fire waits for the next pass, even when it is due at once: a call
// that schedules another (or itself) with no delay lets the frame end first.
TEST_F(SchedulerTest, ACallScheduledDuringAPassWaitsForTheNextPass) {
  ticker->Invoke("Chain", 0.1f);
  Frame(10);
  ASSERT_EQ(ticker->chainFrames.size(), 1u);
  ASSERT_EQ(ticker->tickFrames.size(), 1u);
  EXPECT_EQ(ticker->tickFrames[0], ticker->chainFrames[0] + 1);

  ticker->Invoke("Again", 0);
  Frame(5);
  EXPECT_EQ(ticker->rescheduled, 5);
}
