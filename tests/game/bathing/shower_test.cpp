// The shower room in the real house: foam, water, the meter, the reset and the bonus.
#include <cmath>
#include <functional>

#include "engine/anim/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/rooms/RoyalSparkles.hpp"
#include "tests/game/bathing/shower_fixture.hpp"

using namespace petnook;
using petnook::testing::ShowerTest;

namespace {
int Coins() { return CoinAndLevelManager::totalCoins; }
int Xp() { return CoinAndLevelManager::xp; }
}  // namespace

TEST_F(ShowerTest, ADirtyPetWashedCleanPaysFiveCoinsOneByOneAndThirtyExperience) {
  EnterShower(0.62f);
  RubAllOver();
  const int blobs = static_cast<int>(Blobs().size());
  ASSERT_EQ(Raised(), blobs);
  EXPECT_TRUE(ShowerRoomScript::activatedSomeFoam);
  const float wcBefore = S_WCManager::currentWcLevel;
  RunWater(6);
  EXPECT_EQ(Raised(), 0) << "the water washes every blob off";
  EXPECT_GT(ShowerRoomScript::moveBathFoamUp, 0);
  EXPECT_GT(ShowerRoomScript::tubFoam->transform()->localPosition.y, 0) << "the tub's foam rose";
  // Each washed blob adds its step (less the meter's fall in the ticks meanwhile).
  EXPECT_NEAR(S_WCManager::currentWcLevel - wcBefore, blobs * FoamScript::kWcPerBlob, 0.002);
  EXPECT_EQ(LevelManagerScript::characterAnimator->GetCurrentStateInfo(0).name, "kupanjac");

  const int coins = Coins(), xp = Xp();
  harness->Seconds(2.9);
  EXPECT_EQ(Coins(), coins) << "nothing is paid before the reset";
  // From the reset on, the coins arrive one at a time.
  std::vector<int> seen{Coins()};
  for (int i = 0; i < 180; ++i) {
    harness->Frames(1);
    if (Coins() != seen.back()) seen.push_back(Coins());
  }
  EXPECT_EQ(seen, (std::vector<int>{coins, coins + 1, coins + 2, coins + 3, coins + 4, coins + 5}));
  EXPECT_EQ(Xp(), xp + ShowerRoomScript::kBonusXp);
  EXPECT_EQ(engine::SettingsStore::GetInt("coins", 0), coins + 5) << "each coin is saved as it lands";
  EXPECT_FALSE(ShowerRoomScript::activatedSomeFoam);
  EXPECT_FLOAT_EQ(ShowerRoomScript::tubFoam->transform()->localPosition.y, 0);
}

TEST_F(ShowerTest, NothingIsPaidForACleanPetOrForFoamThatNoWaterTouched) {
  struct Case {
    const char* what;
    float wc;
    bool water;
  };
  for (const Case& c : {Case{"foam, no water", 0.6f, false}, Case{"already clean", 0.99f, true}}) {
    SCOPED_TRACE(c.what);
    EnterShower(c.wc);
    RubAllOver();
    ASSERT_GT(Raised(), 0);
    const int coins = Coins(), xp = Xp();
    if (c.water) {
      RunWater(6);
      EXPECT_EQ(Raised(), 0);
    } else {
      // A touch on the soaped head makes the pet shake the foam off; the room resets three seconds later.
      harness->Tap(ScreenPoint(engine::GameObject::Find("Head")->transform()->position()));
      EXPECT_EQ(LevelManagerScript::characterAnimator->GetCurrentStateInfo(0).name, "kupanjac");
    }
    harness->Seconds(6);
    EXPECT_FALSE(ShowerRoomScript::activatedSomeFoam) << "the room reset";
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Xp(), xp);
    l->GoToToalet();
  }
}

// The water runs only while the finger drags the pipe strictly inside 0.2 .. 0.75 of the screen's width.
TEST_F(ShowerTest, ThePipeMovesAndRunsTheWaterOnlyInsideItsBand) {
  struct Case {
    float x;  // pixels of the 720 wide frame
    bool inside;
  };
  for (const Case& c : {Case{100, false}, Case{143, false}, Case{146, true}, Case{300, true}, Case{538, true},
                        Case{541, false}, Case{700, false}}) {
    SCOPED_TRACE(c.x);
    EnterShower(0.8f);
    const float restX = shower->movingShowerPart->position().x;
    // The shower head's right side is past the band: taking the pipe there starts nothing.
    harness->Press({580, 630});
    harness->Frames(1);
    ASSERT_TRUE(shower->hitPipe);
    ASSERT_FALSE(shower->WaterRunning());
    harness->Move({c.x, 500});
    harness->Frames(2);
    EXPECT_EQ(shower->WaterRunning(), c.inside);
    EXPECT_EQ(shower->waterEffect->activeSelf(), c.inside);
    const float expectedX = c.inside ? (c.x - 360) / 100 : restX;
    EXPECT_NEAR(shower->movingShowerPart->position().x, expectedX, 1e-3);
    harness->Release();
    harness->Frames(1);
    EXPECT_FALSE(shower->WaterRunning());
    l->GoToToalet();
    harness->Frames(1);
  }
}

