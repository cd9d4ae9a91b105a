/*
 * Drives the real main-scene controller with a simulated finger and checks what each touch causes:
 * the state the pet plays, the sounds heard, the hit lock, the head count, happiness and
 * experience. Most tests enter a room, settle the pet to rest, press or tap a collider, then read
 * the outcome after a frame. The lock, the counters, the meters and the room hooks are static and
 * outlive a single case, so cases set or clear the ones they depend on before touching anything.
 * Whether a reaction comes on press or on lift depends on the room, so presses and releases are
 * often separate steps.
 */
#include <cmath>
#include <functional>

#include "engine/core/time.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/shell/AdManager.hpp"
#include "tests/game/touch/touch_fixture.hpp"

using namespace petnook;
using petnook::testing::Heard;
using petnook::testing::TouchTest;
using engine::Vector2;

namespace {

using Enter = std::function<void(LevelManagerScript&)>;
const Enter kLivingRoom = [](LevelManagerScript& l) { l.GoToLivingRoom(); };
const Enter kBedroom = [](LevelManagerScript& l) { l.GoToBedroom(); };
const Enter kToilet = [](LevelManagerScript& l) { l.GoToToalet(); };
// The shower is reached from the toilet, where tapping the bath opens it, so both calls are made
// in that order.
const Enter kShowerRoom = [](LevelManagerScript& l) {
  l.GoToToalet();
  l.GoToShowerRoom();
};
const Enter kKitchen = [](LevelManagerScript& l) { l.GoToKitchen(); };

using States = std::set<std::string>;
// Furniture must leave the pet alone, so its rows expect the resting state.
const States kRest = {"iddle"};

}  // namespace

class TouchRoomsTest : public TouchTest {
 protected:
  // Entering a room may start an animation, so a frame runs first and Settle then wipes the state,
  // lock and sound. The parameter is written ::Enter because inside the class the plain name means
  // this method.
  void Enter(const ::Enter& room) {
    room(*l);
    harness->Frames(1);
    Settle();
  }
  // Presses on the named collider and moves `dx` pixels to the right, a frame for each step.
  void PressAndMove(const char* name, float dx) {
    // The press gets a frame of its own, so the touch has a starting point before the move is
    // measured against it. The finger stays down on return; the caller must call Release.
    const Vector2 p = At(name);
    harness->Press(p);
    harness->Frames(1);
    harness->Move({p.x + dx, p.y});
    harness->Frames(1);
  }
  // The frame after the lift is needed because the living room reacts to the lift, and nothing
  // would show before it is processed.
  void Release() {
    harness->Release();
    harness->Frames(1);
  }
};

