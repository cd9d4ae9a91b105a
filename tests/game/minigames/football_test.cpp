// Football on its real scene: goals through the real goal triggers, the three ways a match ends and what
// each pays, the kick-off after a goal, the ball's speed limit, the computer's paddle and the players'
// fingers and keys. Randomness (the kick-off's side, the computer's speed and aim) is seeded.
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "game/minigames/football/FootballBallScript.hpp"
#include "game/minigames/football/FootballPlayerScript.hpp"
#include "game/minigames/football/FootballScript.hpp"
#include "game/minigames/hub/MiniGameSceneScript.hpp"
#include "game/shell/TextManager.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {

class FootballTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    engine::Random::InitState(23);
    Open(SceneId::Football);
    ASSERT_NE(G(), nullptr);
    ASSERT_TRUE(Shown("startMenu"));
  }
  static FootballScript* G() { return FootballScript::Instance; }
  static engine::Rigidbody2D* Ball() { return FootballBallScript::thisBody; }
  static engine::Rigidbody2D* Body(FootballPlayerScript* p) { return p->GetComponent<engine::Rigidbody2D>(); }
  static engine::Vector2 Blue() { return Body(G()->playerOne)->position(); }
  static engine::Vector2 Yellow() { return Body(G()->playerTwo)->position(); }
  static engine::Vector2 ScreenOf(engine::Vector2 world) {
    // The harness's pointer is in reference pixels from the top left of the 1280 x 720 landscape frame.
    const float perUnit = 720.0f / (2 * engine::Camera::main()->orthographicSize);
    return {640 + world.x * perUnit, 360 - world.y * perUnit};
  }
  // The ball sent into a goal from just in front of it, through the real trigger.
  void Score(bool intoRightGoal) {
    const float side = intoRightGoal ? 1.0f : -1.0f;
    const int before = FootballScript::p1Score + FootballScript::p2Score;
    Ball()->SetPosition({side * 10.1f, 0.4f});
    Ball()->SetVelocity({side * 8, 0});
    ASSERT_TRUE(harness->RunUntil([&] { return FootballScript::p1Score + FootballScript::p2Score > before; }, 1)) << "no goal";
  }
  // The ball held still at `at` for a while, out of every paddle's way.
  void HoldBall(engine::Vector2 at, double seconds) {
    harness->RunUntil([&] {
      Ball()->SetPosition(at);
      Ball()->SetVelocity({});
      return false;
    }, seconds);
  }
  static engine::Color Colour(engine::ui::Text* t) { return t->color; }
};

