// The knife throw on its real scene: knives stick in the wood and turn with it, a knife's handle bounces
// the next one and ends the run half a second later, the levels with their pause and their passes, the
// first run's score, a push while a knife flies, the replay by reloading, and the spin by the frame.
#include <cmath>

#include "engine/physics2d/rigidbody2d.hpp"
#include "game/minigames/knifehit/KnifeMainScript.hpp"
#include "game/minigames/knifehit/KnifeTargetScript.hpp"
#include "game/minigames/knifehit/KnifeThrowableScript.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {
const engine::Vector2 kTap{360, 900};

KnifeLevel Level(float atStart, int knives) {
  KnifeLevel l;
  l.knivesAtStart = atStart;
  l.knivesNo = knives;
  l.anim = engine::AnimationCurve::Linear(0, 0, 1, 0);  // a target that stands still unless a test turns it
  l.target = "log";
  return l;
}

class KnifeTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Open(SceneId::KnifeHit);
    ASSERT_NE(G(), nullptr);
  }
  static KnifeMainScript* G() { return KnifeMainScript::Instance; }
  static int Stuck() {
    int n = 0;
    for (int i = 0; i < G()->target->childCount(); ++i) n += G()->target->GetChild(i)->gameObject()->IsDestroyed() ? 0 : 1;
    return n;
  }
  static KnifeThrowableScript* Waiting() {
    KnifeThrowableScript* last = nullptr;
    for (engine::GameObject* r : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
      if (auto* k = r->GetComponent<KnifeThrowableScript>()) last = k;
    return last;
  }
  static float Wrap(float a) {
    a = std::fmod(a, 360.0f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
  }
  // Turns the target so that no stuck knife hangs at its bottom, where the next knife comes in.
  static void ClearTheBottom() {
    for (float angle = 0; angle < 360; angle += 5) {
      bool clear = true;
      for (int i = 0; i < G()->target->childCount(); ++i) {
        engine::Transform* k = G()->target->GetChild(i);
        if (k->gameObject()->IsDestroyed()) continue;
        if (std::abs(Wrap(angle + k->localEulerAngles().z)) < 20) clear = false;
      }
      if (clear) {
        G()->target->localRotation = engine::Quaternion::Euler(0, 0, angle);
        return;
      }
    }
    FAIL() << "no room left on the target";
  }
  // Throws the waiting knife into wood and waits until it has stuck or the run is over.
  bool Throw(bool clear = true) {
    if (clear) ClearTheBottom();
    const int score = G()->score;
    harness->Tap(kTap);
    return harness->RunUntil([&] { return G()->score > score || !G()->gameOn; }, 2);
  }
  void StartWith(std::vector<KnifeLevel> levels) {
    G()->levels = std::move(levels);
    Click("StartGame");
  }
};

// The first run starts at score 0 with its first knife waiting; each knife in the wood is a point, turns
// with the target and leaves the next knife ready.
TEST_F(KnifeTest, KnivesStickInTheWoodAndTurnWithIt) {
  EXPECT_EQ(ui::GetText(G()->scoreDisplay), "0");
  StartWith({Level(0, 5)});
  EXPECT_EQ(G()->score, 0);
  EXPECT_EQ(ui::GetText(G()->scoreDisplay), "0");
  ASSERT_NE(Waiting(), nullptr);
  EXPECT_EQ(Waiting()->gameObject()->name, "Knife0");
  EXPECT_EQ(Stuck(), 0) << "a level with no knives at its start";
  EXPECT_FALSE(Shown("levelUpPanel"));
  EXPECT_EQ(ui::GetText(G()->knivesLeftDisplay), "5");
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(Throw());
    harness->Frames(1);
    EXPECT_TRUE(G()->gameOn);
    EXPECT_EQ(G()->score, n);
    EXPECT_EQ(Stuck(), n);
    EXPECT_EQ(ui::GetText(G()->knivesLeftDisplay), std::to_string(5 - n));
    EXPECT_EQ(Waiting()->gameObject()->name, "Knife" + std::to_string(n));
  }
  // A stuck knife turns with the target, staying at its centre.
  engine::Transform* k = G()->target->GetChild(0);
  EXPECT_EQ(k->position(), G()->target->position());
  EXPECT_EQ(k->gameObject()->GetComponent<engine::Rigidbody2D>(), nullptr);
  const float before = k->eulerAngles().z;
  G()->target->Rotate({0, 0, 40});
  EXPECT_NEAR(Wrap(k->eulerAngles().z - before), 40, 0.01f);
}

