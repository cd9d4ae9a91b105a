// The desktop host's house ads, the pages it opens and the pictures it saves.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/host/DesktopHost.hpp"
#include "game/host/SystemOpener.hpp"
#include "tests/support/scene_test.hpp"

using namespace petnook;
namespace fs = std::filesystem;

namespace {
// Drives the desktop host through its named calls and checks what comes out: messages to a
// listener object, addresses handed to an opener callback, files in a temporary folder and the
// toast's text. HostPagesTest prepares the scene, the listener and the folder, and a test must
// then install its host before it can call it. Install swaps the opener for one that records
// addresses in handed, so no browser starts. The SystemOpener test does without the fixture: it
// puts a script on PATH and starts it as a real child process.
class Inbox : public engine::Component {
 public:
  std::vector<std::string> got;
  Inbox() {
    ExposeWithArg("GetNativeAdContent", [this](const engine::MessageArg& a) { got.push_back(a.asString()); });
  }
};

std::string slurp(const fs::path& p) {
  // A file that cannot be opened reads as an empty string, so callers can poll for content without
  // testing for the file first. Binary mode keeps picture bytes unchanged.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class HostPagesTest : public testing_support::SceneTest {
 protected:
  // The pictures land in a folder of the test's own, set once the process is up.
  void SetUp() override {
    StartProcess();
    // The process id keeps test programs running side by side out of each other's folder; clearing
    // it first drops what an earlier process with the same id left.
    dir = fs::path(::testing::TempDir()) / ("petnook-host-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    RegisterScene();
    LoadScene();
    inbox = engine::GameObject::Create("NativeAds")->AddComponent<Inbox>();
  }
  void TearDown() override {
    // The scene is torn down before the data path is reset and the folder deleted, so nothing in
    // the scene outlives the folder it was given.
    SceneTest::TearDown();
    engine::Application::SetPersistentDataPath("");
    fs::remove_all(dir);
  }
  // Only the load delay and the opener are overridden; a picture folder, toast length or
  // configuration name set by the test is kept. The reference is taken before the move because h
  // is null afterwards, and it holds only while this host stays installed.
  DesktopHost& Install(DesktopHost::Settings s = {}) {
    s.nativeAdLoadDelay = 0.5f;
    s.open = [this](const std::string& url, std::string*) {
      handed.push_back(url);
      return true;
    };
    auto h = std::make_unique<DesktopHost>(s);
    DesktopHost& ref = *h;
    engine::Host::Install(std::move(h));
    return ref;
  }
  fs::path dir;
  Inbox* inbox = nullptr;
  std::vector<std::string> handed;  // what reached the opener
};

TEST_F(HostPagesTest, HouseAdsAreWrittenAsPicturesAndSentInTurn) {
  DesktopHost& host = Install();
  const fs::path folder = dir / "chosen";
  host.Call("SetNativeAdsPath", folder.string());
  host.Call("refresh_Native_AdMob", "");
  // A tenth of a second more than the load delay set in Install, so the ad has arrived but a
  // second one has not had time to.
  harness->Seconds(0.6);
  ASSERT_EQ(inbox->got.size(), 1u);
  EXPECT_EQ(inbox->got[0], "Like Petnook? Rate it!*RATE");
  EXPECT_TRUE(host.Call("IsNativeAdLoaded", ""));
  const std::string png = slurp(folder / "mainImageNativeAd.png");
  // The size is asserted first because substr throws when the start lies past the end, as it would
  // for an empty string from a missing file. The letters start at index 1, after the signature's
  // first byte.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");

  // The click opens the ad's page; the next ad loads and is the next in turn.
  host.Call("prikaziNativeP", "");
  // The click uses the ad up at once, so none is loaded until the delay has run again.
  EXPECT_FALSE(host.Call("IsNativeAdLoaded", ""));
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0], "https://petnook.example/app/org.petnook.Petnook");
  harness->Seconds(0.6);
  ASSERT_EQ(inbox->got.size(), 2u);
  EXPECT_EQ(inbox->got[1], "Petnook on your phone*GET IT");

  // A refresh with an ad loaded hands the same one over again, at once.
  host.Call("refresh_Native_AdMob", "");
  harness->Frames(1);
  ASSERT_EQ(inbox->got.size(), 3u);
  EXPECT_EQ(inbox->got[2], inbox->got[1]);

  host.Call("DeleteNativeAdsContent", "");
  EXPECT_FALSE(fs::exists(folder / "mainImageNativeAd.png"));
  EXPECT_FALSE(host.Call("IsNativeAdLoaded", ""));
}

