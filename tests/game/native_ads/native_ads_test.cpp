// The native ad panels on the real main scene, fed through the recording host as a phone's host would:
// the texts as a message, the picture as a file in the folder the game named.
#include <filesystem>
#include <fstream>

#include "engine/core/application.hpp"
#include "engine/render/texture.hpp"
#include "game/shell/NativeADControl.hpp"
#include "tests/game/prompts/prompts_fixture.hpp"

using namespace petnook;
namespace fs = std::filesystem;

namespace {

// Plays the phone host's part for the ad panels and checks what the player then sees. A test
// writes a PNG into the ads folder and starts the house; HostLoads then sets the host's answer and
// delivers the texts, and clicks lead from room to room. The picture has to be in place before
// HostLoads, because it is read when the texts arrive. Results are read from the panels, from the
// static fields of NativeADControl and from the host's record of calls, usually as a difference
// from a count taken earlier.
class NativeAdsTest : public petnook::testing::PromptsTest {
 protected:
  void SetUp() override {
    PromptsTest::SetUp();
    // The process id keeps test processes that run side by side out of each other's folder;
    // remove_all clears what an earlier process with the same id may have left.
    data = fs::path(::testing::TempDir()) / ("petnook-ads-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    // Has to come before StartHouse, which derives the NativeAds folder from this path.
    engine::Application::SetPersistentDataPath(data.string());
    // The microphone is allowed, so the way into the recording room is shown.
    harness->host()->answers["HasAudioRecordingPremission"] = true;
  }
  void TearDown() override {
    engine::Application::SetPersistentDataPath("");
    fs::remove_all(data);
  }
  fs::path PictureFile() const { return data / "NativeAds" / "mainImageNativeAd.png"; }
  void WritePicture(int w, int h) {
    // Three bytes per pixel, all 200, make a flat grey picture: 120 by 60 takes 21600 bytes. The
    // cast comes first so the whole product is computed as size_t.
    engine::Picture p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 3, 200)};
    // Tests write the picture before the house has started, so the folder may not exist yet.
    fs::create_directories(PictureFile().parent_path());
    ASSERT_TRUE(engine::SavePNG(p, PictureFile().string()));
  }
  // The host has an ad: it answers "loaded" and sends its texts (its picture is already in the folder).
  void HostLoads(const std::string& content) {
    // The answer stays set until a test changes it, so later questions from the panel also find an
    // ad.
    harness->host()->answers["IsNativeAdLoaded"] = true;
    harness->Deliver(NativeADControl::kReceiverName, "GetNativeAdContent", content);
    harness->Frames(1);
  }
  // Gives null if the object or its component is absent. Headline and WaitTime use the result
  // unchecked, so they need a started house.
  static NativeADUnit* Panel(const char* name) {
    auto* go = Find(name);
    return go ? go->GetComponent<NativeADUnit>() : nullptr;
  }
  static std::string Headline(const char* panel) { return Panel(panel)->headlineContent->text; }
  // Read from the panel itself, so the timed tests follow the scene's setting instead of repeating
  // a number.
  static float WaitTime() { return Panel("nativeAd")->waitTime; }
  fs::path data;
};

