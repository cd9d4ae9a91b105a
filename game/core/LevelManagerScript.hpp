#pragma once
// The main scene's controller: starts the need meters, the tick and the balances, runs the experience bar,
// and (with the room entries) moves the pet between the rooms of the house.
#include <string>

#include "engine/core/component.hpp"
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

  // ---- scene ----
  engine::GameObject* canvas = nullptr;
  engine::GameObject* character = nullptr;
  engine::GameObject* currencyDisplaysHolder = nullptr;
  engine::GameObject* showerRoomHolder = nullptr;
  engine::GameObject* recorderRoomHolder = nullptr;
  engine::GameObject* showerRoomMenu = nullptr;
  engine::Animator* defaultAnimator = nullptr;

  // ---- statics ----
  static inline LevelManagerScript* Instance = nullptr;
  static inline engine::Animator* characterAnimator = nullptr;
  static inline engine::GameObject* s_canvas = nullptr;
  static inline engine::GameObject* s_char = nullptr;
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
  void OnDestroy() override;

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
  float xpBarFill_ = 0;  // the bar's fill, kept here too so the animation runs without a bar
};

}  // namespace petnook
