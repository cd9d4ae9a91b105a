#pragma once
// The main scene's controller: starts the need meters, the tick and the balances, runs the experience bar,
// and (with the room entries) moves the pet between the rooms of the house.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/core/math.hpp"
#include "game/core/NeedsDesign.hpp"
#include "game/core/Rooms.hpp"

namespace engine {
class Component;
class GameObject;
class Animator;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
class Button;
}  // namespace engine::ui

namespace petnook {

class LevelManagerScript : public engine::Component, public NeedsDesign {
 public:
  LevelManagerScript();
  ~LevelManagerScript() override;

  // ---- meters (scene references) ----
  engine::ui::Image *happinessBg = nullptr, *hungerBg = nullptr, *wcBg = nullptr, *sleepBg = nullptr;
  engine::ui::Image *happinesDisplay = nullptr, *hungerDisplay = nullptr, *wcDisplay = nullptr, *sleepDisplay = nullptr;
  engine::ui::Text *happinesPercent = nullptr, *hungerPercent = nullptr, *wcPercent = nullptr, *sleepPercent = nullptr;
  engine::GameObject *happinesPotionButton = nullptr, *hungerPotionButton = nullptr, *toaletPotionButton = nullptr,
                     *sleepPotionButton = nullptr;
  engine::ui::Button* wcBgButton = nullptr;  // the button on the WC meter's background
  engine::GameObject* baloon = nullptr;
  engine::ui::Text* spinTimer = nullptr;
  engine::ui::Button* activateSpinButton = nullptr;
  int prevIntValue = -1;

  // ---- currencies and experience ----
  engine::ui::Text *coinDisplay = nullptr, *gemDisplay = nullptr, *levelDisplay = nullptr, *xpDisplay = nullptr;
  engine::ui::Image* xpFillDisplay = nullptr;
  engine::GameObject* particles = nullptr;
  float fillRectSizeX = 0;
  bool didLevelUp = false;

  // ---- rooms (scene references) ----
  engine::GameObject *livingroomHolder = nullptr, *kitchenHolder = nullptr, *toaletHolder = nullptr,
                     *bedroomHolder = nullptr, *recorderRoomHolder = nullptr, *showerRoomHolder = nullptr;
  engine::Vector3 livingRoomPos{}, kitchenPos{}, toaletPos{}, bedroomPos{}, recorderRoomPos{}, showerRoomPos{};
  float petScale = 1;
  engine::GameObject* changeRoomHolder = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* character = nullptr;
  engine::GameObject *leftEye = nullptr, *rightEye = nullptr, *neck = nullptr;
  // The pet's controllers: living room, kitchen and toilet; bedroom; shower room; recording room.
  std::string defaultAnimator, bedroomAnimator, showerRoomControler, recordingRoomControler;
  std::vector<engine::ui::Button*> roomButtons;
  engine::GameObject* glowTransform = nullptr;
  engine::GameObject* controlPanel = nullptr;
  engine::GameObject* currencyDisplaysHolder = nullptr;
  engine::GameObject *livingRoomMenu = nullptr, *kitchenMenu = nullptr, *toaletMenu = nullptr, *bedroomMenu = nullptr,
                     *showerRoomMenu = nullptr;
  engine::GameObject *newLivingroomItemsNoDisplay = nullptr, *newKitchenItemsNoDisplay = nullptr,
                     *newToaletItemsNoDisplay = nullptr, *newBedroomItemsNoDisplay = nullptr;
  engine::GameObject* exitMenu = nullptr;
  engine::GameObject* mixerMenu = nullptr;
  engine::GameObject* devPanel = nullptr;  // the developer operations, shown with --dev
  // Scenes that are not in this build yet open this placeholder instead (it says so and returns).
  static constexpr const char* kPlaceholderScene = "ComingSoon";