// Empty pieces are dropped and the first two that remain are used: "*Play now*INSTALL*" yields
// "Play now" and "INSTALL", and the third piece of "One*Two*Three" is ignored.
TEST(NativeAdContent, HeadlineAndCallToActionAreSplitAtTheAsterisks) {
  testing_support::Harness harness;
  struct Case {
    const char* content;
    const char* headline;
    const char* action;
  } cases[] = {
      {"Play now*INSTALL", "Play now", "INSTALL"},
      {"Play now**INSTALL", "Play now", "INSTALL"},
      {"*Play now*INSTALL*", "Play now", "INSTALL"},
      {"Only a headline", "Only a headline", ""},
      {"", "", ""},
      {"***", "", ""},
      {"One*Two*Three", "One", "Two"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    // The fields are static and outlive a message. Filling them first shows that content without a
    // piece, such as "***", clears them and does not leave the last ad's text.
    NativeADControl::headlineContent = NativeADControl::callToActionContent = "from the last ad";
    NativeADControl::GetNativeAdContent(c.content);
    EXPECT_EQ(NativeADControl::headlineContent, c.headline);
    EXPECT_EQ(NativeADControl::callToActionContent, c.action);
  }
}

TEST_F(NativeAdsTest, TheHouseCreatesTheAdsFolderAndAsksTheHostForAnAd) {
  StartHouse();
  // SetUp made only the parent folder, so NativeAds can only come from the house.
  EXPECT_TRUE(fs::is_directory(data / "NativeAds"));
  EXPECT_TRUE(Logged("folderNotFound"));
  ASSERT_NE(harness->host()->Last("SetNativeAdsPath"), nullptr);
  EXPECT_EQ(harness->host()->Last("SetNativeAdsPath")->arg, (data / "NativeAds").string());
  EXPECT_EQ(Calls("refresh_Native_AdMob"), 1);
  EXPECT_FALSE(Shown("nativeAd")) << "no ad loaded: the panel stays away";

  // Without this the second check could match a line from the first start. The folder survives the
  // restart, so the other message is due.
  engine::Debug::ClearLines();
  RestartHouse();
  EXPECT_TRUE(Logged("folder found"));
}

TEST_F(NativeAdsTest, TheRoomsPanelShowsTheHostsAd) {
  WritePicture(120, 60);
  StartHouse();
  HostLoads("Cosy cushions*SHOP");
  Click("GoToKitchen");
  ASSERT_TRUE(Shown("nativeAd"));
  EXPECT_EQ(Headline("nativeAd"), "Cosy cushions");
  EXPECT_EQ(Panel("nativeAd")->callToActionContent->text, "SHOP");
  const auto& sprite = Panel("nativeAd")->nativeAdTexture->sprite;
  ASSERT_NE(sprite, nullptr);
  // The width of 120 ties the sprite to the file written above.
  EXPECT_EQ(sprite->texture->width(), 120);
  EXPECT_TRUE(Panel("nativeAd")->nativeAdTexture->preserveAspect);
  EXPECT_FALSE(Shown("bedroomAd"));
}

TEST_F(NativeAdsTest, RoomsShowAndHideTheirPanels) {
  WritePicture(40, 40);
  StartHouse();
  HostLoads("Headline*GO");
  // The steps build on each other: sleepButton is pressed in the bedroom that the step before
  // opened. Entering the bedroom shows neither panel; only going to sleep brings up the bedroom's.
  struct Step {
    const char* button;
    bool rooms, bedroom;
  } steps[] = {
      {"GoToKitchen", true, false},    {"GoToBedroom", false, false}, {"sleepButton", false, true},
      {"GoToLivingRoom", true, false}, {"GoToToalet", true, false},   {"GoToRecordingRoom", false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    Click(s.button);
    EXPECT_EQ(Shown("nativeAd"), s.rooms);
    EXPECT_EQ(Shown("bedroomAd"), s.bedroom);
  }
}

TEST_F(NativeAdsTest, AClickHidesBothPanelsAndTheHostIsAskedAgain) {
  WritePicture(40, 40);
  StartHouse();
  HostLoads("Headline*GO");
  Click("GoToLivingRoom");
  // Called directly because no single room shows both panels. The living room is up, so the
  // bedroom's panel is checked by its own active flag.
  NativeADControl::ShowBedroomNativeAD();
  ASSERT_TRUE(Shown("nativeAd") && Find("bedroomAd")->activeSelf());
  const int asked = Calls("IsNativeAdLoaded");
  NativeADControl::IsNativeAdLoaded();
  EXPECT_EQ(Calls("IsNativeAdLoaded"), asked) << "a loaded ad is not asked about again";

  Click("nativeAd");
  EXPECT_EQ(Calls("prikaziNativeP"), 1);
  EXPECT_FALSE(Find("nativeAd")->activeSelf());
  EXPECT_FALSE(Find("bedroomAd")->activeSelf());
  NativeADControl::IsNativeAdLoaded();
  // The click dropped the remembered "loaded" state, so the question reaches the host again.
  EXPECT_EQ(Calls("IsNativeAdLoaded"), asked + 1);
}

TEST_F(NativeAdsTest, TheInformationButtonOpensThePageAndIsNoAdClick) {
  WritePicture(40, 40);
  StartHouse();
  HostLoads("Headline*GO");
  Click("GoToKitchen");
  Click("nativeAdInfo");
  ASSERT_EQ(harness->host()->openedUrls.size(), 1u);
  // rfind with position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(harness->host()->openedUrls[0].rfind("file:///", 0), 0u);
  EXPECT_NE(harness->host()->openedUrls[0].find("pages/ad_info.html"), std::string::npos);
  EXPECT_EQ(Calls("prikaziNativeP"), 0);
  EXPECT_TRUE(Shown("nativeAd"));
}

TEST_F(NativeAdsTest, TheCycleGoesOnWhileThePanelIsHiddenAndWaitsForItsRoom) {
  WritePicture(40, 40);
  StartHouse();
  HostLoads("Headline*GO");
  Click("GoToKitchen");
  ASSERT_TRUE(Shown("nativeAd"));
  // With W as the wait time, the panel hides at W, returns at 2W and hides again at 3W. The extra
  // 0.1 s carries through all later waits and keeps each check just past its switch.
  harness->Seconds(WaitTime() + 0.1);
  EXPECT_FALSE(Shown("nativeAd"));
  harness->Seconds(WaitTime());
  EXPECT_TRUE(Shown("nativeAd")) << "shown again: an ad is loaded and its room is up";

  // Its room goes away without the panel being hidden: it stays away, but the cycle goes on.
  harness->Seconds(WaitTime());
  ASSERT_FALSE(Shown("nativeAd"));
  Find("controlPanel")->SetActive(false);
  harness->Seconds(WaitTime());
  EXPECT_FALSE(Find("nativeAd")->activeSelf());
  // At 4W the panel was due but its room was gone; the pending DisableAd shows that the timer
  // still runs.
  EXPECT_TRUE(Panel("nativeAd")->IsInvoking("DisableAd"));
  Find("controlPanel")->SetActive(true);
  // Two waits are needed: 5W is the hiding half of the cycle, and the panel returns at 6W.
  harness->Seconds(2 * WaitTime());
  EXPECT_TRUE(Shown("nativeAd"));
}

TEST_F(NativeAdsTest, AfterAClickThePanelLooksForTheNextAdEveryTwoSeconds) {
  WritePicture(40, 40);
  StartHouse();
  HostLoads("First*GO");
  Click("GoToKitchen");
  // Set before the click, so the search that the click starts finds nothing.
  harness->host()->answers["IsNativeAdLoaded"] = false;
  Click("nativeAd");
  const int asked = Calls("IsNativeAdLoaded");
  // Covers the checks at 2 s and 4 s but not the one at 6 s, hence exactly two more calls.
  harness->Seconds(4.1);
  EXPECT_EQ(Calls("IsNativeAdLoaded"), asked + 2);
  EXPECT_FALSE(Shown("nativeAd"));

  HostLoads("Second*GO");
  harness->Seconds(2);
  EXPECT_TRUE(Shown("nativeAd"));
  EXPECT_EQ(Headline("nativeAd"), "Second");

  // Leaving the room ends the search.
  harness->host()->answers["IsNativeAdLoaded"] = false;
  Click("nativeAd");
  Click("GoToRecordingRoom");
  harness->Seconds(6);
  EXPECT_FALSE(Panel("nativeAd")->IsInvoking("DoCheckup"));
}

TEST_F(NativeAdsTest, AMissingOrUnreadablePictureKeepsThePreviousOneAndIsLoggedOnce) {
  WritePicture(40, 20);
  StartHouse();
  HostLoads("First*GO");
  ASSERT_NE(NativeADControl::nativeAdTexture, nullptr);
  const auto first = NativeADControl::nativeAdTexture;

  fs::remove(PictureFile());
  HostLoads("Second*GO");
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // HostLoads reads it.
  std::ofstream(PictureFile()) << "not a picture";
  HostLoads("Third*GO");
  EXPECT_EQ(NativeADControl::nativeAdTexture, first);
  EXPECT_EQ(NativeADControl::headlineContent, "Third");
  // Two failures in a row, one missing file and one unreadable, give a single line.
  EXPECT_EQ(engine::Debug::Count("ERROR LOADING IMAGE"), 1);

  WritePicture(30, 30);
  HostLoads("Fourth*GO");
  ASSERT_NE(NativeADControl::nativeAdTexture, first);
  EXPECT_EQ(NativeADControl::nativeAdTexture->texture->width(), 30);
  fs::remove(PictureFile());
  HostLoads("Fifth*GO");
  EXPECT_EQ(engine::Debug::Count("ERROR LOADING IMAGE"), 2) << "a new failure after a good picture is told again";
}

TEST_F(NativeAdsTest, AStartAsleepInTheBedroomShowsOnlyTheBedroomsPanel) {
  WritePicture(40, 40);
  // Both settings have to be stored before StartHouse, which picks the opening room from them.
  engine::SettingsStore::SetInt("sleepingNow", 1);
  engine::SettingsStore::SetInt("bedroomLast", 1);
  harness->host()->answers["IsNativeAdLoaded"] = true;
  StartHouse();
  EXPECT_TRUE(Shown("bedroomAd"));
  EXPECT_FALSE(Find("nativeAd")->activeSelf());
}

TEST(NativeAdsInTheEditor, TheHostIsNeverAskedAndNoAdShows) {
  // Builds its own harness with the editor's host, so the scene setup is done by hand here.
  testing_support::Harness harness({.editorHost = true});
  RegisterScenes();
  JsonParserScript::ParseData();
  engine::SceneManager::LoadScene(Index(SceneId::Main));
  harness.Frames(2);
  EXPECT_FALSE(NativeADControl::IsNativeAdLoaded());
  EXPECT_FALSE(engine::GameObject::FindIncludingInactive("nativeAd")->activeSelf());
  engine::Application::SetPersistentDataPath("");
}

}  // namespace
