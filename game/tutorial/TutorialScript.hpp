#pragma once
// The tutorial (its own scene, opened from the settings menu): a stand-alone copy of the house in which
// the player strokes the pet's belly in the living room, feeds it an apple in the kitchen, watches it use
// the toilet, and puts it to sleep and wakes it in the bedroom, each step filling a bar of its own; then
// names the pet unless it has a name. The real game's meters, balances and experience are never touched:
// the one thing the tutorial stores is the pet's name. Leaving it opens the house.
//
// Each room button holds, as its children 4 and 5, the hint pointing at the button and the hint showing
// the task inside the room; the skip button's and the naming button's first child is their hint.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Animator;
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

namespace petnook {

class TutorialScript : public engine::Component {
 public:
  TutorialScript();

  static inline TutorialScript* Instance = nullptr;

  // Where the pet stands in a room: the point under its feet, its size there and the drawing order its
  // parts start from, so that it stands between the room's pieces as in the house.
  struct PetPlace {
    engine::Vector3 position{};
    float scale = 1;
    int sortingBase = 0;
  };

  engine::Transform* characterT = nullptr;
  engine::Animator* characterAnimator = nullptr;
  engine::GameObject* exitMenu = nullptr;
  engine::GameObject *livingroomHolder = nullptr, *kitchenHolder = nullptr, *toaletHolder = nullptr,
                     *bedroomHolder = nullptr;
  engine::ui::Button *livingroomCtrl = nullptr, *kitchenCtrl = nullptr, *toaletCtrl = nullptr, *bedroomCtrl = nullptr;
  engine::ui::Image *livingroomFill = nullptr, *kitchenFill = nullptr, *toaletFill = nullptr, *bedroomFill = nullptr;
  engine::ui::Text *livingroomPercentDisplay = nullptr, *kitchenPercentDisplay = nullptr,
                   *toaletPercentDisplay = nullptr, *bedroomPercentDisplay = nullptr;
  PetPlace livigroomPos, kitchenPos, toaletPos, bedroomPos;
  // The drawing order the pet's parts were built with.
  int petSortingBase = 0;

  bool finishedPeting = false, finishedFeeding = false, finishedUsingToalet = false, finishedSleeping = false;
  bool isPetting = false;
  bool isLampOn = true;
  bool increaseSleep = false;

  // The kitchen: the apple is a picture of the world with the collider "Apple", carried within kitchenRect
  // (world units) to the pet's mouth.
  engine::Rect kitchenRect{};
  engine::Transform* apple = nullptr;
  engine::Transform* mouth = nullptr;
  engine::Vector3 appleStartPos{};
  bool eatFood = false, draggingFood = false;
  engine::GameObject* kitchenUI = nullptr;
  engine::GameObject* toaletUI = nullptr;  // its first child carries the fade animation
  engine::GameObject* bedroomDarknes = nullptr;

  engine::ui::Button* skipButton = nullptr;
  engine::ui::InputField* inputFieldText = nullptr;
  engine::ui::Button* renamePetButton = nullptr;
  engine::GameObject* renamePetMenu = nullptr;  // children 1 to 3: the field's part, the edit hint, the save hint
  engine::Vector2 startPos{};

  // Rates per frame at 60 frames a second, and the pointer's way before a touch counts as a stroke.
  static constexpr float kPettingPerFrame = 0.01f;
  static constexpr float kEatingPerFrame = 0.025f;
  static constexpr float kToiletPerFrame = 0.015f;
  static constexpr float kSleepPerFrame = 0.01f;
  static constexpr float kStrokeStart = 0.2f;  // pixels
  // World units: how near the mouth the apple must be let go, and how fast it flies, shrinks and regrows.
  static constexpr float kMouthDistance = 0.3f;
  static constexpr float kAppleSpeed = 10;  // 1000 reference pixels a second
  static constexpr float kAppleShrink = 5;
  static constexpr const char* kDefaultPetName = "Pomsy";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- buttons ----
  void GoToKitchen();
  void GoToToalet();
  void GoToBedroom();
  void ShowRenamePetMenu();
  void SetNewPetName();
  void DeactivateEditNameHand();
  void ActivateSaveNameHand();
  void GoHome();
  void Quit();
  void CloseExitMenu();
  void PlayClickAudio();

  // ---- scheduled steps ----
  void PlayEatingAnim();
  void PlayWcIddle();
  void ActivateCharacterAfterToalet();
  void DeactivateToaletUI();
  void StartIncreaseSleep();

  // Where the player is: "StrokeBelly", "OpenKitchen", "FeedApple", "OpenToilet", "UseToilet",
  // "OpenBedroom", "LightOff", "Sleep" (the light is off and the bar fills), "LightOn", "NamePet", "Done".
  std::string Step() const;
  // The hints of a room button.
  static engine::GameObject* PointingHint(engine::ui::Button* ctrl);
  static engine::GameObject* TaskHint(engine::ui::Button* ctrl);

 private:
  void LivingRoomStep();
  void KitchenStep();
  void ToiletStep();
  void BedroomStep();
  void WatchNameField();
  void AppleFlight();
  void LightsOff();
  void LightsOn();
  // Shows a room button again with its pointing hint and without its task hint.
  void Offer(engine::ui::Button* ctrl);
  void PlacePet(const PetPlace& place);
  void SetPetting(bool on);
  std::string TouchedCollider() const;
  bool fieldWasFocused_ = false;
};

}  // namespace petnook
