// The stick bridge on its real scene: where the tip lands decides the turn, the pet's flip under the bridge,
// the gem, and the input the game ignores.
#include "game/minigames/stickbridge/StickHeroScript.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {
constexpr float kLengthUnit = 0.01f;  // world units per unit of the stick's vertical scale
constexpr float kPlatformUnit = 0.01f;  // world width of a platform at horizontal scale 1

class StickTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Open(SceneId::StickBridge);
    ASSERT_NE(S(), nullptr);
  }
  static StickHeroScript* S() { return StickHeroScript::Instance; }
  // From the start menu, or again from the game-over menu.
  void StartRun() {
    Click(Shown("startMenu") ? "StartGame" : "Replay");
    harness->Seconds(StickHeroScript::kPlayDelay + 0.05);
    ASSERT_TRUE(S()->gameOn);
  }
  static float StickEnd() { return S()->stick->position().x + S()->stick->localScale.y * kLengthUnit; }
  // The platform the stick is to reach.
  static engine::Transform* Target() {
    return S()->platforms[static_cast<size_t>((S()->activePlatformId + 1) % static_cast<int>(S()->platforms.size()))];
  }
  static float Left(engine::Transform* p) { return p->position().x - p->localScale.x * kPlatformUnit / 2; }
  static float Right(engine::Transform* p) { return p->position().x + p->localScale.x * kPlatformUnit / 2; }
  static engine::Vector2 Pet() { return S()->player->position().xy(); }

  // Holds until the stick would reach `endX` lying down, lets go and waits for it to land.
  void DropStickAt(float endX) {
    harness->Press({360, 640});
    ASSERT_TRUE(harness->RunUntil([&] { return StickEnd() >= endX; }, 5));
    harness->Release();
    ASSERT_TRUE(harness->RunUntil([] { return StickHeroScript::movePlayer || StickHeroScript::isDead; }, 5));
    harness->Frames(1);
  }
  // Waits for the pet to stop at the next platform and the one after to slide in.
  void FinishTurn() {
    ASSERT_TRUE(harness->RunUntil([] { return !StickHeroScript::movePlayer; }, 10));
    harness->Seconds(2);
  }
  // Puts the first gap at `gap` units so the pet has room to turn over between the platforms.
  void WidenFirstGap(float gap) {
    engine::Transform* next = Target();
    next->localPosition.x = Right(S()->platforms[0]) + gap + next->localScale.x * kPlatformUnit / 2;
    S()->collectableDiamond->localPosition.x = (Right(S()->platforms[0]) + Left(next)) / 2;
  }
};

