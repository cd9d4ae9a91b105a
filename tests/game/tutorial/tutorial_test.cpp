// The tutorial on its real scene: each step's bar, what fills it and what does not, the way from room to
// room, naming the cat, the ways out, and that the real game is left as it was.
#include <cmath>
#include <functional>

#include "engine/anim/animator.hpp"
#include "engine/core/input.hpp"
#include "engine/ui/input_field.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_TimeManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/tutorial/TutorialBits.hpp"
#include "tests/game/tutorial/tutorial_fixture.hpp"

using namespace petnook;
using petnook::testing::TutorialTest;
using engine::Vector2;

namespace {

float Fill(engine::ui::Image* bar) { return ui::GetFill(bar); }
bool Visible(engine::GameObject* go) { return ui::IsShown(go); }
bool Visible(engine::Component* c) { return c && ui::IsShown(c->gameObject()); }

// What the real game has: balances, level, experience and the four meters.
struct HouseNow {
  int coins, gems, level, xp;
  float happiness, hunger, wc, sleep;
  bool sleeping;
  static HouseNow Read() {
    return {CoinAndLevelManager::totalCoins, CoinAndLevelManager::totalGems, CoinAndLevelManager::currentLevel.level,
            CoinAndLevelManager::xp, S_HappinesManager::currentHappinesLevel, S_HungerManager::currentHungerLevel,
            S_WCManager::currentWcLevel, S_SleepManager::currentSleepLevel, S_SleepManager::isSleeping};
  }
};
void ExpectSame(const HouseNow& now, const HouseNow& was, float meterTolerance = 1e-6f) {
  EXPECT_EQ(now.coins, was.coins);
  EXPECT_EQ(now.gems, was.gems);
  EXPECT_EQ(now.level, was.level);
  EXPECT_EQ(now.xp, was.xp);
  EXPECT_NEAR(now.happiness, was.happiness, meterTolerance);
  EXPECT_NEAR(now.hunger, was.hunger, meterTolerance);
  EXPECT_NEAR(now.wc, was.wc, meterTolerance);
  EXPECT_NEAR(now.sleep, was.sleep, meterTolerance);
  EXPECT_EQ(now.sleeping, was.sleeping);
}

TEST_F(TutorialTest, OpensInTheLivingRoomWithOnlyItsButtonAndEveryBarEmpty) {
  StartTutorial();
  EXPECT_EQ(t->Step(), "StrokeBelly");
  EXPECT_TRUE(Visible(t->livingroomHolder));
  for (engine::GameObject* room : {t->kitchenHolder, t->toaletHolder, t->bedroomHolder}) EXPECT_FALSE(Visible(room));
  EXPECT_TRUE(Visible(t->livingroomCtrl));
  EXPECT_FALSE(t->livingroomCtrl->interactable);
  for (engine::ui::Button* b : {t->kitchenCtrl, t->toaletCtrl, t->bedroomCtrl}) EXPECT_FALSE(Visible(b));
  for (engine::ui::Text* label : {t->livingroomPercentDisplay, t->kitchenPercentDisplay, t->toaletPercentDisplay,
                                  t->bedroomPercentDisplay})
    EXPECT_EQ(label->text, "0%");
  EXPECT_TRUE(Visible(TutorialScript::TaskHint(t->livingroomCtrl)));
  EXPECT_EQ(t->characterAnimator->GetCurrentStateInfo(0).name, "iddleTutorial");
  for (engine::GameObject* go : {t->kitchenUI, t->toaletUI, t->bedroomDarknes, t->renamePetMenu, t->exitMenu})
    EXPECT_FALSE(Visible(go));
  EXPECT_FALSE(Visible(t->renamePetButton));
}

// Only the belly fills the bar: a touch elsewhere on the cat or in the room, or a touch on the belly that
// does not move, leaves it empty.
TEST_F(TutorialTest, OnlyAStrokeOnTheBellyFillsTheBar) {
  StartTutorial();
  struct Miss {
    const char* what;
    Vector2 from, to;
  };
  const Miss misses[] = {
      {"across the head", {300, 760}, {420, 760}},
      {"down the left front leg", {315, 880}, {315, 940}},
      {"on the wall", {560, 300}, {640, 300}},
      {"on the carpet", {150, 1000}, {250, 1000}},
      {"a finger resting on the belly", kBellyLeft, kBellyLeft},
  };
  for (const Miss& m : misses) {
    Stroke(m.from, m.to, 1);
    EXPECT_EQ(Fill(t->livingroomFill), 0) << m.what;
    EXPECT_TRUE(Visible(TutorialScript::TaskHint(t->livingroomCtrl))) << m.what << ": the hint comes back";
  }
  EXPECT_FALSE(t->finishedPeting);
  EXPECT_FALSE(Visible(t->kitchenCtrl));
}

TEST_F(TutorialTest, TheBellyBarKeepsItsProgressBetweenStrokesAndOpensTheKitchen) {
  StartTutorial();
  harness->Press(kBellyLeft);
  harness->Frames(1);
  EXPECT_FALSE(Visible(TutorialScript::TaskHint(t->livingroomCtrl))) << "the hint steps aside for the finger";
  harness->Move(kBellyRight);
  harness->Frames(30);
  EXPECT_TRUE(t->isPetting);
  EXPECT_TRUE(t->characterAnimator->GetBool("isPetting"));
  harness->Release();
  harness->Frames(1);
  const float first = Fill(t->livingroomFill);
  EXPECT_NEAR(first, 0.30f, 0.011f);  // 0.01 a frame for the frames on the belly
  EXPECT_EQ(t->livingroomPercentDisplay->text, std::to_string(static_cast<int>(std::ceil(first * 100 - 0.001f))) + "%");
  EXPECT_FALSE(t->isPetting);
  EXPECT_TRUE(Visible(TutorialScript::TaskHint(t->livingroomCtrl)));
  EXPECT_FALSE(Visible(t->kitchenCtrl));

  // Off the belly half-way: only the frames on it count.
  harness->Press(kBellyLeft);
  harness->Frames(1);
  harness->Move(kBellyRight);
  harness->Frames(20);
  harness->Move({360, 760});  // the head
  harness->Frames(40);
  harness->Release();
  harness->Frames(1);
  EXPECT_NEAR(Fill(t->livingroomFill), first + 0.20f, 0.011f);

  Stroke(kBellyLeft, kBellyRight, 1);
  EXPECT_EQ(Fill(t->livingroomFill), 1);
  EXPECT_EQ(t->livingroomPercentDisplay->text, "100%");
  EXPECT_TRUE(t->finishedPeting);
  EXPECT_EQ(t->Step(), "OpenKitchen");
  EXPECT_TRUE(Visible(t->kitchenCtrl));
  EXPECT_TRUE(t->kitchenCtrl->interactable);
  EXPECT_TRUE(Visible(TutorialScript::PointingHint(t->kitchenCtrl)));
  EXPECT_FALSE(Visible(TutorialScript::TaskHint(t->kitchenCtrl)));
  EXPECT_FALSE(Visible(TutorialScript::TaskHint(t->livingroomCtrl)));
}

// Let go 0.3 or more from the mouth the apple slides back to the table and the hint comes back; nearer,
// the cat eats it.
TEST_F(TutorialTest, AnAppleDroppedTooFarFromTheMouthGoesBackToTheTable) {
  StartTutorial();
  StrokeTheBelly();
  Click("kitchenCtrl");
  EXPECT_FALSE(t->kitchenCtrl->interactable);
  EXPECT_TRUE(Visible(t->kitchenUI));
  const engine::Vector3 rest = t->apple->position();
  for (float away : {0.36f, -0.4f, 1.5f}) {  // the mouth moves a little as the cat opens it
    CarryApple(NearMouth(away));
    EXPECT_FALSE(t->eatFood) << away;
    EXPECT_EQ(t->characterAnimator->GetCurrentStateInfo(0).name, "iddleTutorial") << away;
    harness->Seconds(1);
    EXPECT_EQ(t->apple->position().x, rest.x) << away;
    EXPECT_EQ(t->apple->position().y, rest.y) << away;
    EXPECT_TRUE(Visible(TutorialScript::TaskHint(t->kitchenCtrl))) << away;
    EXPECT_EQ(Fill(t->kitchenFill), 0) << away;
  }
  CarryApple(NearMouth(0.22f));
  EXPECT_TRUE(t->eatFood);
  harness->Seconds(0.3);
  EXPECT_EQ(t->characterAnimator->GetCurrentStateInfo(0).name, "jedeglavna");
  harness->Seconds(0.5);
  EXPECT_EQ(Fill(t->kitchenFill), 1);
  EXPECT_TRUE(t->finishedFeeding);
  EXPECT_EQ(t->Step(), "OpenToilet");
  EXPECT_TRUE(Visible(t->toaletCtrl));
  EXPECT_TRUE(Visible(TutorialScript::PointingHint(t->toaletCtrl)));
  harness->Seconds(1.5);
  EXPECT_EQ(t->characterAnimator->GetCurrentStateInfo(0).name, "wciddleTutorial");
}

// Snatched back from the mouth while it shrinks, the apple comes home whole, to be carried again.
TEST_F(TutorialTest, AnAppleTakenBackFromTheMouthComesHomeWhole) {
  StartTutorial();
  StrokeTheBelly();
  Click("kitchenCtrl");
  const engine::Vector3 rest = t->apple->position();
  CarryApple(NearMouth(0));
  harness->Frames(6);  // shrinking on its way in
  ASSERT_LT(t->apple->localScale.x, 0.8f);
  ASSERT_GT(t->apple->localScale.x, 0.2f);
  const float eaten = Fill(t->kitchenFill);
  CarryApple({600, 400});
  harness->Seconds(1);
  EXPECT_EQ(t->apple->position().y, rest.y);
  EXPECT_EQ(t->apple->localScale.x, 1);
  EXPECT_NEAR(Fill(t->kitchenFill), eaten, 0.03f) << "no more eaten while carried away";
  EXPECT_FALSE(t->finishedFeeding);
  CarryApple(NearMouth(0));
  harness->Seconds(1);
  EXPECT_TRUE(t->finishedFeeding) << "carried to the mouth again, it is eaten";
}

TEST_F(TutorialTest, TheToiletFillsItselfBehindTheDoorThenShowsTheCatAndTheBedroomButton) {
  StartTutorial();
  StrokeTheBelly();
  FeedTheApple();
  Click("toaletCtrl");
  EXPECT_EQ(t->Step(), "UseToilet");
  EXPECT_TRUE(Visible(t->toaletUI));
  EXPECT_FALSE(Visible(t->characterT->gameObject()));
  EXPECT_FALSE(Visible(t->kitchenUI));
  EXPECT_FALSE(Visible(TutorialScript::TaskHint(t->toaletCtrl))) << "nothing to do but watch the bar";
  harness->Seconds(0.5);
  EXPECT_GT(Fill(t->toaletFill), 0.3f);
  EXPECT_LT(Fill(t->toaletFill), 1);
  ASSERT_TRUE(harness->RunUntil([&] { return t->finishedUsingToalet; }, 2));
  EXPECT_TRUE(tutorial::Child(t->toaletUI, 0)->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).IsName("wcFlashFade"));
  harness->Seconds(0.3);
  EXPECT_TRUE(Visible(t->characterT->gameObject()));
  EXPECT_EQ(t->characterAnimator->GetCurrentStateInfo(0).name, "spavaiddleTutorial");
  EXPECT_TRUE(Visible(t->toaletUI)) << "the door fades away first";
  EXPECT_FALSE(Visible(t->bedroomCtrl));
  harness->Seconds(1.5);
  EXPECT_FALSE(Visible(t->toaletUI));
  EXPECT_TRUE(Visible(t->bedroomCtrl));
  EXPECT_TRUE(Visible(TutorialScript::PointingHint(t->bedroomCtrl)));
}