// A knife that meets a stuck knife's handle bounces down and the run ends half a second later.
TEST_F(KnifeTest, AHandleBouncesTheKnifeAndEndsTheRun) {
  StartWith({Level(0, 9)});
  ASSERT_TRUE(Throw());
  ASSERT_TRUE(Throw());
  // The last knife in hangs at the bottom: the next one meets its handle.
  G()->target->localRotation = engine::Quaternion::Euler(0, 0, -G()->target->GetChild(1)->localEulerAngles().z);
  KnifeThrowableScript* knife = Waiting();
  ASSERT_TRUE(Throw(false));
  EXPECT_FALSE(G()->gameOn);
  EXPECT_EQ(G()->score, 2);
  EXPECT_EQ(Stuck(), 2);
  harness->Frames(3);
  EXPECT_LT(knife->thisRb->velocity().y, -10) << "off it goes, downwards";
  harness->Seconds(0.4);
  EXPECT_FALSE(G()->runOver());
  harness->Seconds(0.15);
  EXPECT_TRUE(G()->runOver());
  EXPECT_EQ(G()->RunCoins(), 2);
  EXPECT_EQ(G()->RunGems(), 0);
  // Taps on the game-over menu throw nothing.
  harness->Tap(kTap);
  harness->Frames(2);
  EXPECT_EQ(G()->score, 2);
}

// Every tenth knife is worth a gem: the display shows it as soon as it is earned and the run pays it.
TEST_F(KnifeTest, TheTenthKnifeShowsItsGemAndTheRunPaysIt) {
  StartWith({Level(0, 20)});
  for (int n = 1; n <= 9; ++n) ASSERT_TRUE(Throw());
  EXPECT_EQ(ui::GetText(G()->diamondDisplay), "0");
  ASSERT_TRUE(Throw());
  EXPECT_EQ(G()->score, 10);
  EXPECT_EQ(ui::GetText(G()->diamondDisplay), "1");
  G()->GameOver();
  ASSERT_TRUE(RunUntilOver());
  EXPECT_EQ(G()->RunGems(), 1);
  EXPECT_EQ(ui::GetText(G()->gameOverDiamondDispay), "1");
}

// The knife that completes a level still counts and the next knife is made; every level after the first
// shows its banner for a second with play stopped, and begins with its own knives stuck.
TEST_F(KnifeTest, ALevelEndsWithABannerAndTheNextBeginsWithItsKnives) {
  StartWith({Level(0, 2), Level(3, 2)});
  ASSERT_TRUE(Throw());
  ASSERT_TRUE(Throw());
  EXPECT_EQ(G()->score, 2) << "the last knife of the level counts";
  ASSERT_NE(Waiting(), nullptr);
  EXPECT_EQ(Waiting()->gameObject()->name, "Knife2");
  EXPECT_TRUE(Shown("levelUpPanel"));
  EXPECT_FALSE(G()->gameOn);
  const std::string text = ui::GetText(G()->levelUpText);
  EXPECT_TRUE(text == "Good!" || text == "Perfect!" || text == "Nice!" || text == "Keep Going!") << text;
  // No throwing while the banner shows.
  const engine::Vector3 at = Waiting()->transform()->position();
  harness->Tap(kTap);
  harness->Seconds(0.5);
  EXPECT_NEAR(Waiting()->transform()->position().y, at.y, 1e-4f) << "it stays where it waits";
  harness->Seconds(0.5);
  EXPECT_FALSE(Shown("levelUpPanel"));
  EXPECT_TRUE(G()->gameOn);
  EXPECT_EQ(Stuck(), 3) << "the second level's own knives, the first level's gone";
  // Its knives are spread evenly round the target.
  std::vector<float> angles;
  for (int i = 0; i < G()->target->childCount(); ++i)
    if (!G()->target->GetChild(i)->gameObject()->IsDestroyed()) angles.push_back(G()->target->GetChild(i)->localEulerAngles().z);
  ASSERT_EQ(angles.size(), 3u);
  std::sort(angles.begin(), angles.end());
  EXPECT_NEAR(angles[1] - angles[0], 120, 0.05f);
  EXPECT_NEAR(angles[2] - angles[1], 120, 0.05f);
  EXPECT_EQ(ui::GetText(G()->knivesLeftDisplay), "2");
}

// Past the last level the list starts again: each pass asks one more knife a level on top of the last
// pass's rise, and spins one faster.
TEST_F(KnifeTest, EachPassThroughTheLevelsAsksForMoreKnivesAndSpinsFaster) {
  StartWith({Level(0, 1), Level(0, 2)});
  const int expected[][2] = {{1, 5}, {2, 5}, {2, 6}, {3, 6}, {4, 7}, {5, 7}};  // knives asked, spin factor
  for (const auto& e : expected) {
    SCOPED_TRACE(std::to_string(e[0]) + " knives");
    EXPECT_EQ(ui::GetText(G()->knivesLeftDisplay), std::to_string(e[0]));
    EXPECT_FLOAT_EQ(KnifeMainScript::rotSpeed, static_cast<float>(e[1]));
    for (int i = 0; i < e[0]; ++i) ASSERT_TRUE(Throw());
    ASSERT_TRUE(harness->RunUntil([] { return G()->gameOn; }, 2));
  }
  EXPECT_EQ(G()->totalLevelCounter, 3);
}

