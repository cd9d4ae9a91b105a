// The gift balloon's offer: a spin of the wheel for a rewarded video, checked once a second after asking.
#include "tests/game/rewards/rewards_fixture.hpp"

using namespace petnook;
using petnook::testing::RewardsTest;
using engine::GameObject;

namespace {

class BalloonTest : public RewardsTest {
 protected:
  void AnswerVideo(const std::string& text) {
    harness->Deliver(AdManager::kReceiverName, "IzAS_OdgledaoVideo", text);
  }
  bool AnalyticsSent(const std::string& arg) const {
    for (auto& c : harness->host()->calls)
      if (c.method == "callFlurry" && c.arg == arg) return true;
    return false;
  }
  std::string NotificationText() const {
    PopupReferences* r = RefsOf(manager->newNotificationPopup);
    return r ? TextOf(r->firstText) : "";
  }
};

TEST_F(BalloonTest, CloseShowsThePetAgain) {
  pet->SetActive(false);  // the main scene hides the pet behind the offer
  manager->ShowBaloonPopup();
  harness->Frames(1);
  Click("closeButton");
  EXPECT_TRUE(pet->activeSelf());
  EXPECT_EQ(manager->newBaloonPopup.get(), nullptr);
  EXPECT_EQ(harness->host()->CountOf("ShowRewardVide0"), 0);
}

// The finished-watching flag is read once, 1 s of game time after the video was asked for: only an answer
// that came before then grants the spin.
TEST_F(BalloonTest, TheVideoIsCheckedOnceOneSecondAfterAsking) {
  struct Case {
    const char* name;
    double answerAfter;  // seconds after the tap; negative: no answer
    const char* answer;
    bool spin;
  };
  const Case cases[] = {
      {"watched, answered at 0.5 s", 0.5, "True", true},
      {"closed early, answered at 0.5 s", 0.5, "False", false},
      {"no answer", -1, "", false},
      {"watched, answered at 1.5 s", 1.5, "true", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdManager::isVideoAvailable = true;
    pet->SetActive(false);
    manager->ShowBaloonPopup();
    harness->Frames(1);
    Click("yesButton");
    EXPECT_EQ(manager->newBaloonPopup.get(), nullptr);
    EXPECT_FALSE(pet->activeSelf());
    EXPECT_FALSE(AdManager::isVideoAvailable);  // asking for a video clears the flags
    const engine::RecordingHost::CallRecord* asked = harness->host()->Last("ShowRewardVide0");
    ASSERT_NE(asked, nullptr);

    double t = 0;
    if (c.answerAfter >= 0 && c.answerAfter < 1) {
      harness->Seconds(c.answerAfter);
      t = c.answerAfter;
      AnswerVideo(c.answer);
    }
    harness->Seconds(0.95 - t);
    EXPECT_EQ(LevelManagerScript::Instance->newSpinMenu.get(), nullptr) << "checked before 1 s";
    EXPECT_EQ(manager->newNotificationPopup.get(), nullptr) << "checked before 1 s";
    harness->Seconds(0.1);
    if (c.answerAfter >= 1) {
      AnswerVideo(c.answer);
      harness->Seconds(2);
    }

    if (c.spin) {
      EXPECT_NE(LevelManagerScript::Instance->newSpinMenu.get(), nullptr);
      EXPECT_FALSE(pet->activeSelf());
      EXPECT_TRUE(AnalyticsSent("WatchedVideo***BaloonVideo"));
      LevelManagerScript::Instance->CloseSpinMenu();
    } else {
      EXPECT_EQ(LevelManagerScript::Instance->newSpinMenu.get(), nullptr);
      EXPECT_TRUE(pet->activeSelf());
      EXPECT_EQ(NotificationText(), "Something went wrong while you were watching video");
      EXPECT_FALSE(AnalyticsSent("WatchedVideo***BaloonVideo"));
      manager->CloseNotificationPoup();
    }
    harness->Frames(1);
    harness->host()->calls.clear();
    AdManager::didFinishWatchingVideo = false;
  }
}

}  // namespace
