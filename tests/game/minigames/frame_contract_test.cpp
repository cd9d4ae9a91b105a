// The frame's contract, run over every game registered on the shared frame: how it opens, the back key
// through its panels, the pay-out, the doubling video, replay and the way home.
#include "engine/core/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/minigames/hub/MiniGameSceneScript.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "scenes/minigames/minigame_table.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"
#include "tests/support/drawn_face.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;
using testing_support::FaceOf;

namespace {

std::vector<MiniGameScene> FrameGames() {
  std::vector<MiniGameScene> games;
  for (const MiniGameScene& g : MiniGameScenes())
    if (g.builder && g.sharedFrame) games.push_back(g);
  return games;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kSlack = 0.5f;  // rounding of the scaled layout
  return inner.xMin() >= outer.xMin() - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
         inner.yMin() >= outer.yMin() - kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

class FrameContract : public MiniGameTest, public ::testing::WithParamInterface<MiniGameScene> {
 protected:
  void OpenGame() {
    Open(GetParam().id);
    ASSERT_NE(Frame(), nullptr) << GetParam().sceneName << " has no frame controller";
  }
  void StartRun() {
    Click("StartGame");
    ASSERT_TRUE(Shown("gameMenu"));
  }
  // Ends the run the way the game ends it, with this score and these gems, and waits for its menu.
  void EndRun(int score, int gems) {
    Frame()->SetScore(score);
    Frame()->SetDiamonds(gems);
    Frame()->GameOver();
    ASSERT_TRUE(RunUntilOver()) << "no game-over menu";
  }
  bool Doubling() const { return Frame()->rules.ending == MiniGameFrame::Ending::Doubling; }
  // Again from the game-over menu; a reload game's new scene gets its first frame, where the run starts
  // (a reload game without a replay flag opens on its start menu again, where the player starts it).
  void ReplayRun() {
    const bool reload = Frame()->rules.replay == MiniGameFrame::ReplayKind::Reload;
    const bool reopensOnStart = reload && !Frame()->replay;
    Click("Replay");
    if (reload) harness->Frames(2);
    if (reopensOnStart) {
      ASSERT_TRUE(Shown("startMenu"));
      Click("StartGame");
    }
  }
};

TEST_P(FrameContract, OpensOnItsStartMenuWithTheSwitchesApplied) {
  struct Case {
    const char* name;
    int musicOn, effectsOn;  // -1: not stored
    bool music, effects;
  };
  const Case cases[] = {
      {"nothing stored", -1, -1, true, true},
      {"music off", 1, -1, false, true},
      {"effects off", -1, 1, true, false},
      {"both on, stored as 0", 0, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto [key, v] : {std::pair{"musicOn", c.musicOn}, std::pair{"effectsOn", c.effectsOn}}) {
      if (v < 0) engine::SettingsStore::DeleteKey(key);
      else engine::SettingsStore::SetInt(key, v);
    }
    OpenGame();
    MiniGameFrame* f = Frame();
    EXPECT_TRUE(Shown("startMenu"));
    for (const char* hidden : {"gameMenu", "exitMenu", "gameOverMenu", "secondChanceMenu"}) EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_EQ(ui::GetText(f->scoreDisplay), "0");
    EXPECT_EQ(f->numberOfReplays, -1);
    EXPECT_EQ(f->musicAsrc->isPlaying(), c.music);
    EXPECT_EQ(f->effectsAsrc->mute, !c.effects);
    EXPECT_FALSE(f->effectsAsrc->isPlaying());  // the menu sound waits 0.2 s
    harness->Seconds(0.25);
    EXPECT_EQ(f->effectsAsrc->isPlaying(), c.effects) << "the opening menu sound";
    EXPECT_EQ(Frame()->Status().panel, "Start");
  }
}

// In landscape the cards are as tall as the screen allows; the start card's play button once reached past
// its face's bottom edge there and in portrait. Every button of every card, lip and all, lies on the face.
TEST_P(FrameContract, EachCardsButtonsLieOnItsFace) {
  OpenGame();
  SCOPED_TRACE(engine::Screen::orientation() == engine::ScreenOrientation::Landscape ? "landscape" : "portrait");
  int buttons = 0;
  for (const char* menu : {"startMenu", "exitMenu", "gameOverMenu", "secondChanceMenu"}) {
    engine::Transform* card = Find(menu)->transform()->Find("Card");
    ASSERT_NE(card, nullptr) << menu;
    const engine::Rect face = FaceOf(card->Find("Panel")->gameObject());
    for (auto* b : card->gameObject()->GetComponentsInChildren<engine::ui::Button>(true)) {
      const engine::Rect r = engine::ui::RectTransform::Of(b->gameObject())->screenRect();
      EXPECT_TRUE(Inside(r, face)) << menu << "/" << b->gameObject()->name << " reaches from (" << r.xMin() << ", "
                                   << r.yMin() << ") to (" << r.xMax() << ", " << r.yMax() << ") past the face from ("
                                   << face.xMin() << ", " << face.yMin() << ") to (" << face.xMax() << ", " << face.yMax() << ")";
      ++buttons;
    }
  }
  EXPECT_GE(buttons, 8);
}

TEST_P(FrameContract, TheBackKeyGoesThroughItsPanels) {
  OpenGame();
  StartRun();
  harness->Back();
  EXPECT_TRUE(Shown("exitMenu"));
  EXPECT_EQ(engine::Time::timeScale, 0);
  EXPECT_EQ(Frame()->Status().panel, "Paused");
  harness->Back();
  EXPECT_FALSE(Shown("exitMenu"));
  EXPECT_EQ(engine::Time::timeScale, 1);
  harness->Back();
  Click("ResumeGame");
  EXPECT_EQ(engine::Time::timeScale, 1);
  EndRun(3, 0);
  // On the game-over menu the back key brings the pause panel while the clock keeps running (it stops in a
  // game whose display stays under the menu, as in play).
  harness->Back();
  EXPECT_TRUE(Shown("exitMenu"));
  EXPECT_TRUE(Shown("gameOverMenu"));
  EXPECT_EQ(engine::Time::timeScale, Frame()->rules.hudUnderGameOver ? 0 : 1);
  harness->Back();
  EXPECT_FALSE(Shown("exitMenu"));
  EXPECT_EQ(engine::Time::timeScale, 1);
  // On the start menu it leads home.
  OpenGame();
  const bool asks = Frame()->rules.homeInterstitial;
  const int before = Interstitials();
  harness->Back();
  harness->Frames(1);
  EXPECT_EQ(SceneIndex(), Index(SceneId::MiniGamesHub));
  EXPECT_EQ(Interstitials() - before, asks ? 1 : 0);
}

// A notification on screen (a video that went wrong) takes the back key first, as in the house; then the
// panels go on as before.
TEST_P(FrameContract, TheBackKeyClosesAnOpenNotificationFirst) {
  OpenGame();
  StartRun();
  EndRun(2, 0);
  ASSERT_NE(PopUpManagerScript::Instance, nullptr);
  PopUpManagerScript::Instance->ShowNotificationPopup(MiniGameFrame::kVideoFailedMessage);
  harness->Frames(1);
  ASSERT_TRUE(PopUpManagerScript::Instance->FirstOpenPopup().has_value());
  harness->Back();
  harness->Frames(30);
  EXPECT_FALSE(PopUpManagerScript::Instance->FirstOpenPopup().has_value());
  EXPECT_FALSE(Shown("exitMenu")) << "no pause panel hidden under the notification";
  EXPECT_TRUE(Shown("gameOverMenu"));
  harness->Back();
  EXPECT_TRUE(Shown("exitMenu"));
}

// Every button of the frame's panels clicks, as the back key does.
TEST_P(FrameContract, ItsButtonsClick) {
  OpenGame();
  harness->Seconds(1);  // past the opening menu sound
  MiniGameFrame* f = Frame();
  f->clickSound = engine::AudioClip::Create("testClick", 88200, 1, 44100);  // two seconds: still sounding when asked
  auto clicks = [&](const std::string& button) {
    f->effectsAsrc->Stop();  // whatever else was sounding
    Click(button);
    return f->effectsAsrc->isPlaying();
  };
  EXPECT_TRUE(clicks("StartGame"));
  EXPECT_TRUE(clicks("PauseGame"));
  EXPECT_TRUE(clicks("ResumeGame"));
  EndRun(3, 0);
  if (Frame()->rules.replay == MiniGameFrame::ReplayKind::InScene) {
    EXPECT_TRUE(clicks("Replay"));
  }
}

TEST_P(FrameContract, ARunPaysOnceIntoTheBalancesAndCheersThePetUp) {
  OpenGame();
  StartRun();
  EndRun(7, 2);
  MiniGameFrame* f = Frame();
  const int coins = f->RunCoins(), gems = f->RunGems();
  EXPECT_GT(coins, 0);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + coins);
  EXPECT_EQ(CoinAndLevelManager::totalGems, kGems + gems);
  EXPECT_EQ(engine::SettingsStore::GetInt("coins", 0), kCoins + coins);
  EXPECT_EQ(engine::SettingsStore::GetInt("gems", 0), kGems + gems);
  EXPECT_FLOAT_EQ(S_HappinesManager::currentHappinesLevel, kHappiness + 0.1f);
  EXPECT_FLOAT_EQ(engine::SettingsStore::GetFloat("lastHappinesLevel", 0), kHappiness + 0.1f);
  EXPECT_EQ(ui::GetText(f->gameOverCoindDispay), std::to_string(coins));
  EXPECT_EQ(ui::GetText(f->gameOverDiamondDispay), std::to_string(gems));
  const MiniGameStatus st = f->Status();
  EXPECT_TRUE(st.gameOver);
  EXPECT_EQ(st.panel, "Over");
  // Whatever ends the run again pays nothing more.
  f->GameOver();
  harness->Seconds(2);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + coins);
  // Happiness never passes 1.
  S_HappinesManager::currentHappinesLevel = 0.95f;
  ReplayRun();
  EndRun(1, 0);
  EXPECT_FLOAT_EQ(S_HappinesManager::currentHappinesLevel, 1.0f);
}