// A tap while the knife flies pushes it again, faster.
TEST_F(KnifeTest, ATapWhileAKnifeFliesPushesItAgain) {
  StartWith({Level(0, 5)});
  KnifeThrowableScript* knife = Waiting();
  harness->Tap(kTap);
  const float once = knife->thisRb->velocity().y;
  EXPECT_NEAR(once, KnifeThrowableScript::kThrow / knife->thisRb->mass(), 0.01f);
  harness->Tap(kTap);
  EXPECT_NEAR(knife->thisRb->velocity().y, 2 * once, 0.01f);
  ASSERT_TRUE(harness->RunUntil([] { return G()->score == 1; }, 2));
}

// The target turns the level's curve times the spin factor every frame, whatever the frame's length.
TEST_F(KnifeTest, TheTargetTurnsAFixedAngleEachFrame) {
  KnifeLevel l = Level(0, 5);
  l.anim = engine::AnimationCurve::Linear(0, 2, 1, 2);
  StartWith({l});
  harness->Frames(1);
  const KnifeTargetScript* spin = G()->target->gameObject()->GetComponent<KnifeTargetScript>();
  const float a = G()->target->localEulerAngles().z, t = spin->timer;
  harness->Frames(9);
  EXPECT_NEAR(Wrap(G()->target->localEulerAngles().z - a), 9 * 2 * KnifeMainScript::kBaseSpin, 0.01f);
  EXPECT_NEAR(spin->timer - t, 9 * (1.0f / 60) * KnifeTargetScript::kCurveSpeed, 1e-5f);
}

// The pause holds the game: the target stands still and a tap on the paused screen throws nothing.
TEST_F(KnifeTest, ThePauseHoldsTheTargetAndTheKnife) {
  KnifeLevel l = Level(0, 5);
  l.anim = engine::AnimationCurve::Linear(0, 2, 1, 2);
  StartWith({l});
  harness->Frames(1);
  KnifeThrowableScript* knife = Waiting();
  const engine::Vector3 waiting = knife->transform()->position();
  Click("PauseGame");
  const float a = G()->target->localEulerAngles().z;
  harness->Frames(10);
  EXPECT_NEAR(Wrap(G()->target->localEulerAngles().z - a), 0, 0.01f) << "the target stands still while paused";
  harness->Tap(kTap);
  harness->Frames(5);
  EXPECT_FLOAT_EQ(knife->thisRb->velocity().y, 0) << "no throw from under the pause panel";
  Click("ResumeGame");
  harness->Frames(10);
  EXPECT_GT(std::abs(Wrap(G()->target->localEulerAngles().z - a)), 1) << "and turns again after it";
  EXPECT_EQ(knife->transform()->position(), waiting);
}

// A replay loads the scene again and starts at once; the way home forgets it.
TEST_F(KnifeTest, AReplayReloadsTheSceneAndStartsAtOnce) {
  StartWith({Level(0, 5)});
  ASSERT_TRUE(Throw());
  G()->GameOver();
  ASSERT_TRUE(RunUntilOver());
  KnifeMainScript* first = G();
  Click("Replay");
  harness->Frames(2);
  ASSERT_NE(G(), first) << "a new scene";
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "KnifeHit");
  EXPECT_TRUE(Shown("gameMenu")) << "playing at once";
  EXPECT_FALSE(KnifeMainScript::replayFlag);
  EXPECT_EQ(G()->score, 0);
  ASSERT_NE(Waiting(), nullptr);
  KnifeMainScript::replayFlag = true;
  Click("PauseGame");
  Click("GoHomeFromPause");
  EXPECT_FALSE(KnifeMainScript::replayFlag);
}

// The shipped level table reads; a broken one is refused with where it is wrong.
TEST(KnifeLevels, TheTableReadsAndABrokenOneSaysWhere) {
  const std::vector<KnifeLevel> levels = LoadKnifeLevels();
  ASSERT_GE(levels.size(), 4u);
  EXPECT_EQ(levels[0].knivesAtStart, 0);
  for (const KnifeLevel& l : levels) EXPECT_GE(l.knivesNo, 1);
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"nope", "not valid JSON"},
      {R"({"Levels": []})", "Levels is empty"},
      {R"({"Levels": [{"knivesAtStart": 0, "knivesNo": 0, "target": "log", "anim": [[0, 1]]}]})", "Levels[0].knivesNo"},
      {R"({"Levels": [{"knivesAtStart": 1, "knivesNo": 3, "target": "log", "anim": [[0.5, 1], [0.2, 1]]}]})", "Levels[0].anim[1]"},
      {R"({"Levels": [{"knivesAtStart": -1, "knivesNo": 3, "target": "log", "anim": [[0, 1]]}]})", "Levels[0].knivesAtStart"},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(ParseKnifeLevels(c.text, &problem).has_value()) << c.text;
    EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
  }
}

// A round drawn as a player sees it, from the game's own pictures (PETNOOK_RENDER_SHOTS keeps the frame).
TEST_F(KnifeTest, ARoundIsDrawnFromItsOwnPictures) {
  ASSERT_TRUE(engine::Window::Open({.headless = true}));
  Click("StartGame");
  harness->Seconds(0.5);
  EXPECT_FALSE(Shot("knifehit_round").empty());
  engine::Window::Close();
}

}  // namespace
