/*
 * Drives the sliding settings menu: the tab buttons raise it, Update moves it, and the close
 * button lowers it again. The static pair isMenuUp and moveMenu holds its state; isMenuUp changes
 * on arrival, so during a slide it tells where the panel came from. The pages are plain objects
 * switched on and off, and OpenPage works out the current one from which is active. Choices go to
 * SettingsStore, and sound, level and tutorial are reached through `links`, which the scene should
 * fill before Start because the level is read there.
 */
#include "game/shell/SettingsMenuScript.hpp"

#include <string_view>

#include "engine/core/application.hpp"
#include "engine/core/host_bridge.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/frame_pacing.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/Links.hpp"
#include "game/shell/TextManager.hpp"

namespace petnook {
using engine::Debug;
using engine::GameObject;
using engine::SettingsStore;

namespace {
// The scene's objects are optional: these helpers pass over null, so a scene may leave parts out.
void show(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
// Uses the hierarchy, so a page under a hidden parent does not count as shown.
bool shown(const GameObject* go) { return go && go->activeInHierarchy(); }
engine::ui::RectTransform* rectOf(GameObject* go) { return go ? engine::ui::RectTransform::Of(go) : nullptr; }
void tint(engine::ui::Image* image, engine::Color c) {
  if (image) image->color = c;
}
}  // namespace

SettingsMenuScript::SettingsMenuScript() {
  // The scene's buttons send a number: 0 opens the settings tab, anything else the pet's.
  ExposeWithArg("ShowSettingsMenu", [this](const engine::MessageArg& a) { ShowSettingsMenu(a.asInt() != 0); });
  Expose("CloseSettingsMenu", &SettingsMenuScript::CloseSettingsMenu);
  Expose("ShowLanguageMenu", &SettingsMenuScript::ShowLanguageMenu);
  // ChangeLanguage schedules its delayed close by this name.
  Expose("CloseLanguageMenu", &SettingsMenuScript::CloseLanguageMenu);
  ExposeWithArg("ChangeLanguage", [this](const engine::MessageArg& a) { ChangeLanguage(a.asString()); });
  Expose("ChangePetName", &SettingsMenuScript::ChangePetName);
  Expose("SetNewPetName", &SettingsMenuScript::SetNewPetName);
  Expose("ChangeMusicState", &SettingsMenuScript::ChangeMusicState);
  Expose("ChangeEffectsState", &SettingsMenuScript::ChangeEffectsState);
  Expose("ChangeNotificationState", &SettingsMenuScript::ChangeNotificationState);
  Expose("ShowTutorial", &SettingsMenuScript::ShowTutorial);
  Expose("RateApp", &SettingsMenuScript::RateApp);
  Expose("ShareApp", &SettingsMenuScript::ShareApp);
  Expose("MoreApps", &SettingsMenuScript::MoreApps);
  Expose("OpenSocialPage", &SettingsMenuScript::OpenSocialPage);
  Expose("OpenPrivacyPolicy", &SettingsMenuScript::OpenPrivacyPolicy);
  Expose("PlayClickAudio", &SettingsMenuScript::PlayClickAudio);
}

std::string SettingsMenuScript::ShownPetName() {
  // Tests for the key, not for empty text, so the default stands in just while no name has been
  // stored.
  return SettingsStore::HasKey("PetName") ? SettingsStore::GetString("PetName") : kDefaultPetName;
}

void SettingsMenuScript::Start() {
  if (petNameDisplay) petNameDisplay->text = ShownPetName();
  if (levelDisplay && links.currentLevel) levelDisplay->text = std::to_string(links.currentLevel());
  // The resting place is wherever the scene put the panel; the slide down returns to it.
  if (auto* rt = rectOf(bottomMenu)) bottomMenuStartPos = rt->anchoredPosition;
  bottomMenuUpPos = {0, -250};
  // Half the height difference is added: a canvas 1024 high gives -250 + 128 = -122, one 1600 high
  // gives -250 - 160 = -410, and one 1280 high keeps -250.
  if (bottomMenu)
    if (auto* canvasRect = engine::ui::RectTransform::Of(bottomMenu->transform()->parent()))
      bottomMenuUpPos.y += (designCanvasHeight - canvasRect->rect().height) / 2;
  moveMenu = isMenuUp = false;
  show(closeBg, false);
  show(closeButton, false);
  // A missing key reads as 0, which means on, so sound is on for a new player.
  show(musicToggle, SettingsStore::GetInt("musicOn", 0) == 0);
  show(effectsToggle, SettingsStore::GetInt("effectsOn", 0) == 0);
  show(notificationToggle, SettingsStore::GetString("FloatNotif") == "true");
  show(languageMenu, false);
  ShowChosenLanguage();
  SettingsStore::Save();
}

float SettingsMenuScript::PanelHeight() const {
  const auto* rt = rectOf(bottomMenu);
  return rt ? rt->anchoredPosition.y : 0;
}

void SettingsMenuScript::Update() {
  if (!moveMenu) return;
  auto* rt = rectOf(bottomMenu);
  if (!rt) {
    moveMenu = false;
    return;
  }
  // Asked for again on each frame of the slide, and no longer once the panel rests.
  engine::FramePacing::KeepFullRate();
  const engine::Vector2 goal = isMenuUp ? bottomMenuStartPos : bottomMenuUpPos;
  // MoveTowards stops at the goal without passing it, so the comparisons below hold on the frame
  // of arrival. At speed 1000 a slide of 400 units takes 0.4 s.
  rt->anchoredPosition = engine::Vector2::MoveTowards(rt->anchoredPosition, goal, menuSpeed * engine::Time::deltaTime());
  if (isMenuUp) {
    // Arrival is judged by height alone, which relies on the resting place being lower than the
    // raised one.
    if (rt->anchoredPosition.y <= goal.y) {
      isMenuUp = moveMenu = false;
      tint(petIcon, engine::Color::white());
      tint(settingsIcon, engine::Color::white());
      // The path's own close button returns once the panel is fully down; ShowSettingsMenu hid it.
      show(sceneCloseButton, true);
    }
  } else if (rt->anchoredPosition.y >= goal.y) {
    isMenuUp = true;
    moveMenu = false;
    // The backdrop and close button appear on arrival, so they cannot be tapped while the panel is
    // still rising.
    show(closeBg, true);
    show(closeButton, true);
  }
}

void SettingsMenuScript::ShowSettingsMenu(bool isPet) {
  if (moveMenu) return;
  // With the panel already up, nothing slides and the call just switches tabs.
  if (!isMenuUp) moveMenu = true;
  tint(petIcon, isPet ? selectedTab : engine::Color::white());
  tint(settingsIcon, isPet ? engine::Color::white() : selectedTab);
  // A tab shows its page alone, over a language menu or a naming panel left open; the language menu's
  // delayed close then has nothing left to close and must not take the tab's page away.
  CancelInvoke("CloseLanguageMenu");
  show(languageMenu, false);
  show(changePetNamePanel, false);
  show(petPanel, isPet);
  show(settingsPanel, !isPet);
  show(sceneCloseButton, false);
}

// Closes one layer per call, innermost first: the naming panel, then the language menu, then the
// menu itself. The first two close even while the panel moves.
void SettingsMenuScript::CloseSettingsMenu() {
  if (shown(changePetNamePanel)) {
    show(changePetNamePanel, false);
    return;
  }
  if (shown(languageMenu)) {
    CloseLanguageMenu();
    return;
  }
  if (moveMenu) return;
  if (isMenuUp) moveMenu = true;
  // Hidden as the slide down begins, not at its end, so a second tap cannot land on them.
  show(closeBg, false);
  show(closeButton, false);
  SettingsStore::Save();
}

void SettingsMenuScript::CloseWithOneClick() {
  // CloseLanguageMenu makes its own click, and a second one here would sound twice. OpenPage tests
  // the naming panel before the language menu, the same order as CloseSettingsMenu, so the two
  // agree on what is about to close.
  if (std::string_view(OpenPage()) != "language") Click();
  CloseSettingsMenu();
}

void SettingsMenuScript::ShowLanguageMenu() {
  show(languageMenu, true);
  show(petPanel, false);
  show(settingsPanel, false);
  show(changePetNamePanel, false);
  Click();
}

// Reached from a button, from CloseSettingsMenu or from the delay after a choice; each way leads
// back to the settings page.
void SettingsMenuScript::CloseLanguageMenu() {
  CancelInvoke("CloseLanguageMenu");  // closed by the back key before a choice's delay ran out
  show(languageMenu, false);
  show(petPanel, false);
  show(changePetNamePanel, false);
  show(settingsPanel, true);
  ShowChosenLanguage();
  Click();
}

void SettingsMenuScript::ChangeLanguage(const std::string& lngId) {
  // "en" becomes "local_en"; the stored text, the text manager's argument and the comparison in
  // ShowChosenLanguage share this form.
  const std::string file = "local_" + lngId;
  SettingsStore::SetString("UsedLanguage", file);
  SettingsStore::Save();
  TextManager::SetLanguage(file);
  ShowChosenLanguage();
  // A second choice within the delay restarts the 0.2 s, so the menu closes once, after the last
  // one.
  CancelInvoke("CloseLanguageMenu");
  Invoke("CloseLanguageMenu", 0.2f);
}

// The language button names the chosen language in that language.
void SettingsMenuScript::ShowChosenLanguage() {
  if (!languageDisplay) return;
  std::string used = SettingsStore::GetString("UsedLanguage");
  if (used.empty()) used = "local_en";
  // If no offered language matches the stored one, the button keeps its present text.
  for (const TextManager::LanguageChoice& l : TextManager::OfferedLanguages())
    if (used == std::string("local_") + l.id) languageDisplay->text = l.name;
}

// The pet page stays active underneath, so closing the naming panel reveals it again.
void SettingsMenuScript::ChangePetName() {
  show(keyboardTextLine, false);
  show(changePetNamePanel, true);
  if (inputFieldText) {
    // The field starts with the name on display, so the player edits the current name rather than
    // an empty line.
    inputFieldText->SetText(petNameDisplay ? petNameDisplay->text : ShownPetName());
    inputFieldText->ActivateInputField();
  }
}

void SettingsMenuScript::SetNewPetName() {
  const std::string name = inputFieldText ? inputFieldText->text() : std::string();
  SettingsStore::SetString("PetName", name);
  if (petNameDisplay) petNameDisplay->text = name;
  SettingsStore::Save();
  show(changePetNamePanel, false);
}

// Both sound switches store 1 for off and write without committing: the store is committed when the menu closes.
void SettingsMenuScript::FlipSoundSwitch(const char* key, const std::function<void(bool)>& enable, GameObject* image,
                                         const char* onLog, const char* offLog) {
  Toggle();
  // The stored number is inverted: 0 gives wasOn true, so the sound is disabled, 1 is stored and
  // the image is hidden. The next press finds 1 and undoes all three.
  const bool wasOn = SettingsStore::GetInt(key, 0) == 0;
  if (enable) enable(!wasOn);
  SettingsStore::SetInt(key, wasOn ? 1 : 0);
  show(image, !wasOn);
  Debug::Log(wasOn ? offLog : onLog);
}

void SettingsMenuScript::ChangeMusicState() {
  FlipSoundSwitch("musicOn", links.enableMusic, musicToggle, "Music is on", "Music is off");
}

void SettingsMenuScript::ChangeEffectsState() {
  FlipSoundSwitch("effectsOn", links.enableEffects, effectsToggle, "effects are on", "effects are off");
}

// Unlike the sound switches this one stores text, and nothing but the store and the image changes
// here.
void SettingsMenuScript::ChangeNotificationState() {
  Toggle();
  const bool wasOn = SettingsStore::GetString("FloatNotif") == "true";
  SettingsStore::SetString("FloatNotif", wasOn ? "false" : "true");
  show(notificationToggle, !wasOn);
  Debug::Log(wasOn ? "notifications are off" : "notifications are on");
}

void SettingsMenuScript::ShowTutorial() {
  // A negative index means the scene supplied no tutorial. Loading destroys this menu, and
  // OnDestroy clears the static flags.
  if (links.tutorialScene >= 0) engine::SceneManager::LoadScene(links.tutorialScene);
}

void SettingsMenuScript::RateApp() {
  // Returns before "rated" is written, so a press in the editor leaves no mark.
  if (engine::Host::IsEditor()) return;
  engine::Host::Call("Rate", "");
  // Records that the host was asked to open the rating, not that the player gave one.
  SettingsStore::SetInt("rated", 1);
  SettingsStore::Save();
}

void SettingsMenuScript::ShareApp() {
  if (!engine::Host::IsEditor()) engine::Host::Call("Share", "");
}

void SettingsMenuScript::MoreApps() {
  if (!engine::Host::IsEditor()) engine::Host::Call("More", "");
}

void SettingsMenuScript::OpenSocialPage() {
  // The qualification is needed: inside this class plain Links means the nested struct. An empty
  // address has already been logged, and the press then does nothing.
  if (const std::string url = petnook::Links::Get("socialPage"); !url.empty()) engine::Application::OpenURL(url);
}

void SettingsMenuScript::OpenPrivacyPolicy() {
  if (const std::string url = petnook::Links::Get("privacyPolicy"); !url.empty()) engine::Application::OpenURL(url);
}

void SettingsMenuScript::PlayClickAudio() { Click(); }

void SettingsMenuScript::Click() const {
  // The scene may leave the sound callbacks unset, and calling an empty std::function would throw.
  if (links.playClick) links.playClick();
}

void SettingsMenuScript::Toggle() const {
  if (links.playToggle) links.playToggle();
}

const char* SettingsMenuScript::PanelState() const {
  // While moving, isMenuUp still names the starting side, so true means the panel is on its way
  // down.
  if (moveMenu) return isMenuUp ? "movingDown" : "movingUp";
  return isMenuUp ? "up" : "down";
}

const char* SettingsMenuScript::OpenPage() const {
  // A lowered panel leaves its last page active, so the position has to be tested before the
  // pages.
  if (!isMenuUp && !moveMenu) return "";
  // The naming panel lies over the pet page and both can be active, so it is tested first.
  if (shown(changePetNamePanel)) return "name";
  if (shown(languageMenu)) return "language";
  if (shown(petPanel)) return "pet";
  if (shown(settingsPanel)) return "settings";
  return "";
}

// The flags are static: left set, they would tell the next scene that a menu is up or moving.
void SettingsMenuScript::Reset() { isMenuUp = moveMenu = false; }
static engine::ResetOnRestart reset("SettingsMenuScript", SettingsMenuScript::Reset);

}  // namespace petnook
