// The hub on its real scene: the buttons appear one by one, a pick loads its game a second later behind an
// interstitial on every third launch, the lock after a pick, the picks without a name, the hidden entry,
// the way home and the placeholders of games not built yet.
#include <cmath>

#include "engine/render/window.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/minigames/hub/MiniGameSceneScript.hpp"
#include "scenes/minigames/minigame_table.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"
#include "tests/support/drawn_frame.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {

class HubTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    JsonParserScript::ParseData();  // the way home opens the house
  }
  static MiniGameSceneScript* Hub() { return MiniGameSceneScript::Instance; }
  // Opens the hub and waits until every button is in.
  void OpenHub() {
    Open(SceneId::MiniGamesHub);
    ASSERT_NE(Hub(), nullptr);
    harness->Seconds(MiniGameSceneScript::kButtonDelay * static_cast<double>(Hub()->buttons.size()) + 0.5);
  }
  static size_t ShownButtons() { return Hub()->ShownGameButtons().size(); }
  // Picks a game from the hub and waits for its scene.
  void Pick(const std::string& button, SceneId scene) {
    OpenHub();
    Click(button);
    harness->Seconds(MiniGameSceneScript::kLoadDelay + 0.1);
    ASSERT_EQ(SceneIndex(), Index(scene)) << button;
  }
};

TEST_F(HubTest, TheButtonsComeInOneAfterAnother) {
  Open(SceneId::MiniGamesHub);
  const size_t games = Hub()->buttons.size() - 1;  // all but the way home
  EXPECT_EQ(ShownButtons(), 2u) << "the first button and the hidden entry";
  std::string why;
  EXPECT_FALSE(CanClick("Pong", &why)) << "still too small to tap";
  harness->Seconds(1.0);
  EXPECT_EQ(ShownButtons(), 6u);
  EXPECT_TRUE(CanClick("DropTheBall", &why)) << why;
  harness->Seconds(MiniGameSceneScript::kButtonDelay * static_cast<double>(games));
  EXPECT_EQ(ShownButtons(), games + 1);
  EXPECT_EQ(Hub()->ShownGameButtons().back(), (std::pair<std::string, int>{"LoadCubeJump", Index(SceneId::HiddenEntry)}));
  EXPECT_TRUE(CanClick("LoadMainScene", &why)) << why;
}

// A tile's picture sways up to 2.5 degrees either way while the hub waits: at either end of the sway every
// pixel it draws stays on the tile's sky panel (a picture with a square backdrop of its own once poked its
// corners over the panel's rounded border).
TEST_F(HubTest, EveryPictureStaysOnItsTilesSkyPanelWhileItSways) {
  OpenHub();
  ASSERT_TRUE(engine::Window::Open({.headless = true}));
  const auto frame = &testing_support::DrawnFrame;
  // The tile picture's sky panel (game/minigames/hub/art.py): a rectangle with round corners of 20 px and a
  // 3 px border, in tile pixels from the top left; a pixel may reach its border's outer edge.
  constexpr float kX = 17 - 1.5f, kY = 13 - 1.5f, kW = 178 + 3, kH = 124 + 3, kR = 20 + 1.5f;
  auto onPanel = [&](float x, float y) {
    const float dx = std::max({kX + kR - x, x - (kX + kW - kR), 0.0f});
    const float dy = std::max({kY + kR - y, y - (kY + kH - kR), 0.0f});
    return x >= kX && x <= kX + kW && y >= kY && y <= kY + kH && dx * dx + dy * dy <= kR * kR;
  };
  int tiles = 0;
  for (engine::Animator* button : Hub()->buttons) {
    engine::Transform* icon = button->transform()->Find("Icon");
    if (!icon) continue;  // the way home
    ++tiles;
    auto* picture = icon->gameObject()->GetComponent<engine::ui::Image>();
    const engine::Rect tile = engine::ui::RectTransform::Of(button->gameObject())->screenRect();
    for (const float angle : {2.5f, -2.5f}) {
      icon->SetLocalEulerAngles({0, 0, angle});
      const engine::Picture shown = frame();
      picture->SetEnabled(false);
      const engine::Picture bare = frame();
      picture->SetEnabled(true);
      int off = 0;
      for (int y = static_cast<int>(tile.yMin()); y < static_cast<int>(tile.yMax()); ++y)
        for (int x = static_cast<int>(tile.xMin()); x < static_cast<int>(tile.xMax()); ++x) {
          const engine::Color a = shown.GetPixel(x, y), b = bare.GetPixel(x, y);
          const bool drawn = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f;
          off += drawn && !onPanel(static_cast<float>(x) + 0.5f - tile.xMin(), tile.yMax() - (static_cast<float>(y) + 0.5f));
        }
      EXPECT_EQ(off, 0) << button->gameObject()->name << " at " << angle << " degrees";
    }
  }
  EXPECT_EQ(tiles, 15);
  engine::Window::Close();
}

