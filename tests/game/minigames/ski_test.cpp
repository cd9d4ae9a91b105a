// The ski slope on its real scene: a point for each tree skied close past, a tap that turns at once, gems
// that stay picked up through the visit, the continue from the top at the crash's speed, the seconds'
// points, and a run that stays stopped under its game-over menu.
#include "engine/physics2d/rigidbody2d.hpp"
#include "game/minigames/ski/ChillySkiMain.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {

class SkiTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Open(SceneId::Ski);
    ASSERT_NE(S(), nullptr);
    Click("StartGame");
    ASSERT_TRUE(S()->gameOn);
  }
  static ChillySkiMain* S() { return ChillySkiMain::Instance; }
  static engine::Rigidbody2D* Skier() { return S()->playerRB; }
  static engine::Vector2 At() { return Skier()->position(); }
  // Everything on the slope moved far aside, so a test places what the skier meets itself.
  static void ClearTheSlope() {
    for (int i = 0; i < S()->bg->childCount(); ++i) S()->bg->GetChild(i)->localPosition = {100, -1000, 0};
  }
  static std::vector<engine::Transform*> Slope(const std::string& name) {
    std::vector<engine::Transform*> out;
    for (int i = 0; i < S()->bg->childCount(); ++i)
      if (S()->bg->GetChild(i)->gameObject()->name == name) out.push_back(S()->bg->GetChild(i));
    return out;
  }
  // The seconds' points left out, so a test counts the trees' points alone.
  static void CancelTimePoints() { S()->CancelInvoke("AddOneScore"); }
  // Straight down at this speed, with nothing sideways.
  static void SkiDown(float speed) { Skier()->SetVelocity({0, -speed}); }
  // Into the left fence: the run ends (or its offer shows).
  void Crash() {
    Skier()->SetPosition({S()->leftX + 0.1f, At().y});
    harness->Frames(3);
  }
};

// A tree skied close past is a point, one per tree; a trunk ends the run.
TEST_F(SkiTest, ATreeSkiedClosePastIsAPoint) {
  CancelTimePoints();
  ClearTheSlope();
  std::vector<engine::Transform*> trees = Slope("Border");
  ASSERT_EQ(trees.size(), 300u);
  ASSERT_EQ(Slope("Diamond").size(), 15u);
  const engine::Vector2 start = At();
  trees[0]->localPosition = {start.x + 0.55f, start.y - 2, 0};
  trees[1]->localPosition = {start.x - 0.6f, start.y - 4, 0};
  SkiDown(5);
  ASSERT_TRUE(harness->RunUntil([&] { return At().y < start.y - 5; }, 3));
  EXPECT_EQ(S()->score, 2);
  EXPECT_EQ(ui::GetText(S()->scoreDisplay), "2");
  EXPECT_TRUE(S()->gameOn) << "past the trunks, not into them";
  trees[2]->localPosition = {At().x, At().y - 1.5f, 0};
  SkiDown(5);
  ASSERT_TRUE(RunUntilOver(2)) << "into a trunk: no video, the run ends at once";
  EXPECT_EQ(S()->RunCoins(), 3) << "its zone first, then its trunk";
}

// A tap turns the other way at once, keeping the downward speed.
TEST_F(SkiTest, ATapTurnsAtOnce) {
  CancelTimePoints();
  ClearTheSlope();
  for (float sideways : {5.0f, 0.3f, -4.0f}) {
    SCOPED_TRACE(sideways);
    Skier()->SetPosition({0, At().y});
    Skier()->SetVelocity({sideways, -3});
    S()->addedRight = sideways > 0;
    harness->Tap({360, 640});
    EXPECT_NEAR(Skier()->velocity().x, sideways > 0 ? -2 : 2, 0.05f);
    EXPECT_NEAR(Skier()->velocity().y, -3, 0.1f);
    EXPECT_EQ(S()->addedRight, sideways < 0);
    EXPECT_EQ(S()->playerRend->flipX, sideways < 0) << "the picture faces the way it goes";
  }
}