TEST_F(ShowerTest, TheSecondWaterHitWashesABlobAndRaisesTheMeterByItsStep) {
  EnterShower(0.7f);
  RubAllOver();
  FoamScript* blob = Blobs().front();
  ASSERT_TRUE(blob->shown());
  const float wc = S_WCManager::currentWcLevel;
  blob->OnParticleCollision(nullptr);
  EXPECT_TRUE(blob->shown()) << "the first hit only wets it";
  EXPECT_FLOAT_EQ(S_WCManager::currentWcLevel, wc);
  EXPECT_FALSE(ShowerRoomScript::didShower);
  blob->OnParticleCollision(nullptr);
  EXPECT_FALSE(blob->shown());
  EXPECT_FLOAT_EQ(S_WCManager::currentWcLevel, wc + FoamScript::kWcPerBlob);
  EXPECT_EQ(ShowerRoomScript::moveBathFoamUp, 1);
  EXPECT_TRUE(ShowerRoomScript::didShower);
  EXPECT_EQ(l->wcPercent->text, std::to_string(static_cast<int>(std::ceil((wc + FoamScript::kWcPerBlob) * 100))) + "%");
  blob->OnParticleCollision(nullptr);
  EXPECT_FLOAT_EQ(S_WCManager::currentWcLevel, wc + FoamScript::kWcPerBlob) << "a washed blob pays no more";
  // A washed blob keeps its size, so the sponge can't raise it again before the reset.
  RubAllOver();
  EXPECT_FALSE(blob->shown());
}

// Leaving never loses a wash: with the water on, it is settled and paid at once; coins still flying land
// in the balance.
TEST_F(ShowerTest, LeavingTheRoomPaysWhatTheWashEarned) {
  for (bool coinsFlying : {false, true}) {
    SCOPED_TRACE(coinsFlying ? "coins flying" : "water running");
    EnterShower(0.6f);
    RubAllOver();
    const int coins = Coins(), xp = Xp();
    RunWater(5, /*release=*/coinsFlying);
    if (coinsFlying) {
      harness->Seconds(3.1);  // the reset: the coins set off
      ASSERT_LT(Coins(), coins + 5);
    }
    // With the finger still on the pipe only the game itself leaves the room (a level-up does).
    if (coinsFlying) harness->Back();
    else l->GoToToalet();
    harness->Frames(1);
    harness->Release();
    harness->Frames(1);
    EXPECT_FALSE(Shown("showerRoomHolder"));
    EXPECT_EQ(Coins(), coins + 5);
    EXPECT_EQ(Xp(), xp + ShowerRoomScript::kBonusXp);
    EXPECT_FALSE(ShowerRoomScript::headFoam) << "the visit's foam is gone";
    EXPECT_FALSE(S_WCManager::usingShower);
    harness->Seconds(4);
    EXPECT_EQ(Coins(), coins + 5) << "and nothing is paid twice";
  }
}

// Quitting saves, then tears the house down: a wash under way or a pet still shaking is paid, and saved,
// as the room closes (the house's experience bar, which the pay moves, must still be there).
TEST_F(ShowerTest, QuittingDuringAWashKeepsWhatItEarned) {
  for (bool shaking : {false, true}) {
    SCOPED_TRACE(shaking ? "the pet shaking" : "water running");
    EnterShower(0.6f);
    RubAllOver();
    const int coins = Coins(), xp = Xp();
    RunWater(5, /*release=*/shaking);
    if (shaking) harness->Seconds(1);
    harness->Restart(/*graceful=*/true);
    EXPECT_EQ(engine::SettingsStore::GetInt("coins", -1), coins + 5);
    EXPECT_EQ(engine::SettingsStore::GetInt("xp", -1), xp + ShowerRoomScript::kBonusXp);
    StartHouse();
  }
}

// The room's tub is the toilet's equipped one; the royal tub's sparkles show only on the royal tub, and a
// stored choice no slot has shows the first tub.
TEST_F(ShowerTest, TheRoomShowsTheToiletsEquippedTub) {
  struct Case {
    int stored;
    const char* sprite;
    bool sparkles;
  };
  for (const Case& c : {Case{4, "bathRoyal", true}, Case{2, "bathWood", false}, Case{17, "bathClassic", false},
                        Case{-3, "bathClassic", false}}) {
    SCOPED_TRACE(c.stored);
    engine::SettingsStore::SetInt("toalet_bathFront", c.stored);
    EnterShower(0.8f);
    EXPECT_EQ(shower->bathFront->sprite->name, c.sprite);
    EXPECT_EQ(shower->bathBack->sprite->name, c.sprite);
    EXPECT_EQ(shower->bathFrontAnimator->royal(), c.sparkles);
    EXPECT_EQ(shower->bathFrontAnimator->enabled(), c.sparkles);
    EXPECT_EQ(shower->bathFront->transform()->GetChild(0)->localScale.x > 0, c.sparkles);
    EXPECT_EQ(shower->walls->sprite, engine::GameObject::FindIncludingInactive("toalet_wall")
                                         ->GetComponent<engine::SpriteRenderer>()->sprite);
    l->GoToToalet();
  }
}

// Every way out closes the room, the recording room's button (shown while the recorder is on) too.
TEST_F(ShowerTest, EveryRoomButtonLeavesTheShowerRoom) {
  for (void (LevelManagerScript::*room)() : {&LevelManagerScript::GoToLivingRoom, &LevelManagerScript::GoToKitchen,
                                             &LevelManagerScript::GoToBedroom, &LevelManagerScript::GoToRecordingRoom}) {
    EnterShower(0.8f);
    RubAllOver();
    std::invoke(room, *l);  // not (l->*room)(): GCC 12 instruments that form wrongly under the sanitizers
    harness->Frames(1);
    EXPECT_FALSE(Shown("showerRoomHolder"));
    EXPECT_FALSE(Shown("showerRoomMenu"));
    EXPECT_FALSE(ShowerRoomScript::headFoam) << "the visit's foam is gone";
    EXPECT_FALSE(S_WCManager::usingShower);
  }
}
