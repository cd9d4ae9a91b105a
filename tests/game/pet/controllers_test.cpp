// The pet's four controllers (and the tutorial's): the states, flags and integers the game plays and sets,
// the idle each combination of needs leads to, and the events the states raise.
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tests/game/pet/pet_fixture.hpp"

namespace petnook::testing {
namespace {

using engine::AnimatorController;

// Runs the pet's animator controllers and checks which states, layers and parameters they hold,
// which idle the need flags lead to, and which events the states raise on the way. The first test
// loads the controllers by asset name and looks things up; the others work on the rig that PetTest
// sets up, where they set parameters, play a state, let time pass and compare Current() with the
// state expected. Events are gathered by a spy in the order they are raised, and clearing its list
// starts a new count.
bool HasState(const AnimatorController& c, int layer, const std::string& s) { return c.FindState(layer, s) >= 0; }

TEST(PetControllers, HaveEveryStateAndParameterTheGameUses) {
  struct Need {
    const char* controller;
    std::vector<std::string> layer0;
    std::vector<std::string> layer1;
    std::vector<std::string> parameters;
  };
  const std::vector<std::string> flags = {"isHungry", "isDirty", "isSleepy", "isUnhappy", "isSleeping",
                                          "Random", "hitsInTheHead", "goIdle"};
  const Need needs[] = {
      {"animators/pet_default",
       {"ChooseRightState", "mazenje", "mazenjeiddle", "mazenjekraj", "glava", "glava2", "glava3", "stomak", "nogad",
        "nogad2", "nogal", "nogal2", "rep", "StateWhenListening", "miv_jedepocetna", "miv_jedepocetna1", "necejede",
        "IddlePresvlacenje", "assetkape", "assetpresvlacenje", "assetkupi", "naocare", "naocareOneKey", "AdaptEyes"},
       {"slusa", "prica"},
       {"isHungry", "isDirty", "isSleepy", "isUnhappy", "isSleeping", "Random", "hitsInTheHead", "goIdle", "chewing"}},
      {"animators/pet_bedroom",
       {"ChooseRightState", "GoToSleep", "spglavno", "spbudjenjeByForce", "spudarac", "udaracglava2", "sp lampa",
        "otvaraoci", "StateWhenListening"},
       {"slusa", "prica"},
       flags},
      {"animators/pet_shower", {"ChooseRightState", "kupanjePocetna", "kupanjac", "glava", "glava2", "stomak"},
       {"slusa", "prica"}, flags},
      {"animators/pet_recording", {"ChooseRightState"}, {"iddle", "slusa", "prica"}, flags},
      {"animators/pet_tutorial",
       {"iddleTutorial", "mazenje", "gladan", "jedePocetna", "jedeglavna", "wciddleTutorial", "spavaiddleTutorial",
        "spPocetnaTutorial", "spBudjenjeTutorial"},
       {},
       {"isPetting"}},
  };
  for (const Need& n : needs) {
    auto c = AnimatorController::Load(n.controller);
    // A controller with load errors ends the test here. front() needs a list that is not empty;
    // the message is evaluated only when the assertion fails, so there is at least one error by
    // then.
    ASSERT_TRUE(c->errors().empty()) << n.controller << ": " << c->errors().front();
    for (const auto& s : n.layer0) EXPECT_TRUE(HasState(*c, 0, s)) << n.controller << " lacks " << s;
    for (const auto& s : n.layer1) EXPECT_TRUE(HasState(*c, 1, s)) << n.controller << " lacks layer 1 " << s;
    for (const auto& p : n.parameters) EXPECT_GE(c->FindParameter(p), 0) << n.controller << " lacks " << p;
    // Full paths such as BaseLayer.mazenjeiddle start with this name, so renaming the layer would
    // break the lookups below that spell it out.
    if (!n.layer1.empty()) {
      EXPECT_EQ(c->layers()[0].name, "BaseLayer");
    }
  }
  // The petting tests look for the full path.
  auto d = AnimatorController::Load("animators/pet_default");
  int layer = -1, st = -1;
  EXPECT_TRUE(d->ResolveState("BaseLayer.mazenjeiddle", -1, layer, st));
  // The listening layer waits at full weight only in the recording room.
  EXPECT_FLOAT_EQ(d->layers()[1].defaultWeight, 0);
  EXPECT_FLOAT_EQ(AnimatorController::Load("animators/pet_recording")->layers()[1].defaultWeight, 1);
}

// The idle families: each need has talking idles and a quiet one.
std::string Family(const std::string& state) {
  // Order matters: iddlePrazno must be tried before iddle, because iddlePraznoTiho starts with
  // both. As it stands that name gives unhappy, while iddle2 falls through to the last entry and
  // gives happy.
  const std::pair<const char*, const char*> prefixes[] = {
      {"gladan", "hungry"}, {"wciddle", "dirty"}, {"spavaiddle", "sleepy"}, {"iddlePrazno", "unhappy"},
      {"spglavno", "asleep"}, {"iddle", "happy"}};
  for (const auto& [p, f] : prefixes)
    if (state.rfind(p, 0) == 0) return f;
  return "other: " + state;
}

struct Flags {
  bool hungry, dirty, sleepy, unhappy;
  // The family name that Family() should return; left empty where a test compares exact state
  // names instead.
  const char* expected;
};
// The most pressing need wins: hunger, then the toilet, then sleep, then mood.
const Flags kFlagTable[] = {
    {false, false, false, false, "happy"},  {true, false, false, false, "hungry"},
    {false, true, false, false, "dirty"},   {false, false, true, false, "sleepy"},
    {false, false, false, true, "unhappy"}, {true, true, true, true, "hungry"},
    {false, true, true, true, "dirty"},     {false, false, true, true, "sleepy"},
    {true, false, false, true, "hungry"},   {false, true, false, true, "dirty"},
};

class ChooseRightStateTest : public PetTest {
 protected:
  // Writes all the need flags on every call, because values left from the previous row would
  // otherwise steer the choice. They are in place before ChooseRightState starts from time 0, so
  // it never chooses by old ones.
  std::string Reached(const Flags& f, int random, bool sleeping = false) {
    rig.animator->SetBool("isHungry", f.hungry);
    rig.animator->SetBool("isDirty", f.dirty);
    rig.animator->SetBool("isSleepy", f.sleepy);
    rig.animator->SetBool("isUnhappy", f.unhappy);
    if (rig.animator->HasParameter("isSleeping")) rig.animator->SetBool("isSleeping", sleeping);
    rig.animator->SetInteger("Random", random);
    rig.animator->Play("ChooseRightState", 0, 0);
    harness->Frames(3);
    // After three frames the animator may still be fading out of ChooseRightState, and the current
    // state would then be the one being left. During a fade the target is returned, otherwise the
    // state itself.
    const engine::AnimatorStateInfo next = rig.animator->GetNextStateInfo(0);
    return rig.animator->IsInTransition(0) ? next.name : Current();
  }
};

TEST_F(ChooseRightStateTest, LeadsToTheIdleThatFitsTheFlagsInEveryRoomController) {
  for (const std::string& controller : {rig.defaultController, rig.bedroomController}) {
    rig.animator->SetController(controller);
    harness->Frames(1);
    // Ten rows times four values of Random give 40 checks per controller. Random may pick the
    // variant but must not change the family: with only isHungry set, 0, 1, 2 and 3 all have to
    // end in a hungry idle.
    for (const Flags& f : kFlagTable)
      for (int random = 0; random < 4; ++random)
        EXPECT_EQ(Family(Reached(f, random)), f.expected)
            << controller << " hungry " << f.hungry << " dirty " << f.dirty << " sleepy " << f.sleepy << " unhappy "
            << f.unhappy << " Random " << random;
  }
}

TEST_F(ChooseRightStateTest, HappyIdlesFollowRandomAndTheBedroomSleeperStaysAsleep) {
  const Flags happy{false, false, false, false, ""};
  EXPECT_EQ(Reached(happy, 0), "iddle");
  EXPECT_EQ(Reached(happy, 1), "iddle1");
  EXPECT_EQ(Reached(happy, 2), "iddle2");
  EXPECT_EQ(Reached(happy, 3), "iddle3");
  // Talking and quiet variants of a need.
  const Flags hungry{true, false, false, false, ""};
  EXPECT_EQ(Reached(hungry, 0), "gladan");
  EXPECT_EQ(Reached(hungry, 1), "gladan2");
  EXPECT_EQ(Reached(hungry, 2), "gladanTiho");

  rig.animator->SetController(rig.bedroomController);
  harness->Frames(1);
  // Even the row with every need raised must end in spglavno, so isSleeping outranks hunger,
  // toilet, sleepiness and mood in the bedroom.
  for (const Flags& f : kFlagTable) EXPECT_EQ(Reached(f, 1, /*sleeping=*/true), "spglavno");
}

TEST_F(PetTest, IdlesRaiseRandomizeStatesAndTheRecorderAndComeBackThroughChooseRightState) {
  const char* idles[] = {"iddle",  "iddle1",     "iddle2",   "iddle3",   "gladan",      "gladan2",     "gladanTiho",
                         "wciddle", "wciddle2",  "wciddleTiho", "spavaiddle", "spavaiddle2", "spavaiddleTiho",
                         "iddlePrazno", "iddlePraznoTiho"};
  EventSpy* s = Spy();
  for (const char* idle : idles) {
    s->calls.clear();
    rig.animator->Play(idle, 0, 0);
    harness->Frames(1);
    ASSERT_EQ(Current(), idle);
    const float length = rig.animator->GetCurrentStateInfo(0).length;
    // One play of the idle, up to the frame it hands over.
    ASSERT_TRUE(harness->RunUntil([&] { return Current() != idle; }, length + 0.5f)) << idle << " never ends";
    EXPECT_EQ(s->Count("RandomizeStates"), 1) << idle;
    EXPECT_EQ(s->Count("StartRecorder"), 1) << idle;
  }
  // Quiet idles listen; talking ones stop the recorder before they speak (the pet must not hear itself).
  for (const char* talking : {"iddle1", "gladan", "wciddle", "spavaiddle"}) {
    s->calls.clear();
    PlayFor(talking, 0.3f);
    ASSERT_FALSE(s->calls.empty());
    // Only the order is tested here. The loop above has already found one StartRecorder in these
    // idles, so with StopRecorder first the recorder comes back on later in the same idle.
    EXPECT_EQ(s->calls.front(), "StopRecorder") << talking;
  }
  for (const char* quiet : {"iddle", "gladanTiho", "wciddleTiho", "spavaiddleTiho", "iddlePraznoTiho"}) {
    s->calls.clear();
    PlayFor(quiet, 0.3f);
    // This covers the first 0.3 s, and the full play above counted one as well, so a quiet idle
    // listens from near its start and does not start the recorder again.
    EXPECT_EQ(s->Count("StartRecorder"), 1) << quiet;
  }
}

TEST_F(PetTest, GoToSleepRaisesSetSleepStateTrueOnceAndFallsAsleep) {
  rig.animator->SetController(rig.bedroomController);
  harness->Frames(1);
  EventSpy* s = Spy();
  rig.animator->Play("GoToSleep", 0, 0);
  harness->Frames(1);
  EXPECT_EQ(s->Count("SetSleepStateTrue"), 0);
  Run(6);
  EXPECT_EQ(s->Count("SetSleepStateTrue"), 1);
  // The event set the pet's flag itself, so the pet stays asleep and snores.
  EXPECT_TRUE(rig.animator->GetBool("isSleeping"));
  EXPECT_EQ(Current(), "spglavno");
  EXPECT_EQ(s->Count("Play_spGlavno_Sound0"), 1);
  Run(6);
  // Six more seconds of sleep raise no second event, so spglavno neither raises it itself nor
  // leads back through GoToSleep.
  EXPECT_EQ(s->Count("SetSleepStateTrue"), 1);
  EXPECT_EQ(Current(), "spglavno");
}

TEST_F(PetTest, TheSleeperWakesThroughTheLampWhenTheFlagFalls) {
  rig.animator->SetController(rig.bedroomController);
  rig.animator->SetBool("isSleeping", true);
  Run(0.5f);  // through the fade from ChooseRightState
  EXPECT_EQ(Current(), "spglavno");
  EventSpy* s = Spy();
  // Tapped while asleep: a grumble, then asleep again.
  PlayFor("spudarac", 2.5f);
  EXPECT_EQ(Current(), "spglavno");
  EXPECT_EQ(s->Count("StopHrkanjeAudio"), 1);
  EXPECT_EQ(s->Count("Play_spGlavno_Sound0"), 1);
  // The meter is full: the flag falls, the pet wakes, stops snoring, and switches the lamp on.
  s->calls.clear();
  rig.animator->SetBool("isSleeping", false);
  harness->Frames(2);
  // After two frames the fade may still be running, so spbudjenje counts whether it is already
  // current or still the target.
  EXPECT_TRUE(Current() == "spbudjenje" || rig.animator->GetNextStateInfo(0).name == "spbudjenje");
  Run(3.2f);
  EXPECT_EQ(Current(), "sp lampa");
  Run(1.8f);
  EXPECT_EQ(s->Count("StopHrkanjeAudio"), 1);
  EXPECT_EQ(s->Count("TurnOnLight"), 1);
  EXPECT_EQ(Family(Current()), "happy");
}

TEST_F(PetTest, HidingAndShowingThePetKeepsItAsleep) {
  rig.animator->SetController(rig.bedroomController);
  rig.animator->SetBool("isSleeping", true);
  // Hunger makes a loss visible: if hiding the pet cleared isSleeping but kept this flag,
  // ChooseRightState would lead to a hungry idle, and if both were cleared, to a happy one.
  rig.animator->SetBool("isHungry", true);
  rig.animator->Play("spglavno", 0, 0);
  harness->Frames(2);
  rig.root->SetActive(false);
  harness->Frames(2);
  rig.root->SetActive(true);
  Run(1);
  EXPECT_EQ(Current(), "spglavno");
  EXPECT_TRUE(rig.animator->GetBool("isHungry"));
}

TEST_F(PetTest, AThirdHeadTapKnocksThePetOverAndTheLockEndsAfterwards) {
  EventSpy* s = Spy();
  // Two hits still play the ordinary reaction; with three, glava goes on to pada. The test writes
  // the counter itself, as no tap is simulated here.
  rig.animator->SetInteger("hitsInTheHead", 2);
  PlayFor("glava2", 0.2f);
  EXPECT_EQ(Current(), "glava2");
  rig.animator->SetInteger("hitsInTheHead", 3);
  PlayFor("glava", 0.3f);
  EXPECT_EQ(Current(), "pada");
  EXPECT_EQ(s->Count("SetHitStateToTrue"), 1);
  // These 4.2 s come on top of the 0.3 s already run. By then the lock set early in the fall has
  // been released once and the pet is idle again.
  Run(2.6f + 1.6f);
  EXPECT_EQ(s->Count("SetHitStateToFalse"), 1);
  EXPECT_EQ(s->Count("Play_characterHitTheFloorAudio"), 1);
  EXPECT_EQ(Family(Current()), "happy");
}

// Every reaction to a touch looks and sounds different: its own voice line, and a different pose at its
// most telling moment.
TEST_F(PetTest, EachTouchReactionHasItsOwnSoundAndPose) {
  const char* reactions[] = {"glava", "glava2", "glava3", "stomak", "nogad",       "nogad2",
                             "nogal", "nogal2", "rep",    "mazenje", "mazenjekraj", "udaracglava2",
                             "spudarac", "kupanjac"};
  std::set<std::string> voices;
  std::vector<std::vector<float>> poses;
  const std::vector<std::string> parts = {"body", "head", "legFront_L", "legFront_R", "legBack_L", "legBack_R",
                                          "tail", "ear_L", "eyelid_L", "pupil_L", "mouth_open", "mouth_smile"};
  EventSpy* s = Spy();
  for (const char* r : reactions) {
    const std::string state = r;
    const char* controller = state == "udaracglava2" || state == "spudarac" ? "animators/pet_bedroom"
                             : state == "kupanjac"                          ? "animators/pet_shower"
                                                                            : "animators/pet_default";
    rig.animator->SetController(controller);
    rig.animator->SetBool("isSleeping", state == "spudarac");
    harness->Frames(1);
    // Cleared after the frame in the new controller, so events of its entry state are not taken
    // for this reaction's voice.
    s->calls.clear();
    PlayFor(state, 0.35f);
    ASSERT_EQ(Current(), state);
    std::string voice;
    for (const auto& c : s->calls)
      if (c.rfind("Play_cat", 0) == 0) voice = c;
    EXPECT_FALSE(voice.empty()) << state << " says nothing";
    EXPECT_TRUE(voices.insert(voice).second) << state << " shares " << voice;
    std::vector<float> pose;
    for (const std::string& p : parts) {
      engine::Transform* t = rig.Part(p) ? rig.Part(p)->transform() : nullptr;
      ASSERT_NE(t, nullptr) << p;
      const engine::Vector3 e = t->localEulerAngles();
      // Six numbers for each of twelve parts give 72 values, in the same order for every reaction,
      // which the comparison by index depends on. Visibility goes in as 1 or 0.
      pose.insert(pose.end(), {t->localPosition.x, t->localPosition.y, e.z, t->localScale.x, t->localScale.y,
                               t->gameObject()->activeSelf() ? 1.0f : 0.0f});
    }
    for (size_t i = 0; i < poses.size(); ++i) {
      float d = 0;
      // Angles are in degrees, so one part turned by a tenth of a degree already passes 0.05, and
      // showing or hiding a part adds 1. An angle going from 359 to 1 adds 358 instead of 2, which
      // does not matter because only a minimum is asked for.
      for (size_t k = 0; k < pose.size(); ++k) d += std::fabs(pose[k] - poses[i][k]);
      EXPECT_GT(d, 0.05f) << state << " looks like " << reactions[i];
    }
    poses.push_back(pose);
  }
}

TEST_F(PetTest, ThePlayerSendsTheRecordingRoomPetBackToIdleAfterTalking) {
  rig.animator->SetController(rig.recordingController);
  harness->Frames(2);
  EXPECT_FLOAT_EQ(rig.animator->GetLayerWeight(1), 1);
  EXPECT_EQ(Current(1), "iddle");
  PlayFor("slusa", 0.5f, 1);
  PlayFor("prica", 0.5f, 1);
  EXPECT_EQ(Current(1), "prica");
  // Raised while prica is playing on layer 1; the half second that follows has to cover the fade
  // back to iddle.
  rig.animator->SetBool("goIdle", true);
  Run(0.5f);
  EXPECT_EQ(Current(1), "iddle");
  // Back in its idle the flag is spent, ready for the next playback.
  EXPECT_FALSE(rig.animator->GetBool("goIdle"));
}

TEST_F(PetTest, TheTutorialStrokeEndsWhenTheFingerLeaves) {
  rig.animator->SetController(rig.tutorialController);
  harness->Frames(1);
  EventSpy* s = Spy();
  rig.animator->SetBool("isPetting", true);
  PlayFor("mazenje", 2);
  EXPECT_EQ(Current(), "mazenjeiddle");
  rig.animator->SetBool("isPetting", false);
  Run(2.5f);
  EXPECT_EQ(Current(), "iddleTutorial");
  // The tutorial's house has no main-scene controller nor talking room to call.
  PlayFor("gladan", 6);
  for (const char* house : {"StartRecorder", "StopRecorder", "RandomizeStates", "SetHitStateToFalse"})
    EXPECT_EQ(s->Count(house), 0) << house;
  // The voice line is still raised, so the zeros above come from those events being absent and not
  // from a clip that never ran.
  EXPECT_GT(s->Count("Play_catGladan_Gladan"), 0);
}

TEST_F(PetTest, APettingStrokeHoldsUntilThePlayerLetsGo) {
  PlayFor("mazenje", 3);
  EXPECT_TRUE(rig.animator->GetCurrentStateInfo(0).IsName("BaseLayer.mazenjeiddle"));
  // No flag is used here, unlike in the tutorial: the stroke holds for ten more seconds and is
  // ended by playing mazenjekraj.
  Run(10);
  EXPECT_TRUE(rig.animator->GetCurrentStateInfo(0).IsName("BaseLayer.mazenjeiddle"));
  PlayFor("mazenjekraj", 2);
  EXPECT_EQ(Family(Current()), "happy");
}

}  // namespace
}  // namespace petnook::testing
