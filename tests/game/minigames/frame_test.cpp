// The frame's paths that no built game takes yet, on a small game of the test's own: the second chance with
// its countdown and continue video, play stopping while paused, and replay by reloading the scene.
#include "game/minigames/hub/FrameBuild.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {
constexpr int kTestScene = 90;

class TestGame : public MiniGameFrame {
 public:
  static inline Rules nextRules;
  static inline bool replayFlag = false;
  int resets = 0, restores = 0;
  TestGame() {
    rules = nextRules;
    replay = &replayFlag;
  }
  void GameOver() override {
    gameOn = false;
    EndRun();
  }

 protected:
  void ResetRun() override {
    ++resets;
    gameOn = true;
  }
  void RestoreRun() override {
    ++restores;
    gameOn = true;
  }
};

class FrameTest : public MiniGameTest {
 protected:
  void OpenTestGame(MiniGameFrame::Rules rules) {
    TestGame::nextRules = rules;
    engine::SceneManager::Register(kTestScene, "TestGame", [](engine::Scene&) {
      frame_build::OpenGameScene();
      auto* cam = frame_build::Camera(5, engine::Color::white());
      auto* game = cam->AddComponent<TestGame>();
      frame_build::Sounds(*game, cam);
      frame_build::UiSpec spec;
      spec.title = "Test";
      frame_build::BuildUi(*game, spec);
    });
    Open(kTestScene);
    Click("StartGame");
  }
  static TestGame* Game() { return dynamic_cast<TestGame*>(Frame()); }
  static MiniGameFrame::Rules SecondChance() {
    MiniGameFrame::Rules r;
    r.ending = MiniGameFrame::Ending::SecondChance;
    r.videoEvent = "Test";
    return r;
  }
  void EndWith(int score) {
    Game()->SetScore(score);
    Game()->GameOver();
    harness->Frames(1);
  }
  void TearDown() override { TestGame::replayFlag = false; }
};

TEST_F(FrameTest, WithoutAVideoASecondChanceRunPaysAtOnce) {
  OpenTestGame(SecondChance());
  EndWith(5);
  EXPECT_TRUE(Game()->runOver());
  EXPECT_FALSE(Shown("secondChanceMenu"));
  EXPECT_TRUE(Shown("gameOverMenu"));
  EXPECT_FALSE(Shown("watchVideoButton")) << "no doubling after a second chance";
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + 5);
}

TEST_F(FrameTest, TheOfferCountsDownThreeSecondsThenTheRunPays) {
  OpenTestGame(SecondChance());
  AnswerVideoAvailable(true);
  EndWith(5);
  EXPECT_TRUE(Shown("secondChanceMenu"));
  EXPECT_EQ(Game()->Status().panel, "Offer");
  EXPECT_FALSE(Game()->runOver());
  harness->Seconds(1.5);
  EXPECT_NEAR(ui::GetFill(Game()->secondChanceFill), 0.5f, 0.03f);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins) << "nothing is paid during the offer";
  harness->Seconds(1.6);
  EXPECT_TRUE(Game()->runOver());
  EXPECT_FALSE(Shown("secondChanceMenu"));
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + 5);
  EXPECT_FLOAT_EQ(S_HappinesManager::currentHappinesLevel, kHappiness + 0.1f);
}

// A watched video continues the run once; its next end pays without another offer.
TEST_F(FrameTest, AContinueVideoGivesOneSecondChance) {
  struct Case {
    const char* name;
    double tapAfter;  // seconds into the countdown
    bool watched;
  };
  const Case cases[] = {{"watched", 0.5, true}, {"closed early", 0.5, false}, {"watched, tapped in the last second", 2.6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenTestGame(SecondChance());
    AnswerVideoAvailable(true);
    EndWith(4);
    harness->Seconds(c.tapAfter);
    Click("Continue");
    EXPECT_FALSE(Shown("secondChanceMenu"));
    AnswerVideoWatched(c.watched);
    harness->Seconds(1.1);
    if (!c.watched) {
      EXPECT_TRUE(Game()->runOver());
      EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + 4);
      ASSERT_NE(PopUpManagerScript::Instance->newNotificationPopup.get(), nullptr);
      CoinAndLevelManager::totalCoins = kCoins;
      continue;
    }
    EXPECT_EQ(Game()->restores, 1);
    EXPECT_TRUE(Game()->gameOn);
    EXPECT_FALSE(Game()->runOver());
    EXPECT_EQ(Game()->Status().panel, "Playing");
    EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins);
    EXPECT_EQ(AnalyticsCount("WatchedVideo***Test"), 1);
    harness->Seconds(3);  // a countdown still running ends quietly
    EXPECT_FALSE(Game()->runOver());
    AnswerVideoAvailable(true);
    EndWith(9);
    EXPECT_TRUE(Game()->runOver()) << "the second end is final";
    EXPECT_FALSE(Shown("secondChanceMenu"));
    EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + 9);
    CoinAndLevelManager::totalCoins = kCoins;
    harness->host()->calls.clear();
  }
}

