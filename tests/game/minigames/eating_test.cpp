// The eating game on its real scene: right and wrong taps, the time bonus, the best score, pause and
// resume keeping one countdown, the reset's deal, and a run that pays nothing and shows no ads.
#include "engine/core/log.hpp"
#include "game/minigames/eating/EatingMiniGameScript.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {

class EatingTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Open(SceneId::EatingGame);
    ASSERT_NE(G(), nullptr);
  }
  static EatingMiniGameScript* G() { return EatingMiniGameScript::Instance; }
  void Start() {
    Click("StartGame");
    ASSERT_TRUE(G()->running());
  }
  // Feeds the food at the front and waits for the row to settle.
  void EatRight() {
    Click("Eat" + G()->FrontFood());
    ASSERT_TRUE(harness->RunUntil([] { return !G()->moving; }, 2));
  }
  void EatWrong() {
    for (const std::string& food : EatingMiniGameScript::FoodNames())
      if (food != G()->FrontFood()) {
        Click("Eat" + food);
        return;
      }
  }
  static int TimeLeft() { return static_cast<int>(G()->_timeForLevel); }
  static float Bar() { return ui::GetFill(G()->timerFill); }
};

TEST_F(EatingTest, OpensInLandscapeOnItsStartMenuWithARowOfFood) {
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Landscape);
  EXPECT_TRUE(Shown("tapToStartMenu"));
  EXPECT_EQ(G()->FoodsInRow(), G()->foodToInit);
  EXPECT_EQ(ui::GetText(G()->timerDisplay), "60");
  EXPECT_FLOAT_EQ(Bar(), 1);
  for (int i = 0; i < G()->foodHolder->transform()->childCount(); ++i) {
    const std::string& name = G()->foodHolder->transform()->GetChild(i)->gameObject()->name;
    const auto& names = EatingMiniGameScript::FoodNames();
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
  EXPECT_EQ(G()->Status().panel, "Start");
}

// A wrong tap costs twice the bonus (10 s of 60: a sixth of the bar); with 10 s or less left it ends the run.
TEST_F(EatingTest, AWrongTapCostsTenSeconds) {
  struct Case {
    float left;
    int after;
    bool over;
  };
  for (const Case& c : {Case{60, 50, false}, Case{25, 15, false}, Case{10, 0, true}, Case{7, 0, true}}) {
    SCOPED_TRACE(c.left);
    if (!G()->running()) Click(Shown("gameOverMenu") ? "StartGameAgain" : "StartGame");
    G()->_timeForLevel = c.left;
    ui::SetFill(G()->timerFill, c.left / 60);
    EatWrong();
    EXPECT_EQ(TimeLeft(), c.after);
    EXPECT_NEAR(Bar(), std::max(0.0f, c.left / 60 - 1.0f / 6), 1e-5f);
    EXPECT_EQ(ui::GetText(G()->timerDisplay), std::to_string(c.after));
    EXPECT_EQ(Shown("gameOverMenu"), c.over);
    EXPECT_EQ(G()->currentScore, 0);
  }
}

TEST_F(EatingTest, RightTapsScoreAndEveryFifthAddsTimeButNeverAboveTheStart) {
  Start();
  for (int i = 0; i < 4; ++i) EatRight();
  EXPECT_EQ(G()->currentScore, 4);
  EXPECT_EQ(ui::GetText(G()->currentScoreDisplay), "4");
  EXPECT_EQ(G()->FoodsInRow(), G()->foodToInit) << "a new food joins for each one eaten";
  G()->_timeForLevel = 58;
  EatRight();
  EXPECT_EQ(TimeLeft(), 60) << "58 + 5 stops at 60";
  for (int i = 0; i < 4; ++i) EatRight();
  G()->_timeForLevel = 30;
  Click("Eat" + G()->FrontFood());  // the tenth
  EXPECT_EQ(TimeLeft(), 35);
  // A right tap while the row still slides is ignored; a wrong one is not.
  ASSERT_TRUE(G()->moving);
  const int score = G()->currentScore;
  Click("Eat" + G()->FrontFood());
  EXPECT_EQ(G()->currentScore, score);
  EatWrong();
  EXPECT_EQ(TimeLeft(), 25);
}

// The best score follows a higher running score on screen at once, and is stored when the run ends.
TEST_F(EatingTest, TheBestScoreIsStoredAtTheEndOfARun) {
  engine::SettingsStore::SetInt(EatingMiniGameScript::kBestScoreKey, 2);
  harness->Back();
  Click("ResetGame");  // the tap-to-start menu again, with the stored best read
  EXPECT_EQ(ui::GetText(G()->bestScoreDisplay), "2");
  Start();
  for (int i = 0; i < 3; ++i) EatRight();
  EXPECT_EQ(ui::GetText(G()->bestScoreDisplay), "3");
  EXPECT_EQ(engine::SettingsStore::GetInt(EatingMiniGameScript::kBestScoreKey, 0), 2);
  harness->Seconds(61);
  ASSERT_TRUE(Shown("gameOverMenu"));
  EXPECT_EQ(engine::SettingsStore::GetInt(EatingMiniGameScript::kBestScoreKey, 0), 3);
  EXPECT_EQ(ui::GetText(G()->settingsCurrentScore), "3");
  EXPECT_EQ(ui::GetText(G()->settingsBestScore), "3");
  EXPECT_NE(std::find(engine::Debug::Lines().begin(), engine::Debug::Lines().end(), "GameOver"), engine::Debug::Lines().end());
  const MiniGameStatus st = G()->Status();
  EXPECT_TRUE(st.gameOver);
  EXPECT_EQ(st.bestScore, 3);
  EXPECT_EQ(st.coins, 0);
  // After the restart of the app the best is still there; a worse run leaves it.
  harness->Restart(false);
  RegisterScenes();
  Open(SceneId::EatingGame);
  Click("StartGame");
  EatRight();
  harness->Seconds(61);
  EXPECT_EQ(engine::SettingsStore::GetInt(EatingMiniGameScript::kBestScoreKey, 0), 3);
}

