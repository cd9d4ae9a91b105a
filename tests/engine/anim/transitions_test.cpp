// State changes: by parameters, by exit time, from any state, by trigger, with cross-fades; behaviours.
#include "tests/engine/anim/anim_fixture.hpp"

namespace animtest {
namespace {

using engine::Animator;

// Gives the state's short name without the layer. During a cross-fade this is still the state
// being left.
std::string Current(const Animator* a, int layer = 0) { return a->GetCurrentStateInfo(layer).name; }

TEST_F(AnimTest, BoolIntAndExitTimeTransitionsFollowTheGraph) {
  auto* pet = Puppet({"Breath", "Say"});
  auto* anim = Animate(pet, engine::AnimatorController::Load("puppet"));
  anim->Advance(0.1f);
  EXPECT_EQ(Current(anim), "iddle");

  anim->SetInteger("hitsInTheHead", 2);
  anim->Advance(0.1f);
  EXPECT_EQ(Current(anim), "iddle") << "hitsInTheHead > 2 does not hold for 2";
  anim->SetInteger("hitsInTheHead", 3);
  anim->Advance(0.1f);
  EXPECT_EQ(Current(anim), "glava");
  // Cleared while glava plays; left at 3, the condition would hold again as soon as iddle is back
  // and lead straight to glava.
  anim->SetInteger("hitsInTheHead", 0);

  // glava was entered by the update before, so these steps bring it to about 0.9, and the 0.15
  // that follows carries it over its end at 1.
  Run(anim, 0.9f, 0.1f);  // glava is a one-second one-shot with an exit at its end
  EXPECT_EQ(Current(anim), "glava");
  anim->Advance(0.15f);
  EXPECT_EQ(Current(anim), "iddle");

  anim->SetBool("isSleeping", true);
  anim->Advance(0.1f);
  EXPECT_EQ(Current(anim), "spava");
  anim->Advance(5.0f);
  EXPECT_EQ(Current(anim), "spava") << "a looping state without exit stays";
  anim->SetBool("isSleeping", false);
  anim->Advance(0.1f);
  EXPECT_EQ(Current(anim), "iddle");
}

// "loop" and "shot" have the same length and the same exit and differ only in looping, so any
// difference in the test comes from that.
constexpr const char* kExitGraph = R"json({
  "parameters": {"ready": false},
  "layers": [{"name": "BaseLayer", "states": [
    {"name": "loop", "length": 1, "loop": true,
     "transitions": [{"to": "done", "exitTime": 0.5, "conditions": ["ready"]}]},
    {"name": "shot", "length": 1,
     "transitions": [{"to": "done", "exitTime": 0.5, "conditions": ["ready"]}]},
    {"name": "done", "loop": true}
  ]}]
})json";

TEST_F(AnimTest, LoopingStateOffersItsExitOncePerPassButAOneShotKeepsOfferingIt) {
  auto* anim = Animate(Puppet(), Graph(kExitGraph));
  Run(anim, 0.6f, 0.1f);
  // The exit at 0.5 went by while ready was false and is not made up for: the steps from 0.6 to
  // 1.4 cross no exit point, and only the step from 1.4 to 1.6 passes 1.5.
  anim->SetBool("ready", true);  // too late for this pass's exit at 0.5
  Run(anim, 0.8f, 0.1f);         // 0.6 -> 1.4
  EXPECT_EQ(Current(anim), "loop");
  anim->Advance(0.2f);           // passes 1.5
  EXPECT_EQ(Current(anim), "done");

  anim->SetBool("ready", false);
  anim->Play("shot", 0, 0);
  // Runs to 0.8, past the exit, with ready still false. A one-shot has no next pass, so its exit
  // stays open and is taken by the first update after ready is set.
  Run(anim, 0.8f, 0.1f);
  EXPECT_EQ(Current(anim), "shot");
  anim->SetBool("ready", true);
  anim->Advance(0.1f);
  EXPECT_EQ(Current(anim), "done");
}

