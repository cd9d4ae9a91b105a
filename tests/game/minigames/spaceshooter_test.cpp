// The space shooter on its real scene: shots only while the finger is down, from where the rocket is; the
// one gem meteor, its hits and the slot it frees however it goes; meteors speeding up; the three lives and
// the continue; and movement by the frame.
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/minigames/spaceshooter/BulletScript.hpp"
#include "game/minigames/spaceshooter/MeteorScript.hpp"
#include "game/minigames/spaceshooter/SpaceShooterScript.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {

class ShooterTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Open(SceneId::SpaceShooter);
    ASSERT_NE(G(), nullptr);
  }
  static SpaceShooterScript* G() { return SpaceShooterScript::Instance; }
  static engine::Vector3 Ship() { return G()->transform()->position(); }

  // A run with no meteors coming on their own: the test puts them where it wants.
  void StartQuietRun() {
    Click(Shown("startMenu") ? "StartGame" : "Replay");
    G()->CancelInvoke("SpawnMeteor");
  }
  static int Flying() {
    int n = 0;
    for (engine::Transform* b : G()->bullets) n += b->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  // Anything of the rocket still drawn: its picture, the flame under it, the exhaust's sparks.
  static int RocketPartsDrawn() {
    int n = G()->GetComponent<engine::SpriteRenderer>()->enabled() ? 1 : 0;
    for (int i = 0; i < G()->transform()->childCount(); ++i) n += G()->transform()->GetChild(i)->gameObject()->activeInHierarchy() ? 1 : 0;
    return n;
  }
  static int MeteorsShown() {
    int n = 0;
    for (engine::GameObject* m : G()->meteors) n += m->activeSelf() ? 1 : 0;
    return n;
  }
  // A meteor shown at `at`, with the look and size the game gave it unless told: not falling.
  static MeteorScript* MeteorAt(engine::Vector3 at, bool gem = false, float scale = 0.8f) {
    for (engine::GameObject* m : G()->meteors) {
      if (m->activeSelf()) continue;
      m->transform()->SetPosition(at);
      m->SetActive(true);
      auto* s = m->GetComponent<MeteorScript>();
      if (gem && !s->IsGem()) {
        MeteorScript::hasDiamondActive = true;
        s->thisRend->sprite = G()->diamondSprite;
      }
      s->randomScale = gem ? MeteorScript::kGemScale : scale;
      if (!gem) s->lives = MeteorScript::HitsFor(scale);
      m->transform()->localScale = {s->randomScale, s->randomScale, 1};
      s->speed = {};
      return s;
    }
    return nullptr;
  }
  // Holds the finger down (without moving the rocket) for `seconds`.
  void Fire(double seconds) {
    harness->Press({360, 1100});
    harness->Seconds(seconds);
    harness->Release();
    harness->Frames(1);
  }
};

TEST_F(ShooterTest, ShotsFlyOnlyWhileTheFingerIsDownFromWhereTheRocketIs) {
  StartQuietRun();
  harness->Seconds(1);
  EXPECT_EQ(Flying(), 0) << "no finger, no shots";
  // The finger drags the rocket to the right; the shots leave from it.
  harness->Press({360, 1100});
  harness->Frames(2);
  harness->Move({560, 1100});
  harness->Seconds(0.25);
  EXPECT_GT(Ship().x, 2);
  int seen = 0;
  for (engine::Transform* b : G()->bullets)
    if (b->gameObject()->activeSelf()) {
      ++seen;
      EXPECT_NEAR(b->position().x, Ship().x, 0.01f);
      EXPECT_GT(b->position().y, Ship().y);
    }
  EXPECT_EQ(seen, 1) << "the first shot 0.2 s after the start, one at a time";
  harness->Seconds(1);
  const int whileHeld = Flying();
  EXPECT_GE(whileHeld, 2);
  harness->Release();
  harness->Seconds(1);
  EXPECT_EQ(Flying(), 0) << "the last shots are gone at the top edge and no new ones come";
  // The rocket stays inside its range however far the finger goes.
  harness->Press({360, 1100});
  harness->Frames(2);
  harness->Move({719, 0});
  harness->Frames(2);
  EXPECT_FLOAT_EQ(Ship().x, SpaceShooterScript::playerRightClampX);
  EXPECT_FLOAT_EQ(Ship().y, SpaceShooterScript::kHighestY);
  harness->Move({0, 1279});
  harness->Frames(2);
  EXPECT_FLOAT_EQ(Ship().x, SpaceShooterScript::playerLeftClampX);
  EXPECT_FLOAT_EQ(Ship().y, SpaceShooterScript::kLowestY);
}