// Each row only presses, runs a frame and checks, so a reaction that waited for the lift would
// fail. Only furniture stands for the living room here, since its pet reacts on release.
TEST_F(TouchRoomsTest, OutsideTheLivingRoomTapsReactAsTheFingerGoesDown) {
  S_WCManager::currentWcLevel = 0.9f;  // the toilet opens without its sequence
  struct Case {
    const char* room;
    ::Enter enter;
    const char* collider;
    // Any one of these states is accepted, because some reactions have several variants.
    States states;
    Heard sounds;
    // Whether the touch leaves isHit set. Legs lock in the toilet but not in the living room.
    bool locks;
  };
  const Case cases[] = {
      {"bedroom", kBedroom, "Head", {"udaracglava2"}, {"head"}, false},
      {"bedroom", kBedroom, "bedroom_wallAsset", kRest, {"window"}, false},
      {"bedroom", kBedroom, "bedroom_bedBack", kRest, {"beding"}, false},
      {"bedroom", kBedroom, "bedroom_wall", kRest, {"wall"}, false},
      {"bedroom", kBedroom, "bedroom_lamp", {"GoToSleep"}, {"light"}, false},
      {"shower", kShowerRoom, "Head", {"glava", "glava2"}, {"head"}, false},
      {"shower", kShowerRoom, "Stomach", {"stomak"}, {"stomach"}, true},
      {"shower", kShowerRoom, "toalet_BucketFront", kRest, {"bucket"}, false},
      {"toilet", kToilet, "Head", {"glava", "glava2"}, {"head"}, false},
      {"toilet", kToilet, "Stomach", {"stomak"}, {"stomach"}, true},
      {"toilet", kToilet, "LegR", {"nogad", "nogad2"}, {"leg"}, true},
      {"toilet", kToilet, "LegL", {"nogal", "nogal2"}, {"leg"}, true},
      {"toilet", kToilet, "toalet_drape", kRest, {"beding"}, false},
      {"toilet", kToilet, "toalet_door", kRest, {"toaletDoor"}, false},
      {"toilet", kToilet, "toalet_wall", kRest, {"wall"}, false},
      {"kitchen", kKitchen, "Head", {"glava", "glava2"}, {"head"}, false},
      {"kitchen", kKitchen, "kitchen_wallAsset", kRest, {"window"}, false},
      {"kitchen", kKitchen, "kitchen_table", kRest, {"table"}, false},
      {"kitchen", kKitchen, "kitchen_wall", kRest, {"wall"}, false},
      {"kitchen, no food shop", kKitchen, "kitchen_fridge", kRest, {}, false},
      {"living room", kLivingRoom, "livingRoom_window", kRest, {"window"}, false},
      {"living room", kLivingRoom, "livingRoom_carpet", kRest, {"carpet"}, false},
      {"living room", kLivingRoom, "livingRoom_wall", kRest, {"wall"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + ": " + c.collider);
    Enter(c.enter);
    harness->Press(At(c.collider));
    harness->Frames(1);
    EXPECT_TRUE(c.states.count(Playing())) << Playing();
    // The whole set is compared, so an extra sound fails too. Head is bit 3 and wall bit 6: a head
    // tap that also reached the wall behind would read 8 + 64 = 72 and give both names.
    EXPECT_EQ(ear.Heard(), c.sounds);
    EXPECT_EQ(LevelManagerScript::isHit, c.locks);
    Release();
    // The clips last thirty seconds (30000 samples at 1000 a second), so the first sound is
    // stopped before the second tap; otherwise it would be taken for a new one.
    if (c.locks) {
      // While locked the belly ignores the next touch; the legs don't ask.
      ear.Silence();
      Tap(c.collider);
      EXPECT_EQ(ear.Heard(), std::string(c.collider) == "Stomach" ? Heard{} : c.sounds) << "while locked";
    }
    // The lamp row puts the light out; turning it back on keeps the darkness out of the rows that
    // follow.
    l->TurnLightOn();
  }
}

TEST_F(TouchRoomsTest, BedroomHeadTapsKeepTheSleepAndLampReactionsGoing) {
  struct Case {
    bool sleeping;
    const char* playing;
    const char* expected;
    // True if the expected state must start from its beginning, false if it must carry on from
    // where it was.
    bool restarted;
  };
  for (const Case& c : {Case{true, "iddle", "spudarac", true}, Case{true, "spudarac", "spudarac", false},
                        Case{false, "sp lampa", "sp lampa", false}, Case{false, "iddle", "udaracglava2", true}}) {
    SCOPED_TRACE(std::string(c.playing) + (c.sleeping ? ", asleep" : ", awake"));
    Enter(kBedroom);
    S_SleepManager::currentSleepLevel = 0.9f;  // not full: the bedroom check wakes no one meanwhile
    l->characterAnimator->Play(c.playing, 0, 0);
    harness->Seconds(0.5);
    // Set only after the half second, so the pet counts as asleep just for the touch itself.
    S_SleepManager::isSleeping = c.sleeping;
    harness->Press(At("Head"));
    harness->Frames(1);
    EXPECT_EQ(Playing(), c.expected);
    // The reaction states last one second, so one left running since the Play call stands at about
    // 0.5, while one restarted by the press is only a frame old. 0.2 separates the two.
    EXPECT_EQ(l->characterAnimator->GetCurrentStateInfo(0).normalizedTime < 0.2f, c.restarted);
    EXPECT_EQ(ear.Heard(), Heard{"head"});
    Release();
    // The flag is static and would otherwise make the next row enter the bedroom with a sleeping
    // pet.
    S_SleepManager::isSleeping = false;
  }
}

TEST_F(TouchRoomsTest, LivingRoomTapsOnThePetReactWhenTheFingerLifts) {
  struct Case {
    const char* collider;
    States states;
    Heard sounds;
    bool locks;
    int headCount;
  };
  const Case cases[] = {
      {"Head", {"glava", "glava2", "glava3"}, {"head"}, false, 1},
      {"Stomach", {"stomak"}, {"stomach"}, true, 0},
      {"LegR", {"nogad", "nogad2"}, {"leg"}, false, 0},
      {"LegL", {"nogal", "nogal2"}, {"leg"}, false, 0},
      {"Tail", {"rep"}, {"leg"}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.collider);
    Enter(kLivingRoom);
    // The head count is held twice, in this static and in the animator's parameter; both start at
    // zero so that each can be checked against the same number.
    LevelManagerScript::hitsInHead = 0;
    l->characterAnimator->SetInteger("hitsInTheHead", 0);
    harness->Press(At(c.collider));
    harness->Frames(1);
    EXPECT_EQ(Playing(), "iddle") << "nothing before the finger lifts";
    EXPECT_EQ(ear.Heard(), Heard{});
    Release();
    EXPECT_TRUE(c.states.count(Playing())) << Playing();
    EXPECT_EQ(ear.Heard(), c.sounds);
    EXPECT_EQ(LevelManagerScript::isHit, c.locks);
    EXPECT_EQ(LevelManagerScript::hitsInHead, c.headCount);
    EXPECT_EQ(HitsInTheHead(), c.headCount);
  }
}

// Settle clears the lock, state and sound but neither head count, which is why the count can climb
// from 1 to 30 across the loop.
TEST_F(TouchRoomsTest, HeadTapsCountInTheLivingRoomAndStartAgainInTheToiletAndKitchen) {
  States seen;
  for (int i = 1; i <= 30; ++i) {
    Tap("Head");
    seen.insert(Playing());
    EXPECT_EQ(HitsInTheHead(), i);
    Settle();
  }
  // Thirty taps are meant to bring up every variant. If the choice among three were even, a given
  // one would be missed about once in 190000 runs.
  EXPECT_EQ(seen, (States{"glava", "glava2", "glava3"}));
  EXPECT_EQ(LevelManagerScript::hitsInHead, 30);

  S_WCManager::currentWcLevel = 0.9f;
  for (const ::Enter& room : {kToilet, kKitchen}) {
    Enter(room);
    seen.clear();
    for (int i = 0; i < 20; ++i) {
      // Starting from 5 makes the zero below meaningful: the tap must have reset the parameter,
      // not merely left it alone.
      l->characterAnimator->SetInteger("hitsInTheHead", 5);
      Tap("Head");
      seen.insert(Playing());
      EXPECT_EQ(HitsInTheHead(), 0);
      Settle();
    }
    EXPECT_EQ(seen, (States{"glava", "glava2"}));
  }
}

// In the living room a touch on the belly stays undecided until the finger passes the threshold,
// which makes it a stroke, or lifts, which makes it a hit. In the toilet the press alone is a hit
// and dragging changes nothing.
TEST_F(TouchRoomsTest, WhatATouchOnTheBellyBecomes) {
  struct Case {
    const char* name;
    ::Enter room;
    float dx;  // pixels moved with the finger down (the drag threshold is 40 at 320 dpi)
    const char* afterMove;
    const char* afterRelease;
    bool stroke;
  };
  const Case cases[] = {
      {"still", kLivingRoom, 0, "iddle", "stomak", false},
      {"moved to the threshold", kLivingRoom, 40, "iddle", "stomak", false},
      {"moved past it", kLivingRoom, 41, "mazenje", "mazenjekraj", true},
      {"dragged in the toilet", kToilet, 200, "stomak", "stomak", false},
  };
  // The rows with 40 and 41 pixels sit on either side of this limit and prove nothing if it
  // differs, so the test stops here.
  ASSERT_FLOAT_EQ(LevelManagerScript::dragTreshold, 40);
  S_WCManager::currentWcLevel = 0.9f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.room);
    CoinAndLevelManager::xp = 0;
    S_HappinesManager::currentHappinesLevel = 0.4f;
    PressAndMove("Stomach", c.dx);
    EXPECT_EQ(Playing(), c.afterMove);
    EXPECT_EQ(l->increaseHappiness, c.stroke);
    harness->Seconds(0.5);
    // Half a second of stroking at 0.01 a second lifts 0.4 to about 0.405, so 0.403 tells a stroke
    // from no rise.
    EXPECT_EQ(S_HappinesManager::currentHappinesLevel > 0.403f, c.stroke);
    Release();
    // The toilet's "stomak" began at the press and lasts a second; the lift comes little more than
    // half a second in, so it is still playing.
    EXPECT_EQ(Playing(), c.afterRelease);
    EXPECT_EQ(CoinAndLevelManager::xp, c.stroke ? 1 : 0);
    EXPECT_FALSE(l->increaseHappiness);
  }
}

