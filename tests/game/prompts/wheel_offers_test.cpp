// The wheel button, the wheel panel and the gift balloon, with the prize wheel of the rewards module:
// a spin from the wheel button starts the ten-hour cool-down, the balloon's spin leaves it alone.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/render/font.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/physics3d/collider.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/DateTime.hpp"
#include "game/core/S_TimeManager.hpp"
#include "game/rewards/SpinWheel.hpp"
#include "tests/game/prompts/prompts_fixture.hpp"
#include "tests/support/contrast.hpp"
#include "tests/support/drawn_frame.hpp"

using namespace petnook;
using petnook::testing::PromptsTest;
using engine::GameObject;

namespace {

class WheelOffersTest : public PromptsTest {
 protected:
  void SetUp() override {
    PromptsTest::SetUp();
    // The last spin was eleven hours ago: the wheel is free.
    elevenHoursAgo = (DateTime::Now() + TimeSpan::FromHours(-11)).ToStoredText();
    engine::SettingsStore::SetString("lastSpinTime", elevenHoursAgo);
    engine::SettingsStore::SetInt("askedForPremission", 1);
  }
  SpinWheel* OpenWheel() const {
    GameObject* menu = l->newSpinMenu.get();
    return menu ? menu->GetComponentInChildren<SpinWheel>(true) : nullptr;
  }
  // Spins the open wheel with its own button and waits for the prize.
  void SpinToThePrize() {
    SpinWheel* wheel = OpenWheel();
    ASSERT_NE(wheel, nullptr);
    Click("spinButton");
    ASSERT_TRUE(harness->RunUntil([wheel] { return wheel->prizeShown(); }, 20));
  }
  // The balloon popped, its video watched to the end: the popup manager opens the wheel as a gift.
  void OpenGiftWheel() {
    AdManager::isVideoAvailable = true;
    harness->Seconds(1.1);
    TapWorld(l->baloon);
    harness->Seconds(1.6);
    Click("yesButton");
    AdManager::EnsureReceiver();
    harness->Deliver(AdManager::kReceiverName, "IzAS_OdgledaoVideo", "true");
    harness->Seconds(1.1);
    ASSERT_NE(OpenWheel(), nullptr);
    AdManager::isVideoAvailable = false;  // no balloon over the wheel button afterwards
  }
  engine::BoxCollider* BaloonCollider() const {
    GameObject* poklon = l->baloon ? l->baloon->transform()->Find("poklon")->gameObject() : nullptr;
    return poklon ? poklon->GetComponent<engine::BoxCollider>() : nullptr;
  }
  int BaloonPopupsOnScreen() const {
    int n = 0;
    engine::Transform* c = l->canvas->transform();
    for (int i = 0; i < c->childCount(); ++i)
      if (GameObject* go = c->GetChild(i)->gameObject(); go->name == "baloonPopup" && !go->IsDestroyed()) ++n;
    return n;
  }
  // The spin time is the wheel's stop, a little more than a second before the prize can be claimed.
  static bool SpinTimeIsNow() {
    auto spin = S_TimeManager::ReadStoredDate("lastSpinTime");
    return spin && (DateTime::Now() - *spin) < TimeSpan::FromSeconds(3) && !((DateTime::Now() - *spin) < TimeSpan{});
  }
  std::string elevenHoursAgo;
};

TEST_F(WheelOffersTest, TheWheelButtonOpensThePanelAndClaimingStartsTheCooldown) {
  engine::SettingsStore::DeleteKey("lastSpinTime");  // never spun
  StartHouse();
  ASSERT_TRUE(LevelManagerScript::canSpin);
  engine::Animator* buttonAnimator = l->activateSpinButton->gameObject()->GetComponent<engine::Animator>();
  ASSERT_NE(buttonAnimator, nullptr);
  EXPECT_TRUE(buttonAnimator->enabled());

  Click("activateSpinButton");
  GameObject* menu = l->newSpinMenu.get();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->transform()->parent(), l->canvas->transform());
  auto* rt = engine::ui::RectTransform::Of(menu);
  EXPECT_EQ(rt->anchorMin, engine::Vector2(0, 0));
  EXPECT_EQ(rt->anchorMax, engine::Vector2(1, 1));
  EXPECT_EQ(rt->sizeDelta, engine::Vector2(0, 0));
  EXPECT_FALSE(l->PetShown());
  EXPECT_EQ(harness->host()->calls.back().method, "HideBanner");

