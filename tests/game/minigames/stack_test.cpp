// The stack on its real scene: where a block is dropped decides between a perfect drop, a cut and a miss;
// the next block's size, its timing and the taps it ignores; the tower cleared on a replay; the camera, the
// speed and the colours as the tower grows; and the pay-out.
#include <cmath>

#include "engine/render/mesh.hpp"
#include "game/minigames/stack/CubeScript.hpp"
#include "game/minigames/stack/StackMain.hpp"
#include "tests/game/minigames/minigame_fixture.hpp"

using namespace petnook;
using petnook::testing::MiniGameTest;

namespace {
const engine::Vector2 kTapPoint{360, 900};

class StackTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Open(SceneId::Stack);
    ASSERT_NE(S(), nullptr);
  }
  static StackMain* S() { return StackMain::Instance; }
  static CubeScript* Sliding() { return S()->newCube.get(); }

  void StartRun() {
    Click(Shown("startMenu") ? "StartGame" : "Replay");
    ASSERT_TRUE(WaitForBlock());
  }
  // Runs until a new block slides (it has had its first frame).
  bool WaitForBlock() {
    return harness->RunUntil([] { return Sliding() && Sliding()->canClick; }, 3);
  }
  // Stops the sliding block where its offsets are (`along` on its axis, `across` on the other) and taps.
  void DropAt(float along, float across = 0) {
    CubeScript* c = Sliding();
    ASSERT_NE(c, nullptr);
    c->move = false;
    engine::Vector3 p = c->transform()->localPosition;
    (c->scaleInX ? p.x : p.z) = along;
    (c->scaleInX ? p.z : p.x) = across;
    c->transform()->localPosition = p;
    harness->Tap(kTapPoint);
  }
  // Drops perfectly and waits for the next block.
  void StackPerfectly(int blocks) {
    for (int i = 0; i < blocks; ++i) {
      DropAt(0);
      ASSERT_TRUE(WaitForBlock());
    }
  }
  static float Along(engine::Vector3 v, bool x) { return x ? v.x : v.z; }
  static int Pieces() {
    int n = 0;
    for (engine::MeshRenderer* r : S()->cubesParent->gameObject()->GetComponentsInChildren<engine::MeshRenderer>())
      if (r->gameObject()->name == "CutPiece") ++n;
    return n;
  }
  static engine::GameObject* Piece() {
    for (engine::MeshRenderer* r : S()->cubesParent->gameObject()->GetComponentsInChildren<engine::MeshRenderer>())
      if (r->gameObject()->name == "CutPiece") return r->gameObject();
    return nullptr;
  }
};