// A goal counts into the right score, stops the ball dead, puts both paddles back and kicks off again from
// the middle a second later; at 3 : 2 the player has beaten the computer: 25 coins and a gem, offered a
// video that pays as much again ("50" and "2"). Again reloads onto the start menu, where the match is
// chosen anew.
TEST_F(FootballTest, AWinAgainstTheComputerPaysAndAVideoDoublesIt) {
  Click("StartGame");
  ASSERT_TRUE(G()->gameOn);
  EXPECT_TRUE(FootballScript::useAI);
  EXPECT_TRUE(G()->playerTwo->isThisAI);
  EXPECT_FALSE(G()->playerOne->isThisAI);
  EXPECT_EQ(Interstitials(), 0) << "no interstitial on a start";
  AnswerVideoAvailable(true);

  Body(G()->playerOne)->SetPosition({5, 3});
  Score(true);
  EXPECT_EQ(FootballScript::p1Score, 1);
  EXPECT_EQ(FootballScript::p2Score, 0);
  EXPECT_EQ(G()->ScoreText(), "1 : 0");
  EXPECT_EQ(ui::GetText(G()->leftGoals), "1");
  EXPECT_EQ(ui::GetText(G()->scoreDisplay), "0");
  EXPECT_LT(Ball()->velocity().magnitude(), 1e-3f) << "the ball stops dead in the goal";
  EXPECT_TRUE(Shown("goalBanner"));
  EXPECT_NEAR(Blue().x, 8, 1e-3f);
  EXPECT_NEAR(Blue().y, 0, 1e-3f);
  harness->Seconds(0.9);
  EXPECT_GT(Ball()->position().x, 10) << "still in the net before the kick-off";
  harness->Seconds(0.2);
  EXPECT_LT(std::abs(Ball()->position().x), 1.5f) << "kicked off from the middle";
  EXPECT_GT(Ball()->velocity().magnitude(), 1);
  EXPECT_FALSE(Shown("goalBanner"));

  for (bool right : {false, true, false, false}) Score(right);
  ASSERT_TRUE(RunUntilOver(1));
  EXPECT_EQ(G()->ScoreText(), "2 : 3");
  EXPECT_FALSE(G()->gameOn);
  EXPECT_EQ(G()->resultText(), "You Win");
  EXPECT_EQ(ui::GetText(G()->winLoseText), "You Win");
  EXPECT_EQ(Colour(G()->winLoseText), engine::Color::Hex(0x56A845));
  EXPECT_TRUE(Shown("singlePlayerResult"));
  EXPECT_FALSE(Shown("twoPlayerResult"));
  EXPECT_FALSE(Shown("exitMenu"));
  EXPECT_EQ(ui::GetText(G()->gameOverCoindDispay), "25");
  EXPECT_EQ(ui::GetText(G()->gameOverDiamondDispay), "1");
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + 25);
  EXPECT_EQ(CoinAndLevelManager::totalGems, kGems + 1);
  EXPECT_EQ(engine::SettingsStore::GetInt("coins", 0), kCoins + 25);
  EXPECT_FLOAT_EQ(S_HappinesManager::currentHappinesLevel, kHappiness + 0.1f);
  // The kick-off due after the last goal does nothing.
  harness->Seconds(1.5);
  EXPECT_GT(Ball()->position().x, -12);
  EXPECT_LT(Ball()->position().x, -10);
  EXPECT_LT(Ball()->velocity().magnitude(), 1e-3f);

  ASSERT_TRUE(Shown("watchVideoButton"));
  Click("watchVideoButton");
  AnswerVideoWatched(true);
  harness->Seconds(0.6);
  EXPECT_FALSE(Shown("watchVideoButton"));
  EXPECT_EQ(ui::GetText(G()->gameOverCoindDispay), "50");
  EXPECT_EQ(ui::GetText(G()->gameOverDiamondDispay), "2");
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + 50);
  EXPECT_EQ(CoinAndLevelManager::totalGems, kGems + 2);
  EXPECT_EQ(AnalyticsCount("WatchedVideo***Football"), 1);

  MiniGameSceneScript::miniGameName = "Football";
  Click("Replay");
  harness->Frames(2);
  EXPECT_EQ(AnalyticsCount("MiniGameReplay***Football"), 1);
  ASSERT_NE(G(), nullptr);
  EXPECT_TRUE(Shown("startMenu"));
  EXPECT_FALSE(G()->gameOn);
  EXPECT_EQ(G()->ScoreText(), "0 : 0");
  EXPECT_EQ(std::get<std::string>(G()->Status().extra.at("board")), "0 : 0");
}

// The computer reaching three is a loss: nothing paid, no video offered even with one to watch, the pet a
// little happier all the same.
TEST_F(FootballTest, ALossPaysNothingAndNeverOffersAVideo) {
  Click("StartGame");
  AnswerVideoAvailable(true);
  Score(false);
  for (int i = 0; i < 3; ++i) Score(true);
  ASSERT_TRUE(RunUntilOver(1));
  EXPECT_EQ(G()->ScoreText(), "3 : 1");
  EXPECT_EQ(ui::GetText(G()->winLoseText), "You Lose");
  EXPECT_EQ(Colour(G()->winLoseText), engine::Color::Hex(0xD4504D));
  EXPECT_TRUE(Shown("singlePlayerResult"));
  EXPECT_EQ(ui::GetText(G()->gameOverCoindDispay), "0");
  EXPECT_EQ(ui::GetText(G()->gameOverDiamondDispay), "0");
  EXPECT_FALSE(Shown("watchVideoButton"));
  EXPECT_FALSE(Shown("watchVideoText"));
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins);
  EXPECT_EQ(CoinAndLevelManager::totalGems, kGems);
  EXPECT_FLOAT_EQ(S_HappinesManager::currentHappinesLevel, kHappiness + 0.1f);
  EXPECT_EQ(HostCalls("ShowRewardVide0"), 0);
}

