// The make-up studio on the real scene: colours and their prices, painting and erasing, the photo.
#include <filesystem>
#include <fstream>

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/window.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/image.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/MivAnimatorScript.hpp"
#include "game/host/DesktopHost.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "game/shell/AdManager.hpp"
#include "game/uikit/UiBits.hpp"
#include "tests/game/voice/makeup/makeup_fixture.hpp"

using namespace petnook;
using petnook::testing::MakeUpTest;
using engine::SettingsStore;
namespace fs = std::filesystem;

namespace {
// The text of the notification on screen, or "" without one.
std::string Notification() {
  auto* p = PopUpManagerScript::Instance;
  if (!p || !p->newNotificationPopup) return "";
  for (auto* t : p->newNotificationPopup->GetComponentsInChildren<engine::ui::Text>())
    if (!t->text.empty()) return t->text;
  return "(empty)";
}

bool SameColor(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
         std::abs(a.a - b.a) < 1e-5f;
}
}  // namespace

TEST_F(MakeUpTest, AFreshInstallShowsAFaceWithoutMakeUpAndStoresNothing) {
  EnterStudio();
  for (auto* part : {m->lips, m->leftEyelid, m->rightEyelid, m->leftCheek, m->rightCheek, m->leftEyelash, m->rightEyelash})
    EXPECT_TRUE(SameColor(Layer(part), engine::Color::clear())) << part->materialName;
  Click("eyelidIcon");
  Click("cheekIcon");
  Click("GoHome");
  for (const auto& [key, value] : SettingsStore::Entries())
    EXPECT_EQ(key.find("Eyelid"), std::string::npos) << key << ": changing tools on a bare face writes nothing";
}

// Entries 0 to 2 of every palette are free; 3 and on open the buy panel until unlocked, only by a stored 1.
TEST_F(MakeUpTest, FreeColoursPaintAndLockedOnesOfferToBeBought) {
  SettingsStore::SetInt("Unlocked_cheekColor4", 1);
  SettingsStore::SetInt("Unlocked_cheekColor5", 2);  // no value the game writes: still locked
  EnterStudio();
  AdManager::isVideoAvailable = false;
  struct Case {
    const char* tool;
    const char* entry;
    int id;
    bool usable;
  };
  for (const Case& c : {Case{"lipsIcon", "lipsColor0", 0, true}, Case{"lipsIcon", "lipsColor2", 2, true},
                        Case{"lipsIcon", "lipsColor3", 3, false}, Case{"eyelashIcon", "eyelashColor7", 7, false},
                        Case{"cheekIcon", "cheekColor4", 4, true}, Case{"cheekIcon", "cheekColor5", 5, false}}) {
    SCOPED_TRACE(c.entry);
    Click(c.tool);
    const engine::Color before = MakeUpSceneScript::newColor;
    Click(c.entry);
    const engine::Color entryColor = Find(c.entry)->GetComponent<engine::ui::Image>()->color;
    EXPECT_EQ(Shown("buyPanel"), !c.usable);
    if (c.id >= MakeUpSceneScript::kFreeColors) {
      EXPECT_EQ(Find(c.entry)->transform()->GetChild(0)->gameObject()->activeSelf(), !c.usable) << "its lock";
    }
    if (c.usable) {
      EXPECT_TRUE(SameColor(MakeUpSceneScript::newColor, entryColor));
      EXPECT_TRUE(SameColor(m->lipsPainter->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()->color,
                            entryColor))
          << "the tools' tips show the colour";
    } else {
      EXPECT_TRUE(SameColor(MakeUpSceneScript::newColor, before));
      EXPECT_EQ(m->colorToUnlock, c.id);
      EXPECT_FALSE(Shown("watchVideoButton")) << "no video to offer";
      Click("CloseBuyPanel");
    }
  }
  // With a video ready the panel offers it too.
  AdManager::isVideoAvailable = true;
  Click("lipsIcon");
  Click("lipsColor5");
  EXPECT_TRUE(Shown("watchVideoButton"));
}

