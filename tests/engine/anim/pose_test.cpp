// What clips do to the parts: keyframes with easing, rest values, layer blending, tint and visibility.
#include "engine/anim/color_binding.hpp"
#include "tests/engine/anim/anim_fixture.hpp"

namespace animtest {
namespace {

using engine::Quaternion;
using engine::Vector3;

TEST_F(AnimTest, UpperLayerOverridesByWeightOnlyWhatItAnimates) {
  auto* pet = Puppet({"Breath"});
  auto* anim = Animate(pet, engine::AnimatorController::Load("puppet"));
  engine::Transform* head = Part(pet, "Body/Head");
  engine::Transform* ear = Part(pet, "Body/Head/EarL");
  engine::Transform* body = Part(pet, "Body");
  ASSERT_TRUE(anim->Play("glava", 0, 0.5f));
  // An update of zero length moves no time but writes the pose, which lets the test read exact
  // values at the time given to Play.
  anim->Advance(0);
  EXPECT_FLOAT_EQ(head->localPosition.y, 0.5f) << "the listening layer starts at weight 0";
  EXPECT_FLOAT_EQ(ear->localScale.x, 1.0f);

  // Layer 1 is "Listen". At full weight its 3.0 replaces the 0.5 of the base layer and is not
  // added to it.
  anim->SetLayerWeight(1, 1);
  anim->Advance(0);
  EXPECT_FLOAT_EQ(head->localPosition.y, 3.0f);
  EXPECT_FLOAT_EQ(ear->localScale.x, 2.0f);

  anim->SetLayerWeight(1, 0.5f);
  // iddle does not animate the head, so the listening pose now blends with the rest value: 0 + (3
  // - 0) * 0.5 = 1.5 for the head and 1 + (2 - 1) * 0.5 = 1.5 for the ear.
  anim->Play("iddle", 0, 0.5f);
  anim->Advance(0);
  EXPECT_FLOAT_EQ(head->localPosition.y, 1.5f) << "half of the listening pose over the head's rest";
  EXPECT_FLOAT_EQ(ear->localScale.z, 1.5f);
  EXPECT_FLOAT_EQ(body->localScale.y, 1.1f) << "the base layer keeps what the upper one leaves alone";

  // Weights are clamped to at most 1 when set; no update is needed to see it.
  anim->SetLayerWeight(1, 7);
  EXPECT_FLOAT_EQ(anim->GetLayerWeight(1), 1.0f);
  EXPECT_EQ(anim->GetLayerIndex("Listen"), 1);
}

TEST_F(AnimTest, PartsGoBackToTheirRestPoseWhenNoStateAnimatesThem) {
  auto* pet = Puppet({"Breath", "Say"});
  engine::Transform* head = Part(pet, "Body/Head");
  // Changed before the animator is set up, so these values, not the puppet's original ones, are
  // the rest pose to go back to.
  head->localPosition = {0, 0.25f, 0};
  head->localRotation = Quaternion::Euler(0, 0, 350);
  auto* anim = Animate(pet, engine::AnimatorController::Load("puppet"));
  anim->Play("mazenje", 0, 0.5f);
  anim->Advance(0);
  // Compared by angle because 350 and -10 degrees are the same rotation, so comparing raw
  // components could fail on equal poses.
  EXPECT_LT(Quaternion::Angle(head->localRotation, Quaternion::Euler(0, 0, 10)), 0.01f);
  anim->Play("glava", 0, 0.5f);
  anim->Advance(0);
  EXPECT_FLOAT_EQ(head->localPosition.y, 0.5f);
  // glava moves the head but does not turn it, so the rotation is already back at rest while the
  // position is still animated.
  EXPECT_LT(Quaternion::Angle(head->localRotation, Quaternion::Euler(0, 0, -10)), 0.01f);
  anim->Play("iddle");
  anim->Advance(0);
  EXPECT_FLOAT_EQ(head->localPosition.y, 0.25f);
}

struct EaseCase {
  const char* ease;
  // Expected x half-way between the keys 0 and 10, so it is ten times the eased fraction at 0.5.
  float atHalf;
};
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.ease; }

class Easing : public AnimTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(Easing, SegmentTakesTheEaseOfTheKeyItArrivesAt) {
  // The ease is written on the second key only and shapes the way from the first key to it. Both
  // keys have y = 4, so y must stay 4 whichever ease is used.
  std::string graph = R"json({"layers": [{"name": "BaseLayer", "states": [{"name": "s", "clip": {"length": 1,
    "tracks": [{"path": "Body/Tail", "property": "position", "keys": [[0, [0, 4]], [1, [10, 4], ")json" +
                      std::string(GetParam().ease) + R"json("]]}]}}]}]})json";
  auto controller = Graph(graph);
  ASSERT_TRUE(controller->errors().empty()) << controller->errors().front();
  auto* pet = Puppet();
  auto* anim = Animate(pet, controller);
  anim->Advance(0.5f);
  EXPECT_NEAR(Part(pet, "Body/Tail")->localPosition.x, GetParam().atHalf, 1e-4f);
  EXPECT_FLOAT_EQ(Part(pet, "Body/Tail")->localPosition.y, 4.0f);
}

// At half time InQuad gives 0.5 * 0.5 = 0.25, so 2.5; OutQuad mirrors it with 0.75, so 7.5. Step
// holds the old value until the key is reached. InOutSine is symmetric and crosses the middle at
// 5, as Linear does. The ease also serves as the test's name.
INSTANTIATE_TEST_SUITE_P(Keys, Easing,
                         ::testing::Values(EaseCase{"Linear", 5.0f}, EaseCase{"InQuad", 2.5f},
                                           EaseCase{"OutQuad", 7.5f}, EaseCase{"Step", 0.0f},
                                           EaseCase{"InOutSine", 5.0f}),
                         [](const auto& info) { return std::string(info.param.ease); });

