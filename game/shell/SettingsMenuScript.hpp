#pragma once
// The settings menu at the bottom of the level path: a panel that slides up with two tabs, the pet's
// (its name, which the player may change, and its level) and the settings (music, sound effects and
// notification switches, the language, the tutorial, rating, sharing, more games, the maker's social
// page and the privacy policy).
//
// Panel: down -> moving up -> up -> moving down. Taps on the tabs and on close wait while it moves.
//
// Stored settings: "PetName" (shown as "Pomsy" while absent), "musicOn" and "effectsOn" (0 on, 1 off),
// "FloatNotif" ("true" on), "UsedLanguage" ("local_" + language id), "rated" (1 once the player went to
// rate the game). The menu sits below the game's other modules: what it needs of them (the level, the
// sound bank, the tutorial's scene) comes through `links`, which the scene fills.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace engine::ui {
class Image;
class InputField;
class Text;
}  // namespace engine::ui

namespace petnook {

class SettingsMenuScript : public engine::Component {
 public:
  SettingsMenuScript();

  // ---- the scene's objects ----
  engine::GameObject* bottomMenu = nullptr;  // the sliding panel
  engine::Vector2 bottomMenuStartPos{}, bottomMenuUpPos{0, -250};
  engine::ui::Image *petIcon = nullptr, *settingsIcon = nullptr;  // the tab buttons' faces
  engine::GameObject *petPanel = nullptr, *settingsPanel = nullptr;
  engine::GameObject *closeBg = nullptr, *closeButton = nullptr;
  engine::GameObject* sceneCloseButton = nullptr;  // the level path's close button, shown while the menu is down
  engine::ui::Text *petNameDisplay = nullptr, *levelDisplay = nullptr;
  engine::GameObject* changePetNamePanel = nullptr;
  engine::ui::InputField* inputFieldText = nullptr;
  engine::GameObject* keyboardTextLine = nullptr;  // the on-screen keyboard's own line of text, where there is one
  engine::GameObject *musicToggle = nullptr, *effectsToggle = nullptr, *notificationToggle = nullptr;
  engine::GameObject* languageMenu = nullptr;
  engine::ui::Text* languageDisplay = nullptr;  // the chosen language's name on its button
  float menuSpeed = 1000;                        // canvas units per second
  // The canvas height `bottomMenuUpPos` is meant for. The canvas is as wide as the interface on every
  // screen, so a screen of another shape has a canvas of another height: the raised panel then keeps the
  // same height above the screen's bottom, and its last row stays on a short tablet's screen.
  float designCanvasHeight = 1280;
  engine::Color selectedTab{0.72f, 0.72f, 0.72f, 1};
  static constexpr const char* kDefaultPetName = "Pomsy";
  // As long as the tutorial's naming step takes: a name given there comes back whole into the panel.
  static constexpr int kLongestPetName = 14;

  // What the menu needs of the game above it.
  struct Links {
    std::function<int()> currentLevel;
    std::function<void(bool)> enableMusic, enableEffects;
    std::function<void()> playClick, playToggle;
    int tutorialScene = -1;
  } links;

  // The panel is up; the panel is moving.
  static inline bool isMenuUp = false;
  static inline bool moveMenu = false;

  void Start() override;
  void Update() override;
  // The menu goes with its scene, up or not (the tutorial's button, the path closing itself after a
  // level-up): the house must not find it up afterwards.
  void OnDestroy() override { Reset(); }

  void ShowSettingsMenu(bool isPet);
  void CloseSettingsMenu();
  // The close button, the backdrop and the back key: one click, then CloseSettingsMenu. Over the language
  // menu that click is the language menu's own close.
  void CloseWithOneClick();
  void ShowLanguageMenu();
  void CloseLanguageMenu();
  void ChangeLanguage(const std::string& lngId);
  void ChangePetName();
  void SetNewPetName();
  void ChangeMusicState();
  void ChangeEffectsState();
  void ChangeNotificationState();
  void ShowTutorial();
  void RateApp();
  void ShareApp();
  void MoreApps();
  void OpenSocialPage();
  void OpenPrivacyPolicy();
  void PlayClickAudio();

  // ---- for the runner and tests ----
  const char* PanelState() const;  // "down", "up", "movingUp", "movingDown"
  const char* OpenPage() const;    // "pet", "settings", "language", "name" or "" while down
  static std::string ShownPetName();
  static void Reset();

 private:
  void Click() const;
  void Toggle() const;
  bool GoingUp() const { return moveMenu && !isMenuUp; }
  float PanelHeight() const;
  void ShowChosenLanguage();
  void FlipSoundSwitch(const char* key, const std::function<void(bool)>& enable, engine::GameObject* image,
                       const char* onLog, const char* offLog);
};

}  // namespace petnook