// A gem picked up stays gone in the next runs of this visit; the trees are scattered anew.
TEST_F(SkiTest, AGemPickedUpStaysGoneForTheVisit) {
  CancelTimePoints();
  ClearTheSlope();
  engine::Transform* gem = Slope("Diamond")[0];
  gem->localPosition = {At().x, At().y - 1, 0};
  SkiDown(4);
  ASSERT_TRUE(harness->RunUntil([] { return S()->diamonds == 1; }, 2));
  EXPECT_FALSE(gem->gameObject()->activeSelf());
  EXPECT_EQ(ui::GetText(S()->diamondDisplay), "1");
  Crash();
  ASSERT_TRUE(RunUntilOver(1));
  EXPECT_EQ(S()->RunGems(), 1);
  Click("Replay");
  EXPECT_FALSE(gem->gameObject()->activeSelf());
  EXPECT_EQ(S()->diamonds, 0);
  int scattered = 0;
  for (engine::Transform* t : Slope("Border"))
    if (t->localPosition.x < S()->rightX && t->localPosition.y >= ChillySkiMain::kSlopeBottom) ++scattered;
  EXPECT_EQ(scattered, 300) << "every tree back on the slope";
}

// A watched video puts the skier back at the top with the speed it crashed at; the score carries on.
TEST_F(SkiTest, AContinueSkisOnFromTheTopAtTheCrashSpeed) {
  ClearTheSlope();
  SkiDown(1);
  AnswerVideoAvailable(true);
  harness->Seconds(3);
  const int score = S()->score;
  ASSERT_GE(score, 2);
  Skier()->SetVelocity({-2, -6});
  Crash();
  ASSERT_TRUE(Shown("secondChanceMenu"));
  EXPECT_FALSE(S()->gameOn);
  EXPECT_FLOAT_EQ(Skier()->velocity().y, 0) << "stopped during the offer";
  const engine::Vector2 crashSpeed = S()->playerVelocityOnDeath;
  EXPECT_NEAR(crashSpeed.y, -6, 0.1f);
  harness->Seconds(1.5);
  EXPECT_EQ(S()->score, score) << "no seconds' points during the offer";
  Click("Continue");
  AnswerVideoWatched(true);
  harness->Seconds(1.05);
  ASSERT_TRUE(S()->gameOn);
  EXPECT_NEAR(At().x, 0, 0.2f);
  EXPECT_NEAR(At().y, S()->playerStartPos.y, 0.5f) << "back at the top, a few frames on";
  EXPECT_NEAR(Skier()->velocity().x, crashSpeed.x, 0.05f);
  EXPECT_NEAR(Skier()->velocity().y, crashSpeed.y, 0.1f);
  EXPECT_NEAR(S()->transform()->position().y, At().y + S()->yOffset, 0.2f) << "the camera with it";
  EXPECT_EQ(AnalyticsCount("WatchedVideo***ChillySki"), 1);
  SkiDown(1);
  harness->Seconds(2.1);
  EXPECT_GE(S()->score, score + 2) << "the seconds count again";
  Crash();
  ASSERT_TRUE(RunUntilOver(1)) << "the second crash is final";
}

// A point every second while skiing; none while paused; none after the run's end, so the label keeps
// what was paid.
TEST_F(SkiTest, EverySecondOnTheSkisIsAPoint) {
  ClearTheSlope();
  SkiDown(1);
  harness->Seconds(3.05);
  EXPECT_EQ(S()->score, 3);
  harness->Back();
  harness->Seconds(2);
  EXPECT_FALSE(S()->gameOn);
  harness->Back();
  EXPECT_TRUE(S()->gameOn);
  harness->Seconds(1);
  EXPECT_EQ(S()->score, 4);
  Crash();
  ASSERT_TRUE(RunUntilOver(1));
  harness->Seconds(3);
  EXPECT_EQ(S()->score, 4);
  EXPECT_EQ(ui::GetText(S()->scoreDisplay), "4");
  EXPECT_EQ(S()->RunCoins(), 4);
  // Back on the game-over menu, then resume: the run stays stopped.
  harness->Back();
  Click("ResumeGame");
  EXPECT_FALSE(S()->gameOn);
  const engine::Vector2 at = At();
  harness->Seconds(1);
  EXPECT_FLOAT_EQ(At().y, at.y);
}

}  // namespace
