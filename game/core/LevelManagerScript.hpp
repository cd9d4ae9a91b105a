#pragma once
// The main scene's controller: starts the need meters, the tick and the balances, runs the experience bar,
// and (with the room entries) moves the pet between the rooms of the house.
#include <optional>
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

class TalkingRoom;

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
  engine::GameObject* spinTimerPill = nullptr;  // what the timer is written on, shown and hidden with it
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
  // The pet's drawing order in each room (its parts add their own order to it), by room holder.
  std::vector<std::pair<engine::GameObject*, int>> petSortingByHolder;
  int petSortingBase = 0;  // the order the pet's parts are built with
  engine::GameObject* changeRoomHolder = nullptr;
  engine::GameObject* sceneManagaerRef = nullptr;  // carries the talking room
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
  engine::Template managerTemplate;        // the shared manager object that carries the popup manager
  // Scenes that are not in this build yet open this placeholder instead (it says so and returns).
  static constexpr const char* kPlaceholderScene = "ComingSoon";

  // ---- statics ----
  static inline LevelManagerScript* Instance = nullptr;
  static inline engine::Animator* characterAnimator = nullptr;
  static inline TalkingRoom* audioRecorderScript = nullptr;  // stops listening on nearly every room change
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
  // Where the house opens: the bedroom while the pet sleeps there, else the living room.
  static bool OpensInBedroom();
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
  // The listening layer's fades while the talking room listens and repeats.
  bool startedListeningAgain = false;
  void StartListeningAnims();
  void StopListeningAnims();
  // The back key's cases, in their order: the first that matches runs.
  void HandleBackKey();
  // Back from the level-up scene to the room, unless the settings menu on it is up or moving.
  static void CloseLevelUP();
  // The level path opened from the house, to look at the levels and the settings (the level star's button).
  void ShowLevelUpScene();
  // The level-up popup over the house: the level just reached (0) or the level looked up on the level path.
  static void _StaticLVLPOPUP(int id);
  engine::Template levelUpPopupTemplate;
  static inline engine::Template s_levelUpPopupTemplate;
  // The level path is loaded over the house (for a level-up's show or for browsing).
  static bool LevelUpSceneOpen();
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
  // The furnishing menu and the wardrobe (which live in the rooms module) take the back key while one of
  // them is open: they set this while they exist; it answers whether the key was theirs.
  static inline std::function<bool()> furnishingBackKey;
  // The level-up popup waiting while a menu covers the house, or none.
  static inline engine::Ref<engine::GameObject> newLevelUpPopup;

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
  // The one way to grant experience: the ledger takes the points at once (CoinAndLevelManager::GrantXp),
  // and the bar animates after it.
  void XpChange(int xpInc);
  engine::Sequence NewLerpXP();
  void AddXp();
  void GodMode();
  void EraseAllSettings();
  void QuitApp();

  // ---- prompts, permission, wheel offers ----
  engine::GameObject* rateMenu = nullptr;  // the rating prompt: a rate button and a decline button
  bool tmpRecState = false;                // the recorder switch, kept while the rating prompt is up
  static inline bool hasRecPremission = false;
  static inline bool isRecordingEnabled = false;  // the talking room listens only while the switch is on
  engine::ui::Image* recorderToggle = nullptr;
  engine::SpritePtr onToggle, offToggle;
  engine::GameObject* recorderRoomButton = nullptr;  // shown only while the recorder is on
  engine::Template spinMenuTemplate;                 // the prize wheel's panel
  engine::Ref<engine::GameObject> newSpinMenu;
  bool shouldSetSpinTime = true;  // a spin taken starts a new cool-down; the balloon's gift spin clears it
  static constexpr float kAskForPremissionDelay = 5;

  // The rating prompt, once per process on the first main-scene start.
  void CheckRatingPrompt();
  void RateApp();
  void DontRate();
  void OpenAppInTheStore(const std::string& packageName);
  // The microphone permission and the recorder switch, when the scene is created.
  void SetUpRecorder();
  void EnableRecorder();
  void AskForRecordingPremission();
  void GivePremissionToRecordAudioFromAS(const std::string& answer);
  void ShowSpinMenu();
  // The wheel opened for the balloon's watched video: its spin leaves the cool-down alone.
  void ShowGiftSpinMenu();
  // What the wheel tells the house: its spin began; it stopped, so the spin is taken (the cool-down is
  // stored then, and flushed with the prize); the prize is on screen.
  void SpinStarted();
  void SpinTaken();
  void PrizeShown();
  void Claim();
  void CloseSpinMenu();
  // The back key over the wheel: a taken spin is claimed, an untouched wheel just closes. While the wheel
  // turns the back key waits.
  void LeaveSpinMenuByBackKey();
  bool SpinTurning() const { return spinTurning_; }
  // The wheel button's own animation: lively while a spin is free, still while it is locked.
  static void AnimateSpinButton(bool free);
  void ActivateBaloon();
  // A tap released on the balloon's collider "poklon".
  void PopBaloon();
  void ShowBaloonPopup();
  void PlayBaloonPopAudio();

  bool ExposePromptOperations();
  bool promptOperationsExposed_ = ExposePromptOperations();

  // ---- potions ----
  static inline std::optional<int32_t> potionToUseId;  // which potion the open panel offers
  engine::Template potionPanelTemplate;
  engine::Ref<engine::GameObject> newPotionMenu;
  static constexpr float kTurnLightOnAfterSleepPotion = 6.5f;
  void ShowUsePotionPanel(int potionID);
  void DrinkHappinessPotion();
  void DrinkHungerPotion();
  void DrinkSleepPotion();
  void DrinkMAXPotion();
  void DrinkHappinessPotionFromKitchen();
  void DrinkHungerPotionFromKitchen();
  void DrinkSleepPotionFromKitchen();

  bool PetShown() const;
  // The experience bar's fill as animated (also without a bar in the scene).
  float xpBarFill() const { return xpBarFill_; }
  static void Reset();

 private:
  engine::Sequence AnimateBarTo(float target, int level, int targetXp);
  void ShowLevelReached();  // the bar has shown a level-up: the level-up scene comes up
  int shownLevel_ = 0;      // the level the bar shows; behind the ledger while it animates
  bool xpBarAnimating_ = false;
  static void CloseLevelPath();
  void CommonRoomTail(Rooms room);
  void ExitTail(bool clickButtonStop, bool interstitial);
  void PlacePet(engine::Vector3 pos, float scale);
  void SortPetFor(engine::GameObject* holder);
  void ClickIfEntering(engine::GameObject* holder);
  bool entryClicked_ = false;
  bool wakeUpPending_ = false;  // the bedroom check started the delayed wake-up
  bool spinTurning_ = false;     // the open wheel turns or waits to show its prize
  bool spinTimeStored_ = false;  // the open wheel's spin is taken (and its cool-down stored, unless a gift)
  void UseController(const std::string& controller);
  void ShowOnly(std::initializer_list<std::pair<engine::GameObject*, bool>> shown);
  float xpBarFill_ = 0;  // the bar's fill, kept here too so the animation runs without a bar

  // ---- touch ----
  // Taps and strokes on the pet and the furniture (LevelManagerScriptTouch.cpp); `dragTreshold` and the
  // hit lock `isHit` are with the statics above.
 public:
  engine::Vector2 startPos{};  // pixels, where the current touch began
  bool checkForHappinessInc = false;
  bool increaseHappiness = false;
  float happinesAtStart = 0, happinesAtEnd = 0;
  static inline bool mouseMoved = false;
  static inline bool checkIfMoved = false;
  static inline int hitsInHead = 0;

  // What touches ask of the room controllers that build on this one. Each fills its entries when it
  // starts and empties them when it goes; an unset question answers no, an unset action does nothing.
  struct TouchLinks {
    std::function<bool()> furnishingMenuOpen;
    std::function<bool()> kitchenShopReady;      // the furnishing inventory and the food shop exist
    std::function<bool()> shopPanelShown;
    std::function<void()> ShowKitchenShopMenu;
    std::function<bool()> activatedSomeFoam;     // the sponge raised foam on the pet
    std::function<void()> DisposeFoam;           // the foam starts fading
    std::function<void()> SetDisposeFoamToFalse; // the shower's reset once the foam has faded
  };
  static inline TouchLinks touchLinks;

  void ResetHitsInHeadAndSetHitStateToTrue();
  void SetHitStateToFalse();
  void SetDisposeFoamToFalse();
  // Each frame: the touch that began, is held or ended, then the stroke's happiness gain.
  void HandleTouch();
  static void ResetTouch();
  // The name of the collider a touch at this screen point (pixels from the bottom left) would act on;
  // empty when nothing takes it.
  static std::string ColliderAt(engine::Vector2 screenPixels);

 private:
  bool TouchIgnored() const;
  // The name of the nearest collider under the pointer; empty when nothing (or the interface) is there.
  std::string ColliderUnderPointer() const;
  void TouchBegan();
  void TouchHeld();
  void TouchReleased();
  void PettingGain();
  void BeganInLivingRoom(const std::string& collider);
  void BeganInBedroom(const std::string& collider);
  void BeganInShowerRoom(const std::string& collider);
  void BeganInToilet(const std::string& collider);
  void BeganInKitchen(const std::string& collider);
  void ReleasedInLivingRoom(const std::string& collider);
  // The foam reset is scheduled by name.
  bool ExposeTouchOperations();
  bool touchOperationsExposed_ = ExposeTouchOperations();
};

}  // namespace petnook