TEST_F(TouchRoomsTest, AStrokeRaisesHappinessWhileTheFingerIsDownAndPaysTheRiseWhenItLifts) {
  struct Case {
    float from;
    double seconds;
    float to;
    int xp;
  };
  // A point a second; at 0.99 the rise stops but the stroke ends as any other.
  for (const Case& c : {Case{0.40f, 5, 0.45f, 5}, Case{0.985f, 3, 0.99f, 1}}) {
    SCOPED_TRACE(c.from);
    Settle();
    CoinAndLevelManager::xp = 0;
    S_HappinesManager::currentHappinesLevel = c.from;
    PressAndMove("Stomach", 120);
    harness->Seconds(c.seconds / 2);
    // "mazenje" lasts half a second before passing to this loop, and even the shorter stroke has
    // run 1.5 seconds by now.
    EXPECT_EQ(Playing(), "mazenjeiddle");
    EXPECT_TRUE(ui::IsShown(l->happinesPercent->gameObject()));
    // Half of the five-second stroke adds 0.025, so 0.425 is displayed as 43%.
    if (c.from < 0.9f) {
      EXPECT_EQ(ui::GetText(l->happinesPercent), "43%");
    }
    harness->Seconds(c.seconds / 2);
    harness->Move(At("Head"));  // the stroke may end anywhere, and ending on the head is no head tap
    harness->Frames(1);
    Release();
    EXPECT_EQ(LevelManagerScript::hitsInHead, 0);
    EXPECT_FLOAT_EQ(l->happinesAtStart, c.from);
    EXPECT_NEAR(l->happinesAtEnd, c.to, 0.0015f);
    // The rise may pass 0.99 by one frame's step at most: 0.01 a second over 60 frames.
    EXPECT_LE(l->happinesAtEnd, 0.99f + 0.01f / 60);
    // Experience follows the rise, not the time: three seconds from 0.985 gain only about half a
    // point before the cap and pay 1.
    EXPECT_EQ(CoinAndLevelManager::xp, c.xp);
    EXPECT_EQ(Playing(), "mazenjekraj");
    EXPECT_FALSE(ui::IsShown(l->happinesPercent->gameObject()));
    EXPECT_EQ(ear.Heard(), Heard{});
    // A rise that went on after the lift would add 0.01 in this second, ten times the tolerance.
    harness->Seconds(1);
    EXPECT_NEAR(S_HappinesManager::currentHappinesLevel, l->happinesAtEnd, 0.001f) << "no rise after the stroke";
  }
}