TEST_F(AnimTest, KeysHoldTheirValuesOutsideTheirSpanAndUniformScaleFillsEveryAxis) {
  auto* pet = Puppet();
  auto* anim = Animate(pet, Graph(R"json({"layers": [{"name": "BaseLayer", "states": [{"name": "s", "clip": {
      "length": 1, "tracks": [{"path": "Body/Head/EyeL", "property": "scale",
                               "keys": [{"time": 0.2, "value": 0.5}, {"time": 0.8, "value": 1.5}]}]}}]}]})json"));
  engine::Transform* eye = Part(pet, "Body/Head/EyeL");
  // Before the first key at 0.2, so its value of 0.5 is held; the single number applies to x and z
  // alike.
  anim->Advance(0.1f);
  EXPECT_FLOAT_EQ(eye->localScale.x, 0.5f);
  EXPECT_FLOAT_EQ(eye->localScale.z, 0.5f);
  // Now at 0.5, the middle of the span from 0.2 to 0.8: 0.5 + 1.0 * 0.5 = 1.0.
  anim->Advance(0.4f);
  EXPECT_FLOAT_EQ(eye->localScale.y, 1.0f);
  // At 1.4 the time is past both the last key and the clip's length; without looping the last
  // value stays.
  anim->Advance(0.9f);
  EXPECT_FLOAT_EQ(eye->localScale.y, 1.5f);
}

// Stands in for what the drawing module registers: a colour on a component.
class Tinted : public engine::Component {
 public:
  // Read and written by the two functions that TintTest registers.
  engine::Color color{0.2f, 0.4f, 0.6f, 1};
};

// Registers a colour binding under the key "test" for each test and removes it afterwards. The
// binding is kept by the engine and not by the fixture, so without the removal it would still be
// there for later tests.
class TintTest : public AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    engine::anim::SetColorBinding(
        "test",
        [](engine::GameObject& go, engine::Color& out) {
          // The result tells whether the object has anything to tint, and out is written only
          // then. The setter below looks up the same component without a check and so relies on
          // being used only where this returned true.
          auto* t = go.GetComponent<Tinted>();
          if (t) out = t->color;
          return t != nullptr;
        },
        [](engine::GameObject& go, const engine::Color& c) { go.GetComponent<Tinted>()->color = c; });
  }
  void TearDown() override {
    engine::anim::RemoveColorBinding("test");
    AnimTest::TearDown();
  }
};

TEST_F(TintTest, ClipsTintThroughTheRegisteredBindingAndLeaveOtherChannelsToTheGame) {
  auto* pet = Puppet();
  // Two parts get something to tint. EyeR gets nothing, which makes its track the single error
  // expected at the end.
  auto* cheek = Part(pet, "Body/Head/EyeL")->gameObject()->AddComponent<Tinted>();
  auto* tail = Part(pet, "Body/Tail")->gameObject()->AddComponent<Tinted>();
  auto controller = Graph(R"json({"layers": [{"name": "BaseLayer", "states": [{"name": "blush", "clip": {
      "length": 1, "tracks": [
        {"path": "Body/Head/EyeL", "property": "color", "keys": [[0, "#ffffffff"], [1, "#ff000080"]]},
        {"path": "Body/Tail", "property": "alpha", "keys": [[0, 1], [1, 0]]},
        {"path": "Body/Head/EyeR", "property": "color.g", "keys": [[0, 1]]}]}}]}]})json");
  auto* anim = Animate(pet, controller);
  // Stands for colours set by the game. The tail's track animates alpha alone, so red must still
  // be 0.9 after the update.
  tail->color = {0.9f, 0.8f, 0.7f, 1};
  anim->Advance(0.5f);
  EXPECT_NEAR(cheek->color.r, 1.0f, 1e-4f);
  EXPECT_NEAR(cheek->color.g, 0.5f, 1e-4f);
  // The keys are #rrggbbaa and 80 is 128 of 255, so half-way the alpha is (1 + 128 / 255) / 2,
  // about 0.751.
  EXPECT_NEAR(cheek->color.a, 0.5f + 0.5f * 128 / 255.0f, 1e-4f);
  EXPECT_NEAR(tail->color.a, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(tail->color.r, 0.9f) << "only alpha is animated on the tail";

  // A second update meets the part without a colour again; the error count must stay at one.
  anim->Advance(0.1f);
  ASSERT_EQ(controller->errors().size(), 1u);
  EXPECT_NE(controller->errors()[0].find("'Body/Head/EyeR' has nothing to tint"), std::string::npos)
      << controller->errors()[0];
}

TEST_F(AnimTest, ActiveTrackShowsAndHidesAPart) {
  auto* pet = Puppet();
  auto* anim = Animate(pet, Graph(R"json({"layers": [{"name": "BaseLayer", "states": [{"name": "blink", "clip": {
      "length": 1, "loop": true,
      "tracks": [{"path": "Body/Head/EyeL", "property": "active", "keys": [[0, true], [0.8, false, "Step"], [0.9, true, "Step"]]}]}}]}]})json"));
  engine::GameObject* eye = Part(pet, "Body/Head/EyeL")->gameObject();
  // Already on the way to the key at 0.8, but Step on that key keeps the earlier true until it is
  // reached.
  anim->Advance(0.5f);
  EXPECT_TRUE(eye->activeSelf());
  // At 0.85, between the keys at 0.8 and 0.9, the only stretch in which the part is hidden.
  anim->Advance(0.35f);
  EXPECT_FALSE(eye->activeSelf());
  anim->Advance(0.1f);
  EXPECT_TRUE(eye->activeSelf());
}

}  // namespace
}  // namespace animtest
