// The small components that move with the pet: the eye and neck followers, the blob shadow and the
// listening layer's fades.
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/core/pet/EyeRotScript.hpp"
#include "game/core/pet/ListeningLayer.hpp"
#include "game/core/pet/NeckRotScriptNew.hpp"
#include "game/core/pet/ShadowScript.hpp"
#include "tests/game/pet/pet_fixture.hpp"

namespace petnook::testing {
namespace {

using engine::Vector3;

class FollowerTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    // The followers alone: no clip moves the pupils or the neck meanwhile.
    rig.animator->SetEnabled(false);
    food = engine::GameObject::Create("food");
    S_HungerManager::currentHungerLevel = 0.5f;
  }
  void TearDown() override {
    EyeRotScript::target = nullptr;
    NeckRotScriptNew::target = nullptr;
    PetTest::TearDown();
  }
  // Food carried at this world point, eyes and neck following it.
  void Carry(Vector3 at) {
    food->transform()->localPosition = at;
    for (LookFollower* f : {static_cast<LookFollower*>(rig.leftEyeFollower), static_cast<LookFollower*>(rig.rightEyeFollower),
                            static_cast<LookFollower*>(rig.neckFollower)})
      f->GetStartRot();
    EyeRotScript::target = food->transform();
    NeckRotScriptNew::target = food->transform();
  }
  Vector3 Pupil(EyeRotScript* e) const { return e->pupil->localPosition; }
  float NeckTilt() const {
    float z = rig.neck->transform()->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  engine::GameObject* food = nullptr;
};

TEST_F(FollowerTest, PupilsFollowTheFoodButStayInsideTheEyes) {
  const Vector3 eye = rig.leftEye->transform()->position();
  struct Case {
    Vector3 offset;  // from the eye, in world units
    float x, y;      // the pupil's resting place, 0 = anywhere inside
  };
  const Case cases[] = {
      {{8, 0, 0}, 0.07f, 0},     // far right: at the white's right side, no further
      {{-8, 0, 0}, -0.07f, 0},   // far left
      {{0, 8, 0}, 0, 0.12f},     // far above: 12 px up
      {{0, -8, 0}, 0, -0.12f},   // below
      {{8, 8, 0}, 0.07f, 0.12f},  // both limits at once
  };
  for (const Case& c : cases) {
    Carry(eye + c.offset);
    NeckRotScriptNew::target = nullptr;  // the head stays still, so the eye's own place is known
    Run(2);
    const Vector3 p = Pupil(rig.leftEyeFollower);
    EXPECT_NEAR(p.x, c.x, 1e-3f) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(p.y, c.y, 1e-3f) << c.offset.x << "," << c.offset.y;
  }
  // A little to the right stays inside the limits and still looks that way.
  Carry(eye + Vector3{0.3f, 0, -1});
  NeckRotScriptNew::target = nullptr;
  Run(2);
  EXPECT_GT(Pupil(rig.leftEyeFollower).x, 0.01f);
  EXPECT_LT(Pupil(rig.leftEyeFollower).x, 0.07f);
}

TEST_F(FollowerTest, AFullPetTurnsItsHeadAwayWhileItsEyesStillFollow) {
  Carry(rig.neck->transform()->position() + Vector3{3, 0.5f, 0});
  Run(2);
  EXPECT_LT(NeckTilt(), -5) << "the head leans toward food on its right";
  EXPECT_GT(Pupil(rig.rightEyeFollower).x, 0.03f);

  S_HungerManager::currentHungerLevel = 0.96f;
  Run(3);
  EXPECT_GT(NeckTilt(), 5) << "a full pet leans away";
  EXPECT_GT(Pupil(rig.rightEyeFollower).x, 0.03f) << "the eyes keep watching the food";
}

TEST_F(FollowerTest, WhenTheFoodIsGoneEyesAndHeadGoBackToWhereTheyWere) {
  Carry(rig.neck->transform()->position() + Vector3{-3, 0, 0});
  Run(1.5f);
  ASSERT_GT(NeckTilt(), 5);
  // Dropped: the targets are cleared and the followers return.
  EyeRotScript::target = nullptr;
  NeckRotScriptNew::target = nullptr;
  for (LookFollower* f : {static_cast<LookFollower*>(rig.leftEyeFollower), static_cast<LookFollower*>(rig.neckFollower)})
    f->ResetStartRot();
  Run(0.5f);
  EXPECT_NEAR(NeckTilt(), 0, 0.1f);
  EXPECT_NEAR(Pupil(rig.leftEyeFollower).x, 0, 1e-3f);
  EXPECT_FALSE(rig.neckFollower->goToStartRot);
  EXPECT_FALSE(rig.leftEyeFollower->goToStartRot);

  // A target that is destroyed is no target: the follower leaves the part alone.
  Carry(rig.neck->transform()->position() + Vector3{3, 0, 0});
  engine::Destroy(food);
  harness->Frames(1);
  EXPECT_FALSE(NeckRotScriptNew::target);
  rig.neck->transform()->localRotation = engine::Quaternion::Euler(0, 0, 3);
  Run(0.5f);
  EXPECT_NEAR(NeckTilt(), 3, 1e-3f);
}

TEST_F(PetTest, TheShadowStaysOnTheFloorAndFadesAsTheCatRises) {
  rig.animator->SetEnabled(false);
  harness->Frames(2);
  ShadowScript* s = rig.shadow;
  engine::Transform* hip = s->refLeg;
  const float floorY = s->transform()->localPosition.y;
  const engine::Color rest = s->rend->color;
  ASSERT_GT(s->initYDistance, 0.5f);
  EXPECT_NEAR(s->FadeFor(hip->position().y - rig.root->transform()->position().y), 1, 1e-4f);

  // The whole cat hops (the body carries the hip): the shadow stays put and fades.
  engine::Transform* body = rig.Part("body")->transform();
  body->localPosition += Vector3{0.2f, 1.0f, 0};
  harness->Frames(1);
  EXPECT_FLOAT_EQ(s->transform()->localPosition.y, floorY);
  EXPECT_NEAR(s->transform()->localPosition.x, 0.2f, 1e-4f);
  const float f = engine::Mathf::Clamp01(s->initYDistance / (s->initYDistance + 1.0f) + 0.2f);
  EXPECT_NEAR(s->rend->color.a, rest.a * f, 1e-4f);
  EXPECT_LT(s->rend->color.a, rest.a);

  // Moved and scaled to another room, the shadow is still under the feet.
  body->localPosition -= Vector3{0.2f, 1.0f, 0};
  rig.root->transform()->localPosition = {1, 2, 0};
  rig.root->transform()->localScale = {1.8f, 1.8f, 1};
  harness->Frames(1);
  EXPECT_NEAR(s->transform()->position().y, 2 + 1.8f * floorY, 1e-4f);
  EXPECT_NEAR(s->rend->color.a, rest.a, 1e-4f);
}

class ListeningTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    bank = AudioManager::EnsureInstance();
    LevelManagerScript::characterAnimator = rig.animator;
    owner = engine::GameObject::Create("owner")->AddComponent<EventSpy>(std::vector<std::string>{});
  }
  void TearDown() override {
    LevelManagerScript::characterAnimator = nullptr;
    PetTest::TearDown();
  }
  float Weight() const { return rig.animator->GetLayerWeight(1); }
  AudioManager* bank = nullptr;
  engine::Component* owner = nullptr;
  bool startedListeningAgain = false;
};

