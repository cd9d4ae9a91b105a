/*
 * Checks when a started coroutine resumes, and what ends it early. Each test starts a coroutine on
 * a component, advances time with Frame, and compares the strings it pushed into steps with those
 * expected. The waits are given in seconds and the tests count frames of 1/60 s, so a wait of 0.5
 * s means 30 frames. Other tests deactivate, destroy or stop the owner part way, then check that
 * nothing more is pushed and that no live sequence remains.
 */
#include "engine/core/sequence.hpp"

#include "tests/engine/core/core_fixture.hpp"

using namespace engine;

namespace {
class Runner : public Component {
 public:
  std::vector<std::string> steps;
  int ticks = 0;
  // Invoke finds its target by this string, so the name given here and the one the tests pass must
  // match.
  Runner() { Expose("Tick", [this] { ++ticks; }); }

  Sequence Waits() {
    steps.push_back("start");
    co_await NextFrame{};
    steps.push_back("frame");
    co_await Seconds{0.5f};
    steps.push_back("seconds");
    co_await EndOfFrame{};
    steps.push_back("end");
  }
  // The 0.1 s wait spans six frames of 1/60 s; the test that awaits this through Outer runs seven,
  // leaving one to spare.
  Sequence Inner() {
    steps.push_back("inner");
    co_await Seconds{0.1f};
    steps.push_back("inner done");
  }
  Sequence Outer() {
    co_await Inner();
    steps.push_back("outer done");
  }
  Sequence Forever() {
    for (;;) {
      co_await NextFrame{};
      steps.push_back("tick");
    }
  }
  Sequence Game() {
    co_await Seconds{1};
    steps.push_back("game");
  }
  Sequence Real() {
    co_await RealSeconds{1};
    steps.push_back("real");
  }
  Sequence DisablesItself() {
    gameObject()->SetActive(false);
    steps.push_back("after");  // runs on to its next wait, then stops
    co_await NextFrame{};
    steps.push_back("never");
  }
};

class SequenceTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The game object owns the component, so this raw pointer must not be used once the object has
    // been destroyed and a frame has run.
    runner = GameObject::Create("R")->AddComponent<Runner>();
  }
  Runner* runner = nullptr;
};
}  // namespace

TEST_F(SequenceTest, RunsToFirstWaitAtOnceThenByFramesAndTime) {
  runner->StartSequence(runner->Waits());
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"start"}));
  Frame();
  EXPECT_EQ(runner->steps.back(), "frame");
  Frame(29);  // 29/60 s < 0.5 s
  EXPECT_EQ(runner->steps.back(), "frame");
  Frame();
  EXPECT_EQ(runner->steps.back(), "end");  // the end-of-frame wait resumes in the same frame
  EXPECT_EQ(runner->steps.size(), 4u);
  EXPECT_EQ(SequenceRunner::LiveCount(), 0u);
}

TEST_F(SequenceTest, AwaitingASequenceRunsItFirst) {
  runner->StartSequence(runner->Outer());
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"inner"}));
  Frame(7);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"inner", "inner done", "outer done"}));
}

TEST_F(SequenceTest, DeactivationStopsSequencesButScheduledCallsStillFire) {
  runner->StartSequence(runner->Forever());
  // Due after 30 frames, well inside the 60 that run while the object is inactive, so ticks
  // reaches 1 shows the call outlived the deactivation.
  runner->Invoke("Tick", 0.5f);
  Frame(2);
  EXPECT_EQ(runner->steps.size(), 2u);
  runner->gameObject()->SetActive(false);
  Frame(60);
  EXPECT_EQ(runner->steps.size(), 2u);
  EXPECT_EQ(runner->ticks, 1);
  EXPECT_EQ(SequenceRunner::LiveCount(), 0u);
  runner->gameObject()->SetActive(true);
  Frame(5);
  EXPECT_EQ(runner->steps.size(), 2u);  // a stopped sequence does not come back
}

TEST_F(SequenceTest, SequenceThatDeactivatesItsOwnerStopsAtItsNextWait) {
  runner->StartSequence(runner->DisablesItself());
  Frame(3);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"after"}));
}

TEST_F(SequenceTest, DestroyStopsSequencesAndDropsScheduledCalls) {
  runner->StartSequence(runner->Forever());
  runner->Invoke("Tick", 0.1f);
  Destroy(runner->gameObject());
  // Twenty frames are about 0.33 s, past the 0.1 s at which Tick was due. The checks below avoid
  // runner, which went with its object.
  Frame(20);
  EXPECT_EQ(SequenceRunner::LiveCount(), 0u);
  EXPECT_EQ(GameObject::Find("R"), nullptr);
}

TEST_F(SequenceTest, TimeScaleZeroStopsGameWaitsButNotRealOnes) {
  runner->StartSequence(runner->Game());
  runner->StartSequence(runner->Real());
  Time::timeScale = 0;
  // 120 frames are two seconds of real time but none of game time, so the one-second real wait
  // ends and the game wait has not advanced at all.
  Frame(120);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"real"}));
  Time::timeScale = 1;
  // One second is 60 frames; the extra frame absorbs rounding in the summed time.
  Frame(61);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"real", "game"}));
}

TEST_F(SequenceTest, StopSequenceStopsOnlyThatOne) {
  auto a = runner->StartSequence(runner->Forever());
  runner->StartSequence(runner->Game());
  // The stopped sequence is still at its first wait, so it has pushed no "tick"; a single one in
  // steps would show that it ran on.
  runner->StopSequence(a);
  EXPECT_FALSE(runner->IsRunning(a));
  Frame(61);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"game"}));
}

TEST_F(SequenceTest, UntilWaitsForItsCondition) {
  bool open = false;
  // The runner and flag come in as parameters because a coroutine copies those into its frame,
  // whereas captures stay in the lambda object. The condition holds a pointer, so it sees later
  // changes to open, which must outlive the sequence.
  auto seq = [](Runner* r, bool* flag) -> Sequence {
    co_await Until{[flag] { return *flag; }};
    r->steps.push_back("opened");
  };
  runner->StartSequence(seq(runner, &open));
  Frame(3);
  EXPECT_TRUE(runner->steps.empty());
  open = true;
  Frame();
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"opened"}));
}

TEST_F(SequenceTest, StartOnInactiveObjectIsRefusedWithALogLine) {
  runner->gameObject()->SetActive(false);
  EXPECT_FALSE(runner->StartSequence(runner->Forever()));
  EXPECT_TRUE(Debug::Contains("inactive"));
}