// The result is written in the player's language, while the runner's state keeps the English key.
TEST_F(FootballTest, TheResultIsInThePlayersLanguage) {
  ASSERT_TRUE(TextManager::LoadLanguage("local_de"));
  TextManager::setLng = true;
  Click("StartGame");
  for (int i = 0; i < 3; ++i) Score(true);
  ASSERT_TRUE(RunUntilOver(1));
  EXPECT_EQ(ui::GetText(G()->winLoseText), "Verloren!");
  EXPECT_EQ(G()->resultText(), "You Lose");

  Open(SceneId::Football);
  Click("StartTwoPlayers");
  for (int i = 0; i < 3; ++i) Score(false);
  ASSERT_TRUE(RunUntilOver(1));
  EXPECT_EQ(ui::GetText(G()->playerWinsText), "Spieler Blau gewinnt");
}

// Two players: whoever reaches three wins, named in their colour on the two-player result; nothing is paid
// and no video is offered.
TEST_F(FootballTest, ATwoPlayerMatchNamesTheWinnerInTheirColourAndPaysNothing) {
  struct Case {
    bool rightGoals;  // the goals go into the right-hand goal: the yellow (left) side scores
    const char* text;
    engine::Color colour;
  };
  const Case cases[] = {
      {true, "Yellow Player Wins", engine::Color::Hex(0xE7AE2E)},
      {false, "Blue Player Wins", engine::Color::Hex(0x3F8FD4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Open(SceneId::Football);
    Click("StartTwoPlayers");
    ASSERT_TRUE(G()->gameOn);
    EXPECT_FALSE(FootballScript::useAI);
    EXPECT_FALSE(G()->playerTwo->isThisAI) << "both paddles are players'";
    AnswerVideoAvailable(true);
    const int coins = CoinAndLevelManager::totalCoins;
    const float happiness = S_HappinesManager::currentHappinesLevel;
    Score(!c.rightGoals);
    for (int i = 0; i < 3; ++i) Score(c.rightGoals);
    ASSERT_TRUE(RunUntilOver(1));
    EXPECT_EQ(G()->resultText(), c.text);
    EXPECT_EQ(ui::GetText(G()->playerWinsText), c.text);
    EXPECT_EQ(Colour(G()->playerWinsText), c.colour);
    EXPECT_TRUE(Shown("twoPlayerResult"));
    EXPECT_EQ(ui::GetText(G()->finalLeftGoals) + " : " + ui::GetText(G()->finalRightGoals), G()->ScoreText());
    EXPECT_FALSE(Shown("singlePlayerResult"));
    EXPECT_FALSE(Shown("watchVideoButton"));
    EXPECT_EQ(CoinAndLevelManager::totalCoins, coins);
    EXPECT_EQ(G()->RunCoins(), 0);
    EXPECT_EQ(G()->RunGems(), 0);
    EXPECT_FLOAT_EQ(S_HappinesManager::currentHappinesLevel, std::min(1.0f, happiness + 0.1f));
  }
}

// Faster than 25 units a second, the ball is slowed to exactly 25 in the next physics step, in the same
// direction; slower, it keeps its speed.
TEST_F(FootballTest, TheBallNeverGoesFasterThan25) {
  Click("StartGame");
  harness->Seconds(0.1);  // past the kick-off's push
  struct Case {
    engine::Vector2 velocity;
    float expected;
  };
  for (const Case& c : {Case{{30, 40}, 25}, Case{{-60, 0}, 25}, Case{{0, 12}, 12}}) {
    SCOPED_TRACE(c.velocity.x);
    Ball()->SetPosition({0, 0});
    Ball()->SetVelocity(c.velocity);
    harness->Frames(2);  // at least one physics step
    EXPECT_NEAR(Ball()->velocity().magnitude(), c.expected, 1e-3f);
    const engine::Vector2 dir = Ball()->velocity().normalized(), want = c.velocity.normalized();
    EXPECT_NEAR(dir.x, want.x, 1e-4f);
    EXPECT_NEAR(dir.y, want.y, 1e-4f);
  }
}

// The computer's paddle stays put while the ball is at x = -1.5 or more, goes for it once it is further
// left, and after touching it runs back towards its place.
TEST_F(FootballTest, TheComputerWaitsForTheBallOnItsSide) {
  Click("StartGame");
  const engine::Vector2 home = Yellow();
  for (float x : {-1.5f, 0.0f, 6.0f}) {
    SCOPED_TRACE(x);
    HoldBall({x, 2}, 1);
    EXPECT_NEAR(Yellow().x, home.x, 1e-4f);
    EXPECT_NEAR(Yellow().y, home.y, 1e-4f);
  }
  const engine::Vector2 ball{-1.6f, 2};
  HoldBall(ball, 1);
  // At 0.2 to 0.5 units a second until its first touch.
  EXPECT_LT(engine::Vector2::Distance(Yellow(), ball), engine::Vector2::Distance(home, ball) - 0.19f) << "towards the ball";
  EXPECT_GT(engine::Vector2::Distance(Yellow(), ball), engine::Vector2::Distance(home, ball) - 0.51f);
  EXPECT_GE(Yellow().x, -10);
  EXPECT_LE(Yellow().x, -2);
  // A touch: the computer speeds up (10 to 15 units a second) and heads home for half a second.
  FootballPlayerScript* ai = G()->playerTwo;
  const engine::Vector2 before = Yellow();
  Ball()->SetPosition(before + engine::Vector2{1.2f, 0});
  Ball()->SetVelocity({-6, 0});
  ASSERT_TRUE(harness->RunUntil([&] { return ai->hitBall; }, 1));
  EXPECT_GE(ai->aiSpeed, 10);
  EXPECT_LE(ai->aiSpeed, 15);
  EXPECT_LE(std::abs(ai->xOffset), 3);
  EXPECT_LE(std::abs(ai->yOffset), 3);
  HoldBall({5, 0}, 0.2);
  EXPECT_LT(engine::Vector2::Distance(Yellow(), home), engine::Vector2::Distance(before, home));
  HoldBall({5, 0}, 0.4);
  EXPECT_FALSE(ai->hitBall);
}

// A finger put down on a player's paddle drags it, inside the paddle's half; against the computer it never
// moves the computer's paddle; with two players each drags the paddle it took. A press beside the paddles or
// on the pause button moves nothing. The keys move the paddles too.
TEST_F(FootballTest, FingersAndKeysMoveThePlayersPaddlesInsideTheirHalves) {
  Click("StartGame");
  HoldBall({0, -4}, 0.1);
  const engine::Vector2 yellowHome = Yellow(), blueHome = Blue();
  harness->Press(ScreenOf({5, 1}));  // beside the paddle
  harness->Frames(1);
  harness->Move(ScreenOf({4, 2}));
  harness->Seconds(0.05);
  EXPECT_EQ(Blue(), blueHome) << "a press beside the paddle takes nothing";
  harness->Release();
  harness->Frames(1);
  harness->Press(ScreenOf(Blue() + engine::Vector2{0.5f, 0.6f}));  // on its picture's edge
  harness->Frames(1);
  harness->Move(ScreenOf({5, 1}));
  harness->Seconds(0.05);
  EXPECT_NEAR(Blue().x, 5, 0.05f);
  EXPECT_NEAR(Blue().y, 1, 0.05f);
  harness->Move(ScreenOf({-6, 6}));  // over the computer's half and above the table
  harness->Seconds(0.05);
  EXPECT_NEAR(Blue().x, 2, 1e-3f);
  EXPECT_NEAR(Blue().y, 3.85f, 1e-3f);
  harness->Move(ScreenOf({13, -6}));
  harness->Seconds(0.05);
  EXPECT_NEAR(Blue().x, 10, 1e-3f);
  EXPECT_NEAR(Blue().y, -3.85f, 1e-3f);
  harness->Release();
  harness->Frames(1);
  EXPECT_NEAR(Yellow().x, yellowHome.x, 1e-4f);
  EXPECT_NEAR(Yellow().y, yellowHome.y, 1e-4f);

  Open(SceneId::Football);
  Click("StartTwoPlayers");
  HoldBall({0, -4}, 0.1);
  harness->Press(ScreenOf(Yellow()));
  harness->Frames(1);
  harness->Move(ScreenOf({-4, -2}));
  harness->Seconds(0.05);
  EXPECT_NEAR(Yellow().x, -4, 0.05f);
  EXPECT_NEAR(Yellow().y, -2, 0.05f);
  EXPECT_NEAR(Blue().x, 8, 1e-4f) << "the other half's paddle stays";
  harness->Move(ScreenOf({4, 0}));
  harness->Seconds(0.05);
  EXPECT_NEAR(Yellow().x, -2, 1e-3f) << "kept to its half";
  harness->Release();
  harness->Frames(1);
  // A press on the pause button moves no paddle.
  const engine::Vector2 yellow = Yellow(), blue = Blue();
  harness->Press({68, 70});
  harness->Frames(1);
  harness->Release();
  harness->Seconds(0.1);
  EXPECT_TRUE(Shown("exitMenu"));
  EXPECT_EQ(Yellow(), yellow);
  EXPECT_EQ(Blue(), blue);
  Click("ResumeGame");
  // W A S D drive the yellow paddle, the arrows the blue one, at 10 units a second.
  engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::W, true));
  engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::Left, true));
  harness->Seconds(0.2);
  engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::W, false));
  engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::Left, false));
  harness->Seconds(0.05);
  EXPECT_NEAR(Yellow().y - yellow.y, 2, 0.25f);
  EXPECT_NEAR(Yellow().x, yellow.x, 1e-3f);
  EXPECT_NEAR(blue.x - Blue().x, 2, 0.25f);
  EXPECT_NEAR(Blue().y, blue.y, 1e-3f);
}

