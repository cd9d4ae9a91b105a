// Clip events reach the object's components exactly once per pass over their time, however frames fall.
#include "tests/engine/anim/anim_fixture.hpp"

namespace animtest {
namespace {

// Both clips are one second long, so seconds and normalized time are the same number in these
// tests. "once" has events on both its ends to probe the borders; "loop" keeps its events inside,
// at 0.1 and 0.9, so that a step over the wrap meets Late first and then Early. The probe writes
// an event's argument after a colon, as in "Mid:7".
constexpr const char* kEventsGraph = R"json({
  "parameters": {"go": "trigger"},
  "layers": [{"name": "BaseLayer", "states": [
    {"name": "once", "clip": {"length": 1, "events": [
       {"time": 0, "function": "Start"},
       {"time": 0.5, "function": "Mid", "int": 7},
       {"time": 1, "function": "End", "float": 1.5}]},
     "transitions": [{"to": "loop", "conditions": ["go"]}]},
    {"name": "loop", "clip": {"length": 1, "loop": true, "events": [
       {"time": 0.1, "function": "Early"},
       {"time": 0.9, "function": "Late", "string": "x"}]}}
  ]}]
})json";

// Covers each function named in the graph, so no event lacks a receiver.
const std::vector<std::string> kReceivers = {"Start", "Mid", "End", "Early", "Late"};

struct StepCase {
  const char* name;
  // Lengths of successive updates in seconds. Together they must reach at least 1, or End would
  // not be due within the case itself.
  std::vector<float> steps;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class EventSteps : public AnimTest, public ::testing::WithParamInterface<StepCase> {};

// However the second is cut into steps, the calls must come out the same. Comparing the whole
// vector checks order and arguments along with the counts.
TEST_P(EventSteps, EachEventOfAOneShotStateFiresOnce) {
  auto* pet = Puppet(kReceivers);
  auto* anim = Animate(pet, Graph(kEventsGraph));
  for (float dt : GetParam().steps) anim->Advance(dt);
  // Time keeps running past the end; nothing fires again.
  anim->Advance(0.5f);
  anim->Advance(3.0f);
  EXPECT_EQ(ProbeOf(pet)->calls, (std::vector<std::string>{"Start", "Mid:7", "End:1.5"}));
}

// The 70 short steps add up to about 1.17 s, past the end in spite of rounding. jumpOverMiddle
// goes 0.2 -> 0.9 -> 1.1 and so never lands on an event after the first. landExactlyOnTimes uses
// fractions that are exact in binary, so updates end precisely on 0, 0.5 and 1: an event must fire
// when reached and not again when the next update starts there.
INSTANTIATE_TEST_SUITE_P(Frames, EventSteps,
                         ::testing::Values(StepCase{"sixtyPerSecond", std::vector<float>(70, 1.0f / 60)},
                                           StepCase{"jumpOverMiddle", {0.2f, 0.7f, 0.2f}},
                                           StepCase{"oneHugeFrame", {2.0f}},
                                           StepCase{"landExactlyOnTimes", {0.0f, 0.5f, 0.25f, 0.25f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimTest, EventFiresOnTheFrameThatReachesItsTime) {
  auto* pet = Puppet(kReceivers);
  auto* anim = Animate(pet, Graph(kEventsGraph));
  Probe* probe = ProbeOf(pet);
  anim->Advance(0.0f);
  EXPECT_EQ(probe->Count("Start"), 1) << "an event at 0 fires as the state starts";
  // Nine steps of 0.05 stop short of Mid at 0.5.
  Run(anim, 0.45f, 0.05f);
  EXPECT_EQ(probe->Count("Mid"), 0);
  anim->Advance(0.1f);  // 0.45 -> 0.55
  EXPECT_EQ(probe->Count("Mid"), 1);
}

TEST_F(AnimTest, LoopingEventsFireOncePerLoopAcrossTheWrap) {
  auto* pet = Puppet(kReceivers);
  auto* anim = Animate(pet, Graph(kEventsGraph));
  Probe* probe = ProbeOf(pet);
  // Starting at 0.8 leaves Early of the first loop behind, so it is not expected in the list.
  ASSERT_TRUE(anim->Play("loop", 0, 0.8f));
  anim->Advance(0.4f);  // 0.8 -> 1.2 passes Late of this loop and Early of the next
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Late:x", "Early"}));

  probe->calls.clear();
  // The events passed are Late at 1.9, 2.9 and 3.9 and Early at 2.1, 3.1 and 4.1.
  Run(anim, 3.0f, 0.3f);  // 1.2 -> 4.2: three more of each
  EXPECT_EQ(probe->Count("Early"), 3);
  EXPECT_EQ(probe->Count("Late"), 3);

  probe->calls.clear();
  // Passes 4.9, 5.1, 5.9 and 6.1, so a single update has to fire the same event twice, in time
  // order.
  anim->Advance(2.0f);  // two whole loops in one update: 4.2 -> 6.2
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Late:x", "Early", "Late:x", "Early"}));
}

TEST_F(AnimTest, StartEventFiresOnEveryEntryIncludingTransitionsAndRestarts) {
  auto* pet = Puppet(kReceivers);
  auto* anim = Animate(pet, Graph(kEventsGraph));
  Probe* probe = ProbeOf(pet);
  anim->Advance(0.1f);
  ASSERT_TRUE(anim->Play("once", 0, 0.0f));  // an explicit time restarts the playing state
  anim->Advance(0.1f);
  // One Start from the first entry and one from the restart, although the state never changed.
  EXPECT_EQ(probe->Count("Start"), 2);
  ASSERT_TRUE(anim->Play("once"));  // the default time keeps it where it is
  anim->Advance(0.1f);
  EXPECT_EQ(probe->Count("Start"), 2);

  anim->SetTrigger("go");
  // The update that takes the transition is still spent in "once".
  anim->Advance(0.05f);  // the transition happens; the new state's start comes with its first update
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("loop"));
  // Enough to carry "loop" past Early at 0.1.
  anim->Advance(0.15f);
  EXPECT_EQ(probe->Count("Early"), 1);
}

TEST_F(AnimTest, PlayFromAnInnerTimeSkipsEarlierEventsAndFiresTheOneAtThatTime) {
  auto* pet = Puppet(kReceivers);
  auto* anim = Animate(pet, Graph(kEventsGraph));
  ASSERT_TRUE(anim->Play("once", 0, 0.5f));
  anim->Advance(0.1f);
  EXPECT_EQ(ProbeOf(pet)->calls, (std::vector<std::string>{"Mid:7"}));
  EXPECT_NEAR(anim->GetCurrentStateInfo(0).normalizedTime, 0.6f, 1e-5f);
}

// From 1.0 the updates run to 0.5, passing B at 0.75, then to 0, passing A at 0.25. The last one
// has nowhere left to go: the time stays at 0 and nothing fires again.
TEST_F(AnimTest, BackwardsPlaybackFiresEventsInReverseOrderOnce) {
  auto* pet = Puppet({"A", "B"});
  auto* anim = Animate(pet, Graph(R"json({"layers": [{"name": "BaseLayer", "states": [
    {"name": "rev", "speed": -1, "clip": {"length": 1, "events": [
       {"time": 0.25, "function": "A"}, {"time": 0.75, "function": "B"}]}}]}]})json"));
  // Backwards play needs a start beyond both events; from 0 there would be nothing to pass.
  ASSERT_TRUE(anim->Play("rev", 0, 1.0f));
  anim->Advance(0.5f);
  EXPECT_EQ(ProbeOf(pet)->calls, (std::vector<std::string>{"B"}));
  anim->Advance(0.5f);
  anim->Advance(1.0f);
  EXPECT_EQ(ProbeOf(pet)->calls, (std::vector<std::string>{"B", "A"}));
  EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).normalizedTime, 0.0f) << "a one-shot stops at its start";
}

