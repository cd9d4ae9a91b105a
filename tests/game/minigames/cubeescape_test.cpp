// Cube escape on its real scene: taps on and off the crossing, the cut and the perfect tap, the camera's
// zoom, the cube cut too thin, the new tracks' places, and the gem the camera picks up.
#include "game/minigames/cubeescape/CubeEscapeMainScript.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {

class CubeEscapeTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Open(SceneId::CubeEscape);
    ASSERT_NE(G(), nullptr);
  }
  static CubeEscapeMainScript* G() { return CubeEscapeMainScript::Instance; }
  static int Along() { return CubeEscapeMainScript::IsVertical(G()->currentTrack) ? 1 : 0; }
  static float& AlongOf(engine::Vector3& v) { return Along() == 1 ? v.y : v.x; }
  void StartRun() {
    Click(Shown("startMenu") ? "StartGame" : "Replay");
    harness->Frames(2);
    ASSERT_TRUE(G()->gameOn);
  }
  // Puts the cube `off` track units past the crossing on its way (negative: short of it) and taps at once.
  void TapAt(float off) {
    engine::Vector3 p = G()->player->localPosition;
    const float check = Along() == 1 ? G()->playerCheckPos.y : G()->playerCheckPos.x;
    const float moveTo = Along() == 1 ? G()->moveToPos.y : G()->moveToPos.x;
    // The cube moves on in the tap's frame before the tap is seen.
    const float inFrame = G()->moveSpeed * harness->options().frameTime;
    AlongOf(p) = check + (moveTo > check ? off - inFrame : inFrame - off);
    G()->player->localPosition = p;
    harness->Press({360, 640});
    harness->Frames(1);
    harness->Release();
    harness->Frames(1);
  }
  static engine::Vector3 CubeSize() { return G()->player->lossyScale(); }
  // The cube's world length along the track it is on.
  static float CubeLength() { return Along() == 1 ? CubeSize().y : CubeSize().x; }
};

TEST_F(CubeEscapeTest, APerfectTapKeepsTheCubeWholeAndAnOffTapCutsIt) {
  StartRun();
  const engine::Vector3 whole = CubeSize();
  TapAt(0);
  EXPECT_EQ(G()->score, 2) << "a point and the bonus";
  EXPECT_NEAR(CubeSize().x, whole.x, 1e-4f);
  EXPECT_NEAR(CubeSize().y, whole.y, 1e-4f);
  EXPECT_TRUE(G()->scaleUpParticles->activeSelf());
  harness->Seconds(CubeEscapeMainScript::kScaleUpSeconds + 0.05);
  EXPECT_FALSE(G()->scaleUpParticles->activeSelf());
  // 0.03 track units beyond the crossing: a point, and the cube is 0.03 of that track's length shorter.
  const float lengthBefore = CubeLength();
  const float along = std::max(G()->currentTrack->localScale.x, G()->currentTrack->localScale.y);
  const bool wasVertical = CubeEscapeMainScript::IsVertical(G()->currentTrack);
  TapAt(0.03f);
  EXPECT_EQ(G()->score, 3);
  const float cut = (wasVertical ? CubeSize().y : CubeSize().x);
  EXPECT_NEAR(cut, lengthBefore - 0.03f * along, 1e-3f);
  EXPECT_TRUE(G()->gameOn);
}

// A tap short of the crossing and no tap at all end the run; a tap late on the crossing still turns the
// cube (the crossing ends where the track does).
TEST_F(CubeEscapeTest, TapsOffTheCrossingAndNoTapEndTheRun) {
  struct Case {
    const char* name;
    float off;  // times the cube's half length past the crossing; NAN: no tap
    bool turns;
  };
  for (const Case& c : {Case{"too early", -2.5f, false}, Case{"late, still on it", 1.5f, true}, Case{"no tap", NAN, false}}) {
    SCOPED_TRACE(c.name);
    StartRun();
    if (std::isnan(c.off)) {
      ASSERT_TRUE(RunUntilOver(10)) << "slid off the end";
    } else {
      TapAt(c.off * G()->distanceCheckFactor);
    }
    EXPECT_EQ(G()->runOver(), !c.turns);
    EXPECT_EQ(G()->score, c.turns ? 1 : 0);
    EXPECT_EQ(G()->player->gameObject()->activeSelf(), c.turns);
    if (c.turns) {
      G()->GameOver();
      ASSERT_TRUE(RunUntilOver());
    }
    EXPECT_TRUE(Shown("gameOverMenu"));
  }
}

// Perfect taps bring the camera 2.5 % closer each time, after a short zoom out.
TEST_F(CubeEscapeTest, PerfectTapsBringTheCameraCloser) {
  StartRun();
  const float start = G()->cam->orthographicSize;
  TapAt(0);
  harness->Frames(2);
  EXPECT_GT(G()->cam->orthographicSize, start) << "out first";
  harness->Seconds(1);
  EXPECT_NEAR(G()->cam->orthographicSize, start * 0.975f, 1e-3f);
  TapAt(0);
  harness->Seconds(1);
  EXPECT_NEAR(G()->cam->orthographicSize, start * 0.975f * 0.975f, 1e-3f);
}

// Cut after cut the cube and the tracks get thinner, until a turn leaves it under 0.05 across.
TEST_F(CubeEscapeTest, ACubeCutTooThinEndsTheRunAtThatTurn) {
  StartRun();
  int turns = 0;
  while (G()->gameOn && turns < 200) {
    // Cut off most of the cube each time: 0.6 of its length.
    TapAt(G()->distanceCheckFactor * 1.2f);
    ++turns;
  }
  ASSERT_TRUE(G()->runOver());
  EXPECT_EQ(G()->score, turns) << "the last turn still counted";
  const engine::Vector3 s = G()->player->lossyScale();
  EXPECT_LT(std::min(s.x, s.y), CubeEscapeMainScript::kTooThin);
  EXPECT_GT(turns, 2);
}