TEST_F(StackTest, WhereTheBlockIsDroppedDecidesItsFate) {
  struct Case {
    const char* name;
    float along, across;
    bool perfect, miss;
    float kept;  // the block's share left on the tower
  };
  const Case cases[] = {
      {"dead centre", 0, 0, true, false, 1},
      {"within the margin on both axes", 0.025f, -0.025f, true, false, 1},
      {"just past the margin", 0.026f, 0, false, false, 0.974f},
      {"off to the other side", -0.3f, 0, false, false, 0.7f},
      {"off across its axis", 0, 0.03f, false, false, 1},
      {"a sliver", 0.999f, 0, false, false, 0.001f},
      {"exactly one block off", 1, 0, false, true, 0},
      {"past the other side", -1.2f, 0, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartRun();
    CubeScript* block = Sliding();
    engine::Transform* t = block->transform();
    const bool x = block->scaleInX;
    const int order = block->thisMesh->sortingOrder;
    DropAt(c.along, c.across);
    EXPECT_FALSE(block->canClick);
    EXPECT_EQ(S()->score, c.miss ? 0 : 1);
    if (c.miss) {
      EXPECT_EQ(Pieces(), 0);
      const bool behind = x ? c.along > 0 : c.along <= 0;
      EXPECT_EQ(block->thisMesh->sortingOrder, order + (behind ? CubeScript::kBehindShift : CubeScript::kInFrontShift));
      const float y = t->position().y;
      harness->Seconds(1.4);
      EXPECT_LT(t->position().y, y - 5) << "it falls straight down";
      EXPECT_FALSE(S()->runOver()) << "the menu waits 1.5 s";
      harness->Seconds(0.2);
      EXPECT_TRUE(S()->runOver());
      EXPECT_EQ(S()->Status().panel, "Over");
      continue;
    }
    EXPECT_NEAR(Along(t->localScale, x), c.kept, 1e-5f);
    if (c.perfect) {
      EXPECT_EQ(t->localPosition, (engine::Vector3{0, 1, 0})) << "it snaps onto the block below";
      EXPECT_EQ(Pieces(), 0);
    } else if (c.kept < 1) {
      // What overlaps stays where it was, the rest lies beside it.
      const float sign = c.along > 0 ? 1.0f : -1.0f;
      EXPECT_NEAR(Along(t->localPosition, x), sign * (0.5f - c.kept / 2), 1e-5f);
      engine::GameObject* piece = Piece();
      ASSERT_NE(piece, nullptr);
      EXPECT_NEAR(Along(piece->transform()->localScale, x), 1 - c.kept, 1e-5f);
      EXPECT_NEAR(Along(piece->transform()->localPosition, x), sign * ((1 - c.kept) / 2 + 0.5f), 1e-5f);
      const bool behind = (c.along > 0) == x;
      EXPECT_EQ(piece->GetComponent<engine::MeshRenderer>()->sortingOrder,
                order + (behind ? CubeScript::kBehindShift : CubeScript::kInFrontShift));
    }
    // The next block comes a second later at full size on what remained, so it is as wide.
    harness->Seconds(0.9);
    EXPECT_EQ(Sliding(), block) << "no new block yet";
    ASSERT_TRUE(WaitForBlock());
    CubeScript* next = Sliding();
    EXPECT_EQ(next->transform()->parent(), t);
    EXPECT_EQ(next->transform()->localScale, (engine::Vector3{1, 1, 1}));
    EXPECT_NEAR(next->transform()->lossyScale().x, t->lossyScale().x, 1e-5f);
    EXPECT_NEAR(next->transform()->lossyScale().z, t->lossyScale().z, 1e-5f);
    harness->Seconds(1.1);
    EXPECT_EQ(Pieces(), 0) << "the cut piece is gone 2 s after the drop";
    S()->GameOver();
    ASSERT_TRUE(RunUntilOver());
  }
}

// One tap per block: later taps, and taps in the second before the next block, drop nothing.
TEST_F(StackTest, OnlyTheFirstTapOfABlockCounts) {
  StartRun();
  CubeScript* block = Sliding();
  DropAt(0.2f);
  const engine::Vector3 scale = block->transform()->localScale;
  for (int i = 0; i < 3; ++i) {
    harness->Tap(kTapPoint);
    harness->Seconds(0.2);
  }
  EXPECT_EQ(S()->score, 1);
  EXPECT_EQ(block->transform()->localScale, scale);
  EXPECT_EQ(Pieces(), 1);
  ASSERT_TRUE(WaitForBlock());
  EXPECT_NE(Sliding(), block);
  EXPECT_TRUE(Sliding()->canClick);
}

// A sliding block turns at its two turning points and stays in the game: left alone it keeps going.
TEST_F(StackTest, ABlockLeftAloneSlidesBackAndForthAcrossTheTower) {
  StartRun();
  float lowest = 10, highest = -10;
  for (int i = 0; i < 6 * 60; ++i) {
    harness->Frames(1);
    lowest = std::min(lowest, S()->SlidingOffset());
    highest = std::max(highest, S()->SlidingOffset());
  }
  EXPECT_LT(lowest, -1) << "it passes clear of the tower on one side";
  EXPECT_GT(highest, 1) << "and on the other";
  EXPECT_LT(highest - lowest, 4);
  EXPECT_FALSE(S()->runOver());
}

// The first block comes half a second after the start; a replay clears the old tower first.
TEST_F(StackTest, AReplayClearsTheTowerAndTheFirstBlockComesHalfASecondLater) {
  Click("StartGame");
  harness->Seconds(0.4);
  EXPECT_EQ(Sliding(), nullptr);
  ASSERT_TRUE(WaitForBlock());
  StackPerfectly(3);
  DropAt(1.5f);
  ASSERT_TRUE(RunUntilOver());
  ASSERT_EQ(S()->cubesParent->childCount(), 1) << "the tower; the corners moved up with it";
  engine::Ref<engine::GameObject> tower = S()->cubesParent->GetChild(0)->gameObject();
  EXPECT_NE(S()->cubePositions->parent(), S()->cubesParent);
  Click("Replay");
  EXPECT_EQ(S()->score, 0);
  harness->Frames(1);
  ASSERT_EQ(S()->cubesParent->childCount(), 1) << "only the corners: the old tower is gone";
  EXPECT_FALSE(tower) << "destroyed";
  EXPECT_EQ(S()->cubePositions->parent(), S()->cubesParent);
  harness->Seconds(0.4);
  EXPECT_EQ(S()->cubesParent->childCount(), 1);
  ASSERT_TRUE(WaitForBlock());
  EXPECT_EQ(Sliding()->transform()->parent(), S()->cubesParent);
  EXPECT_EQ(S()->cubeCtrl, 3) << "the two base blocks and the new one";
}

// As the tower grows the camera rises with it from the fifth block on, and the blocks slide faster.
TEST_F(StackTest, TheCameraRisesFromTheFifthBlockAndTheBlocksSpeedUp) {
  StartRun();
  const float camY = S()->transform()->position().y;
  float speed = StackMain::cubeSpeed;
  for (int block = 1; block <= 4; ++block) {
    SCOPED_TRACE(block);
    EXPECT_FLOAT_EQ(S()->transform()->position().y, camY);
    DropAt(0);
    ASSERT_TRUE(WaitForBlock());
    EXPECT_GT(StackMain::cubeSpeed, speed);
    speed = StackMain::cubeSpeed;
  }
  // The fifth block is here: the camera climbs one unit in its first second.
  harness->Seconds(1.2);
  EXPECT_NEAR(S()->transform()->position().y, camY + 1, 0.03f);
  DropAt(0);
  ASSERT_TRUE(WaitForBlock());
  harness->Seconds(1.2);
  EXPECT_NEAR(S()->transform()->position().y, camY + 2, 0.05f);
  // However long the tower, the speed stops at its top.
  for (int i = 0; i < 150; ++i) S()->RandomizeColor(S()->cube);
  EXPECT_FLOAT_EQ(StackMain::cubeSpeed, StackMain::kMaxSpeed);
}

// A tall tower outgrows the view: what the camera has climbed past is no longer drawn, the top still is, and
// a replay brings the camera and the base back into view.
TEST_F(StackTest, BlocksTheCameraHasLeftBelowAreNotDrawn) {
  StartRun();
  auto drawn = [](engine::GameObject* block) { return block->GetComponent<engine::MeshRenderer>()->enabled(); };
  EXPECT_TRUE(drawn(S()->cube));
  StackPerfectly(24);
  harness->Seconds(1.2);
  EXPECT_FALSE(drawn(S()->cube)) << "the base is far below the view";
  EXPECT_FALSE(drawn(S()->cubesParent->gameObject()));
  engine::Transform* below = Sliding()->transform()->parent();
  EXPECT_TRUE(drawn(below->gameObject())) << "the block under the sliding one";
  EXPECT_TRUE(drawn(Sliding()->gameObject()));
  DropAt(1.5f);
  ASSERT_TRUE(RunUntilOver());
  Click("Replay");
  harness->Frames(1);
  EXPECT_TRUE(drawn(S()->cube));
  EXPECT_TRUE(drawn(S()->cubesParent->gameObject()));
}

// Each block takes the next colour of the gradient on its three faces; past the end it starts again.
TEST_F(StackTest, BlocksAreColouredFaceByFaceAndTheGradientWraps) {
  StartRun();
  S()->startColorValue = 0.99999f;
  DropAt(0);
  ASSERT_TRUE(WaitForBlock());
  EXPECT_FLOAT_EQ(S()->startColorValue, 0);
  const engine::Color c = S()->cubeGradient.Evaluate(0);
  EXPECT_EQ(S()->cubeColor, c);
  const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  const engine::Mesh& m = *Sliding()->GetComponent<engine::MeshFilter>()->mesh;
  ASSERT_GE(m.vertexCount(), stack_mesh::kBoxVertices);
  for (int v : {0, 1, 2, 3}) EXPECT_NEAR(m.colors[v].g, c.g * 0.85f, 1e-5f) << v;
  for (int v : {4, 5, 8, 9}) EXPECT_NEAR(m.colors[v].b, std::min(1.0f, c.b * 1.25f), 1e-5f) << v;
  for (int v : {16, 17, 18, 19}) EXPECT_NEAR(m.colors[v].r, c.r * (1 - grey), 1e-5f) << v;
  for (int v : {6, 7, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23}) EXPECT_EQ(m.colors[v], engine::Color::clear()) << v;
}

// A run pays its blocks as coins and a gem for every ten.
TEST_F(StackTest, ARunPaysItsBlocksAndAGemPerTen) {
  StartRun();
  StackPerfectly(12);
  EXPECT_EQ(ui::GetText(S()->diamondDisplay), "1");
  DropAt(-1.5f);
  ASSERT_TRUE(RunUntilOver());
  EXPECT_EQ(S()->RunCoins(), 12);
  EXPECT_EQ(S()->RunGems(), 1);
  EXPECT_EQ(CoinAndLevelManager::totalCoins, kCoins + 12);
  EXPECT_EQ(CoinAndLevelManager::totalGems, kGems + 1);
}

// Drawn as a player sees it, from the game's own pictures (PETNOOK_RENDER_SHOTS=<folder> keeps the frame).
TEST_F(StackTest, ATallTowerIsDrawnFromItsOwnPictures) {
  ASSERT_TRUE(engine::Window::Open({.headless = true}));
  StartRun();
  StackPerfectly(9);
  for (float off : {0.2f, -0.15f, 0.1f, 0.3f, -0.1f}) {
    DropAt(off);
    ASSERT_TRUE(WaitForBlock());
  }
  harness->Seconds(0.6);
  const engine::Picture shot = Shot("stack_tower");
  EXPECT_FALSE(shot.empty());
  engine::Window::Close();
}

}  // namespace