TEST_F(MakeUpTest, AColourCostsFiveGemsAndTooFewAreTold) {
  for (int gems : {4, 5}) {
    SCOPED_TRACE(gems);
    SettingsStore::SetInt("gems", gems);
    SettingsStore::DeleteKey("Unlocked_lipsColor6");
    EnterStudio();
    Click("lipsColor6");
    ASSERT_TRUE(Shown("buyPanel"));
    Click("BuyColor");
    EXPECT_FALSE(Shown("buyPanel"));
    if (gems < MakeUpSceneScript::kColorPrice) {
      EXPECT_EQ(Notification(), MakeUpSceneScript::kNotEnoughGems);
      EXPECT_EQ(CoinAndLevelManager::totalGems, 4);
      EXPECT_FALSE(m->IsUnlocked(6));
      Click("okButton");
    } else {
      EXPECT_EQ(Notification(), "");
      EXPECT_EQ(CoinAndLevelManager::totalGems, 0);
      EXPECT_EQ(SettingsStore::GetInt("gems", -1), 0);
      EXPECT_EQ(SettingsStore::GetInt("Unlocked_lipsColor6", 0), 1);
      EXPECT_FALSE(Find("lipsColor6")->transform()->GetChild(0)->gameObject()->activeSelf()) << "the lock is gone";
      EXPECT_EQ(m->currentColor, 0) << "bought, but not chosen yet";
      Click("lipsColor6");
      EXPECT_EQ(m->currentColor, 6);
      EXPECT_FALSE(Shown("buyPanel"));
    }
    Click("GoHome");
  }
}

TEST_F(MakeUpTest, AVideoWatchedToTheEndUnlocksTheColour) {
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched);
    EnterStudio();
    AdManager::isVideoAvailable = true;
    Click("eyelidIcon");
    Click("eyelidColor4");
    Click("watchVideoButton");
    ASSERT_EQ(harness->host()->CountOf("ShowRewardVide0"), watched ? 2 : 1);
    harness->Deliver("AdManager", "IzAS_OdgledaoVideo", watched ? "true" : "false");
    harness->Seconds(0.6);
    EXPECT_FALSE(Shown("buyPanel"));
    EXPECT_EQ(SettingsStore::GetInt("Unlocked_eyelidColor4", 0), watched ? 1 : 0);
    EXPECT_EQ(Notification(), watched ? "" : MakeUpSceneScript::kVideoFailed);
    if (watched) {
      EXPECT_EQ(harness->host()->Last("callFlurry")->arg, "WatchedVideo***MakeUp");
    }
    if (!watched) Click("okButton");
    Click("GoHome");
  }
}

// Only the chosen tool's parts take colour; the others keep theirs, and the colour stays on the cat in the
// house.
TEST_F(MakeUpTest, OnlyTheChosenToolsPartsTakeColourAndTheHouseShowsThem) {
  EnterStudio();
  Click("lipsColor1");
  const engine::Color pink = MakeUpSceneScript::newColor;
  Paint(m->lipsPainter, "Karmin", m->leftCheek, 2);
  EXPECT_TRUE(SameColor(Layer(m->leftCheek), engine::Color::clear())) << "the cheeks are not the lipstick's";
  Paint(m->lipsPainter, "Karmin", m->lips, 4);
  const engine::Color lips = Layer(m->lips);
  EXPECT_GT(lips.a, 0.5f);
  EXPECT_NEAR(lips.r, pink.r, 1e-4) << "a bare part takes the colour's hue from the start";
  EXPECT_LT(lips.a, pink.a) << "and fades towards it";
  // A longer stroke brings it closer.
  Paint(m->lipsPainter, "Karmin", m->lips, 4);
  EXPECT_GT(Layer(m->lips).a, lips.a);

  Click("cheekIcon");  // the lips are put away: their colour is stored and committed
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat("lipsa", -1), Layer(m->lips).a);
  EXPECT_EQ(Durable("level"), 1) << "the store was committed";
  const engine::Color kept = Layer(m->lips);
  Paint(m->cheeckPainter, "Rumenilo", m->lips, 2);
  EXPECT_TRUE(SameColor(Layer(m->lips), kept)) << "the blush leaves the lips alone";

  Click("GoHome");
  harness->Frames(2);
  auto* house = engine::GameObject::Find("Character")->GetComponentInChildren<MivAnimatorScript>();
  ASSERT_NE(house, nullptr);
  EXPECT_TRUE(SameColor(house->lips->color, kept));
  EXPECT_TRUE(SameColor(house->leftCheek->color, engine::Color::clear()));
}