// The two uses of "hit" exclude each other through "armed": when it is set, iddle goes to guarded;
// when it is not, the any-state transition leads to udarac. One trigger can therefore never fit
// both.
constexpr const char* kAnyStateGraph = R"json({
  "parameters": {"hit": "trigger", "armed": false},
  "layers": [{"name": "BaseLayer", "states": [
    {"name": "iddle", "loop": true,
     "transitions": [{"to": "guarded", "conditions": ["hit", "armed"]}]},
    {"name": "udarac", "length": 0.5, "transitions": [{"to": "iddle", "exitTime": 1}]},
    {"name": "guarded", "loop": true}
  ],
  "anyState": [{"to": "udarac", "conditions": ["hit", "!armed"]}]}]
})json";

TEST_F(AnimTest, AnyStateTriggerIsConsumedAndDoesNotRestartItsOwnTarget) {
  auto* anim = Animate(Puppet(), Graph(kAnyStateGraph));
  anim->Advance(0.1f);
  anim->SetTrigger("hit");
  anim->Advance(0.1f);
  EXPECT_EQ(Current(anim), "udarac");
  EXPECT_FALSE(anim->GetTrigger("hit")) << "the transition used the trigger up";

  anim->SetTrigger("hit");
  // The any-state conditions hold again, but their target is already playing. Its time just runs
  // on: 0.2 s of 0.5 s is 0.4.
  anim->Advance(0.2f);
  EXPECT_EQ(Current(anim), "udarac");
  EXPECT_NEAR(anim->GetCurrentStateInfo(0).normalizedTime, 0.4f, 1e-5f) << "no restart into itself";
  EXPECT_TRUE(anim->GetTrigger("hit")) << "a trigger no transition took stays set";
  // Left set, the trigger would lead back to udarac as soon as iddle is reached.
  anim->ResetTrigger("hit");
  // 0.2 + 0.4 = 0.6 s passes the exit at the end of the half-second state.
  anim->Advance(0.4f);
  anim->Advance(0.1f);
  EXPECT_EQ(Current(anim), "iddle");
}

TEST_F(AnimTest, TriggerWaitsUntilATransitionCanTakeIt) {
  auto* anim = Animate(Puppet(), Graph(kAnyStateGraph));
  // Setters only store values; transitions are looked at in Advance. For a moment hit and armed
  // are both set, yet iddle is not left because both are withdrawn before the update.
  anim->SetBool("armed", true);
  anim->SetTrigger("hit");
  anim->SetBool("armed", false);
  anim->ResetTrigger("hit");
  anim->Advance(0.1f);
  EXPECT_EQ(Current(anim), "iddle") << "a reset trigger fires nothing";

  anim->SetBool("armed", true);
  anim->SetTrigger("hit");
  // Now both are still set when the update comes, so iddle's own transition takes the trigger and
  // uses it up.
  anim->Advance(0.1f);
  EXPECT_EQ(Current(anim), "guarded");
  EXPECT_FALSE(anim->GetTrigger("hit"));
}

// Each state holds the body at a constant x, 0 or 10, so during a fade x is ten times the weight
// of "right" and shows the progress directly.
constexpr const char* kFadeGraph = R"json({
  "parameters": {"go": "trigger"},
  "layers": [{"name": "BaseLayer", "states": [
    {"name": "left", "clip": {"length": 1, "loop": true,
       "tracks": [{"path": "Body", "property": "position.x", "keys": [[0, 0]]}]},
     "transitions": [{"to": "right", "conditions": ["go"], "duration": 0.5}]},
    {"name": "right", "clip": {"length": 1, "loop": true,
       "tracks": [{"path": "Body", "property": "position.x", "keys": [[0, 10]]}]}}
  ]}]
})json";

