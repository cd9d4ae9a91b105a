#include "game/host/DesktopHost.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/window.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/host/DesktopHostOverlay.hpp"
#include "game/shell/AdManager.hpp"
#include "tests/support/contrast.hpp"
#include "tests/support/scene_test.hpp"

using namespace petnook;

namespace {
// Collects the host answers a named object receives.
class Receiver : public engine::Component {
 public:
  std::vector<std::pair<std::string, std::string>> got;
  // Exposes a method of the given name on this component and notes each call with its argument as
  // text. The handler keeps a pointer to the component.
  void Listen(const std::string& method) {
    ExposeWithArg(method, [this, method](const engine::MessageArg& a) { got.emplace_back(method, a.asString()); });
  }
};
}  // namespace

class DesktopHostTest : public testing_support::SceneTest {
 protected:
  void SetUp() override {
    StartProcess();
    DesktopHost::Settings s;
    // The process id keeps test runs going on side by side from writing to one file.
    s.analyticsLog = (std::filesystem::temp_directory_path() / ("petnook-analytics-" + std::to_string(::getpid()) + ".jsonl")).string();
    std::filesystem::remove(s.analyticsLog);
    analytics = s.analyticsLog;
    auto h = std::make_unique<DesktopHost>(s);
    // Install takes the ownership, so this pointer is just a view for the tests and is valid while
    // that host stays installed.
    host = h.get();
    engine::Host::Install(std::move(h));
    RegisterScene();
    LoadScene();
    AdManager::EnsureReceiver();
    // The permission answer is sent to an object of this name, so the receiver has to carry it.
    auto* go = engine::GameObject::Create("LevelManager");
    receiver = go->AddComponent<Receiver>();
    receiver->Listen("GivePremissionToRecordAudioFromAS");
  }
  void TearDown() override {
    std::filesystem::remove(analytics);
    SceneTest::TearDown();
  }
  DesktopHost* host = nullptr;
  Receiver* receiver = nullptr;
  std::string analytics;
};

TEST_F(DesktopHostTest, RewardedVideoWatchedToTheEndIsReportedFinished) {
  AdManager::CheckIfVideoAvailable();
  // The answer doesn't come within the call; the wait gives the host time to send it.
  harness->Seconds(0.6);
  EXPECT_TRUE(AdManager::isVideoAvailable);
  AdManager::ShowRewardVideo();
  EXPECT_FALSE(AdManager::isVideoAvailable);  // cleared until the host says again
  EXPECT_TRUE(host->CoversGame());
  // The video is still running after 4.5 seconds and is over by 5.5, which brackets its length
  // without fixing the exact frame.
  harness->Seconds(4.5);
  EXPECT_FALSE(AdManager::didFinishWatchingVideo);
  harness->Seconds(1);
  EXPECT_TRUE(AdManager::didFinishWatchingVideo);
  EXPECT_FALSE(host->CoversGame());
}

TEST_F(DesktopHostTest, VideoClosedEarlyIsNotFinished) {
  AdManager::ShowRewardVideo();
  harness->Seconds(1);
  host->CloseOverlay();
  // Longer than the whole video would have run, so a report of its end sent late would be caught.
  harness->Seconds(6);
  EXPECT_FALSE(AdManager::didFinishWatchingVideo);
}

TEST_F(DesktopHostTest, PermissionDialogAnswersAndRemembers) {
  EXPECT_FALSE(engine::Host::Call("HasAudioRecordingPremission"));
  engine::Host::Call("RequestAudioRecordingPremission");
  ASSERT_EQ(host->overlay().kind, DesktopHost::Overlay::Kind::PermissionDialog);
  host->AnswerPermission(true);
  // The answer reaches the receiver as a message, so frames must run before it is looked for.
  harness->Frames(2);
  ASSERT_EQ(receiver->got.size(), 1u);
  EXPECT_EQ(receiver->got[0].second, "True");
  EXPECT_TRUE(engine::Host::Call("HasAudioRecordingPremission"));
}

// The answers' words as the overlay draws them over their buttons: "Deny" on the grey face must read as
// well as the house's other grey buttons do, not white on light grey.
TEST_F(DesktopHostTest, ThePermissionDialogsDenyReadsOnItsButton) {
  // The contrast is measured on drawn pixels, so a window is needed even though nothing appears on
  // a screen.
  ASSERT_TRUE(engine::Window::Open({.headless = true}));
  DesktopHostOverlay::Create();
  engine::Host::Call("RequestAudioRecordingPremission");
  harness->Frames(1);
  engine::GameObject* deny = engine::GameObject::Find("HostDeny");
  ASSERT_NE(deny, nullptr);
  engine::GameObject* word = deny->transform()->Find("Text")->gameObject();
  engine::ui::Canvas::ForceUpdateCanvases();
  const engine::Picture with = engine::Window::Capture();
  // The same picture without the word gives the bare button. Comparing the two inside the word's
  // rectangle finds the colours of letters and face as drawn; 4.5 to 1 is the usual minimum for
  // normal text.
  word->SetActive(false);
  // The canvases must be rebuilt before the capture, or the hidden word could still be in the
  // picture.
  engine::ui::Canvas::ForceUpdateCanvases();
  const engine::Picture without = engine::Window::Capture();
  EXPECT_GE(testing_support::DrawnContrast(with, without, engine::ui::RectTransform::Of(word)->screenRect()), 4.5);
  engine::Window::Close();
}