TEST_F(MakeUpTest, TheEraserFadesAPartToTransparentNotToAColour) {
  SettingsStore::SetFloat("lipsr", 0.9f);
  SettingsStore::SetFloat("lipsg", 0.2f);
  SettingsStore::SetFloat("lipsb", 0.3f);
  SettingsStore::SetFloat("lipsa", 1);
  EnterStudio();
  ASSERT_TRUE(SameColor(Layer(m->lips), {0.9f, 0.2f, 0.3f, 1}));
  Paint(m->eraser, "Eraser", m->lips, 3);
  const engine::Color mid = Layer(m->lips);
  EXPECT_LT(mid.a, 0.5f);
  EXPECT_TRUE(SameColor({mid.r, mid.g, mid.b, 1}, {0.9f, 0.2f, 0.3f, 1})) << "only the alpha goes";
  Paint(m->eraser, "Eraser", m->lips, 12);
  EXPECT_LT(Layer(m->lips).a, 0.01f);
}

// The photo is the screen without the tools: the same pixels as the studio drawn with them put away.
TEST_F(MakeUpTest, ThePhotoIsTheScreenWithoutTheToolsSavedAndPreviewed) {
  harness->host()->answers["HasReadWritePremission"] = true;
  harness->host()->answers["createDirectoryAndSaveFile"] = true;
  EnterStudio();
  // Game time stands still, so the pet holds its pose between the photo and the screens it is compared to.
  engine::Time::timeScale = 0;
  Click("screenshotButton");
  harness->Frames(3);
  const auto* call = harness->host()->Last("createDirectoryAndSaveFile");
  ASSERT_NE(call, nullptr);
  EXPECT_FALSE(call->arg.empty());
  EXPECT_EQ(call->arg.find_first_not_of("0123456789"), std::string::npos) << call->arg;
  const fs::path file = fs::path(::testing::TempDir()) / "petnook-makeup-photo.png";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(call->picture.data()),
                                              static_cast<std::streamsize>(call->picture.size()));
  const engine::Picture photo = engine::LoadPicture(file.string());
  fs::remove(file);
  ASSERT_EQ(photo.width, engine::Screen::width);
  ASSERT_EQ(photo.height, engine::Screen::height);

  // The tools, the tray and the interface are back, and the preview shows the photo.
  for (const char* shown : {"Canvas", "lipsPainter", "eraser", "box", "screenshotButton", "screenShotPreviewPanel"})
    EXPECT_TRUE(Shown(shown)) << shown;
  EXPECT_FALSE(Shown("eyeLidPainter"));
  EXPECT_EQ(m->screenShotPreviewImage->sprite->texture->width(), photo.width);

  const std::string photoName = call->arg;  // `call` points into the host's record, which grows with the click
  Click("OpenShareMore");
  EXPECT_EQ(harness->host()->Last("ShareMore")->arg, photoName) << "sharing names the photo";
  Click("ClosePreview");
  const engine::Picture withTools = engine::Window::Capture();
  for (const char* hide : {"Canvas", "lipsPainter", "eraser", "box"}) Find(hide)->SetActive(false);
  const engine::Picture without = engine::Window::Capture();
  EXPECT_EQ(photo.pixels, without.pixels);
  EXPECT_NE(photo.pixels, withTools.pixels);
  // Where the camera button is, the photo shows the studio's wall.
  EXPECT_EQ(photo.GetPixel(645, engine::Screen::height - 70), without.GetPixel(645, engine::Screen::height - 70));
  EXPECT_NE(photo.GetPixel(645, engine::Screen::height - 70), withTools.GetPixel(645, engine::Screen::height - 70));
  engine::Time::timeScale = 1;
}