TEST_P(FrameContract, TheDoublingVideoDoublesOnceAndOnlyARunThatEarnedCoins) {
  OpenGame();
  if (!Doubling()) GTEST_SKIP() << "a second-chance game";
  AnswerVideoAvailable(true);
  // No coins, only gems: no offer.
  StartRun();
  EndRun(0, 3);
  EXPECT_EQ(Shown("watchVideoButton"), Frame()->rules.offerWhenOnlyGems);
  // A run with coins gets the offer; the video doubles it once.
  AnswerVideoAvailable(true);
  ReplayRun();
  EndRun(6, 1);
  ASSERT_TRUE(Shown("watchVideoButton"));
  EXPECT_TRUE(Shown("watchVideoText"));
  const int coins = CoinAndLevelManager::totalCoins, gems = CoinAndLevelManager::totalGems;
  const int runCoins = Frame()->RunCoins(), runGems = Frame()->RunGems();
  Click("watchVideoButton");
  EXPECT_EQ(HostCalls("ShowRewardVide0"), 1);
  AnswerVideoWatched(true);
  harness->Seconds(0.6);
  EXPECT_FALSE(Shown("watchVideoButton"));
  EXPECT_FALSE(Shown("watchVideoText"));
  EXPECT_EQ(CoinAndLevelManager::totalCoins, coins + runCoins);
  EXPECT_EQ(CoinAndLevelManager::totalGems, gems + runGems);
  EXPECT_EQ(engine::SettingsStore::GetInt("coins", 0), coins + runCoins);
  EXPECT_EQ(ui::GetText(Frame()->gameOverCoindDispay), std::to_string(2 * runCoins));
  EXPECT_EQ(ui::GetText(Frame()->gameOverDiamondDispay), std::to_string(2 * runGems));
  EXPECT_EQ(Frame()->RunCoins(), 2 * runCoins);
  const std::string event = Frame()->rules.videoEvent;
  EXPECT_EQ(AnalyticsCount("WatchedVideo***" + event), event.empty() ? 0 : 1);
  EXPECT_FLOAT_EQ(S_HappinesManager::currentHappinesLevel, kHappiness + 0.2f) << "happiness is raised per run, not per video";
  // A video closed early: the offer goes without a bonus and the player is told.
  AnswerVideoAvailable(true);
  ReplayRun();
  EndRun(4, 0);
  const int before = CoinAndLevelManager::totalCoins;
  Click("watchVideoButton");
  AnswerVideoWatched(false);
  harness->Seconds(0.6);
  EXPECT_FALSE(Shown("watchVideoButton"));
  EXPECT_EQ(CoinAndLevelManager::totalCoins, before);
  ASSERT_NE(PopUpManagerScript::Instance, nullptr);
  ASSERT_NE(PopUpManagerScript::Instance->newNotificationPopup.get(), nullptr);
}