TEST_F(TouchRoomsTest, AStrokeCutShortByAnotherReactionPaysNothing) {
  S_HappinesManager::currentHappinesLevel = 0.4f;
  PressAndMove("Stomach", 120);
  harness->Seconds(2);
  // Swapping the state by hand takes the pet out of the stroke while the finger is still down. The
  // lift must then neither pay nor play the ending over the new state.
  l->characterAnimator->Play("glava", 0, 0);
  Release();
  EXPECT_EQ(CoinAndLevelManager::xp, 0);
  EXPECT_EQ(Playing(), "glava");
  // Two seconds of stroking bring 0.4 to about 0.42, and that gain is not taken back.
  EXPECT_GT(S_HappinesManager::currentHappinesLevel, 0.415f) << "the rise itself stays";
}

TEST_F(TouchRoomsTest, ALockedReactionIgnoresBodyTapsUntilItEnds) {
  Tap("Stomach");
  ASSERT_EQ(Playing(), "stomak");
  ASSERT_TRUE(LevelManagerScript::isHit);
  ear.Silence();
  // All five taps must fit into the one second "stomak" lasts, since the return to "iddle" ends
  // the lock.
  for (const char* part : {"Head", "Stomach", "LegL", "LegR", "Tail"}) {
    SCOPED_TRACE(part);
    Tap(part);
    EXPECT_EQ(Playing(), "stomak");
    EXPECT_EQ(ear.Heard(), Heard{});
  }
  EXPECT_EQ(LevelManagerScript::hitsInHead, 0);
  EXPECT_EQ(HitsInTheHead(), 0);

  // Back at rest the state's behaviour ends the lock.
  ASSERT_TRUE(harness->RunUntil([&] { return Playing() == "iddle"; }, 2));
  // One more frame lets the behaviour on "iddle" run before the lock is read.
  harness->Frames(1);
  EXPECT_FALSE(LevelManagerScript::isHit);
  Tap("Head");
  EXPECT_EQ(LevelManagerScript::hitsInHead, 1);
  EXPECT_EQ(ear.Heard(), Heard{"head"});
}

