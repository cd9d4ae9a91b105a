// The popups and the wheel as a player sees them: drawn from real pictures, their buttons reachable, and
// the segment drawn under the pin being the one the wheel reads. PETNOOK_RENDER_SHOTS=<folder> keeps the
// frames as PNGs.
#include <cmath>
#include <cstdlib>

#include "engine/render/texture.hpp"
#include "engine/render/window.hpp"
#include "tests/game/rewards/rewards_fixture.hpp"

using namespace petnook;
using petnook::testing::RewardsTest;
using engine::GameObject;

namespace {

engine::Picture Shot(const std::string& name) {
  engine::ui::Canvas::ForceUpdateCanvases();
  engine::Picture p = engine::Window::Capture();
  if (const char* dir = std::getenv("PETNOOK_RENDER_SHOTS")) engine::SavePNG(p, std::string(dir) + "/" + name + ".png");
  return p;
}

// Every picture of the tree was found (a missing file draws the magenta placeholder).
void ExpectRealPictures(GameObject* root) {
  for (auto* img : root->GetComponentsInChildren<engine::ui::Image>(true)) {
    if (!img->sprite) continue;
    EXPECT_FALSE(img->sprite->isPlaceholder()) << img->gameObject()->name;
  }
}

bool Near(engine::Color a, engine::Color b) {
  const float t = 6.0f / 255;
  return std::fabs(a.r - b.r) <= t && std::fabs(a.g - b.g) <= t && std::fabs(a.b - b.b) <= t;
}

class LookTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    ASSERT_TRUE(engine::Window::Open({.headless = true}));
  }
  void TearDown() override {
    engine::Window::Close();
    RewardsTest::TearDown();
  }

  // A player could tap it now: shown, interactable, and the topmost tap target at its centre.
  static void ExpectTappable(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    auto* button = go->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(button->interactable) << name;
    engine::ui::UiFrame::Build();
    GameObject* hit = engine::ui::UiFrame::Raycast(engine::ui::ScreenCenterOf(go));
    EXPECT_TRUE(hit && (hit == go || hit->transform()->IsChildOf(go->transform()))) << name << " is covered by "
                                                                                     << (hit ? hit->name : "nothing");
  }
};

TEST_F(LookTest, EachPopupIsDrawnFromItsPicturesWithItsButtonsWithinReach) {
  struct Case {
    const char* shot;
    std::function<void()> show;
    const engine::Ref<GameObject>* popup;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {"popup_notification", [&] { manager->ShowNotificationPopup("Sorry, you dont have enought coins to buy this item!"); },
       &manager->newNotificationPopup, {"okButton"}},
      {"popup_buy", [&] { manager->ShowAdaptLookShopPopup("Royal Sofa", "1200", false); }, &manager->newAdaptLookShopPopup,
       {"yesButton", "noButton"}},
      {"popup_level_too_low", [&] { manager->ShowLevelNotHighEnoughToBuy("Golden Lamp", "12", 35, true); },
       &manager->newlevleNotHightEnoughPopup, {"yesButton", "closeButton"}},
      {"popup_balloon", [&] { manager->ShowBaloonPopup(); }, &manager->newBaloonPopup, {"yesButton", "closeButton"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    c.show();
    harness->Frames(1);
    ASSERT_NE(c.popup->get(), nullptr);
    ExpectRealPictures(c.popup->get());
    for (const std::string& b : c.buttons) ExpectTappable(b);
    Shot(c.shot);
    engine::Destroy(c.popup->get());
    harness->Frames(1);
  }
}

// The colour drawn just beside the pin's line, inside the segment under it, is that segment's colour.
TEST_F(LookTest, TheSegmentDrawnUnderThePinIsTheOneTheWheelReads) {
  LevelManagerScript::Instance->ShowSpinMenu();
  harness->Frames(1);
  SpinWheel* wheel = OpenWheel();
  ASSERT_NE(wheel, nullptr);
  ExpectRealPictures(LevelManagerScript::Instance->newSpinMenu.get());
  ExpectTappable("spinButton");
  ExpectTappable("closeButton");

  const float scale = engine::ui::RectTransform::Of(canvas)->rootCanvas()->scaleFactor();
  for (int k : {0, 1, 5, 6, 11}) {
    SCOPED_TRACE(k);
    wheel->SetRotation(30.0f * static_cast<float>(k));
    const engine::Picture p = Shot("wheel_at_segment_" + std::to_string(k));
    ASSERT_EQ(wheel->SegmentAt(wheel->Rotation()), k);
    const engine::Vector2 centre = engine::ui::ScreenCenterOf(wheel->gameObject());
    // 150 units from the centre, 10 degrees left of the pin's line: clear of the prize's icon and amount.
    const float a = 10.0f * 0.017453292f;
    const int x = static_cast<int>(centre.x - std::sin(a) * 150 * scale);
    const int y = static_cast<int>(centre.y + std::cos(a) * 150 * scale);
    auto* seg = LevelManagerScript::Instance->newSpinMenu.get()->transform()->Find("wheelHolder/Wheel/Segment" + std::to_string(k));
    ASSERT_NE(seg, nullptr);
    const engine::Color want = seg->gameObject()->GetComponent<engine::ui::Image>()->color;
    const engine::Color got = p.GetPixel(x, y);
    EXPECT_TRUE(Near(got, want)) << "got " << got.r << " " << got.g << " " << got.b;
  }
}

TEST_F(LookTest, APrizeIsShownOnItsBackdropWithTheClaimButtonWithinReach) {
  LevelManagerScript::Instance->ShowSpinMenu();
  harness->Frames(1);
  SpinWheel* wheel = OpenWheel();
  ASSERT_NE(wheel, nullptr);
  wheel->SetRotation(0);
  Shot("wheel_ready");
  Click("spinButton");
  harness->Seconds(3);
  Shot("wheel_spinning");
  ASSERT_TRUE(harness->RunUntil([&] { return wheel->prizeShown(); }, 20));
  harness->Frames(1);
  ExpectTappable("claimButton");
  Shot("wheel_prize");
  // The jackpot, the potions and the coins each have a display of their own.
  for (int index : {6, 2, 11}) {
    wheel->coinsOrDiamondsWon->SetActive(false);
    wheel->potionWons->SetActive(false);
    wheel->jackpotWon->SetActive(false);
    wheel->PayPrize(index);
    harness->Frames(1);
    Shot("wheel_prize_" + std::to_string(index));
  }
}

}  // namespace