TEST_P(FrameContract, ReplayStartsAgainAndCountsStartsTowardsAnInterstitial) {
  MiniGameSceneScript::miniGameName = "StickHero";
  OpenGame();
  const bool counts = Frame()->rules.replayInterstitial;
  const int before = Interstitials();
  StartRun();  // start 1
  for (int start = 2; start <= 7; ++start) {
    EndRun(1, 0);
    ReplayRun();
    ASSERT_TRUE(Shown("gameMenu")) << "start " << start;
    EXPECT_EQ(Frame()->score, 0);
    EXPECT_EQ(Interstitials() - before, counts ? (start >= 7 ? 2 : start >= 4 ? 1 : 0) : 0) << "start " << start;
  }
  EXPECT_EQ(AnalyticsCount("MiniGameReplay***StickHero"), 6);
  // Home and back: the count begins again.
  Click("PauseGame");
  Click("GoHomeFromPause");
  harness->Frames(1);
  EXPECT_EQ(SceneIndex(), Index(SceneId::MiniGamesHub));
  OpenGame();
  EXPECT_EQ(Frame()->numberOfReplays, -1);
}

TEST_P(FrameContract, HomeFromTheGameOverMenuLeadsToTheHub) {
  OpenGame();
  StartRun();
  EndRun(2, 0);
  const bool asks = Frame()->rules.homeInterstitial;
  const int before = Interstitials();
  Click("GoHomeFromGameOver");
  harness->Frames(1);
  EXPECT_EQ(SceneIndex(), Index(SceneId::MiniGamesHub));
  EXPECT_EQ(Interstitials() - before, asks ? 1 : 0);
  EXPECT_EQ(MiniGameReport::Current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Games, FrameContract, ::testing::ValuesIn(FrameGames()),
                         [](const auto& info) { return std::string(info.param.sceneName); });

}  // namespace