TEST_F(StickTest, WhereTheTipLandsDecidesTheTurn) {
  struct Case {
    const char* name;
    float (*end)(engine::Transform* target);
    int points;
    bool crosses;
  };
  const Case cases[] = {
      {"on the marker", [](engine::Transform* t) { return t->position().x; }, 2, true},
      {"on the platform", [](engine::Transform* t) { return Left(t) + 0.02f; }, 1, true},
      {"too short", [](engine::Transform* t) { return Left(t) - 0.3f; }, 0, false},
      {"too long", [](engine::Transform* t) { return Right(t) + 0.2f; }, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartRun();
    WidenFirstGap(1.0f);
    engine::Transform* target = Target();
    const float camX = S()->transform()->position().x;
    DropStickAt(c.end(target));
    EXPECT_EQ(S()->score, c.points);
    EXPECT_EQ(StickHeroScript::isSurvival, c.crosses);
    // On a platform the tip hides at once; in the air it waits for the pet.
    EXPECT_EQ(S()->stick->GetChild(0)->gameObject()->activeSelf(), !c.crosses);
    if (c.crosses) {
      FinishTurn();
      EXPECT_FALSE(StickHeroScript::isDead);
      EXPECT_GT(Pet().x, target->position().x) << "the pet walked to the platform's end";
      EXPECT_LT(Pet().x, Right(target));
      EXPECT_GT(S()->transform()->position().x, camX + 1) << "the camera followed";
      EXPECT_NEAR(S()->stick->position().x, Pet().x + StickHeroScript::kStickInFront, 1e-4f);
      EXPECT_FLOAT_EQ(S()->stick->localScale.y, StickHeroScript::startStickSize);
      EXPECT_FALSE(S()->runOver());
      S()->GameOver();
      ASSERT_TRUE(RunUntilOver());
    } else {
      ASSERT_TRUE(harness->RunUntil([] { return StickHeroScript::isDead; }, 5)) << "the pet walks to the tip and falls";
      EXPECT_NEAR(Pet().x + 0.19f, StickEnd(), 0.12f);
      EXPECT_FLOAT_EQ(S()->transform()->position().x, camX) << "the camera stays";
      harness->Seconds(1.4);
      EXPECT_FALSE(S()->runOver()) << "the menu waits 1.5 s after the fall";
      EXPECT_FLOAT_EQ(S()->rotCtrl, StickHeroScript::kStickHangsDown) << "the stick swings down";
      harness->Seconds(0.2);
      EXPECT_TRUE(S()->runOver());
      EXPECT_EQ(S()->RunCoins(), 0);
      EXPECT_FALSE(S()->stick->GetChild(0)->gameObject()->activeSelf());
    }
  }
}

// The first half second of a run and a release without growth both leave the stick as it stands.
TEST_F(StickTest, APressTooEarlyOrWithoutGrowthDropsNothing) {
  Click("StartGame");
  harness->Press({360, 640});  // before play begins
  harness->Seconds(1);
  EXPECT_TRUE(S()->gameOn);
  EXPECT_FLOAT_EQ(S()->stick->localScale.y, StickHeroScript::startStickSize) << "held since before the start";
  harness->Release();
  harness->Frames(3);
  EXPECT_FALSE(StickHeroScript::rotateStick);
  EXPECT_FLOAT_EQ(S()->stick->localScale.y, StickHeroScript::startStickSize);
  // The turn still waits for a real press.
  DropStickAt(Left(Target()) + 0.02f);
  EXPECT_EQ(S()->score, 1);
}

// Turned over while walking, the pet must be upright again before it reaches the platform; under the bridge
// it picks up the gem.
TEST_F(StickTest, ThePetHangsUnderTheBridgeForTheGem) {
  struct Case {
    const char* name;
    int taps;
    bool falls;
  };
  const Case cases[] = {{"upside down at the platform", 1, true}, {"upright again in time", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartRun();
    WidenFirstGap(1.8f);
    engine::Transform* target = Target();
    DropStickAt(Left(target) + 0.02f);
    S()->collectableDiamond->gameObject()->SetActive(true);  // shown on this landing
    const float edge = Right(S()->platforms[0]);
    // Clear of the first platform's picture, then over the gem.
    ASSERT_TRUE(harness->RunUntil([&] { return Pet().x > edge + 0.6f; }, 5));
    harness->Tap({360, 640});
    EXPECT_TRUE(S()->IsFlipped());
    ASSERT_TRUE(harness->RunUntil([&] { return Pet().x > S()->collectableDiamond->position().x + 0.1f; }, 5));
    EXPECT_EQ(S()->diamonds, 1);
    EXPECT_FALSE(S()->collectableDiamond->gameObject()->activeSelf());
    if (c.taps == 2) harness->Tap({360, 640});
    harness->RunUntil([] { return !StickHeroScript::movePlayer; }, 5);
    EXPECT_EQ(StickHeroScript::isDead, c.falls);
    EXPECT_FALSE(S()->IsFlipped());
    if (c.falls) {
      EXPECT_LT(Pet().x, Left(target) + 0.1f) << "it fell as it reached the platform";
      ASSERT_TRUE(RunUntilOver());
      EXPECT_EQ(S()->RunGems(), 1);
    } else {
      S()->GameOver();
      ASSERT_TRUE(RunUntilOver());
    }
  }
}

// Over many turns the platforms keep coming, each landing shows the gem about one time in ten, in the gap
// being crossed, and the next stick hides it again.
TEST_F(StickTest, PlatformsKeepComingAndTheGemShowsNowAndThen) {
  StartRun();
  int gems = 0;
  const int turns = 40;
  for (int turn = 0; turn < turns; ++turn) {
    SCOPED_TRACE(turn);
    engine::Transform* from = S()->platforms[static_cast<size_t>(S()->activePlatformId)];
    engine::Transform* target = Target();
    DropStickAt(Left(target) + 0.05f);
    ASSERT_EQ(S()->score, turn + 1);
    if (S()->collectableDiamond->gameObject()->activeSelf()) {
      ++gems;
      const float x = S()->collectableDiamond->position().x;
      EXPECT_GT(x, Right(from));
      EXPECT_LT(x, Left(target));
      EXPECT_FLOAT_EQ(S()->collectableDiamond->position().y, StickHeroScript::kGemY);
    }
    FinishTurn();
    ASSERT_FALSE(StickHeroScript::isDead);
    EXPECT_FALSE(S()->collectableDiamond->gameObject()->activeSelf()) << "the stick's new place hides it";
  }
  EXPECT_GE(gems, 1);
  EXPECT_LE(gems, 12);
}

}  // namespace

namespace {
// Drawn as a player sees it, the pet upside down under the bridge by the gem, from the game's own pictures
// (PETNOOK_RENDER_SHOTS=<folder> keeps the frame).
TEST_F(StickTest, ThePetUnderTheBridgeIsDrawnFromItsOwnPictures) {
  ASSERT_TRUE(engine::Window::Open({.headless = true}));
  StartRun();
  WidenFirstGap(1.8f);
  DropStickAt(Left(Target()) + 0.02f);
  S()->collectableDiamond->gameObject()->SetActive(true);
  ASSERT_TRUE(harness->RunUntil([&] { return Pet().x > Right(S()->platforms[0]) + 0.5f; }, 5));
  harness->Tap({360, 640});
  harness->Frames(2);
  ASSERT_TRUE(S()->IsFlipped());
  EXPECT_FALSE(Shot("stickbridge_under_the_bridge").empty());
  engine::Window::Close();
}
}  // namespace
