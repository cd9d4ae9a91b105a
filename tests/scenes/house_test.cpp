/*
 * Drives the started house through its room entries, toilet sequence, sleep, back key, popups and
 * ads, and checks what the player would see together with the stored settings and the xp paid.
 * Settings and language that decide how the house starts are written before StartHouse; meters
 * such as currentWcLevel and currentSleepLevel are static fields set after it, just before the
 * call that reads them. Each action comes from a method on `l`, a tap or the back key. Where the
 * outcome needs time, frames or seconds are run before looking, and xp is compared with a value
 * read beforehand.
 */
#include <functional>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/host/DesktopHost.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/shell/TextManager.hpp"
#include "tests/scenes/house_fixture.hpp"

using namespace petnook;
using petnook::testing::HouseTest;
using engine::SettingsStore;

// Sleep goes on at start only when both settings are 1. Either one alone gives the living room and
// an awake pet, so all four combinations are started in turn.
TEST_F(HouseTest, StartsInTheLivingRoomUnlessLeftAsleepInTheBedroom) {
  struct Case {
    int bedroomLast, sleepingNow;
    Rooms expected;
  };
  for (const Case& c : {Case{0, 0, Rooms::Livingroom}, Case{1, 0, Rooms::Livingroom}, Case{0, 1, Rooms::Livingroom},
                        Case{1, 1, Rooms::Bedroom}}) {
    SettingsStore::SetInt("bedroomLast", c.bedroomLast);
    SettingsStore::SetInt("sleepingNow", c.sleepingNow);
    StartHouse();
    // The two numbers printed on failure name the case: "10" is bedroomLast 1 with sleepingNow 0.
    EXPECT_EQ(LevelManagerScript::activeRoom, c.expected) << c.bedroomLast << c.sleepingNow;
    EXPECT_EQ(S_SleepManager::isSleeping, c.expected == Rooms::Bedroom);
  }
}

// Enters the rooms through a table of member function pointers and counts the visible holders
// after each entry, so a holder left on from the room before shows up as a count of 2.
TEST_F(HouseTest, ExactlyOneRoomHolderIsShownAfterEachEntry) {
  StartHouse();
  struct Entry {
    void (LevelManagerScript::*go)();
    const char* holder;
    Rooms room;
  };
  // High enough that GoToToalet opens the room; at 0.5 it would run the toilet sequence instead.
  S_WCManager::currentWcLevel = 0.9f;
  // The living room comes last because the house starts in it: entered first, it would pass
  // without any room having changed.
  for (const Entry& e : {Entry{&LevelManagerScript::GoToKitchen, "kitchenHolder", Rooms::Kitchen},
                         Entry{&LevelManagerScript::GoToToalet, "toaletHolder", Rooms::Toalet},
                         Entry{&LevelManagerScript::GoToBedroom, "bedroomHolder", Rooms::Bedroom},
                         Entry{&LevelManagerScript::GoToRecordingRoom, "recorderRoomHolder", Rooms::Recording},
                         Entry{&LevelManagerScript::GoToLivingRoom, "livingroomHolder", Rooms::Livingroom}}) {
    std::invoke(e.go, *l);  // not (l->*e.go)(): GCC 12 instruments that form wrongly under the sanitizers
    harness->Frames(1);
    int shown = 0;
    // The shower room is counted too, though no entry here leads to it. Shown gives false for a
    // name that isn't found, so the separate check of e.holder below is needed as well.
    for (const char* h : {"livingroomHolder", "kitchenHolder", "toaletHolder", "bedroomHolder", "recorderRoomHolder",
                          "showerRoomHolder"})
      shown += Shown(h);
    EXPECT_EQ(shown, 1) << e.holder;
    EXPECT_TRUE(Shown(e.holder));
    EXPECT_EQ(LevelManagerScript::activeRoom, e.room);
  }
}

// Each room entry commits the store, so what the player did just before it survives a crash.
TEST_F(HouseTest, EveryRoomChangeMakesTheSettingsDurable) {
  StartHouse();
  S_WCManager::currentWcLevel = 0.9f;  // the toilet's room, not its sequence
  int n = 0;
  for (const char* button : {"GoToKitchen", "GoToToalet", "GoToBedroom", "GoToLivingRoom"}) {
    SCOPED_TRACE(button);
    SettingsStore::SetInt("written before the room change", ++n);
    // Shows that the write alone commits nothing. On the first pass the key has never been
    // committed, so Durable gives -1; on the second, 2 is written but the last room change left 1.
    ASSERT_EQ(Durable("written before the room change"), n == 1 ? -1 : n - 1);
    Click(button);
    EXPECT_EQ(Durable("written before the room change"), n);
  }
}