// Swaps its animator's controller from inside an event, as a room change started by an event would.
class Swapper : public engine::Component {
 public:
  // Must be set before the Swap event fires, as the handler passes it on unchanged.
  engine::AnimatorControllerPtr next;
  int calls = 0;
  Swapper() {
    // The animator is looked up when the event fires, so this component can be added before there
    // is one. SetController is then called from within that animator's own update.
    Expose("Swap", [this] {
      ++calls;
      GetComponent<engine::Animator>()->SetController(next);
    });
  }
};

TEST_F(AnimTest, ControllerSwappedByAnEventTakesOverAfterTheUpdate) {
  auto* pet = Puppet({"Start", "Mid", "End"});
  // Added before the animator gets its graph, so that "Swap" has a receiver; the probe does not
  // expose it.
  auto* swapper = pet->AddComponent<Swapper>();
  swapper->next = engine::AnimatorController::Load("puppet_bedroom");
  auto* anim = Animate(pet, Graph(R"json({"layers": [{"name": "BaseLayer", "states": [
    {"name": "s", "clip": {"length": 1, "events": [
       {"time": 0.1, "function": "Start"}, {"time": 0.2, "function": "Swap"}, {"time": 0.3, "function": "End"}]}}]}]})json"));
  // One update passes all three events. Swap at 0.2 must not pull the old graph away under it, so
  // End at 0.3 still fires, and the new graph is in place by the time Advance returns.
  anim->Advance(0.5f);
  EXPECT_EQ(swapper->calls, 1);
  EXPECT_EQ(ProbeOf(pet)->calls, (std::vector<std::string>{"Start", "End"})) << "the update finishes on the old graph";
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("spglavno"));
}

TEST_F(AnimTest, EnabledAnimatorsAdvanceEachFrameBeforeUpdate) {
  auto* pet = Puppet({"Breath"});
  auto* anim = Animate(pet, engine::AnimatorController::Load("puppet"));
  // The test never calls Advance itself; the harness frames drive the animator. A looping
  // one-second state gives two Breath events and a normalized time of 2, with a tolerance for
  // adding up 120 float steps.
  harness->Seconds(2.0);  // 120 frames of 1/60 s
  EXPECT_EQ(ProbeOf(pet)->Count("Breath"), 2);
  EXPECT_NEAR(anim->GetCurrentStateInfo(0).normalizedTime, 2.0f, 1e-3f);

  // Scales time from here on without touching what has passed: 2.0 + 1.0 * 0.5 = 2.5.
  anim->speed = 0.5f;
  harness->Seconds(1.0);
  EXPECT_NEAR(anim->GetCurrentStateInfo(0).normalizedTime, 2.5f, 1e-3f);
}

}  // namespace
}  // namespace animtest