  SpinToThePrize();
  // The wheel locked its button when it stopped; a first spin ever counts from the stop.
  EXPECT_FALSE(LevelManagerScript::canSpin);
  EXPECT_FALSE(l->activateSpinButton->interactable);
  EXPECT_TRUE(Shown("spinTimer"));
  EXPECT_FALSE(buttonAnimator->enabled());
  EXPECT_FLOAT_EQ(l->activateSpinButton->transform()->localEulerAngles().z, 0) << "locked at rest";

  l->Claim();  // what the wheel's claim button asks of the main scene
  harness->Frames(1);
  EXPECT_TRUE(SpinTimeIsNow());
  EXPECT_EQ(l->newSpinMenu.get(), nullptr);
  EXPECT_TRUE(l->PetShown());
  EXPECT_EQ(harness->host()->calls.back().method, "ShowBanner");
}

// The cool-down under the wheel button as the player sees it: its words lie on one plain colour (bare, they
// ran over the television's outline and whatever wall was chosen), read at 4.5:1 or better, and stay on
// the screen (they reached its right edge).
TEST_F(WheelOffersTest, TheCooldownReadsOnAPlainGroundInsideTheScreen) {
  engine::SettingsStore::SetString("lastSpinTime", (DateTime::Now() + TimeSpan::FromHours(-1)).ToStoredText());
  StartHouse();
  harness->Seconds(1.5);
  ASSERT_FALSE(LevelManagerScript::canSpin);
  ASSERT_TRUE(l->spinTimer->gameObject()->activeInHierarchy());
  ASSERT_FALSE(l->spinTimer->text.empty());
  ASSERT_TRUE(engine::Window::Open({.headless = true}));
  const auto frame = &testing_support::DrawnFrame;
  // Where the words are drawn: the laid-out line, centred in the label (screen pixels, bottom-left origin).
  const engine::Rect label = engine::ui::RectTransform::Of(l->spinTimer->gameObject())->screenRect();
  const engine::TextStyle style = l->spinTimer->StyleFor(label.size());
  const engine::TextLayout line = engine::LayoutText(l->spinTimer->text, style);
  const engine::Rect words{label.center().x - line.width / 2, label.center().y - line.height / 2, line.width, line.height};
  const engine::Picture with = frame();
  l->spinTimer->SetEnabled(false);
  const engine::Picture ground = frame();
  l->spinTimer->SetEnabled(true);
  engine::Window::Close();
  EXPECT_GE(words.xMin(), 4);
  EXPECT_LE(words.xMax(), static_cast<float>(ground.width) - 4);
  EXPECT_GE(testing_support::DrawnContrast(with, ground, words), 4.5);
  // The ground under the digits' bodies (the middle of the line, where every glyph of "09:59:56" has ink):
  // its most distinct colour against the first.
  double spread = 1;
  const engine::Color first = ground.GetPixel(static_cast<int>(words.xMin()), static_cast<int>(words.center().y));
  for (int y = static_cast<int>(words.center().y - 0.3f * words.height); y < static_cast<int>(words.center().y + 0.3f * words.height); ++y)
    for (int x = static_cast<int>(std::ceil(words.xMin())); x < static_cast<int>(words.xMax()); ++x)
      spread = std::max(spread, testing_support::ContrastRatio(ground.GetPixel(x, y), first));
  EXPECT_LT(spread, 1.2) << "the ground under the words is not one colour";
}