// A watched doubling video pays even when the player goes on (again, or home) before its check has run.
TEST_F(FrameTest, AWatchedDoublingVideoPaysWhenThePlayerMovesOnAtOnce) {
  for (const char* button : {"Replay", "GoHomeFromGameOver"}) {
    SCOPED_TRACE(button);
    MiniGameFrame::Rules doubling;
    doubling.videoEvent = "Test";
    OpenTestGame(doubling);
    AnswerVideoAvailable(true);
    EndWith(5);
    ASSERT_TRUE(Shown("watchVideoButton"));
    Click("watchVideoButton");
    AnswerVideoWatched(true);
    Click(button);  // well within the half second before the check
    harness->Seconds(1);
    EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + 10);
    EXPECT_EQ(engine::SettingsStore::GetInt("coins", 0), kCoins + 10);
    EXPECT_EQ(AnalyticsCount("WatchedVideo***Test"), 1);
    CoinAndLevelManager::totalCoins = kCoins;
    harness->host()->calls.clear();
  }
}

TEST_F(FrameTest, TheVideoButtonsClick) {
  for (MiniGameFrame::Rules rules : {MiniGameFrame::Rules{}, SecondChance()}) {
    OpenTestGame(rules);
    Game()->clickSound = engine::AudioClip::Create("testClick", 88200, 1, 44100);
    AnswerVideoAvailable(true);
    EndWith(5);
    const char* button = rules.ending == MiniGameFrame::Ending::Doubling ? "watchVideoButton" : "Continue";
    SCOPED_TRACE(button);
    Game()->effectsAsrc->Stop();
    Click(button);
    EXPECT_TRUE(Game()->effectsAsrc->isPlaying());
  }
}

TEST_F(FrameTest, PausingStopsPlayWhereTheGameSaysSo) {
  MiniGameFrame::Rules rules = SecondChance();
  rules.pauseStopsPlay = true;
  OpenTestGame(rules);
  harness->Back();
  EXPECT_FALSE(Game()->gameOn);
  harness->Back();
  EXPECT_TRUE(Game()->gameOn);
  EndWith(1);
  harness->Back();
  Click("ResumeGame");
  EXPECT_FALSE(Game()->gameOn) << "resuming over the game-over menu starts nothing";
}

TEST_F(FrameTest, AReloadGameReplaysByOpeningItsSceneAgain) {
  MiniGameFrame::Rules rules;
  rules.replay = MiniGameFrame::ReplayKind::Reload;
  OpenTestGame(rules);
  EndWith(2);
  Click("Replay");
  harness->Frames(1);
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(Game()->resets, 1) << "the new scene started its run at once";
  EXPECT_TRUE(Shown("gameMenu"));
  EXPECT_FALSE(TestGame::replayFlag);
  // Without the flag the scene opens on its start menu.
  Open(kTestScene);
  EXPECT_TRUE(Shown("startMenu"));
  EXPECT_EQ(Game()->resets, 0);
}

// Where the game says so, the way home and a run's end clear a replay flag left set, so the next visit
// opens on the start menu.
TEST_F(FrameTest, AReloadGameCanClearItsReplayFlagOnTheWayHomeAndAtTheEnd) {
  MiniGameFrame::Rules rules;
  rules.replay = MiniGameFrame::ReplayKind::Reload;
  rules.homeClearsReplay = rules.endClearsReplay = true;
  OpenTestGame(rules);
  TestGame::replayFlag = true;
  EndWith(1);
  EXPECT_FALSE(TestGame::replayFlag) << "the run's end";
  TestGame::replayFlag = true;
  Click("GoHomeFromGameOver");
  EXPECT_FALSE(TestGame::replayFlag) << "the way home";
  // A game that does not say so keeps the flag on the way home.
  rules.homeClearsReplay = rules.endClearsReplay = false;
  OpenTestGame(rules);
  TestGame::replayFlag = true;
  Click("PauseGame");
  Click("GoHomeFromPause");
  EXPECT_TRUE(TestGame::replayFlag);
}

}  // namespace