// The lamp switches the light off once, and on again only once the sleep bar is full: taps while the
// bar waits to fill or fills are not heard, nor are taps beside the lamp.
TEST_F(TutorialTest, LampTapsWhileTheSleepBarFillsAreIgnored) {
  StartTutorial();
  WalkToTheBedroom();
  EXPECT_EQ(t->Step(), "LightOff");
  TapObject("bedroom_sheet");
  EXPECT_TRUE(t->isLampOn) << "only the lamp switches the light";
  TapObject("bedroom_lamp");
  EXPECT_FALSE(t->isLampOn);
  EXPECT_TRUE(Visible(t->bedroomDarknes));
  EXPECT_EQ(t->characterAnimator->GetCurrentStateInfo(0).name, "spPocetnaTutorial");
  EXPECT_FALSE(Visible(TutorialScript::TaskHint(t->bedroomCtrl)));

  TapObject("bedroom_lamp");  // before the bar starts
  EXPECT_FALSE(t->isLampOn);
  EXPECT_EQ(Fill(t->bedroomFill), 0);
  ASSERT_TRUE(harness->RunUntil([&] { return Fill(t->bedroomFill) > 0.2f; }, 3));
  TapObject("bedroom_lamp");  // while it fills
  EXPECT_FALSE(t->isLampOn);
  EXPECT_TRUE(Visible(t->bedroomDarknes));
  EXPECT_TRUE(t->increaseSleep);
  EXPECT_EQ(t->Step(), "Sleep");

  ASSERT_TRUE(harness->RunUntil([&] { return !t->increaseSleep; }, 3));
  EXPECT_EQ(Fill(t->bedroomFill), 1);
  EXPECT_EQ(t->Step(), "LightOn");
  EXPECT_TRUE(Visible(TutorialScript::TaskHint(t->bedroomCtrl)));
  EXPECT_TRUE(Visible(Find("LampOnLine")));
  EXPECT_FALSE(Visible(Find("LampOffLine")));
  TapObject("bedroom_lamp");
  EXPECT_TRUE(t->finishedSleeping);
  EXPECT_FALSE(Visible(t->bedroomDarknes));
  EXPECT_EQ(t->characterAnimator->GetCurrentStateInfo(0).name, "spBudjenjeTutorial");
}