TEST_F(ListeningTest, TheLayerFadesInOverHalfASecondWithEffectsQuiet) {
  bank->PlayFoamPop();
  pet::StartListeningAnims(*owner, startedListeningAgain);
  EXPECT_TRUE(bank->effectsAsrc->mute);
  EXPECT_FALSE(bank->effectsAsrc->isPlaying());
  EXPECT_TRUE(startedListeningAgain);
  Run(0.25f);
  EXPECT_NEAR(Weight(), 0.5f, 0.05f);
  Run(0.35f);
  EXPECT_FLOAT_EQ(Weight(), 1);
  EXPECT_FALSE(startedListeningAgain);
}

TEST_F(ListeningTest, TheLayerFadesOutOverASecondThenEffectsSoundAgain) {
  pet::StartListeningAnims(*owner, startedListeningAgain);
  Run(0.6f);
  pet::StopListeningAnims(*owner, startedListeningAgain);
  Run(0.5f);
  EXPECT_NEAR(Weight(), 0.5f, 0.05f);
  EXPECT_TRUE(bank->effectsAsrc->mute);
  Run(0.6f);
  EXPECT_FLOAT_EQ(Weight(), 0);
  EXPECT_FALSE(bank->effectsAsrc->mute);
}

TEST_F(ListeningTest, ListeningAgainCutsTheFadeOutShort) {
  pet::StartListeningAnims(*owner, startedListeningAgain);
  Run(0.6f);
  pet::StopListeningAnims(*owner, startedListeningAgain);
  Run(0.2f);
  ASSERT_GT(Weight(), 0.5f);
  // The player speaks again before the layer is down.
  pet::StartListeningAnims(*owner, startedListeningAgain);
  harness->Frames(1);
  Run(0.6f);
  EXPECT_FLOAT_EQ(Weight(), 1) << "the new fade-in is not undone by the old fade-out";
}

}  // namespace
}  // namespace petnook::testing