// A finger lifted while the game is paused is lifted for the game too: no shots after the resume.
TEST_F(ShooterTest, AFingerLiftedDuringThePauseStopsTheShots) {
  StartQuietRun();
  harness->Press({360, 1100});
  harness->Seconds(0.5);
  ASSERT_GT(Flying(), 0);
  harness->Back();
  harness->Frames(1);
  ASSERT_TRUE(Shown("exitMenu"));
  harness->Release();
  harness->Frames(2);
  harness->Back();
  harness->Frames(1);
  ASSERT_TRUE(G()->gameOn);
  harness->Seconds(1);
  EXPECT_EQ(Flying(), 0) << "no finger, no shots";
}

// Meteors take hits by their size; a destroyed one pays a point, or a gem for the gem meteor, which can take
// three hits though drawn small; each destroyed meteor makes the next ones faster.
TEST_F(ShooterTest, MeteorsTakeHitsBySizeAndSpeedUpTheNextOnes) {
  struct Case {
    const char* name;
    float scale;
    bool gem;
    int hits;
  };
  const Case cases[] = {{"small", 0.4f, false, 1}, {"middling", 0.6f, false, 2}, {"big", 0.9f, false, 3},
                        {"a gem drawn from a big one", 0.9f, true, 3}};
  StartQuietRun();
  float minSpeed = SpaceShooterScript::meteorMinSpeed, maxSpeed = SpaceShooterScript::meteorMaxSpeed;
  EXPECT_FLOAT_EQ(minSpeed, SpaceShooterScript::kStartMinSpeed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int score = G()->score, gems = G()->diamonds;
    MeteorScript* m = MeteorAt({Ship().x, Ship().y + 6, 0}, c.gem, c.scale);
    ASSERT_NE(m, nullptr);
    m->lives = c.hits;
    if (c.gem) {
      EXPECT_FLOAT_EQ(m->transform()->localScale.x, MeteorScript::kGemScale);
    }
    for (int hit = 1; hit <= c.hits; ++hit) {
      harness->Press({360, 1100});
      ASSERT_TRUE(harness->RunUntil([&] { return m->lives == c.hits - hit; }, 1)) << "hit " << hit;
      harness->Release();
      harness->Frames(1);
      EXPECT_EQ(m->gameObject()->activeSelf(), hit < c.hits);
    }
    EXPECT_EQ(G()->score, score + (c.gem ? 0 : 1));
    EXPECT_EQ(G()->diamonds, gems + (c.gem ? 1 : 0));
    EXPECT_FALSE(MeteorScript::hasDiamondActive);
    EXPECT_FLOAT_EQ(SpaceShooterScript::meteorMinSpeed, minSpeed + SpaceShooterScript::kMinSpeedGain);
    EXPECT_FLOAT_EQ(SpaceShooterScript::meteorMaxSpeed, maxSpeed + SpaceShooterScript::kMaxSpeedGain);
    minSpeed = SpaceShooterScript::meteorMinSpeed;
    maxSpeed = SpaceShooterScript::meteorMaxSpeed;
    harness->Seconds(0.5);
  }
}