TEST_F(MakeUpTest, WithoutTheStoragePermissionThePhotoWaitsForTheAnswer) {
  EnterStudio();
  harness->host()->answers["createDirectoryAndSaveFile"] = true;
  Click("screenshotButton");
  EXPECT_EQ(harness->host()->CountOf("RequestReadWritePremission"), 1);
  EXPECT_EQ(harness->host()->CountOf("createDirectoryAndSaveFile"), 0);
  harness->Deliver("MakeUpManager", "GiveReadWritePremissionFromAS", "False");
  harness->Frames(4);
  EXPECT_FALSE(MakeUpSceneScript::hasPremissionToReadWrite);
  EXPECT_EQ(harness->host()->CountOf("createDirectoryAndSaveFile"), 0);
  harness->Deliver("MakeUpManager", "GiveReadWritePremissionFromAS", "true");
  harness->Frames(4);
  EXPECT_EQ(harness->host()->CountOf("createDirectoryAndSaveFile"), 1);
  EXPECT_TRUE(Shown("screenShotPreviewPanel"));

  // A request the host cannot make is logged and leaves the flag cleared.
  Click("ClosePreview");
  harness->host()->failing.insert("RequestReadWritePremission");
  Click("screenshotButton");
  EXPECT_TRUE(engine::Debug::Contains("!!!PREMISSIoN - CALLED AS, THERE WAS ERROR:"));
  EXPECT_FALSE(MakeUpSceneScript::hasPremissionToReadWrite);
  EXPECT_TRUE(Shown("lipsPainter"));
}

// A Pictures folder that cannot be written: the host says why, the game says the photo was not saved, and
// the studio carries on with its tools.
TEST_F(MakeUpTest, APicturesFolderThatCannotBeWrittenIsToldAndNothingElseBreaks) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("petnook-makeup-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "a-file") << "in the way";
  DesktopHost::Settings s;
  s.picturesFolder = (dir / "a-file" / "Petnook").string();
  auto host = std::make_unique<DesktopHost>(s);
  DesktopHost& desktop = *host;
  engine::Host::Install(std::move(host));
  engine::SettingsStore::SetInt("gems", 10);
  EnterStudio();
  Click("screenshotButton");  // the storage question
  ASSERT_TRUE(desktop.CoversGame());
  desktop.AnswerPermission(true);
  harness->Frames(6);
  EXPECT_NE(desktop.toast().text.find("Could not save the picture"), std::string::npos) << desktop.toast().text;
  EXPECT_EQ(Notification(), MakeUpSceneScript::kNotSaved);
  EXPECT_FALSE(Shown("screenShotPreviewPanel"));
  for (const char* shown : {"Canvas", "lipsPainter", "eraser", "box", "screenshotButton"}) EXPECT_TRUE(Shown(shown)) << shown;
  Click("okButton");
  Paint(m->lipsPainter, "Karmin", m->lips, 2);
  EXPECT_GT(Layer(m->lips).a, 0) << "painting goes on";
  fs::remove_all(dir);
}

TEST_F(MakeUpTest, TheBackKeyClosesThePanelsThenGoesHome) {
  EnterStudio();
  Click("lipsColor4");
  ASSERT_TRUE(Shown("buyPanel"));
  harness->Back();
  harness->Frames(1);
  EXPECT_FALSE(Shown("buyPanel"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), kMakeUpSceneName);
  harness->Back();
  harness->Frames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), kMainSceneName);
}

// The pet takes a pose for each tool and holds it while the tool is on its face; the eye shadow closes
// the eye on the side of the screen the tool is on.
TEST_F(MakeUpTest, ThePetHoldsStillForEachTool) {
  EnterStudio();
  Click("eyelidIcon");
  auto playing = [&] { return m->charAnimator->GetCurrentStateInfo(0).name; };
  harness->Press(Grip(m->eyeLidPainter, "Senka"));
  harness->Frames(1);
  EXPECT_EQ(playing(), "kapakDpocetna");
  harness->Move(ScreenPoint(m->rightEyelid->transform()->position()));
  harness->Seconds(1);
  EXPECT_EQ(playing(), "kapakDiddle");
  harness->Move(ScreenPoint(m->leftEyelid->transform()->position()));
  harness->Frames(2);
  EXPECT_EQ(playing(), "kapakLpocetna");
  harness->Release();
  harness->Seconds(1);
  EXPECT_EQ(playing(), "iddle");
  EXPECT_FALSE(m->goHome) << "the brush is back in the tray";
}