TEST_F(DesktopHostTest, AnalyticsGoToALocalFileAsJsonLines) {
  AdManager::FlurrySingle("Start");
  // The stacked form has two parts: the first argument is written as "name" and the second as
  // "event". Each call adds one line, in the order of the calls.
  AdManager::FlurryStackedEvent("WatchedVideo", "BaloonVideo");
  std::ifstream in(analytics);
  std::string a, b;
  std::getline(in, a);
  std::getline(in, b);
  EXPECT_NE(a.find("\"event\":\"Start\""), std::string::npos) << a;
  EXPECT_NE(b.find("\"name\":\"WatchedVideo\""), std::string::npos) << b;
  EXPECT_NE(b.find("\"event\":\"BaloonVideo\""), std::string::npos) << b;
}

TEST(AdManagerAnswers, LetterCaseIsIgnored) {
  for (const char* yes : {"true", "True", "TRUE"}) EXPECT_TRUE(AdManager::ParseAnswer(yes));
  // Nothing but the word true means yes; "1" and "yes" count as no.
  for (const char* no : {"false", "False", "", "yes", "1"}) EXPECT_FALSE(AdManager::ParseAnswer(no));
}

TEST(AdManagerAnswers, AnAnswerNeitherTrueNorFalseCountsAsNoAndIsLogged) {
  testing_support::Harness harness;
  // Starts from a yes, so that the unclear answer is seen to clear the flag and not just to leave
  // it unset.
  AdManager::IzAS_statusRewardVideo("True");
  EXPECT_TRUE(AdManager::isVideoAvailable);
  AdManager::IzAS_statusRewardVideo("maybe");
  EXPECT_FALSE(AdManager::isVideoAvailable);
  AdManager::IzAS_OdgledaoVideo("");
  EXPECT_FALSE(AdManager::didFinishWatchingVideo);
  // "maybe" and the empty text are logged. "FALSE" below is a proper answer in another letter
  // case, so the count stays at 2.
  EXPECT_EQ(engine::Debug::Count("not True or False"), 2);
  AdManager::IzAS_OdgledaoVideo("FALSE");
  EXPECT_EQ(engine::Debug::Count("not True or False"), 2);
}

TEST_F(DesktopHostTest, GameTimeStandsStillWhileTheHostCoversTheGame) {
  AdManager::ShowRewardVideo();
  const double before = engine::Time::time();
  harness->Seconds(2);
  // An exact comparison is right here: no time at all may be added while the video covers the
  // game.
  EXPECT_EQ(engine::Time::time(), before);  // like an app behind the video's activity
  // Six seconds in all outlast the video, so the overlay must have closed by its own clock
  // although game time stood still.
  harness->Seconds(4);
  EXPECT_FALSE(host->CoversGame());
  const double after = engine::Time::time();
  harness->Seconds(1);
  EXPECT_GT(engine::Time::time(), after + 0.9);
}

TEST(DesktopHostPermissions, AnswersAreRememberedAcrossStarts) {
  testing_support::Harness harness;
  const std::string file = ::testing::TempDir() + "/petnook-permissions-" + std::to_string(::getpid());
  std::filesystem::remove(file);
  {
    DesktopHost::Settings s;
    s.permissionsFile = file;
    DesktopHost host(s);
    host.Call("RequestAudioRecordingPremission", "");
    host.AnswerPermission(true);
  }
  DesktopHost::Settings s;
  s.permissionsFile = file;
  s.rememberIn = "another process";  // nothing kept in memory: the file alone remembers
  DesktopHost again(s);
  EXPECT_TRUE(again.Call("HasAudioRecordingPremission", ""));
  // A permission that was not asked for stays refused; the file must not turn one answer into a
  // yes for both.
  EXPECT_FALSE(again.Call("HasReadWritePremission", ""));
  std::filesystem::remove(file);
}

TEST_F(DesktopHostTest, TheBackKeyGoesToTheHostWhileItCoversTheGame) {
  AdManager::ShowRewardVideo();
  harness->Seconds(1);
  // Back closes the video, which counts as closed early. The game must not see the same key press,
  // or it would also act on it behind the overlay.
  harness->Back();
  harness->Frames(2);
  EXPECT_FALSE(host->CoversGame());
  EXPECT_FALSE(AdManager::didFinishWatchingVideo);
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
}
