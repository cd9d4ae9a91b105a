// Asking what plays, playing states by name, swapping controllers, switching the animator off.
#include "tests/engine/anim/anim_fixture.hpp"

namespace animtest {
namespace {

TEST_F(AnimTest, CurrentStateAnswersToItsNameAndToLayerDotName) {
  auto* pet = Puppet({"Breath", "Say"});
  auto* anim = Animate(pet, engine::AnimatorController::Load("puppet"));
  ASSERT_TRUE(anim->Play("mazenje"));
  anim->Advance(0.5f);
  // A snapshot: after the next Advance the state has to be asked for again.
  engine::AnimatorStateInfo info = anim->GetCurrentStateInfo(0);
  EXPECT_TRUE(info.IsName("mazenje"));
  EXPECT_TRUE(info.IsName("BaseLayer.mazenje"));
  EXPECT_FALSE(info.IsName("Listen.mazenje"));
  // Names are compared whole; "mazenje" is merely the beginning of this one.
  EXPECT_FALSE(info.IsName("mazenjeiddle"));
  EXPECT_FLOAT_EQ(info.length, 2.0f);
  // 0.5 s of a two-second state: normalized time is a fraction of the length, not seconds.
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);

  // 0.5 + 1.6 = 2.1 s, just beyond the length of 2.
  anim->Advance(1.6f);  // past the exit at the end of mazenje
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("BaseLayer.mazenjeiddle"));

  // Both layers have an "iddle": the short name finds the first layer, the long one or the index the other.
  ASSERT_TRUE(anim->Play("Listen.iddle"));
  EXPECT_TRUE(anim->GetCurrentStateInfo(1).IsName("Listen.iddle"));
  // Playing a state on layer 1 leaves layer 0 where it was.
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("mazenjeiddle"));
  ASSERT_TRUE(anim->Play("listen", 1));
  // The short name settles on layer 0, so layer 1 must still be in "listen", which was played
  // there just before.
  ASSERT_TRUE(anim->Play("iddle"));
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("BaseLayer.iddle"));
  EXPECT_TRUE(anim->GetCurrentStateInfo(1).IsName("listen"));
  ASSERT_TRUE(anim->Play("iddle", 1));
  EXPECT_TRUE(anim->GetCurrentStateInfo(1).IsName("Listen.iddle"));
  // There is no layer 5; asking for it gives an info that matches no such name, not a failure.
  EXPECT_FALSE(anim->GetCurrentStateInfo(5).IsName("iddle"));
}

TEST_F(AnimTest, PlayStartsAtTheGivenNormalizedTimeAtOnce) {
  auto* pet = Puppet({"Breath"});
  auto* anim = Animate(pet, engine::AnimatorController::Load("puppet"));
  ASSERT_TRUE(anim->Play("glava", 0, 0.25f));
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("glava")) << "visible before the animator's next update";
  EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).normalizedTime, 0.25f);
  // Play changes the reported state at once, while the pose is read after an update. In glava the
  // head's height equals the time, so 0.25 here and 0.5 after another quarter second show where
  // the state started.
  anim->Advance(0);
  EXPECT_FLOAT_EQ(Part(pet, "Body/Head")->localPosition.y, 0.25f);
  anim->Advance(0.25f);
  EXPECT_FLOAT_EQ(Part(pet, "Body/Head")->localPosition.y, 0.5f);
}

TEST_F(AnimTest, UnknownStateIsRefusedAndLoggedOnce) {
  auto* anim = Animate(Puppet({"Breath"}), engine::AnimatorController::Load("puppet"));
  EXPECT_FALSE(anim->Play("sp lampa"));
  // The second refusal must add no log line, hence the count of 1 below.
  EXPECT_FALSE(anim->Play("sp lampa"));
  EXPECT_FALSE(anim->Play("mazenje", 1)) << "mazenje is not on the listening layer";
  EXPECT_EQ(engine::Debug::Count("Play('sp lampa') on 'Pet': no such state"), 1);
  // None of the refused calls disturbed the state that was playing.
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("iddle"));
}

TEST_F(AnimTest, SwappingControllersStartsTheNewOneAfreshAndRestoresWhatItDoesNotAnimate) {
  auto* pet = Puppet({"Breath"});
  auto* anim = Animate(pet, engine::AnimatorController::Load("puppet"));
  anim->Play("glava", 0, 0.5f);
  // A value other than the default, so the return to 0 further down proves that parameters do not
  // survive a swap. It is not above 2, so it does not set off the transition to glava.
  anim->SetInteger("hitsInTheHead", 2);
  anim->Advance(0.1f);
  // Shows that the head really is off its rest height before the swap; otherwise the check for 0
  // afterwards would prove nothing.
  ASSERT_FLOAT_EQ(Part(pet, "Body/Head")->localPosition.y, 0.6f);

  anim->SetController("puppet_bedroom");
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("BaseLayer.spglavno"));
  EXPECT_TRUE(anim->GetBool("isSleeping")) << "the new controller's own default";
  EXPECT_FALSE(anim->HasParameter("hitsInTheHead"));
  EXPECT_EQ(anim->layerCount(), 1);
  EXPECT_FLOAT_EQ(Part(pet, "Body/Head")->localPosition.y, 0.0f) << "restored at once, before any update";
  anim->Advance(0.5f);
  EXPECT_FLOAT_EQ(Part(pet, "Body")->localScale.y, 1.1f) << "the shared clip plays under the new controller";
  EXPECT_EQ(ProbeOf(pet)->Count("Breath"), 1);

  anim->SetController("puppet");
  // Going back does not resume glava at 0.6: the first controller also starts again from its
  // default state.
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("iddle"));
  EXPECT_EQ(anim->GetInteger("hitsInTheHead"), 0);
  anim->Play("mazenje");
  // Load returns the controller already in use, and setting it again must not restart the graph,
  // so mazenje goes on playing.
  anim->SetController(engine::AnimatorController::Load("puppet"));  // the same one: nothing changes
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("mazenje"));
}

TEST_F(AnimTest, DisabledAnimatorStandsStillAndByDefaultStartsOverWhenBack) {
  auto* pet = Puppet({"Breath", "Say"});
  auto* anim = Animate(pet, engine::AnimatorController::Load("puppet"));
  // With this set, the state and its time are kept while the animator is off; the second half of
  // the test clears it.
  anim->keepStateOnDisable = true;
  anim->Play("mazenje");
  harness->Seconds(0.5);
  anim->SetEnabled(false);
  // mazenje lasts two seconds, so this is about 0.25. The second spent disabled adds nothing, and
  // the half second after enabling brings it to 0.5.
  const float before = anim->GetCurrentStateInfo(0).normalizedTime;
  harness->Seconds(1.0);
  EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).normalizedTime, before);
  anim->SetEnabled(true);
  harness->Seconds(0.5);
  EXPECT_NEAR(anim->GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-3f);

  anim->keepStateOnDisable = false;
  // The flag and the weight are moved off their starting values so that a reset can be seen.
  anim->SetBool("isSleeping", true);
  anim->SetLayerWeight(1, 1);
  // Deactivating the whole object counts like disabling the animator.
  pet->SetActive(false);
  harness->Frames(3);
  pet->SetActive(true);
  // Checked with no frame in between: state, parameters and layer weights are already reset when
  // SetActive(true) returns.
  EXPECT_TRUE(anim->GetCurrentStateInfo(0).IsName("iddle"));
  EXPECT_FALSE(anim->GetBool("isSleeping"));
  EXPECT_FLOAT_EQ(anim->GetLayerWeight(1), 0.0f);
}

}  // namespace
}  // namespace animtest