TEST_F(WheelOffersTest, ABalloonSpinLeavesTheCooldownAlone) {
  StartHouse();
  AdManager::isVideoAvailable = true;
  harness->Seconds(1.1);  // the tick finds a video ready and lets the balloon float
  ASSERT_TRUE(Shown("baloon"));
  ASSERT_TRUE(BaloonCollider()->enabled());

  TapWorld(l->baloon);
  engine::Animator* balloonAnimator = l->baloon->GetComponent<engine::Animator>();
  EXPECT_TRUE(balloonAnimator->GetCurrentStateInfo(0).IsName("puca"));
  EXPECT_FALSE(BaloonCollider()->enabled()) << "off at the first pop";
  TapWorld(l->baloon);  // a second tap before the popup finds nothing to pop
  harness->Seconds(1.2);
  EXPECT_EQ(BaloonPopupsOnScreen(), 0);
  harness->Seconds(0.4);
  EXPECT_EQ(BaloonPopupsOnScreen(), 1);
  EXPECT_FALSE(Shown("baloon"));
  EXPECT_FALSE(l->PetShown());

  // The player watches the video to the end; a second later the popup manager opens the wheel.
  Click("yesButton");
  EXPECT_EQ(Calls("ShowRewardVide0"), 1);
  AdManager::EnsureReceiver();
  harness->Deliver(AdManager::kReceiverName, "IzAS_OdgledaoVideo", "true");
  harness->Seconds(1.1);
  EXPECT_FALSE(l->shouldSetSpinTime) << "a gift spin";
  SpinToThePrize();
  l->Claim();
  harness->Frames(1);
  EXPECT_EQ(engine::SettingsStore::GetString("lastSpinTime"), elevenHoursAgo) << "the gift left the cool-down alone";
  EXPECT_TRUE(l->shouldSetSpinTime) << "the next claim starts the cool-down again";

  // The wheel is still free: the next tick lights its button, and a spin from it starts the cool-down.
  harness->Seconds(1.1);
  ASSERT_TRUE(LevelManagerScript::canSpin);
  Click("activateSpinButton");
  SpinToThePrize();
  l->Claim();
  EXPECT_TRUE(SpinTimeIsNow());
}

TEST_F(WheelOffersTest, TheBalloonFloatsOnlyWhileAVideoIsReady) {
  StartHouse();
  EXPECT_FALSE(Shown("baloon"));
  AdManager::isVideoAvailable = true;
  harness->Seconds(1.1);
  EXPECT_TRUE(Shown("baloon"));
  EXPECT_TRUE(l->baloon->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).IsName("float"));
  AdManager::isVideoAvailable = false;
  harness->Seconds(1.1);
  EXPECT_FALSE(Shown("baloon"));
}

TEST_F(WheelOffersTest, APoppedBalloonComesBackWholeWithTheNextVideo) {
  StartHouse();
  AdManager::isVideoAvailable = true;
  harness->Seconds(1.1);
  TapWorld(l->baloon);
  harness->Seconds(1.6);
  ASSERT_FALSE(Shown("baloon"));
  Click("closeButton");  // no thanks: the pet comes back, the balloon waits for the next video
  ASSERT_TRUE(l->PetShown());
  harness->Seconds(1.1);
  ASSERT_TRUE(Shown("baloon"));
  EXPECT_TRUE(l->baloon->transform()->Find("Picture")->gameObject()->activeSelf()) << "the pop's hiding is undone";
  EXPECT_TRUE(l->baloon->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).IsName("float"));
  EXPECT_TRUE(BaloonCollider()->enabled());
}

// Off the prize screen by any route (the claim button, the back key, a kill) the spin is taken: the
// cool-down is stored with the prize, so the wheel button stays locked.
TEST_F(WheelOffersTest, LeavingThePrizeScreenAnyWayStoresTheSpinTime) {
  for (const std::string way : {"claim", "back key", "killed"}) {
    SCOPED_TRACE(way);
    engine::SettingsStore::SetString("lastSpinTime", elevenHoursAgo);
    StartHouse();
    ASSERT_TRUE(LevelManagerScript::canSpin);
    Click("activateSpinButton");
    SpinToThePrize();
    const int coins = CoinAndLevelManager::totalCoins, gems = CoinAndLevelManager::totalGems;
    if (way == "claim") {
      Click("claimButton");
    } else if (way == "back key") {
      harness->Back();
      harness->Frames(2);
    } else {
      harness->Restart(false);
      StartHouse();
    }
    EXPECT_EQ(l->newSpinMenu.get(), nullptr);
    EXPECT_TRUE(l->PetShown());
    EXPECT_TRUE(SpinTimeIsNow());
    EXPECT_EQ(CoinAndLevelManager::totalCoins, coins) << "the prize paid stays paid";
    EXPECT_EQ(CoinAndLevelManager::totalGems, gems);
    harness->Seconds(1.1);
    EXPECT_FALSE(LevelManagerScript::canSpin);
    EXPECT_FALSE(l->activateSpinButton->interactable);
  }
}