// A cat with a name is not named again: the tutorial ends pointing at the way out.
TEST_F(TutorialTest, TheNamingStepIsSkippedWhenANameIsStored) {
  engine::SettingsStore::SetString("PetName", "Biscuit");
  StartTutorial();
  WalkToTheBedroom();
  SleepAndWake();
  EXPECT_FALSE(Visible(t->renamePetButton));
  EXPECT_FALSE(Visible(t->renamePetMenu));
  EXPECT_TRUE(Visible(tutorial::Child(t->skipButton, 0)));
  EXPECT_EQ(t->Step(), "Done");
  EXPECT_EQ(engine::SettingsStore::GetString("PetName"), "Biscuit");
}

TEST_F(TutorialTest, ACatWithoutANameIsNamedAtTheEnd) {
  StartTutorial();
  WalkToTheBedroom();
  SleepAndWake();
  EXPECT_EQ(t->Step(), "NamePet");
  EXPECT_TRUE(Visible(t->renamePetButton));
  EXPECT_TRUE(Visible(tutorial::Child(t->renamePetButton, 0)));
  EXPECT_FALSE(Visible(tutorial::Child(t->skipButton, 0)));
  EXPECT_EQ(t->inputFieldText->text(), "Pomsy");
  Click("renamePetButton");
  EXPECT_FALSE(Visible(t->renamePetButton));
  EXPECT_TRUE(Visible(t->renamePetMenu));
  EXPECT_TRUE(Visible(tutorial::Child(t->renamePetMenu, 2)));
  EXPECT_FALSE(Visible(tutorial::Child(t->renamePetMenu, 3)));

  // The player taps the field, rubs the name out and types another, faster than a key a frame.
  harness->Tap(UiPointOf(t->inputFieldText->gameObject()));
  EXPECT_TRUE(t->inputFieldText->isFocused());
  EXPECT_FALSE(Visible(tutorial::Child(t->renamePetMenu, 2))) << "the edit hint goes once the field is tapped";
  for (int i = 0; i < 5; ++i) {
    engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::Backspace, true));
    engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::Backspace, false));
  }
  for (const char* letter : {"M", "o", "c", "h", "i"}) engine::Input::Queue(engine::InputEvent::Typed(letter));
  harness->Frames(1);
  engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::Return, true));
  harness->Frames(2);
  EXPECT_EQ(t->inputFieldText->text(), "Mochi");
  EXPECT_EQ(t->inputFieldText->characterLimit, 14) << "a name the settings menu can show and edit whole";
  EXPECT_TRUE(Visible(tutorial::Child(t->renamePetMenu, 3))) << "then the save hint";
  EXPECT_FALSE(engine::SettingsStore::HasKey("PetName"));
  Click("SetNewPetName");
  EXPECT_EQ(engine::SettingsStore::GetString("PetName"), "Mochi");
  EXPECT_FALSE(Visible(t->renamePetMenu));
  EXPECT_TRUE(Visible(tutorial::Child(t->skipButton, 0)));
  EXPECT_EQ(t->Step(), "Done");
  harness->Restart(false);  // flushed at once: a crash now keeps the name
  EXPECT_EQ(engine::SettingsStore::GetString("PetName"), "Mochi");
}