// petScale is set to 0.5 so the two sizes can't be confused: the bedroom uses its own 1.8 and the
// kitchen goes back to petScale.
TEST_F(HouseTest, BedroomScalesThePetTo18WhateverPetScaleIs) {
  StartHouse();
  l->petScale = 0.5f;
  l->GoToBedroom();
  EXPECT_FLOAT_EQ(l->character->transform()->localScale.x, 1.8f);
  l->GoToKitchen();
  EXPECT_FLOAT_EQ(l->character->transform()->localScale.x, 0.5f);
}

// The shower room is shown without becoming the active room. activeRoom stays at Toalet while the
// shower's holder is up, and the back key leads to the toilet, not to the exit menu.
TEST_F(HouseTest, ShowerRoomLeavesTheActiveRoomAndBackKeyReturnsToTheToilet) {
  StartHouse();
  S_WCManager::currentWcLevel = 0.9f;
  l->GoToToalet();
  l->GoToShowerRoom();
  EXPECT_EQ(LevelManagerScript::activeRoom, Rooms::Toalet);
  EXPECT_TRUE(Shown("showerRoomHolder"));
  harness->Back();
  harness->Frames(1);
  EXPECT_TRUE(Shown("toaletHolder"));
  EXPECT_FALSE(Shown("showerRoomHolder"));
}

TEST_F(HouseTest, BackKeyOpensAndClosesTheExitMenu) {
  StartHouse();
  harness->Back();
  harness->Frames(1);
  EXPECT_TRUE(Shown("exitMenu"));
  // The pet is switched off while the menu is up, and closing the menu must bring it back.
  EXPECT_FALSE(l->character->activeSelf());
  harness->Back();
  harness->Frames(1);
  EXPECT_FALSE(Shown("exitMenu"));
  EXPECT_TRUE(l->character->activeSelf());
}

TEST_F(HouseTest, BackKeyDuringATouchDoesNothing) {
  StartHouse();
  // Pressed and not released, so the touch is still held when the back key arrives.
  harness->Press({100, 100});
  harness->Frames(1);
  harness->Back();
  harness->Frames(1);
  EXPECT_FALSE(Shown("exitMenu"));
}

// From 0.3 at 0.01 a tick, 30 steps come to about 0.6, and the sequence ends on the 31st tick,
// with 1 xp paid for each tick.
TEST_F(HouseTest, ToiletAtHalfRunsThirtyOneTicksToSixtyPercentAndPays) {
  StartHouse();
  l->wcIncreasePerMin = 0.6f;  // 0.01 a tick
  S_WCManager::SyncIncreaseRate();
  S_WCManager::currentWcLevel = 0.3f;
  const int xpBefore = CoinAndLevelManager::xp;
  l->GoToToalet();
  EXPECT_TRUE(S_WCManager::usingWC);
  EXPECT_FALSE(l->character->activeSelf());
  EXPECT_TRUE(l->newUsingToaletObject);
  EXPECT_FALSE(l->roomButtons[0]->enabled());
  // The two waits bracket the end: still running at 30.5 s, over by 32 s.
  harness->Seconds(30.5);
  EXPECT_TRUE(S_WCManager::usingWC);
  harness->Seconds(1.5);
  EXPECT_FALSE(S_WCManager::usingWC);
  EXPECT_NEAR(S_WCManager::currentWcLevel, 0.6f, 1e-4);  // set to 0.6, then a tick or two of the normal fall
  EXPECT_EQ(l->wcPercent->text, "60%");
  EXPECT_EQ(CoinAndLevelManager::xp, xpBefore + 31);
  EXPECT_TRUE(l->roomButtons[0]->enabled());
  EXPECT_TRUE(l->character->activeSelf());
  harness->Seconds(2);
  EXPECT_FALSE(l->newUsingToaletObject);  // the overlay faded away
}

// The busy toilet's door says so in the player's language: the art leaves the sign's word to the game (it
// once said "BUSY" to every player, drawn into the picture).
TEST_F(HouseTest, TheBusyDoorSaysSoInThePlayersLanguage) {
  // The language is loaded and switched on before the house starts, so the sign is already German
  // when the sequence brings up its overlay.
  ASSERT_TRUE(TextManager::LoadLanguage("local_de"));
  TextManager::setLng = true;
  StartHouse();
  S_WCManager::currentWcLevel = 0.3f;
  l->GoToToalet();
  ASSERT_TRUE(l->newUsingToaletObject);
  engine::Transform* word = l->newUsingToaletObject->transform()->Find("Busy");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->gameObject()->GetComponent<engine::ui::Text>()->text, "BESETZT");
}