// A ball going straight up and down in the middle, where neither paddle reaches it, is sent along the
// table by the long side it bounces off, towards the half it is on.
TEST_F(FootballTest, ABallBouncingStraightAcrossIsSentAlongTheTable) {
  Click("StartGame");
  harness->Seconds(0.1);
  for (float x : {0.5f, -0.5f}) {
    SCOPED_TRACE(x);
    Ball()->SetPosition({x, 0});
    Ball()->SetVelocity({0, 12});
    ASSERT_TRUE(harness->RunUntil([] { return Ball()->velocity().y < 0; }, 1)) << "no bounce";
    EXPECT_GE(Ball()->velocity().x * x, 1.5f * std::abs(x) - 1e-4f);
  }
}

// On a touch screen two players play at once: a finger on each paddle drives it, each following its own
// finger until it is lifted; a finger on the pause button drives none.
TEST_F(FootballTest, TwoFingersDriveBothPaddlesAtOnce) {
  Click("StartTwoPlayers");
  HoldBall({0, -4}, 0.1);
  // The harness speaks reference pixels from the top left; touches are pixels from the bottom left.
  auto at = [](engine::Vector2 world) {
    const engine::Vector2 p = ScreenOf(world);
    return engine::Vector2{p.x, 720 - p.y};
  };
  using engine::InputEvent;
  engine::Input::Queue(InputEvent::Touch(InputEvent::Type::TouchDown, 3, {68, 720 - 70}));  // the pause button
  engine::Input::Queue(InputEvent::Touch(InputEvent::Type::TouchDown, 1, at(Yellow())));
  engine::Input::Queue(InputEvent::Touch(InputEvent::Type::TouchDown, 2, at(Blue())));
  harness->Frames(1);
  engine::Input::Queue(InputEvent::Touch(InputEvent::Type::TouchMove, 1, at({-5, 2})));
  engine::Input::Queue(InputEvent::Touch(InputEvent::Type::TouchMove, 2, at({6, -1})));
  harness->Seconds(0.05);
  EXPECT_NEAR(Yellow().x, -5, 0.05f);
  EXPECT_NEAR(Yellow().y, 2, 0.05f);
  EXPECT_NEAR(Blue().x, 6, 0.05f);
  EXPECT_NEAR(Blue().y, -1, 0.05f);
  // The fingers cross: each paddle keeps its own finger, inside its own half.
  engine::Input::Queue(InputEvent::Touch(InputEvent::Type::TouchMove, 1, at({5, 3})));
  engine::Input::Queue(InputEvent::Touch(InputEvent::Type::TouchMove, 2, at({-6, -3})));
  harness->Seconds(0.05);
  EXPECT_NEAR(Yellow().x, -2, 1e-3f);
  EXPECT_NEAR(Yellow().y, 3, 0.05f);
  EXPECT_NEAR(Blue().x, 2, 1e-3f);
  EXPECT_NEAR(Blue().y, -3, 0.05f);
  // Lifted, the yellow paddle stays where it was left while the blue one goes on.
  engine::Input::Queue(InputEvent::Touch(InputEvent::Type::TouchUp, 1, at({5, 3})));
  engine::Input::Queue(InputEvent::Touch(InputEvent::Type::TouchMove, 2, at({4, 0})));
  harness->Seconds(0.05);
  engine::Input::Queue(InputEvent::Touch(InputEvent::Type::TouchMove, 1, at({-7, -3})));
  harness->Seconds(0.05);
  EXPECT_NEAR(Yellow().x, -2, 1e-3f);
  EXPECT_NEAR(Yellow().y, 3, 0.05f);
  EXPECT_NEAR(Blue().x, 4, 0.05f);
  EXPECT_NEAR(Blue().y, 0, 0.05f);
  EXPECT_FALSE(Shown("exitMenu")) << "a touch is not a click";
}

}  // namespace