// The back key opens and closes the exit menu at any step; the skip button asks before the bedroom's
// step is done and leaves without asking after it.
TEST_F(TutorialTest, TheBackKeyAndTheSkipButtonAskBeforeLeaving) {
  StartTutorial();
  harness->Back();
  harness->Frames(1);
  EXPECT_TRUE(Visible(t->exitMenu));
  Stroke(kBellyLeft, kBellyRight, 1);
  EXPECT_EQ(Fill(t->livingroomFill), 0) << "the menu covers the cat";
  harness->Back();
  harness->Frames(1);
  EXPECT_FALSE(Visible(t->exitMenu));

  StrokeTheBelly();
  FeedTheApple();
  Click("skipButton");
  EXPECT_TRUE(Visible(t->exitMenu));
  Click("CloseExitMenu");
  EXPECT_FALSE(Visible(t->exitMenu));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), Index(SceneId::Tutorial));
  harness->Back();
  harness->Frames(1);
  Click("Quit");
  harness->Frames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), Index(SceneId::Main));
}

TEST_F(TutorialTest, AfterTheBedroomTheSkipButtonLeavesAtOnce) {
  engine::SettingsStore::SetString("PetName", "Biscuit");
  StartTutorial();
  WalkToTheBedroom();
  SleepAndWake();
  Click("skipButton");
  harness->Frames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), Index(SceneId::Main));
}

