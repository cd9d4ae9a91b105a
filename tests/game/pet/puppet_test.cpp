// The assembled puppet: its colliders where a player taps, the draw order of the art's table, one mouth at
// a time whatever plays, the fur swap and the anchors.
#include <set>

#include "engine/anim/animator_controller.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tests/game/pet/pet_fixture.hpp"

namespace petnook::testing {
namespace {

using engine::Vector3;

// Puts each of the rig's five controllers on the same animator in turn, so a failure is reported
// under that controller's name. GoogleTest evaluates the streamed message only when an expectation
// fails, so errors().front() is never called on an empty list.
TEST_F(PetTest, EveryControllerBindsToThePuppetWithoutMistakes) {
  for (const std::string& c : {rig.defaultController, rig.bedroomController, rig.showerController,
                               rig.recordingController, rig.tutorialController}) {
    rig.animator->SetController(c);
    harness->Frames(2);
    // An assertion rather than an expectation, because the lines below dereference the controller.
    ASSERT_TRUE(rig.animator->controller());
    EXPECT_FALSE(rig.animator->controller()->layers().empty()) << c;
    // Parts, tints and event receivers are all found on the puppet.
    EXPECT_TRUE(rig.animator->controller()->errors().empty())
        << c << ": " << rig.animator->controller()->errors().front();
  }
}

// Turns a point of the art into a tap and names the collider under it, so the cases can be written
// in the pixels of the drawing.
class TapTest : public PetTest {
 protected:
  // The collider a tap on this point of the pet's art (puppet pixels from the ground point, y down) hits.
  std::string TapAt(float px, float py) {
    // Art pixels become local units at 100 to the unit with y flipped: (0, -330) is local (0,
    // 3.3), which is world (0, 0.3) with the root at its default (0, -3). Going through the root's
    // transform keeps the same art point under the tap after the pet is moved or scaled.
    const Vector3 world = rig.root->transform()->TransformPoint({px / 100, -py / 100, 0});
    const Vector3 screen = camera->WorldToScreenPoint(world);
    engine::RaycastHit hit;
    if (!engine::Physics3D::Raycast(camera->ScreenPointToRay(screen), &hit)) return "nothing";
    return hit.collider->name();
  }
};

TEST_F(TapTest, TapsOnThePartsHitTheirColliders) {
  struct Case {
    float x, y;
    const char* collider;
  };
  // Negative y is above the ground point, and the L parts lie at negative x. The two "nothing"
  // points, one far to the left and one above the head, catch colliders that reach too far.
  const Case cases[] = {
      {0, -330, "Head"},     {-120, -300, "Head"},   {0, -150, "Stomach"},  {0, -60, "Stomach"},
      {-64, -60, "LegL"},    {-68, -20, "LegL"},     {-120, -20, "LegL"},   {64, -60, "LegR"},
      {120, -20, "LegR"},    {190, -150, "Tail"},    {205, -100, "Tail"},   {-300, -100, "nothing"},
      {0, -520, "nothing"},
  };
  for (const Case& c : cases) EXPECT_EQ(TapAt(c.x, c.y), c.collider) << c.x << "," << c.y;
  // The room moves and scales the pet; the taps go with it.
  rig.root->transform()->localPosition = {1, -1, 0};
  // At this scale and position the head point lands at y = -1 + 3.3 x 1.8 = 4.94, still inside the
  // camera's 6.4 units of half height.
  rig.root->transform()->localScale = {1.8f, 1.8f, 1};
  harness->Frames(1);
  EXPECT_EQ(TapAt(0, -330), "Head");
  EXPECT_EQ(TapAt(0, -150), "Stomach");
}

TEST_F(PetTest, PartsDrawInTheArtsOrderAboveTheGivenBase) {
  // A sample of 18 parts, with one side standing for most pairs. The numbers are offsets from the
  // base, so the same table serves both pets.
  const std::pair<const char*, int> order[] = {
      {"shadow", 0},        {"tail", 1},          {"legBack_L", 2},  {"body", 4},        {"pawBack_R", 5},
      {"legFront_L", 6},    {"pawFront_R", 7},    {"ear_L", 8},      {"head", 9},        {"cheek_R", 10},
      {"eye_L", 11},        {"pupil_R", 12},      {"eyelid_L", 13},  {"mouth_smile", 14}, {"makeup_cheek_L", 15},
      {"makeup_eyelid_R", 16}, {"makeup_eyelash_L", 17}, {"makeup_lips", 18}};
  // A second pet built on base 700 shows that the base is added to each order: the head is 9 on
  // the first pet and 709 on this one.
  PetRig raised = BuildPet(nullptr, {.sortingOrderBase = 700});
  for (const auto& [part, o] : order) {
    ASSERT_NE(rig.Part(part), nullptr) << part;
    EXPECT_EQ(rig.Part(part)->sortingOrder, o) << part;
    EXPECT_EQ(raised.Part(part)->sortingOrder, 700 + o) << part;
  }
  // These totals cover the parts the table leaves out, so adding or removing a part means changing
  // them here.
  EXPECT_EQ(rig.parts.size(), 33u);
  EXPECT_EQ(rig.furParts.size(), 15u);
}

TEST_F(PetTest, ExactlyOneMouthShowsWhateverThePetPlays) {
  const char* mouths[] = {"mouth_neutral", "mouth_open", "mouth_smile", "mouth_yawn"};
  // Counts the mouths by their own active flags; the flags add up as 0 or 1, so both no mouth and
  // two mouths fail.
  auto shown = [&] {
    int n = 0;
    for (const char* m : mouths) n += rig.Part(m)->gameObject()->activeSelf();
    return n;
  };
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(rig.Part("mouth_smile")->gameObject()->activeSelf());
  for (const std::string& c : {rig.defaultController, rig.bedroomController, rig.showerController,
                               rig.recordingController, rig.tutorialController}) {
    rig.animator->SetController(c);
    harness->Frames(1);
    const auto& ctl = *rig.animator->controller();
    for (size_t layer = 0; layer < ctl.layers().size(); ++layer) {
      // Full weight lets the layer's states act in full. Layers already visited are not lowered
      // again, so later ones play on top of them.
      rig.animator->SetLayerWeight(static_cast<int>(layer), 1);
      for (const auto& st : ctl.layers()[layer].states) {
        rig.animator->Play(st.name, static_cast<int>(layer), 0);
        for (int k = 0; k < 8; ++k) {
          // Run moves in whole frames and rounds up: for a state of 1 s each eighth is 0.125 s, or
          // 7.5 frames, and takes 8. The eight samples therefore reach the end of the state and
          // may go slightly past it.
          Run(st.length / 8);
          ASSERT_EQ(shown(), 1) << c << " " << st.name << " at " << k << "/8";
        }
      }
    }
  }
}

TEST_F(PetTest, FurSwapsThePicturesButNotTheirPlaces) {
  engine::SpriteRenderer* body = rig.Part("body");
  // The pivot and texture are kept from before the first swap: the pivot must survive the new
  // picture, or the part would shift, and the texture must be back after the second swap.
  const engine::Vector2 pivot = body->sprite->pivot;
  const auto ginger = body->sprite->texture;
  ApplyFur(rig, "snow");
  EXPECT_NE(body->sprite->texture, ginger);
  EXPECT_FALSE(body->sprite->isPlaceholder());
  EXPECT_EQ(body->sprite->pivot, pivot);
  for (const PetPart& p : rig.furParts) EXPECT_FALSE(p.renderer->sprite->isPlaceholder()) << p.name;
  EXPECT_FALSE(rig.Part("pupil_L")->sprite->isPlaceholder());
  ApplyFur(rig, "");
  EXPECT_EQ(body->sprite->texture, ginger);
}

TEST_F(PetTest, AnchorsSitWhereTheArtPutsThemAndMoveWithTheHead) {
  // Puppet space: hat (0, -424), glasses (0, -318) from the ground point.
  const Vector3 root = rig.root->transform()->position();
  EXPECT_NEAR(rig.hatAnchor->position().y - root.y, 4.24f, 1e-4f);
  EXPECT_NEAR(rig.glassesAnchor->position().y - root.y, 3.18f, 1e-4f);
  EXPECT_NEAR(rig.hatAnchor->position().x - root.x, 0, 1e-4f);
  // With the animator off, nothing plays over the rotation set by hand on the next line.
  rig.animator->SetEnabled(false);
  rig.Part("head")->transform()->localRotation = engine::Quaternion::Euler(0, 0, 10);
  // A positive turn about z leans the head to the left. Ten degrees move a point sideways by about
  // 0.17 of its height over the pivot, so a shift of 0.3 needs the hat to sit more than about 1.7
  // units above it.
  EXPECT_LT(rig.hatAnchor->position().x - root.x, -0.3f);
  EXPECT_NE(rig.hand, nullptr);
  EXPECT_EQ(rig.leftEye->name, "eye_L");
  EXPECT_EQ(rig.neck->name, "neck");
}

}  // namespace
}  // namespace petnook::testing