namespace {

// A pause in the middle of a drag: the finger still down on the table when the match resumes goes on
// driving the paddle; one lifted during the pause lets go of it, and a finger put down on the pause panel
// takes no paddle with it.
TEST_F(FootballTest, AFingerHeldThroughThePauseKeepsItsPaddle) {
  Click("StartGame");
  HoldBall({0, -4}, 0.1);
  harness->Press(ScreenOf(Blue()));
  harness->Frames(1);
  harness->Move(ScreenOf({5, 1}));
  harness->Seconds(0.05);
  ASSERT_NEAR(Blue().x, 5, 0.05f);
  harness->Back();
  harness->Frames(1);
  ASSERT_TRUE(Shown("exitMenu"));
  harness->Move(ScreenOf({6, -1}));
  harness->Frames(2);
  EXPECT_NEAR(Blue().x, 5, 0.05f) << "nothing moves while paused";
  harness->Back();
  harness->Frames(1);
  ASSERT_FALSE(Shown("exitMenu"));
  harness->Move(ScreenOf({7, 2}));
  HoldBall({0, -4}, 0.05);
  EXPECT_NEAR(Blue().x, 7, 0.05f) << "the held finger drives the paddle again";
  EXPECT_NEAR(Blue().y, 2, 0.05f);

  harness->Back();
  harness->Frames(1);
  harness->Release();
  harness->Frames(1);
  harness->Back();
  harness->Frames(1);
  harness->Move(ScreenOf({4, -2}));
  HoldBall({0, -4}, 0.05);
  EXPECT_NEAR(Blue().x, 7, 0.05f) << "a finger lifted during the pause let go";
  EXPECT_NEAR(Blue().y, 2, 0.05f);

  // The same with a touch screen's finger.
  using engine::InputEvent;
  auto at = [](engine::Vector2 world) {
    const engine::Vector2 p = ScreenOf(world);
    return engine::Vector2{p.x, 720 - p.y};
  };
  engine::Input::Queue(InputEvent::Touch(InputEvent::Type::TouchDown, 5, at(Blue())));
  harness->Frames(1);
  harness->Back();
  harness->Frames(1);
  harness->Back();
  harness->Frames(1);
  engine::Input::Queue(InputEvent::Touch(InputEvent::Type::TouchMove, 5, at({3, -1})));
  HoldBall({0, -4}, 0.05);
  EXPECT_NEAR(Blue().x, 3, 0.05f) << "the held finger drives the paddle again";
  EXPECT_NEAR(Blue().y, -1, 0.05f);
  harness->Back();
  harness->Frames(1);
  engine::Input::Queue(InputEvent::Touch(InputEvent::Type::TouchUp, 5, at({3, -1})));
  harness->Frames(1);
  harness->Back();
  harness->Frames(1);
  engine::Input::Queue(InputEvent::Touch(InputEvent::Type::TouchDown, 6, at({6, 2})));
  HoldBall({0, -4}, 0.05);
  EXPECT_NEAR(Blue().x, 3, 0.05f) << "a finger lifted during the pause let go";
  EXPECT_NEAR(Blue().y, -1, 0.05f);
}

}  // namespace