  // ---- statics ----
  static inline LevelManagerScript* Instance = nullptr;
  static inline engine::Animator* characterAnimator = nullptr;
  static inline engine::GameObject* s_canvas = nullptr;
  static inline engine::GameObject* s_char = nullptr;
  static inline engine::GameObject* s_wcHolder = nullptr;
  static inline engine::ui::Button* s_goToToaletButton = nullptr;
  static inline engine::Animator* s_defaultAnimator = nullptr;
  static inline engine::ui::Text* s_coinDisplay = nullptr;
  static inline engine::ui::Text* s_gemDisplay = nullptr;
  static inline Rooms activeRoom = Rooms::Livingroom;
  static inline bool isHit = false;
  static inline bool checkState = false;
  static inline bool firstStartEver = false;
  static inline bool alreadyStarted = false;
  static inline bool canSpin = true;
  static inline float dragTreshold = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- rooms ----
  void GoToLivingRoom();
  void GoToKitchen();
  void GoToToalet();
  void GoToBedroom();
  void GoToShowerRoom();
  void GoToRecordingRoom();
  void ShowMiniGamesMenu();
  void GoToMakeUpRoom();
  void RefreshNewItemDisplays();
  void RepositionGlow(int posToMoveTo);
  void EnableOrDisableRoomButtons(bool enabled);
  void PlayClickSound();
  void StopRecorder();
  void DontQuit();
  // The back key's cases, in their order; true when one ran.
  void HandleBackKey();
  // Back from the level-up scene to the room.
  static void CloseLevelUP();
  static constexpr int kLevelUpSceneIndex = 6;
  // ---- sleep, light and toilet ----
  engine::ui::Button* sleepButton = nullptr;
  engine::SpritePtr lightOn, ligthOff;
  engine::GameObject* darknessObj = nullptr;
  bool checkBedroomState = false;
  std::vector<engine::ui::Button*> wcButtons;
  engine::Template usingToaletTemplate;
  engine::Ref<engine::GameObject> newUsingToaletObject;
  float stateBeforeWc = 0;
  void BedroomLightSwitch();
  void TurnLightOff();
  void TurnLightOn();
  void StartSleeping();
  engine::Sequence _Sleep();
  void StopSleeping();
  void WakeUp(bool playSound);
  engine::Sequence _WakeUpDelayed();
  void CheckBedroomState();
  void UseWC();
  engine::Sequence _UseWC();
  void EnableOrDisableWCButtons(bool enabled);
  // The level-up scene is open for browsing (it sets this); the toilet waits meanwhile.
  static inline bool levelUpBrowsingOpen = false;

  // Badge counts of new furnishings per room (the furnishing inventory fills them).
  static inline int livingroomTotalNewITEMS = 0, kitchenTotalNewITEMS = 0, toaletTotalNewITEMS = 0,
                    bedroomTotalNewITEMS = 0;

  // ---- need meters ----
  void InitManagers();
  void Tick();
  void RefreshDisplays();
  void CheckStates();
  void RandomizeStates();
  void SaveManagersValues();
  void DisplayPercents();
  void DeactivatePercents();
  void ResetValues();
  void ResetValuesToMin();

  // ---- wheel cool-down display (the wheel button and its countdown) ----
  static void EnableSpin();
  static void DisableSpin();

  // ---- currencies and experience ----
  static void UpdateGemAndCoinDisplays(int coinValue, int gemValue);
  static void BruteUpdateDisplays(int currentXp, int xpChange, int requiredXp, int level);
  void XpChange(int xpInc);
  engine::Sequence NewLerpXP(int xpInc);
  engine::Sequence LerpOnLevelUp(int xpInc);
  void AddXp();
  void GodMode();
  void EraseAllSettings();
  void QuitApp();

  bool PetShown() const;
  // The experience bar's fill as animated (also without a bar in the scene).
  float xpBarFill() const { return xpBarFill_; }
  static void Reset();

 private:
  engine::Sequence AnimateBarTo(float target);
  void CommonRoomTail(Rooms room);
  void ExitTail(bool clickButtonStop, bool interstitial);
  void PlacePet(engine::Vector3 pos, float scale);
  void UseController(const std::string& controller);
  void ShowOnly(std::initializer_list<std::pair<engine::GameObject*, bool>> shown);
  float xpBarFill_ = 0;  // the bar's fill, kept here too so the animation runs without a bar
};

}  // namespace petnook