// Each new track starts at the edge of the one the cube is on, crosses its last cube-length at the far end,
// and leads off to either side, drawn anew each time; only three tracks stay in view.
TEST_F(CubeEscapeTest, NewTracksCrossTheFarEndToEitherSide) {
  StartRun();
  int left = 0, right = 0;
  for (int turn = 0; turn < 30; ++turn) {
    SCOPED_TRACE(turn);
    engine::Transform* current = G()->currentTrack;
    engine::Transform* next = G()->newTrack;
    const bool vertical = CubeEscapeMainScript::IsVertical(current);
    ASSERT_NE(vertical, CubeEscapeMainScript::IsVertical(next)) << "at a right angle";
    const engine::Vector3 c = current->position(), cs = current->lossyScale();
    const engine::Vector3 n = next->position(), ns = next->lossyScale();
    const float thick = vertical ? cs.x : cs.y;
    const float length = vertical ? ns.x : ns.y;
    EXPECT_GE(length, CubeEscapeMainScript::kShortestTrack * thick - 1e-3f);
    EXPECT_LE(length, CubeEscapeMainScript::kLongestTrack * thick + 1e-3f);
    // Its near end lies on the current track's far side.
    const float nearEnd = vertical ? (n.x > c.x ? n.x - ns.x / 2 : n.x + ns.x / 2) : (n.y > c.y ? n.y - ns.y / 2 : n.y + ns.y / 2);
    const float edge = vertical ? (n.x > c.x ? c.x - cs.x / 2 : c.x + cs.x / 2) : (n.y > c.y ? c.y - cs.y / 2 : c.y + cs.y / 2);
    EXPECT_NEAR(nearEnd, edge, 1e-3f);
    ((vertical ? n.x > c.x : n.y > c.y) ? right : left)++;
    TapAt(0);
    ASSERT_TRUE(G()->gameOn);
    int shown = 0;
    for (engine::Transform* t : G()->tracks) shown += t->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_LE(shown, 3);
  }
  EXPECT_GT(left, 3);
  EXPECT_GT(right, 3);
}

// The gem on the next track is picked up as the cube (and the camera with it) crosses it.
TEST_F(CubeEscapeTest, TheGemIsPickedUpOnTheWay) {
  StartRun();
  engine::Transform* gem = G()->collectableGem;
  TapAt(0);
  // Lay the gem on the track the cube is now on, half way along.
  gem->SetPosition(G()->currentTrack->position());
  gem->gameObject()->SetActive(true);
  ASSERT_TRUE(harness->RunUntil([&] { return !gem->gameObject()->activeSelf(); }, 5));
  EXPECT_EQ(G()->diamonds, 1);
  G()->GameOver();
  ASSERT_TRUE(RunUntilOver());
  EXPECT_EQ(G()->RunGems(), 1);
}

// A gem the cube passes beside, out of the camera's reach (a cube cut off the middle of its track), goes
// when the cube leaves its track, so that gems keep coming for the rest of the run.
TEST_F(CubeEscapeTest, AGemTheCubeMissesGoesWithItsTrack) {
  StartRun();
  engine::GameObject* gem = G()->collectableGem->gameObject();
  int turns = 0;
  while (!gem->activeSelf() && turns < 300) {
    TapAt(0);
    ++turns;
  }
  ASSERT_TRUE(gem->activeSelf()) << "no gem laid in " << turns << " turns";
  engine::Transform* laidOn = G()->newTrack;
  const engine::Vector3 beside = CubeEscapeMainScript::IsVertical(laidOn) ? engine::Vector3{3, 0, 0} : engine::Vector3{0, 3, 0};
  gem->transform()->SetPosition(laidOn->position() + beside);
  TapAt(0);
  ASSERT_EQ(G()->currentTrack, laidOn);
  EXPECT_TRUE(gem->activeSelf()) << "still ahead on the track the cube is on";
  TapAt(0);
  EXPECT_FALSE(gem->activeSelf()) << "the cube has left the gem's track";
  EXPECT_EQ(G()->diamonds, 0);
  while (!gem->activeSelf() && turns < 600) {
    TapAt(0);
    ++turns;
  }
  EXPECT_TRUE(gem->activeSelf()) << "a gem is laid again";
}

// A run several cuts in, drawn as a player sees it, from the game's own pictures (PETNOOK_RENDER_SHOTS keeps
// the frames): the cube thinner, three tracks in view with their rims, the flash of a perfect tap.
TEST_F(CubeEscapeTest, ARunIsDrawnFromItsOwnPictures) {
  ASSERT_TRUE(engine::Window::Open({.headless = true}));
  StartRun();
  for (int turn = 0; turn < 5; ++turn) TapAt(G()->distanceCheckFactor * 0.4f);
  // A gem ahead on the track the cube is on.
  engine::Transform* gem = G()->collectableGem;
  const engine::Vector3 ahead = engine::Vector3::Lerp(G()->player->position(), G()->newTrack->position(), 0.3f);
  gem->SetPosition({ahead.x, ahead.y, gem->position().z});
  gem->localScale = {0.6f, 0.6f, 1};
  gem->gameObject()->SetActive(true);
  harness->Seconds(0.3);
  EXPECT_FALSE(Shot("cubeescape_cut").empty());
  TapAt(0);
  harness->Frames(2);
  EXPECT_TRUE(G()->scaleUpParticles->activeSelf());
  EXPECT_FALSE(Shot("cubeescape_perfect").empty());
  engine::Window::Close();
}

}  // namespace