// The messages are sent by method name, so renaming a handler shows up here and not at compile
// time. The count starts at 3 to show that setting the lock also clears it.
TEST_F(TouchRoomsTest, ThePetsAnimationEventsSetAndEndTheLock) {
  engine::GameObject* puppet = engine::GameObject::Find("Puppet");
  LevelManagerScript::hitsInHead = 3;
  EXPECT_TRUE(puppet->SendMessage("SetHitStateToTrue"));
  EXPECT_TRUE(LevelManagerScript::isHit);
  EXPECT_EQ(LevelManagerScript::hitsInHead, 0);
  EXPECT_TRUE(puppet->SendMessage("SetHitStateToFalse"));
  EXPECT_FALSE(LevelManagerScript::isHit);
}

TEST_F(TouchRoomsTest, TouchesDoNothingBehindTheExitMenuWithThePetHiddenOrInTheRecordingAndWardrobeRooms) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
  };
  const Case cases[] = {
      {"exit menu", [&] { l->exitMenu->SetActive(true); }},
      {"pet hidden", [&] { l->character->SetActive(false); }},
      {"recording room", [&] { l->GoToRecordingRoom(); }},
      {"wardrobe", [&] {
         l->livingroomHolder->SetActive(false);
         l->livingRoomMenu->SetActive(false);
         l->changeRoomHolder->SetActive(true);
       }},
  };
  // Points are taken while everything is still showing, because a later case hides the pet or its
  // room and a lookup by name may then find nothing.
  const Vector2 head = At("Head"), stomach = At("Stomach"), window = At("livingRoom_window");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(kLivingRoom);
    // Undoes what the previous case switched, so that each case blocks touches by its own means
    // alone.
    l->exitMenu->SetActive(false);
    l->character->SetActive(true);
    l->changeRoomHolder->SetActive(false);
    c.setUp();
    harness->Frames(1);
    Settle();
    S_HappinesManager::currentHappinesLevel = 0.4f;
    LevelManagerScript::hitsInHead = 0;
    harness->Tap(window);
    harness->Tap(head);
    harness->Press(stomach);
    harness->Frames(1);
    // Moving 200 pixels is far past the threshold of 40, so this would be a stroke if the touch
    // were accepted, and a second of it would bring 0.4 to about 0.41.
    harness->Move({stomach.x + 200, stomach.y});
    harness->Seconds(1);
    harness->Release();
    harness->Frames(1);
    EXPECT_EQ(ear.Heard(), Heard{});
    EXPECT_EQ(Playing(), "iddle");
    EXPECT_EQ(LevelManagerScript::hitsInHead, 0);
    EXPECT_FALSE(l->increaseHappiness);
    EXPECT_LT(S_HappinesManager::currentHappinesLevel, 0.401f);
  }
}

TEST_F(TouchRoomsTest, TapsOnTheInterfaceDoNotReachThePetOrTheFurniture) {
  const Vector2 head = At("Head"), window = At("livingRoom_window");
  // The panel spans the whole 720x1280 screen, so it lies over both points.
  auto* cover = build::ColorPanel(canvas, "cover", engine::Color::white(), {0, 0, 720, 1280});
  harness->Frames(1);
  harness->Tap(window);
  harness->Tap(head);
  EXPECT_EQ(ear.Heard(), Heard{});
  EXPECT_EQ(Playing(), "iddle");

  cover->raycastTarget = false;  // a picture that lets taps through
  harness->Tap(window);
  harness->Tap(head);
  // Neither tap is followed by Settle, so both clips are still sounding: 128 for the window and 8
  // for the head read as 136.
  EXPECT_EQ(ear.Heard(), (Heard{"window", "head"}));
}