// There is never more than one gem meteor, and it frees its slot however it leaves.
TEST_F(ShooterTest, TheGemSlotIsFreedHoweverTheGemMeteorLeaves) {
  StartQuietRun();
  // Hundreds of meteors shown from the pool: at most one gem meteor among those on screen.
  for (int i = 0; i < 400; ++i) {
    G()->SpawnMeteor();
    int gems = 0;
    for (engine::GameObject* m : G()->meteors) gems += m->activeSelf() && m->GetComponent<MeteorScript>()->IsGem() ? 1 : 0;
    ASSERT_LE(gems, 1);
    EXPECT_EQ(MeteorScript::hasDiamondActive, gems == 1);
  }
  for (engine::GameObject* m : G()->meteors)
    if (m->activeSelf()) m->GetComponent<MeteorScript>()->Hide();
  ASSERT_FALSE(MeteorScript::hasDiamondActive);

  struct Case {
    const char* name;
    engine::Vector3 at;
  };
  const Case cases[] = {{"past the bottom", {0, -9.5f, 0}}, {"into the rocket", {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeteorScript* m = MeteorAt({Ship().x + c.at.x, c.at.y == 0 ? Ship().y + 3 : c.at.y, 0}, true);
    ASSERT_TRUE(MeteorScript::hasDiamondActive);
    m->speed = {0, -0.2f, 0};
    ASSERT_TRUE(harness->RunUntil([&] { return !m->gameObject()->activeSelf(); }, 3));
    EXPECT_FALSE(MeteorScript::hasDiamondActive);
  }
  EXPECT_EQ(SpaceShooterScript::lives, 2) << "the one into the rocket cost a life";
  // The run ends with a gem meteor falling: the slot is free for the next run.
  MeteorAt({0, 5, 0}, true);
  AdManager::isVideoAvailable = false;
  G()->GameOver();
  harness->Frames(1);
  EXPECT_FALSE(MeteorScript::hasDiamondActive);
  EXPECT_EQ(MeteorsShown(), 0);
  EXPECT_EQ(Flying(), 0);
}

// Three meteors into the rocket end the run; the first end offers a continue, which brings three lives and
// keeps the score and the meteors' speed; the second end is final.
TEST_F(ShooterTest, ThreeHitsEndTheRunAndAContinueBringsThreeLives) {
  StartQuietRun();
  AnswerVideoAvailable(true);
  G()->SetScore(4);
  SpaceShooterScript::meteorMinSpeed = -0.2f;
  SpaceShooterScript::meteorMaxSpeed = -0.25f;
  for (int life = 2; life >= 0; --life) {
    MeteorScript* m = MeteorAt({Ship().x, Ship().y + 2, 0});
    m->speed = {0, -0.2f, 0};
    ASSERT_TRUE(harness->RunUntil([&] { return SpaceShooterScript::lives == life; }, 2));
    EXPECT_EQ(ui::GetText(G()->livesDisplay), std::to_string(life));
  }
  harness->Frames(1);
  EXPECT_TRUE(Shown("secondChanceMenu"));
  EXPECT_FALSE(G()->gameOn);
  EXPECT_FALSE(G()->runOver());
  EXPECT_TRUE(G()->playerDeath->activeSelf()) << "the rocket's explosion";
  EXPECT_EQ(RocketPartsDrawn(), 0) << "nothing of the rocket is left in the explosion, not even its flame";
  Click("Continue");
  AnswerVideoWatched(true);
  harness->Seconds(1.1);
  EXPECT_TRUE(G()->gameOn);
  EXPECT_EQ(SpaceShooterScript::lives, 3);
  EXPECT_EQ(ui::GetText(G()->livesDisplay), "3");
  EXPECT_EQ(G()->score, 4);
  EXPECT_FLOAT_EQ(SpaceShooterScript::meteorMinSpeed, -0.2f);
  EXPECT_FALSE(G()->playerDeath->activeSelf());
  EXPECT_EQ(RocketPartsDrawn(), 1 + G()->transform()->childCount()) << "the rocket flies again, flame and all";
  EXPECT_TRUE(G()->IsInvoking("SpawnMeteor")) << "meteors come again";
  // The second end pays at once, with no offer.
  AnswerVideoAvailable(true);
  for (int life = 2; life >= 0; --life) {
    MeteorScript* m = MeteorAt({Ship().x, Ship().y + 2, 0});
    m->speed = {0, -0.2f, 0};
    ASSERT_TRUE(harness->RunUntil([&] { return SpaceShooterScript::lives == life; }, 2));
  }
  harness->Frames(1);
  EXPECT_FALSE(Shown("secondChanceMenu"));
  EXPECT_TRUE(G()->runOver());
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + 4);
  EXPECT_EQ(RocketPartsDrawn(), 0);
  Click("Replay");
  EXPECT_EQ(RocketPartsDrawn(), 1 + G()->transform()->childCount()) << "a new run brings the rocket back";
}

// Meteors and shots move a fixed amount per frame, whatever the frame's length; the pause holds them.
TEST_F(ShooterTest, MeteorsAndShotsMoveAFixedAmountPerFrame) {
  StartQuietRun();
  MeteorScript* m = MeteorAt({-3, 8, 0});
  m->speed = {0, -0.12f, 0};
  const float y = m->transform()->position().y;
  harness->Frames(20);
  EXPECT_NEAR(m->transform()->position().y, y - 20 * 0.12f, 1e-3f);
  Click("PauseGame");
  const float paused = m->transform()->position().y;
  harness->Frames(20);
  EXPECT_FLOAT_EQ(m->transform()->position().y, paused);
  Click("ResumeGame");
  EXPECT_TRUE(G()->gameOn);
  // A shot flies 0.8 a frame.
  harness->Press({360, 1100});
  ASSERT_TRUE(harness->RunUntil([] { return Flying() > 0; }, 1));
  harness->Release();
  engine::Transform* shot = nullptr;
  for (engine::Transform* b : G()->bullets)
    if (b->gameObject()->activeSelf()) shot = b;
  const float sy = shot->position().y;
  harness->Frames(3);
  EXPECT_NEAR(shot->position().y, sy + 3 * BulletScript::kSpeed, 1e-3f);
}

// A round drawn as a player sees it, from the game's own pictures (PETNOOK_RENDER_SHOTS keeps the frame).
TEST_F(ShooterTest, ARoundIsDrawnFromItsOwnPictures) {
  ASSERT_TRUE(engine::Window::Open({.headless = true}));
  StartQuietRun();
  MeteorAt({-2.5f, 4, 0}, false, 0.9f);
  MeteorAt({2, 1, 0}, false, 0.5f);
  MeteorAt({0.5f, 6.5f, 0}, true);
  harness->Press({360, 1100});
  harness->Seconds(0.5);
  EXPECT_FALSE(Shot("spaceshooter_round").empty());
  harness->Release();
  engine::Window::Close();
}

}  // namespace