// The first three launches of an app run show no interstitial; the 4th and the 7th do, also after a visit
// to the house in between.
TEST_F(HubTest, EveryThirdLaunchOfTheAppRunShowsAnInterstitial) {
  std::vector<int> shown;  // by each launch (the house asks for its own as well)
  for (int launch = 1; launch <= 7; ++launch) {
    OpenHub();
    const int before = Interstitials();
    Click(launch % 2 ? "StickHero" : "Stack");
    shown.push_back(Interstitials() - before);
    harness->Seconds(MiniGameSceneScript::kLoadDelay + 0.1);
    if (launch == 3) {
      Open(SceneId::MiniGamesHub);
      Hub()->LoadMainScene();
      harness->Frames(2);
      ASSERT_EQ(SceneIndex(), Index(SceneId::Main));
    }
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 1, 0, 0, 1}));
  EXPECT_EQ(AnalyticsCount("MiniGameStarted***StickHero"), 4);
  EXPECT_EQ(AnalyticsCount("MiniGameStarted***Stack"), 3);
}

TEST_F(HubTest, ASecondTapWithinTheSecondAfterAPickDoesNothing) {
  OpenHub();
  Click("Stack");
  EXPECT_TRUE(Hub()->buttons[5]->GetCurrentStateInfo(0).IsName("Pressed"));
  std::string why;
  EXPECT_FALSE(CanClick("Pong", &why));
  EXPECT_NE(why.find("not interactable"), std::string::npos) << why;
  const engine::Vector2 pong = engine::ui::ScreenCenterOf(Find("Pong"));
  harness->Tap({pong.x, static_cast<float>(engine::Screen::height) - pong.y});
  EXPECT_EQ(Hub()->_sceneId, Index(SceneId::Stack));
  EXPECT_EQ(AnalyticsCount("MiniGameStarted***Pong"), 0);
  // The last two stay usable.
  EXPECT_TRUE(CanClick("LoadEatingMiniGame", &why)) << why;
  EXPECT_TRUE(CanClick("LoadMainScene", &why)) << why;
  harness->Seconds(0.8);
  EXPECT_EQ(SceneIndex(), Index(SceneId::MiniGamesHub)) << "the pick waits a second";
  harness->Seconds(0.3);
  EXPECT_EQ(SceneIndex(), Index(SceneId::Stack));
}

// A pick without a name loads its scene without the press animation, and the launch report repeats the
// last name (empty before any).
TEST_F(HubTest, PicksWithoutANameKeepTheLastName) {
  Pick("KnifeHit", SceneId::KnifeHit);
  EXPECT_EQ(AnalyticsCount("MiniGameStarted***"), 1);
  Pick("StickHero", SceneId::StickBridge);
  OpenHub();
  Click("GeometryRunner");
  EXPECT_FALSE(Hub()->buttons[13]->GetCurrentStateInfo(0).IsName("Pressed"));
  EXPECT_EQ(MiniGameSceneScript::miniGameName, "StickHero");
  harness->Seconds(1.1);
  EXPECT_EQ(SceneIndex(), Index(SceneId::GeometryRunner));
  EXPECT_EQ(AnalyticsCount("MiniGameStarted***StickHero"), 2);
}

TEST_F(HubTest, TwentyTapsOnTheTitleOpenTheHiddenEntry) {
  OpenHub();
  for (int i = 1; i < MiniGameSceneScript::kHiddenEntryTaps; ++i) Click("LoadCubeJump");
  EXPECT_EQ(SceneIndex(), Index(SceneId::MiniGamesHub));
  const size_t calls = harness->host()->calls.size();
  Click("LoadCubeJump");
  EXPECT_EQ(SceneIndex(), Index(SceneId::HiddenEntry));
  EXPECT_EQ(harness->host()->calls.size(), calls) << "no report, no ad";
  // Coming back starts the count again.
  OpenHub();
  Click("LoadCubeJump");
  EXPECT_EQ(SceneIndex(), Index(SceneId::MiniGamesHub));
}

TEST_F(HubTest, TheWayHomeAndTheEatingGameLoadAtOnce) {
  OpenHub();
  Click("LoadEatingMiniGame");
  EXPECT_EQ(SceneIndex(), Index(SceneId::EatingGame));
  EXPECT_EQ(AnalyticsCount("MiniGameStarted***"), 0);
  OpenHub();
  harness->Back();
  EXPECT_EQ(SceneIndex(), Index(SceneId::Main));
  OpenHub();
  Click("LoadMainScene");
  EXPECT_EQ(SceneIndex(), Index(SceneId::Main));
}

// A game not built yet says so and leads back to the hub, by its button or the back key.
// Whichever games are not built yet: each opens the placeholder that names it and leads back.
TEST_F(HubTest, AGameNotBuiltYetSaysSoAndLeadsBack) {
  OpenHub();
  std::vector<std::pair<std::string, const MiniGameScene*>> unbuilt;
  for (const auto& [button, scene] : Hub()->ShownGameButtons())
    if (const MiniGameScene* game = FindMiniGameScene(scene); game && !game->builder) unbuilt.emplace_back(button, game);
  if (unbuilt.empty()) GTEST_SKIP() << "every game is built";
  const auto& [button, game] = unbuilt.front();
  Pick(button, game->id);
  EXPECT_EQ(ui::GetText(Find("Title")->GetComponent<engine::ui::Text>()), std::string(game->title) + " will open here soon.");
  Click("GoHome");
  EXPECT_EQ(SceneIndex(), Index(SceneId::MiniGamesHub));
  const auto& [lastButton, lastGame] = unbuilt.back();
  Pick(lastButton, lastGame->id);
  harness->Back();
  EXPECT_EQ(SceneIndex(), Index(SceneId::MiniGamesHub));
}

}  // namespace