// Left half-way, by the back key or the skip button, with the step's timed calls still to come: the
// house is as it was, stores nothing new, and stays so through a restart.
TEST_F(TutorialTest, LeftHalfWayTheRealGameIsAsItWasAlsoAfterARestart) {
  struct Leave {
    const char* where;
    std::function<void()> walk;
    bool byBackKey;
  };
  const Leave leaves[] = {
      {"in the middle of a stroke", [this] {
         harness->Press(kBellyLeft);
         harness->Frames(1);
         harness->Move(kBellyRight);
         harness->Frames(30);
         harness->Release();
         harness->Frames(1);
       }, true},
      {"as the apple goes into the mouth", [this] {
         StrokeTheBelly();
         Click("kitchenCtrl");
         CarryApple(NearMouth(0));  // the eating animation is still to come
       }, false},
      {"as the toilet door opens", [this] {
         StrokeTheBelly();
         FeedTheApple();
         Click("toaletCtrl");
         ASSERT_TRUE(harness->RunUntil([&] { return t->finishedUsingToalet; }, 3));
       }, true},
      {"as the cat falls asleep", [this] {
         WalkToTheBedroom();
         TapObject("bedroom_lamp");  // the sleep bar is still to start
       }, false},
  };
  for (const Leave& leave : leaves) {
    SCOPED_TRACE(leave.where);
    StartHouse();
    harness->Seconds(3);
    const HouseNow was = HouseNow::Read();
    OpenTutorial();
    const auto before = Stored();
    leave.walk();
    if (leave.byBackKey) {
      harness->Back();
      harness->Frames(1);
    } else {
      Click("skipButton");
    }
    Click("Quit");
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), Index(SceneId::Main));
    EXPECT_EQ(Stored(), before) << "nothing stored, not even a name";
    ExpectSame(HouseNow::Read(), was);

    // The calls the tutorial had scheduled come due in the house, then the game starts again.
    harness->Seconds(2);
    EXPECT_EQ(TutorialScript::Instance, nullptr);
    const HouseNow atQuit = HouseNow::Read();
    harness->Restart(true);
    StartHouse();
    ExpectSame(HouseNow::Read(), atQuit, 1e-5f);
    EXPECT_FALSE(engine::SettingsStore::HasKey("PetName"));
    harness->Restart(true);
  }
}

// The house before and after a whole tutorial: every meter, balance and experience as it was, and the
// store as it was but for the cat's name.
TEST_F(TutorialTest, TheRealGameIsAsItWasAfterTheTutorial) {
  StartHouse();
  harness->Seconds(3);  // a few ticks: the meters move and are saved
  const HouseNow was = HouseNow::Read();
  OpenTutorial();
  const auto before = Stored();

  WalkToTheBedroom();
  SleepAndWake();
  Click("renamePetButton");
  Click("SetNewPetName");
  auto after = Stored();
  EXPECT_EQ(std::get<std::string>(after.at("PetName")), "Pomsy");
  after.erase("PetName");
  EXPECT_EQ(after, before) << "the tutorial stores the cat's name and nothing else";

  Click("skipButton");
  harness->Frames(3);
  ASSERT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), Index(SceneId::Main));
  ASSERT_EQ(S_TimeManager::minutesSinceLastStart, 0) << "the walk took under half a minute: no time away to count";
  ExpectSame(HouseNow::Read(), was);
}

}  // namespace