// Pausing and resuming within one second leaves one countdown, whose first tick comes a second after
// the resume; while paused no second goes.
TEST_F(EatingTest, PauseAndResumeKeepOneCountdown) {
  Start();
  harness->Seconds(0.3);
  harness->Back();  // the back key pauses
  EXPECT_TRUE(Shown("resetPanel"));
  EXPECT_TRUE(G()->pause);
  harness->Seconds(0.2);
  Click("Resume");
  harness->Seconds(0.9);
  EXPECT_EQ(TimeLeft(), 60);
  harness->Seconds(0.2);
  EXPECT_EQ(TimeLeft(), 59);
  harness->Seconds(3);
  EXPECT_EQ(TimeLeft(), 56) << "one tick a second, not two";
  Click("Pause");
  harness->Seconds(4);
  EXPECT_EQ(TimeLeft(), 56);
  Click("Resume");
  harness->Seconds(1.1);
  EXPECT_EQ(TimeLeft(), 55);
}

TEST_F(EatingTest, AResetDealsAFreshRowAndAFreshCountdown) {
  Start();
  for (int i = 0; i < 3; ++i) EatRight();
  harness->Seconds(2);
  Click("Pause");
  Click("ResetGame");
  harness->Frames(1);
  EXPECT_TRUE(Shown("tapToStartMenu"));
  EXPECT_EQ(G()->foodHolder->transform()->childCount(), G()->foodToInit);
  EXPECT_EQ(G()->currentScore, 0);
  EXPECT_EQ(TimeLeft(), 60);
  // No countdown behind the start menu, not even after a resume there.
  harness->Back();
  Click("Resume");
  harness->Seconds(2);
  EXPECT_EQ(TimeLeft(), 60);
  // The run after a reset from the pause panel counts down.
  Start();
  harness->Seconds(1.1);
  EXPECT_EQ(TimeLeft(), 59);
}

// The back key pauses on every panel, and the pause panel lies over it where the player can use it; on the
// game-over menu resuming starts no countdown.
TEST_F(EatingTest, TheBackKeysPausePanelLiesOverEveryPanel) {
  harness->Back();
  std::string why;
  EXPECT_TRUE(CanClick("Resume", &why)) << "over the tap-to-start menu: " << why;
  Click("Resume");
  Start();
  G()->_timeForLevel = 1;
  harness->Seconds(2.1);  // the last second, then the end
  ASSERT_TRUE(Shown("gameOverMenu"));
  harness->Back();
  EXPECT_EQ(G()->Status().panel, "Paused");
  EXPECT_TRUE(CanClick("Resume", &why)) << "over the game-over menu: " << why;
  Click("Resume");
  harness->Seconds(2);
  EXPECT_TRUE(Shown("gameOverMenu"));
  EXPECT_TRUE(CanClick("StartGameAgain", &why)) << why;
}

TEST_F(EatingTest, ARunThatEndsWhileTheRowSlidesLeavesTheNextOnePlayable) {
  Start();
  G()->_timeForLevel = 10;
  Click("Eat" + G()->FrontFood());
  ASSERT_TRUE(G()->moving);
  EatWrong();  // ends the run mid-slide
  ASSERT_TRUE(Shown("gameOverMenu"));
  Click("StartGameAgain");
  EatRight();
  EXPECT_EQ(G()->currentScore, 1);
}

// The double button counts the shown score up to twice the run's, a step a frame; nothing else changes.
TEST_F(EatingTest, DoubleCountsTheShownScoreUpAndPaysNothing) {
  Start();
  for (int i = 0; i < 4; ++i) EatRight();
  harness->Seconds(61);
  ASSERT_TRUE(Shown("watchAdForDouble"));
  const size_t hostCalls = harness->host()->calls.size();
  Click("watchAdForDouble");  // the first step at once
  EXPECT_FALSE(Shown("watchAdForDouble"));
  EXPECT_EQ(ui::GetText(G()->settingsCurrentScore), "5");
  harness->Frames(2);
  EXPECT_EQ(ui::GetText(G()->settingsCurrentScore), "7");
  harness->Frames(5);
  EXPECT_EQ(ui::GetText(G()->settingsCurrentScore), "8");
  EXPECT_EQ(ui::GetText(G()->settingsBestScore), "4");
  EXPECT_EQ(engine::SettingsStore::GetInt(EatingMiniGameScript::kBestScoreKey, 0), 4);
  EXPECT_EQ(harness->host()->calls.size(), hostCalls) << "no video, no ad, no analytics";
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins);
  EXPECT_EQ(CoinAndLevelManager::totalGems, kGems);
  EXPECT_FLOAT_EQ(S_HappinesManager::currentHappinesLevel, kHappiness);
  Click("BackFromGameOver");
  EXPECT_EQ(SceneIndex(), Index(SceneId::MiniGamesHub));
}

}  // namespace