TEST_F(HostPagesTest, StorePagesOpenOnlyForPackageNames) {
  DesktopHost& host = Install();
  host.Call("Rate", "");
  host.Call("OpenAppInTheStore", "com.example.other_game");
  // Every one of these must leave handed untouched, which the count of four below proves: one
  // address each from Rate, the good package name, More and Share. Among the refused, "x" has no
  // dot, "com..x" has an empty part and "com.1x" has a part that begins with a digit.
  for (const char* bad : {"", "x", "com..x", "com.example.game&id=1", "../../etc", "com.1x", "--help"})
    host.Call("OpenAppInTheStore", bad);
  host.Call("More", "");
  host.Call("Share", "");
  ASSERT_EQ(handed.size(), 4u);
  EXPECT_EQ(handed[0], "https://petnook.example/app/org.petnook.Petnook");
  EXPECT_EQ(handed[1], "https://petnook.example/app/com.example.other_game");
  EXPECT_EQ(handed[2], "https://petnook.example/games");
  EXPECT_EQ(handed[3].rfind("mailto:", 0), 0u);
}

TEST_F(HostPagesTest, OnlyWebMailAndFileAddressesReachTheOpener) {
  DesktopHost& host = Install();
  struct Case {
    const char* url;
    bool opened;
  } cases[] = {
      {"https://petnook.example/a?b=c", true}, {"HTTP://petnook.example/", true},
      {"mailto:someone@petnook.example", true}, {"file:///home/player/Pictures", true},
      {"--help", false}, {"-v", false}, {"javascript:alert(1)", false}, {"ftp://petnook.example/", false},
      {"https://petnook.example/a b", false}, {"https://petnook.example/\n--manual", false},
      {"file://otherhost/x", false}, {"sh -c 'touch /tmp/x'", false}, {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    handed.clear();
    EXPECT_EQ(host.OpenURL(c.url), c.opened);
    EXPECT_EQ(handed.size(), c.opened ? 1u : 0u);
    // The free function must give the same verdict as the host, so the two checks cannot drift
    // apart.
    EXPECT_EQ(desktop::IsOpenableUrl(c.url), c.opened);
  }
}

TEST(SystemOpener, TheAddressIsOneArgumentOfXdgOpenAndNeverShellText) {
  // A stand-in xdg-open first on PATH records the arguments it was given.
  const fs::path bin = fs::path(::testing::TempDir()) / ("petnook-opener-" + std::to_string(::getpid()));
  fs::remove_all(bin);
  fs::create_directories(bin);
  const fs::path record = bin / "args";
  {
    std::ofstream script(bin / "xdg-open");
    // One line is written per argument, so an address split in two would show as two lines. The
    // shell creates the record before the loop writes to it, which is why the test later waits
    // first for the file and then for its content.
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string() << "'\n";
  }
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

  // A shell reading this text would create the file "pwned". ${IFS} stands in for a space, because
  // an address with a real space is refused before anything starts.
  const std::string url = "https://petnook.example/$(touch${IFS}" + (bin / "pwned").string() + ")';echo`id`";
  std::string error;
  EXPECT_TRUE(desktop::OpenWithSystem(url, &error)) << error;
  for (int i = 0; i < 200 && !fs::exists(record); ++i) ::usleep(10000);
  for (int i = 0; i < 200 && slurp(record).empty(); ++i) ::usleep(10000);
  EXPECT_EQ(slurp(record), url + "\n");
  EXPECT_FALSE(fs::exists(bin / "pwned"));
  EXPECT_FALSE(desktop::OpenWithSystem("--help", &error));

  // An opener that finds no browser says so when it ends.
  {
    std::ofstream script(bin / "xdg-open", std::ios::trunc);
    script << "#!/bin/sh\nexit 3\n";
  }
  // Starting the script succeeds even though it will fail, so the error can only come later, from
  // the exit status that ReapOpeners collects. The loop below gives it up to three seconds.
  ASSERT_TRUE(desktop::OpenWithSystem("https://petnook.example/", &error)) << error;
  std::vector<std::string> failures;
  for (int i = 0; i < 300 && failures.empty(); ++i) {
    ::usleep(10000);
    failures = desktop::ReapOpeners();
  }
  EXPECT_EQ(failures, std::vector<std::string>{"no browser was found"});

  // PATH now holds this folder alone, so once the script is removed no installed xdg-open can be
  // found instead.
  setenv("PATH", bin.string().c_str(), 1);
  fs::remove(bin / "xdg-open");
  EXPECT_FALSE(desktop::OpenWithSystem("https://petnook.example/", &error));
  EXPECT_NE(error.find("xdg-utils"), std::string::npos) << error;
  setenv("PATH", oldPath.c_str(), 1);
  desktop::ReapOpeners();
  fs::remove_all(bin);
}

TEST_F(HostPagesTest, PicturesAreSavedByPlainNameAndNeverOverwritten) {
  DesktopHost::Settings s;
  s.picturesFolder = (dir / "Pictures" / "Petnook").string();
  DesktopHost& host = Install(s);
  // These eleven bytes are no complete image, yet they are accepted; the GIF bytes further down
  // are refused although their name is a good one.
  const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3};
  EXPECT_TRUE(host.CallWithPicture("createDirectoryAndSaveFile", png, "4711"));
  // The second save under the same name must go to "4711-1.png" and leave the first file as it
  // was.
  EXPECT_TRUE(host.CallWithPicture("createDirectoryAndSaveFile", png, "4711"));
  EXPECT_EQ(slurp(dir / "Pictures" / "Petnook" / "4711.png"), std::string(png.begin(), png.end()));
  EXPECT_TRUE(fs::exists(dir / "Pictures" / "Petnook" / "4711-1.png"));
  EXPECT_NE(host.toast().text.find("Picture saved to"), std::string::npos);

  for (const char* bad : {"../escape", "/tmp/abs", ".hidden", "", "a/b"})
    EXPECT_FALSE(host.CallWithPicture("createDirectoryAndSaveFile", png, bad)) << bad;
  EXPECT_FALSE(host.CallWithPicture("createDirectoryAndSaveFile", {'G', 'I', 'F', '8'}, "4712"));
  EXPECT_FALSE(fs::exists(dir / "Pictures" / "escape.png"));
  // Exactly two files means that none of the refused calls left anything behind in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "Pictures" / "Petnook"), fs::directory_iterator{}), 2);

  // Sharing shows the folder the pictures are in.
  host.Call("ShareMore", "4711");
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0], engine::Application::FileURL(s.picturesFolder));
}