// While the wheel turns there is no way off it: the back key waits, the prize comes.
TEST_F(WheelOffersTest, TheBackKeyWaitsWhileTheWheelTurns) {
  StartHouse();
  Click("activateSpinButton");
  SpinWheel* wheel = OpenWheel();
  ASSERT_NE(wheel, nullptr);
  Click("spinButton");
  harness->Seconds(3);
  ASSERT_TRUE(wheel->spinning());
  harness->Back();
  harness->Frames(2);
  EXPECT_EQ(OpenWheel(), wheel);
  ASSERT_TRUE(harness->RunUntil([wheel] { return wheel->prizeShown(); }, 20));
  harness->Back();
  harness->Frames(2);
  EXPECT_EQ(l->newSpinMenu.get(), nullptr);
  EXPECT_TRUE(SpinTimeIsNow());
}

// Saying no to the balloon, with its close button or the back key, leaves the wheel as it was: the pet
// comes back and the wheel button's next spin starts the cool-down.
TEST_F(WheelOffersTest, DecliningTheBalloonLeavesTheWheelArmed) {
  for (const char* way : {"closeButton", "back key"}) {
    SCOPED_TRACE(way);
    engine::SettingsStore::SetString("lastSpinTime", elevenHoursAgo);
    StartHouse();
    AdManager::isVideoAvailable = true;
    harness->Seconds(1.1);
    TapWorld(l->baloon);
    harness->Seconds(1.6);
    ASSERT_EQ(BaloonPopupsOnScreen(), 1);
    ASSERT_FALSE(l->PetShown());
    if (std::string(way) == "closeButton") {
      Click("closeButton");
    } else {
      harness->Back();
      harness->Frames(2);
    }
    EXPECT_EQ(BaloonPopupsOnScreen(), 0);
    EXPECT_TRUE(l->PetShown());
    AdManager::isVideoAvailable = false;  // the balloon stays away: the wheel button is clear to tap
    Click("activateSpinButton");
    SpinToThePrize();
    Click("claimButton");
    EXPECT_TRUE(SpinTimeIsNow());
  }
}

// Leaving a gift spin early still gives the wheel button its cool-down back.
TEST_F(WheelOffersTest, TheBackKeyOffAGiftSpinRearmsTheWheelButton) {
  StartHouse();
  OpenGiftWheel();
  SpinToThePrize();
  harness->Back();
  harness->Frames(2);
  EXPECT_EQ(engine::SettingsStore::GetString("lastSpinTime"), elevenHoursAgo);
  EXPECT_TRUE(l->shouldSetSpinTime);
  harness->Seconds(1.1);
  ASSERT_TRUE(LevelManagerScript::canSpin);
  Click("activateSpinButton");
  SpinToThePrize();
  harness->Back();
  harness->Frames(2);
  EXPECT_TRUE(SpinTimeIsNow());
}

TEST_F(WheelOffersTest, ClosingTheWheelShowsThePetWithoutTouchingTheCooldown) {
  StartHouse();
  Click("activateSpinButton");
  ASSERT_NE(l->newSpinMenu.get(), nullptr);
  l->CloseSpinMenu();
  harness->Frames(1);
  EXPECT_EQ(l->newSpinMenu.get(), nullptr);
  EXPECT_TRUE(l->PetShown());
  EXPECT_EQ(engine::SettingsStore::GetString("lastSpinTime"), elevenHoursAgo);
}

}  // namespace
