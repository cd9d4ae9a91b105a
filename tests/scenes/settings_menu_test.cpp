// The settings menu on the real level path: its defaults, the panel's moves and tabs, the back key through
// the naming panel and the menu, the language's delayed close, the switches (which silence the sound
// bank's mixer groups at once and after a restart), and the host's pages.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/render/font.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/SceneId.hpp"
#include "game/rewards/LevelUpSceneScript.hpp"
#include "game/shell/SettingsMenuScript.hpp"
#include "game/shell/TextManager.hpp"
#include "tests/scenes/house_fixture.hpp"
#include "tests/support/drawn_face.hpp"

using namespace petnook;
using petnook::testing::HouseTest;
using engine::SettingsStore;
using S = SettingsMenuScript;

namespace {

class SettingsMenuTest : public HouseTest {
 protected:
  // The level path opened from the house, come to rest.
  void OpenPath() {
    StartHouse();
    OpenPathFromHouse();
  }
  void OpenPathFromHouse() {
    Click("ShowLevelUpScene");
    ASSERT_TRUE(harness->RunUntil([] { return LevelUpSceneScript::Instance && LevelUpSceneScript::scrollCamera; }, 5));
    menu = LevelUpSceneScript::Instance->settingsMenu;
    ASSERT_NE(menu, nullptr);
    harness->Frames(1);  // its first frame, now that the path shows it
  }
  void Raise(const char* tab) {
    Click(tab);
    ASSERT_TRUE(harness->RunUntil([] { return S::isMenuUp && !S::moveMenu; }, 3));
  }
  void ClickIn(const char* holder, const char* child) {
    engine::GameObject* h = Find(holder);
    ASSERT_NE(h, nullptr) << holder;
    for (int i = 0; i < h->transform()->childCount(); ++i)
      if (engine::GameObject* c = h->transform()->GetChild(i)->gameObject(); c->name == child) {
        std::string why;
        ASSERT_TRUE(engine::ui::ClickAsPlayer(c, &why)) << child << ": " << why;
        harness->Frames(2);
        return;
      }
    FAIL() << holder << " has no " << child;
  }
  SettingsMenuScript* menu = nullptr;
};

TEST_F(SettingsMenuTest, ANewInstallShowsMusicAndEffectsOnNotificationsOffAndPomsy) {
  OpenPath();
  EXPECT_TRUE(menu->musicToggle->activeSelf());
  EXPECT_TRUE(menu->effectsToggle->activeSelf());
  EXPECT_FALSE(menu->notificationToggle->activeSelf());
  EXPECT_EQ(menu->petNameDisplay->text, "Pomsy");
  EXPECT_EQ(menu->levelDisplay->text, "1");
  EXPECT_STREQ(menu->PanelState(), "down");
  EXPECT_TRUE(Shown("CloseThisScene"));
  EXPECT_FALSE(Shown("closeBg"));
}

// Up takes the panel's time; a tab pressed while it is up only switches the page; while it moves the tabs
// and the close wait. Touches on the map do not scroll it while the menu is up.
TEST_F(SettingsMenuTest, TheTabsRaiseThePanelThenOnlySwitchPages) {
  OpenPath();
  Click("settingsIcon");
  EXPECT_STREQ(menu->PanelState(), "movingUp");
  EXPECT_FALSE(Shown("CloseThisScene"));
  menu->ShowSettingsMenu(true);  // ignored while it moves
  EXPECT_STREQ(menu->OpenPage(), "settings");
  ASSERT_TRUE(harness->RunUntil([] { return S::isMenuUp && !S::moveMenu; }, 3));
  EXPECT_TRUE(Shown("closeBg"));
  Click("petIcon");
  EXPECT_STREQ(menu->PanelState(), "up");
  EXPECT_STREQ(menu->OpenPage(), "pet");
  EXPECT_EQ(menu->petIcon->color, menu->selectedTab);
  EXPECT_EQ(menu->settingsIcon->color, engine::Color::white());

  const float view = LevelUpSceneScript::Instance->ViewHeight();
  harness->Press({360, 200});
  harness->Frames(1);
  for (int i = 1; i <= 8; ++i) {
    harness->Move({360, 200 + 40.0f * static_cast<float>(i)});
    harness->Frames(1);
  }
  harness->Release();
  harness->Frames(1);
  EXPECT_EQ(LevelUpSceneScript::Instance->ViewHeight(), view);

  Click("closeButton");
  ASSERT_TRUE(harness->RunUntil([] { return !S::isMenuUp && !S::moveMenu; }, 3));
  EXPECT_TRUE(Shown("CloseThisScene"));
  EXPECT_EQ(menu->petIcon->color, engine::Color::white());
}

// The back key takes the naming panel first, then the menu; only then does it close the level path.
TEST_F(SettingsMenuTest, TheBackKeyClosesTheNamePanelThenTheMenuThenThePath) {
  OpenPath();
  Raise("petIcon");
  Click("ChangePetName");
  EXPECT_STREQ(menu->OpenPage(), "name");
  EXPECT_EQ(menu->inputFieldText->text(), "Pomsy");
  harness->Back();
  EXPECT_STREQ(menu->OpenPage(), "pet");
  EXPECT_TRUE(S::isMenuUp);
  const int banners = harness->host()->CountOf("ShowBanner");
  harness->Back();
  EXPECT_TRUE(S::moveMenu);
  harness->Back();  // while it moves: only a click
  ASSERT_NE(LevelUpSceneScript::Instance, nullptr);
  ASSERT_TRUE(harness->RunUntil([] { return !S::isMenuUp && !S::moveMenu; }, 3));
  EXPECT_EQ(harness->host()->CountOf("ShowBanner"), banners) << "no banner over the path's tabs";
  harness->Back();
  harness->Frames(2);
  EXPECT_EQ(LevelUpSceneScript::Instance, nullptr);
  EXPECT_TRUE(l->PetShown());
  EXPECT_EQ(harness->host()->CountOf("ShowBanner"), banners + 1);
}

// Whatever the back key or the close button takes away, the player hears one click: the house's back key,
// the path's and the language menu's own close once clicked together. The click is a steady tone here, so
// the level the effects source plays is the number of clicks sounding at once.
TEST_F(SettingsMenuTest, EachCloseClicksOnce) {
  OpenPath();
  AudioManager* bank = AudioManager::Instance;
  constexpr float kTone = 0.05f;
  bank->defaultButtonClick = engine::AudioClip::FromSamples("steadyClick", std::vector<float>(44100, kTone), 1, 44100);
  auto clicksSounding = [bank] {
    std::vector<float> last(64);
    bank->effectsAsrc->GetOutputData(last, 0);
    return std::lround(last.back() / bank->effectsAsrc->volume / kTone);
  };
  Raise("petIcon");
  struct Case {
    const char* closes;
    std::vector<const char*> opening;
    bool byBackKey;  // else the close button
    const char* after;  // the panel's state / the page
  };
  const Case cases[] = {
      {"the naming panel", {"ChangePetName"}, true, "up/pet"},
      {"the language menu", {"settingsIcon", "ShowLanguageMenu"}, true, "up/settings"},
      {"the language menu", {"ShowLanguageMenu"}, false, "up/settings"},
      {"the menu", {}, true, "movingDown/settings"},
      {"nothing while the menu moves", {}, true, "movingDown/settings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.closes) + (c.byBackKey ? " by the back key" : " by the close button"));
    for (const char* button : c.opening) Click(button);
    bank->effectsAsrc->Stop();
    harness->Frames(1);
    ASSERT_EQ(clicksSounding(), 0);
    if (c.byBackKey) harness->Back();
    else Click("closeButton");
    EXPECT_EQ(std::string(menu->PanelState()) + "/" + menu->OpenPage(), c.after);
    EXPECT_EQ(clicksSounding(), 1);
  }
}

TEST_F(SettingsMenuTest, ANewNameIsStoredAndShownAndAnEmptyOneToo) {
  OpenPath();
  Raise("petIcon");
  for (const std::string name : {"Mittens", ""}) {
    Click("ChangePetName");
    menu->inputFieldText->SetText(name);
    Click("SetNewPetName");
    EXPECT_STREQ(menu->OpenPage(), "pet");
    EXPECT_EQ(SettingsStore::GetString("PetName", "?"), name);
    EXPECT_EQ(menu->petNameDisplay->text, name);
  }
}

// The naming panel lies over the pet's page: each of the page's rows and pictures is hidden under its card's
// face or clear of it, never half covered (the level row's lower half once showed under the card).
TEST_F(SettingsMenuTest, TheNamePanelCoversWhatItLiesOverWhole) {
  OpenPath();
  Raise("petIcon");
  Click("ChangePetName");
  ASSERT_TRUE(menu->changePetNamePanel->activeInHierarchy());
  const engine::Rect face = testing_support::FaceOf(menu->changePetNamePanel->transform()->Find("Card")->gameObject());
  int covered = 0;
  for (auto* graphic : menu->petPanel->GetComponentsInChildren<engine::ui::Graphic>()) {
    if (graphic->transform()->parent() != menu->petPanel->transform()) continue;  // the page's own rows and pictures
    const engine::Rect r = engine::ui::RectTransform::Of(graphic->gameObject())->screenRect();
    const bool inside = r.xMin() >= face.xMin() && r.xMax() <= face.xMax() && r.yMin() >= face.yMin() && r.yMax() <= face.yMax();
    EXPECT_TRUE(inside || !r.Overlaps(face)) << graphic->gameObject()->name << " is half covered";
    covered += inside;
  }
  EXPECT_GE(covered, 3) << "the heading, the portrait and the name row at least";
}

// The longest name the tutorial takes comes back whole into the naming panel (saving it unchanged keeps
// it), and a name of wide letters stays inside the input box.
TEST_F(SettingsMenuTest, ALongNameIsKeptWholeAndStaysInsideTheInputBox) {
  const std::string longest(S::kLongestPetName, 'W');
  SettingsStore::SetString("PetName", longest);
  OpenPath();
  Raise("petIcon");
  Click("ChangePetName");
  EXPECT_EQ(menu->inputFieldText->text(), longest);
  engine::ui::Text* typed = menu->inputFieldText->textComponent.get();
  ASSERT_NE(typed, nullptr);
  const engine::Rect box = engine::ui::RectTransform::Of(typed->gameObject())->rect();
  const engine::TextStyle style = typed->StyleFor(box.size());
  EXPECT_LE(engine::LayoutText(typed->text, style).width, box.width) << "at size " << style.size;
  Click("SetNewPetName");
  EXPECT_EQ(SettingsStore::GetString("PetName"), longest);
  EXPECT_EQ(menu->petNameDisplay->text, longest);
}

// The language menu's delayed close belongs to the language menu: once a tab has taken its place the
// page the player chose stays.
TEST_F(SettingsMenuTest, ATabChosenBeforeTheLanguageMenuClosesStays) {
  OpenPath();
  Raise("settingsIcon");
  Click("ShowLanguageMenu");
  ClickIn("languageMenu", "de");
  Click("petIcon");
  EXPECT_STREQ(menu->OpenPage(), "pet");
  harness->Seconds(0.4);
  EXPECT_STREQ(menu->OpenPage(), "pet");
  EXPECT_EQ(menu->languageDisplay->text, "Deutsch") << "the button names the choice all the same";
}

// Every shipped language is offered; a choice is stored at once and closes the menu 0.2 s later, and a
// second choice within that time starts the wait again.
TEST_F(SettingsMenuTest, ChoosingALanguageClosesItsMenuAfterADelayThatASecondChoiceRestarts) {
  OpenPath();
  Raise("settingsIcon");
  Click("ShowLanguageMenu");
  EXPECT_STREQ(menu->OpenPage(), "language");
  EXPECT_EQ(Find("languageMenu")->transform()->childCount() - 1, static_cast<int>(TextManager::OfferedLanguages().size()));
  ClickIn("languageMenu", "de");
  EXPECT_EQ(SettingsStore::GetString("UsedLanguage"), "local_de");
  EXPECT_TRUE(TextManager::setLng);
  harness->Seconds(0.1);
  ClickIn("languageMenu", "fr");
  harness->Seconds(0.15);
  EXPECT_STREQ(menu->OpenPage(), "language") << "the first choice's close was cancelled";
  harness->Seconds(0.1);
  EXPECT_STREQ(menu->OpenPage(), "settings");
  EXPECT_EQ(SettingsStore::GetString("UsedLanguage"), "local_fr");
  EXPECT_EQ(menu->languageDisplay->text, "Français");
  EXPECT_EQ(TextManager::GetText("MUSIC"), "MUSIQUE");
}

// Off means silent: what the sound bank plays goes through its groups, which the switches mute at once
// and which start muted after a restart.
TEST_F(SettingsMenuTest, TheSwitchesSilenceTheBankAtOnceAndAfterARestart) {
  float loudest = 0;
  engine::AudioSystem::SetOutputTap([&loudest](const float* stereo, int frames) {
    for (int i = 0; i < 2 * frames; ++i) loudest = std::max(loudest, std::abs(stereo[i]));
  });
  OpenPath();
  harness->Seconds(0.5);
  ASSERT_GT(loudest, 0.01f) << "the house's music plays";
  Raise("settingsIcon");
  Click("ChangeMusicState");
  Click("ChangeEffectsState");
  EXPECT_FALSE(menu->musicToggle->activeSelf());
  EXPECT_TRUE(AudioManager::Instance->musicGroup->mute);
  EXPECT_TRUE(AudioManager::Instance->effectsGroup->mute);
  harness->Frames(2);
  loudest = 0;
  AudioManager::Instance->PlayClickSound();
  AudioManager::Instance->musicAsrc->mute = false;  // a screen that forgot the switch
  harness->Seconds(0.5);
  EXPECT_EQ(loudest, 0);
  EXPECT_EQ(SettingsStore::GetInt("musicOn"), 1);
  Click("closeButton");  // the menu commits what the switches wrote
  EXPECT_EQ(Durable("musicOn"), 1);
  EXPECT_EQ(Durable("effectsOn"), 1);

  harness->Restart(false);
  engine::AudioSystem::SetOutputTap([&loudest](const float* stereo, int frames) {
    for (int i = 0; i < 2 * frames; ++i) loudest = std::max(loudest, std::abs(stereo[i]));
  });
  OpenPath();
  loudest = 0;
  harness->Seconds(0.5);
  EXPECT_EQ(loudest, 0);
  EXPECT_TRUE(AudioManager::Instance->musicGroup->mute);
  EXPECT_FALSE(menu->musicToggle->activeSelf());
  Raise("settingsIcon");
  Click("ChangeMusicState");
  harness->Seconds(0.5);
  EXPECT_GT(loudest, 0.01f);
  engine::AudioSystem::SetOutputTap(nullptr);
}

// Every button of the menu answers a tap with the click, as the game's other buttons do.
TEST_F(SettingsMenuTest, EveryButtonClicks) {
  float loudest = 0;
  engine::AudioSystem::SetOutputTap([&loudest](const float* stereo, int frames) {
    for (int i = 0; i < 2 * frames; ++i) loudest = std::max(loudest, std::abs(stereo[i]));
  });
  OpenPath();
  AudioManager::Instance->musicGroup->mute = true;  // the house's music would hide the clicks
  harness->Seconds(0.5);
  for (const char* button : {"petIcon", "ChangePetName", "SetNewPetName", "settingsIcon", "closeButton"}) {
    loudest = 0;
    harness->Seconds(0.3);
    ASSERT_EQ(loudest, 0) << "quiet before " << button;
    Click(button);
    harness->Seconds(0.3);
    EXPECT_GT(loudest, 0.01f) << button;
    if (std::string_view(button) == "petIcon") {
      ASSERT_TRUE(harness->RunUntil([] { return S::isMenuUp && !S::moveMenu; }, 3));
    }
  }
  engine::AudioSystem::SetOutputTap(nullptr);
}

TEST_F(SettingsMenuTest, TheNotificationSwitchStoresTrueOrFalse) {
  OpenPath();
  Raise("settingsIcon");
  Click("ChangeNotificationState");
  EXPECT_EQ(SettingsStore::GetString("FloatNotif"), "true");
  EXPECT_TRUE(menu->notificationToggle->activeSelf());
  Click("ChangeNotificationState");
  EXPECT_EQ(SettingsStore::GetString("FloatNotif"), "false");
}

// Rating, sharing and more games go to the host; the social page and the privacy policy open in the
// browser at the configured addresses.
TEST_F(SettingsMenuTest, TheHostsPagesAndTheBrowser) {
  OpenPath();
  Raise("settingsIcon");
  Click("RateApp");
  EXPECT_EQ(harness->host()->CountOf("Rate"), 1);
  EXPECT_EQ(SettingsStore::GetInt("rated"), 1);
  EXPECT_EQ(Durable("rated"), 1);
  Click("ShareApp");
  Click("MoreApps");
  EXPECT_EQ(harness->host()->CountOf("Share"), 1);
  EXPECT_EQ(harness->host()->CountOf("More"), 1);
  Click("OpenSocialPage");
  Click("OpenPrivacyPolicy");
  ASSERT_EQ(harness->host()->openedUrls.size(), 2u);
  EXPECT_EQ(harness->host()->openedUrls[0], "https://petnook.example/social");
  EXPECT_NE(harness->host()->openedUrls[1].find("privacy.html"), std::string::npos);
}

// The tutorial button opens the tutorial's scene in place of the house and the path.
TEST_F(SettingsMenuTest, TheTutorialButtonOpensTheTutorial) {
  OpenPath();
  Raise("settingsIcon");
  Click("ShowTutorial");
  harness->Frames(2);
  ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), Index(SceneId::Tutorial));
  EXPECT_EQ(LevelUpSceneScript::Instance, nullptr);
  EXPECT_FALSE(S::isMenuUp) << "the menu went with its scene";
}

}  // namespace