TEST_F(HostPagesTest, APictureThatCannotBeWrittenIsToldAndTheToastGoes) {
  // A plain file where a parent folder is needed makes creating the folder fail whatever rights
  // the test runs with.
  std::ofstream(dir / "a-file") << "in the way";
  DesktopHost::Settings s;
  s.picturesFolder = (dir / "a-file" / "Petnook").string();
  s.toastLength = 2;
  DesktopHost& host = Install(s);
  EXPECT_FALSE(host.CallWithPicture("createDirectoryAndSaveFile", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0}, "1"));
  EXPECT_NE(host.toast().text.find("Could not save the picture"), std::string::npos) << host.toast().text;
  EXPECT_FALSE(host.CoversGame()) << "a toast lets the game play on";
  harness->Seconds(2.1);
  EXPECT_TRUE(host.toast().text.empty());
}

TEST_F(HostPagesTest, WithoutItsConfigurationTheHostServesNoAdsAndOpensNothing) {
  DesktopHost::Settings s;
  s.configResource = "host/no_such_file";
  DesktopHost& host = Install(s);
  EXPECT_TRUE(engine::Debug::Contains("host/no_such_file: the resource is missing"));
  host.Call("SetNativeAdsPath", (dir / "ads").string());
  host.Call("refresh_Native_AdMob", "");
  // Twice the load delay, so an ad that was going to come would have come by now.
  harness->Seconds(1);
  EXPECT_FALSE(host.Call("IsNativeAdLoaded", ""));
  EXPECT_TRUE(inbox->got.empty());
  host.Call("Rate", "");
  EXPECT_TRUE(handed.empty());
  EXPECT_NE(host.toast().text.find("Nothing to open"), std::string::npos);
}

TEST_F(HostPagesTest, WithoutAnOpenerAddressesAreLoggedNotOpened) {
  // Built without Install, which would set an opener. OpenURL still reports success here and the
  // address is kept in opened().
  auto h = std::make_unique<DesktopHost>();
  DesktopHost& host = *h;
  engine::Host::Install(std::move(h));
  EXPECT_TRUE(host.OpenURL("https://petnook.example/"));
  EXPECT_EQ(host.opened(), std::vector<std::string>{"https://petnook.example/"});
  EXPECT_TRUE(engine::Debug::Contains("Host: opens https://petnook.example/"));
}

}  // namespace