TEST_F(HouseTest, ToiletAtFiftyEightOrWhileBusyDoesNothing) {
  StartHouse();
  S_WCManager::currentWcLevel = 0.58f;
  l->UseWC();
  EXPECT_FALSE(S_WCManager::usingWC);
  // Back to a level that would start the sequence, so only usingShower can be what stops it here.
  S_WCManager::currentWcLevel = 0.3f;
  S_WCManager::usingShower = true;
  l->UseWC();
  EXPECT_FALSE(S_WCManager::usingWC);
}

// Closing the exit menu normally shows the pet again. While the sequence still runs it must not,
// or the pet would stand outside the busy toilet.
TEST_F(HouseTest, ExitMenuDuringTheToiletKeepsThePetHidden) {
  StartHouse();
  S_WCManager::currentWcLevel = 0.3f;
  l->GoToToalet();
  harness->Back();
  harness->Frames(1);
  ASSERT_TRUE(Shown("exitMenu"));
  harness->Back();
  harness->Frames(1);
  EXPECT_FALSE(Shown("exitMenu"));
  EXPECT_FALSE(l->character->activeSelf());
}

// The toilet sequence ends while the exit menu is up: the pet waits behind the menu and comes back when
// the menu closes, also while the overlay still fades.
TEST_F(HouseTest, TheExitMenuClosedAfterTheToiletShowsThePet) {
  StartHouse();
  S_WCManager::currentWcLevel = 0.55f;  // about 5 ticks to 0.6
  l->GoToToalet();
  ASSERT_TRUE(S_WCManager::usingWC);
  harness->Back();
  harness->Frames(1);
  ASSERT_TRUE(Shown("exitMenu"));
  ASSERT_TRUE(harness->RunUntil([] { return !S_WCManager::usingWC; }, 20));
  // Checked before the menu closes: the end of the sequence must not bring the pet out in front of
  // the menu.
  EXPECT_FALSE(l->PetShown()) << "behind the exit menu";
  ASSERT_TRUE(l->newUsingToaletObject) << "the overlay still fades";
  harness->Back();
  harness->Frames(1);
  EXPECT_FALSE(Shown("exitMenu"));
  EXPECT_TRUE(l->PetShown());
}

// Darkness and sleep are separate states: the switch turns on darknessObj but leaves both
// isSleeping and the stored sleepingNow alone.
TEST_F(HouseTest, LightOffAloneStartsNoSleep) {
  StartHouse();
  l->GoToBedroom();
  l->BedroomLightSwitch();
  EXPECT_TRUE(l->darknessObj->activeSelf());
  EXPECT_FALSE(S_SleepManager::isSleeping);
  EXPECT_EQ(SettingsStore::GetInt("sleepingNow", 0), 0);
}

TEST_F(HouseTest, WakingAtTheTopPaysTheRiseAndClearsTheStart) {
  StartHouse();
  l->GoToBedroom();
  // Set before StartSleeping, which stores the current level as the start of the rise that waking
  // pays for.
  S_SleepManager::currentSleepLevel = 0.5f;
  SettingsStore::SetInt("sleepingNow", 1);
  l->StartSleeping();
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat("sleepValueBeforeSleep"), 0.5f);
  S_SleepManager::currentSleepLevel = 0.995f;
  const int xpBefore = CoinAndLevelManager::xp;
  l->CheckBedroomState();
  // Waking is not immediate: the pet still sleeps 1.0 s after the check and is awake by 1.2 s.
  harness->Seconds(1.0);
  EXPECT_TRUE(S_SleepManager::isSleeping);
  harness->Seconds(0.2);
  EXPECT_FALSE(S_SleepManager::isSleeping);
  EXPECT_EQ(CoinAndLevelManager::xp, xpBefore + 50);  // ceil((0.995.. - 0.5) * 100)
  // The default of -1 tells a start cleared to 0 from a key that isn't there.
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat("sleepValueBeforeSleep", -1), 0);
}

// Left asleep in the bedroom just short of rested: the sleep meter passes 0.99 while the game runs, and
// the tick's bedroom check wakes the pet by itself, once, paying the rise.
TEST_F(HouseTest, ASleepingPetWakesByItselfOnceRested) {
  SettingsStore::SetInt("bedroomLast", 1);
  SettingsStore::SetInt("sleepingNow", 1);
  SettingsStore::SetFloat("lastSleepLevel", 0.985f);
  SettingsStore::SetFloat("sleepValueBeforeSleep", 0.6f);
  StartHouse();
  ASSERT_EQ(LevelManagerScript::activeRoom, Rooms::Bedroom);
  ASSERT_TRUE(S_SleepManager::isSleeping);
  const int xpBefore = CoinAndLevelManager::xp;
  // 0.6 % a minute: 0.0001 a tick, so 0.99 is passed after about 50 s.
  harness->Seconds(40);
  ASSERT_TRUE(S_SleepManager::isSleeping) << "woke at sleep " << S_SleepManager::currentSleepLevel;
  // 70 s in all, well past the 50 or so ticks needed to climb from 0.985 to 0.99.
  harness->Seconds(30);
  EXPECT_FALSE(S_SleepManager::isSleeping);
  EXPECT_EQ(SettingsStore::GetInt("sleepingNow", -1), 0);
  // The level is slightly over 0.99 when the pet wakes, so the rise is just above 39 points and
  // rounds up to 40.
  EXPECT_EQ(CoinAndLevelManager::xp, xpBefore + 40);  // ceil((0.99.. - 0.6) * 100)
  harness->Seconds(600);  // rested: no second wake, nothing more paid
  EXPECT_EQ(CoinAndLevelManager::xp, xpBefore + 40);
}