TEST_F(TouchRoomsTest, RoomControllersDecideTheirOwnPieces) {
  int shopOpened = 0, foamDisposed = 0, foamReset = 0;
  bool furnishing = false, shopReady = true, shopPanel = false, foam = false;
  // These hooks take the place of the room controllers. The lambdas capture the locals by
  // reference, so assigning a variable changes what the touch code is told at the next tap.
  auto& links = LevelManagerScript::touchLinks;
  links.furnishingMenuOpen = [&] { return furnishing; };
  links.kitchenShopReady = [&] { return shopReady; };
  links.shopPanelShown = [&] { return shopPanel; };
  links.ShowKitchenShopMenu = [&] { ++shopOpened; };
  links.activatedSomeFoam = [&] { return foam; };
  links.DisposeFoam = [&] { ++foamDisposed; };
  links.SetDisposeFoamToFalse = [&] { ++foamReset; };
  S_WCManager::currentWcLevel = 0.9f;

  // The fridge opens the shop only when it exists and nothing else covers the kitchen.
  struct Fridge {
    const char* name;
    bool furnishing, ready, panel, mixer;
    int opens;
  };
  for (const Fridge& f : {Fridge{"free", false, true, false, false, 1}, Fridge{"no shop", false, false, false, false, 0},
                          Fridge{"furnishing menu", true, true, false, false, 0},
                          Fridge{"shop open", false, true, true, false, 0}, Fridge{"mixer", false, true, false, true, 0}}) {
    SCOPED_TRACE(f.name);
    Enter(kKitchen);
    furnishing = f.furnishing, shopReady = f.ready, shopPanel = f.panel;
    l->mixerMenu->SetActive(f.mixer);
    shopOpened = 0;
    Tap("kitchen_fridge");
    EXPECT_EQ(shopOpened, f.opens);
    // The click belongs to opening the shop; a refused tap is silent.
    EXPECT_EQ(ear.Heard(), f.opens ? Heard{"click"} : Heard{});
  }
  l->mixerMenu->SetActive(false);

  // The lamp and the bath wait while the furnishing menu is open; the bath also while the toilet is in use.
  for (bool open : {true, false}) {
    SCOPED_TRACE(open ? "furnishing menu open" : "furnishing menu closed");
    furnishing = open;
    Enter(kBedroom);
    Tap("bedroom_lamp");
    EXPECT_EQ(ui::IsShown(l->darknessObj), !open);
    l->TurnLightOn();
    Enter(kToilet);
    Tap("toaletbathFront");
    EXPECT_EQ(ui::IsShown(l->showerRoomHolder), !open);
  }
  // The last pass ended with the shower showing. Entering the toilet again hides it, so the check
  // below can only fail if this tap opens it.
  Enter(kToilet);
  S_WCManager::usingWC = true;
  Tap("toaletbathFront");
  EXPECT_FALSE(ui::IsShown(l->showerRoomHolder));
  S_WCManager::usingWC = false;

  // The soaped pet shakes the foam off; the shower resets it three seconds later.
  furnishing = false;
  for (const char* part : {"Head", "Stomach"}) {
    SCOPED_TRACE(part);
    Enter(kShowerRoom);
    foam = true;
    foamDisposed = foamReset = 0;
    LevelManagerScript::isHit = true;  // the soaped pet reacts even while locked
    harness->Press(At(part));
    harness->Frames(1);
    EXPECT_EQ(Playing(), "kupanjac");
    // Shaking off the foam uses the head sound for the belly as well.
    EXPECT_EQ(ear.Heard(), Heard{"head"});
    EXPECT_EQ(foamDisposed, 1);
    harness->Release();
    // 2.9 and then 0.2 seconds fall on either side of the three-second delay, so a reset that
    // comes early or late fails.
    harness->Seconds(2.9);
    EXPECT_EQ(foamReset, 0);
    harness->Seconds(0.2);
    EXPECT_EQ(foamReset, 1);
    foam = false;
  }

  // The gift balloon pops on release, even during a reaction; nothing is tapped under a wheel or potion panel.
  AdManager::isVideoAvailable = true;  // the balloon stays up while a video can be offered
  // Popping is read from the collider, which is switched off by it. The lookup includes inactive
  // objects in case the balloon is hidden at this point.
  auto* poklon = engine::GameObject::FindIncludingInactive("poklon")->GetComponent<engine::BoxCollider>();
  for (const char* panel : {"newSpinMenu", "newPotionMenu"}) {
    SCOPED_TRACE(panel);
    Enter(kLivingRoom);
    auto* over = engine::GameObject::Create(panel);
    (std::string(panel) == "newSpinMenu" ? l->newSpinMenu : l->newPotionMenu) = over;
    Tap("poklon");
    Tap("Head");
    EXPECT_TRUE(poklon->enabled()) << "not popped";
    EXPECT_EQ(LevelManagerScript::hitsInHead, 0);
    // The panel is removed and a frame run so that the next one is tested alone and the last tap
    // below has nothing over it.
    engine::Destroy(over);
    harness->Frames(1);
  }
  LevelManagerScript::isHit = true;
  Tap("poklon");
  EXPECT_FALSE(poklon->enabled()) << "popped";
  // The popup comes through a delayed call, so the test checks that the call is pending and does
  // not wait for the popup.
  EXPECT_TRUE(l->IsInvoking("ShowBaloonPopup"));
}