TEST_F(AnimTest, CrossFadeBlendsBothStatesAndReportsSourceAndDestination) {
  auto* pet = Puppet();
  auto* anim = Animate(pet, Graph(kFadeGraph));
  anim->Advance(0.1f);
  anim->SetTrigger("go");
  // The fade begins with this update but has not advanced yet: the 0.25 s that follow are half of
  // its 0.5 s and give x = 5.
  anim->Advance(0.1f);
  ASSERT_TRUE(anim->IsInTransition(0));
  EXPECT_EQ(Current(anim), "left");
  EXPECT_EQ(anim->GetNextStateInfo(0).name, "right");
  anim->Advance(0.25f);
  EXPECT_NEAR(Part(pet, "Body")->localPosition.x, 5.0f, 1e-4f);
  // 0.25 + 0.3 = 0.55 s exceeds the duration, so the destination becomes the current state.
  anim->Advance(0.3f);
  EXPECT_FALSE(anim->IsInTransition(0));
  EXPECT_EQ(Current(anim), "right");
  EXPECT_NEAR(Part(pet, "Body")->localPosition.x, 10.0f, 1e-4f);

  ASSERT_TRUE(anim->CrossFade("left", 1.0f));
  // A quarter of the one-second fade back: 10 * 0.75 + 0 * 0.25 = 7.5.
  anim->Advance(0.25f);
  EXPECT_NEAR(Part(pet, "Body")->localPosition.x, 7.5f, 1e-4f);
}

// Writes "<call> <state>" into a journal; on update it clears "goIdle", as the pet's idle states do.
std::vector<std::string>* gJournal = nullptr;
// Registered by type and name only, so the journal is reached through a global. gJournal must
// point to a live vector whenever an animator with this behaviour updates, because the calls use
// it unchecked.
class JournalBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(Animator&, const engine::AnimatorStateInfo& s, int) override { gJournal->push_back("enter " + s.name); }
  void OnStateUpdate(Animator& a, const engine::AnimatorStateInfo& s, int) override {
    gJournal->push_back("update " + s.name);
    // Changes a parameter of the very animator that is in the middle of its update.
    a.SetBool("goIdle", false);
  }
  void OnStateExit(Animator&, const engine::AnimatorStateInfo& s, int) override { gJournal->push_back("exit " + s.name); }
};

// "plain" has no behaviour and so adds nothing to the journal. No transition leads out of "b",
// which leaves Play as the way to exit it.
constexpr const char* kBehaviourGraph = R"json({
  "parameters": {"next": "trigger", "goIdle": false},
  "layers": [{"name": "BaseLayer", "states": [
    {"name": "a", "loop": true, "behaviours": ["journal"], "transitions": [{"to": "b", "conditions": ["next"]}]},
    {"name": "b", "loop": true, "behaviours": ["journal"]},
    {"name": "plain", "loop": true}
  ]}]
})json";

TEST_F(AnimTest, BehavioursRunOnEnterUpdateAndExitInOrder) {
  std::vector<std::string> journal;
  gJournal = &journal;
  // Comes before the graph is built, since the graph refers to the behaviour by this name.
  engine::RegisterStateBehaviour<JournalBehaviour>("journal");
  auto* anim = Animate(Puppet(), Graph(kBehaviourGraph));
  anim->SetBool("goIdle", true);
  // The first update enters the default state and updates it at once: "enter a", "update a".
  anim->Advance(0.1f);
  EXPECT_FALSE(anim->GetBool("goIdle")) << "a behaviour can drive parameters";
  anim->SetTrigger("next");
  // Adds "update a", "exit a" and "enter b": the old state is still updated before it is left, and
  // b gets no update call in the same step.
  anim->Advance(0.1f);
  anim->Play("plain");
  EXPECT_EQ(journal.back(), "enter b") << "Play owes its exit call to the next update";
  // Delivers the exit call that Play left open, "exit b", as the last entry.
  anim->Advance(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "update a", "update a", "exit a", "enter b", "exit b"}));
  // The journal is a local variable, so the global must not go on pointing to it once the test
  // returns.
  gJournal = nullptr;
}

}  // namespace
}  // namespace animtest