TEST_F(HouseTest, SleepBetweenEightyFiveAndNinetyNineKeepsTheSleepyFlag) {
  StartHouse();
  l->GoToBedroom();
  // Both starting values are tried, since with one alone a check that always set the flag to that
  // value would pass too.
  for (bool before : {true, false}) {
    S_SleepManager::isSleepy = before;
    S_SleepManager::currentSleepLevel = 0.9f;
    l->CheckBedroomState();
    EXPECT_EQ(S_SleepManager::isSleepy, before);
  }
}

TEST_F(HouseTest, PlaceholderScenesLeadBackHome) {
  StartHouse();
  l->ShowMiniGamesMenu();
  harness->Frames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 2);
  harness->Back();
  harness->Frames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainScene");
}

// The first entry to the kitchen is a real change and the second is a repeat. The repeat must skip
// the click and the idle restart, yet still do the rest of the entry, including its ad call.
TEST_F(HouseTest, EnteringTheShownRoomAgainNeitherClicksNorRestartsTheIdle) {
  StartHouse();
  auto* bank = AudioManager::EnsureInstance();
  auto* animator = LevelManagerScript::characterAnimator;
  ASSERT_NE(animator, nullptr);
  l->GoToKitchen();
  EXPECT_TRUE(bank->effectsAsrc->isPlaying()) << "the click of a new room survives the entry's stop";
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("ChooseRightState"));
  // A state other than the idle serves as a marker: had the second entry restarted the idle,
  // "stomak" would be gone.
  animator->Play("stomak", 0, 0);
  harness->Frames(1);
  // Hidden by hand, so finding it active later proves that the second entry showed it again.
  l->wcPercent->gameObject()->SetActive(false);
  const int interstitials = harness->host()->CountOf("Veskor_Reklame");
  l->GoToKitchen();
  EXPECT_FALSE(bank->effectsAsrc->isPlaying());
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("stomak"));
  EXPECT_TRUE(l->wcPercent->gameObject()->activeSelf());  // the rest of the entry still runs
  EXPECT_EQ(harness->host()->CountOf("Veskor_Reklame"), interstitials + 1);
}

// The lower side of the threshold: 0.5 starts the sequence, where 0.58 does nothing in UseWC.
TEST_F(HouseTest, ToiletEntryAtHalfRunsTheSequenceInsteadOfTheRoom) {
  StartHouse();
  S_WCManager::currentWcLevel = 0.5f;
  l->GoToToalet();
  EXPECT_TRUE(S_WCManager::usingWC);
  EXPECT_FALSE(l->character->activeSelf());
  EXPECT_TRUE(Shown("toaletMenu"));  // shown by the sequence, with its overlay
  EXPECT_TRUE(l->newUsingToaletObject);
}

TEST_F(HouseTest, TheRunnersStateNamesTheOpenPopups) {
  StartHouse();
  EXPECT_EQ(GameState()["popups"], nlohmann::json::array());
  ASSERT_NE(PopUpManagerScript::Instance, nullptr);
  PopUpManagerScript::Instance->ShowNotificationPopup("Sorry, you dont have enought coins to buy this item!");
  harness->Frames(2);
  const auto popups = GameState()["popups"];
  ASSERT_EQ(popups.size(), 1u);
  // The reported name must be one that GameObject::Find accepts, so whoever reads the state can
  // reach the popup by it.
  EXPECT_NE(engine::GameObject::Find(popups[0].get<std::string>().c_str()), nullptr);
}

TEST_F(HouseTest, TheBackKeyOverAnAdClosesTheAdNotTheHouse) {
  StartHouse();
  // Replaces the harness's host once the house is up. The ad then covers the game, and the back
  // key must go to the ad first, leaving the exit menu closed.
  engine::Host::Install(std::make_unique<DesktopHost>());
  engine::Host::Call("Veskor_Reklame");
  ASSERT_TRUE(engine::Host::Bridge().CoversGame());
  harness->Back();
  harness->Frames(1);
  EXPECT_FALSE(engine::Host::Bridge().CoversGame());
  EXPECT_FALSE(Shown("exitMenu"));
}
