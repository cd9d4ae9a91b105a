// Touches on the pet and the furniture: a ray from the main camera through the pointer picks the nearest
// collider, whose name says what was touched. In the living room a tap reacts when the finger lifts (so a
// touch on the belly can still become a stroke); in the other rooms it reacts at once. A stroke across the
// belly raises happiness while the finger is down and pays experience for the rise when it lifts.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/anim/animator.hpp"
#include "engine/core/input.hpp"
#include "engine/core/math.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/core/TapTarget.hpp"
#include "game/uikit/Panels.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/core/pet/PetStateBehaviours.hpp"

namespace petnook {
namespace {

// The pet's controllers name isHitStateChange and goIdleStateChange; they must be known before the first
// animator plays, whichever way the pet was made.
const bool kBehavioursRegistered = (pet::RegisterStateBehaviours(), true);

AudioManager* bank() { return AudioManager::Instance; }

bool Asked(const std::function<bool()>& question) { return question && question(); }
void Do(const std::function<void()>& action) {
  if (action) action();
}

// One of two (or three) reaction states, each equally likely.
const char* OneOf(std::initializer_list<const char*> states) {
  const int i = engine::Random::Range(0, static_cast<int>(states.size()));
  return states.begin()[i];
}

using Sound = void (AudioManager::*)();

// The pet reacts: one of the states, its sound, and (where the room's table says so) the hit lock.
void React(std::initializer_list<const char*> states, Sound sound, bool lock) {
  anim::Play(LevelManagerScript::characterAnimator, OneOf(states), 0, 0);
  if (lock) LevelManagerScript::isHit = true;
  if (AudioManager* a = bank()) (a->*sound)();
}

// Furniture that answers a tap with its sound alone, in whichever room shows it; false for anything else.
bool PlayFurnitureSound(const std::string& collider) {
  static const std::unordered_map<std::string, Sound> kSounds = {
      {"livingRoom_window", &AudioManager::PlayWindowHit}, {"livingRoom_carpet", &AudioManager::PlayCarpetHit},
      {"livingRoom_wall", &AudioManager::PlayWallHit},     {"bedroom_wallAsset", &AudioManager::PlayWindowHit},
      {"bedroom_bedBack", &AudioManager::PlayBedingHit},   {"bedroom_wall", &AudioManager::PlayWallHit},
      {"toalet_BucketFront", &AudioManager::PlayBucketHit}, {"toalet_drape", &AudioManager::PlayBedingHit},
      {"toalet_door", &AudioManager::PlayToaletDoorHit},   {"toalet_wall", &AudioManager::PlayWallHit},
      {"kitchen_wallAsset", &AudioManager::PlayWindowHit}, {"kitchen_table", &AudioManager::PlayTableHit},
      {"kitchen_wall", &AudioManager::PlayWallHit},
  };
  auto it = kSounds.find(collider);
  if (it == kSounds.end()) return false;
  if (AudioManager* a = bank()) (a->*(it->second))();
  return true;
}

}  // namespace

bool LevelManagerScript::ExposeTouchOperations() {
  (void)kBehavioursRegistered;
  Expose("SetDisposeFoamToFalse", [this] { SetDisposeFoamToFalse(); });
  return true;
}

void LevelManagerScript::ResetHitsInHeadAndSetHitStateToTrue() {
  hitsInHead = 0;
  isHit = true;
}

void LevelManagerScript::SetHitStateToFalse() { isHit = false; }

void LevelManagerScript::SetDisposeFoamToFalse() { Do(touchLinks.SetDisposeFoamToFalse); }

bool LevelManagerScript::TouchIgnored() const { return ui::IsShown(exitMenu) || !PetShown(); }

std::string LevelManagerScript::ColliderUnderPointer() const {
  // A tap on a button or panel belongs to the interface, not to what lies behind it.
  if (engine::ui::EventSystem::IsPointerOverUI()) return {};
  return ColliderAt(engine::Input::mousePosition());
}

// Of the colliders on the camera's ray, the one whose picture is drawn on top there (TapTarget); a
// collider without a target comes before every target, the nearest first.
std::string LevelManagerScript::ColliderAt(engine::Vector2 screenPixels) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return {};
  const engine::Ray ray = cam->ScreenPointToRay({screenPixels.x, screenPixels.y, 0});
  struct Candidate {
    const TapTarget* target;
    DrawRank highest;
  };
  std::vector<Candidate> candidates;
  for (const engine::RaycastHit& hit : engine::Physics3D::RaycastAll(ray)) {
    const TapTarget* target = hit.gameObject()->GetComponent<TapTarget>();
    if (!target) return hit.gameObject()->name;
    if (const std::optional<DrawRank> highest = target->HighestRank(*cam)) candidates.push_back({target, *highest});
  }
  // From the one that may be drawn highest down, until none left could beat the best found.
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return b.highest < a.highest; });
  const TapTarget* best = nullptr;
  std::optional<DrawRank> bestRank;
  for (const Candidate& c : candidates) {
    if (bestRank && c.highest < *bestRank) break;
    const std::optional<DrawRank> rank = c.target->RankOn(ray, *cam);
    if (rank && (!bestRank || *bestRank < *rank)) {
      best = c.target;
      bestRank = rank;
    }
  }
  return best ? best->gameObject()->name : std::string();
}

void LevelManagerScript::HandleTouch() {
  using engine::Input;
  if (Input::GetMouseButtonDown(0)) {
    checkForHappinessInc = false;
    if (TouchIgnored()) return;
    TouchBegan();
  } else if (Input::GetMouseButton(0)) {
    if (TouchIgnored()) return;
    TouchHeld();
  } else if (Input::GetMouseButtonUp(0)) {
    if (TouchIgnored()) return;
    TouchReleased();
  }
  PettingGain();
}

void LevelManagerScript::TouchBegan() {
  const std::string collider = ColliderUnderPointer();
  if (!collider.empty()) {
    bool inHouseRoom = true;
    if (ui::IsShown(livingroomHolder)) BeganInLivingRoom(collider);
    else if (ui::IsShown(bedroomHolder)) BeganInBedroom(collider);
    else if (ui::IsShown(showerRoomHolder)) BeganInShowerRoom(collider);
    else if (ui::IsShown(toaletHolder)) BeganInToilet(collider);
    else if (ui::IsShown(kitchenHolder)) BeganInKitchen(collider);
    else inHouseRoom = false;
    if (inHouseRoom) StopRecorder();
  }
  checkIfMoved = true;
  mouseMoved = false;
  startPos = engine::Input::mousePosition();
}

void LevelManagerScript::TouchHeld() {
  const float moved = engine::Vector2::Distance(startPos, engine::Input::mousePosition());
  if (moved > dragTreshold && checkIfMoved && ui::IsShown(livingroomHolder)) {
    mouseMoved = true;
    checkIfMoved = false;
    if (checkForHappinessInc) {
      anim::Play(characterAnimator, "mazenje", 0, 0);
      increaseHappiness = true;
      happinesAtStart = S_HappinesManager::currentHappinesLevel;
    }
  }
}

void LevelManagerScript::TouchReleased() {
  const bool panelOver = ui::IsOpen(newSpinMenu) || ui::IsOpen(newPotionMenu);
  if (!panelOver && ui::IsShown(livingRoomMenu)) {
    const std::string collider = ColliderUnderPointer();
    if (!collider.empty() && !mouseMoved) ReleasedInLivingRoom(collider);
  }
  if (anim::IsName(characterAnimator, 0, "BaseLayer.mazenje") ||
      anim::IsName(characterAnimator, 0, "BaseLayer.mazenjeiddle")) {
    happinesAtEnd = S_HappinesManager::currentHappinesLevel;
    XpChange(static_cast<int>(std::ceil((happinesAtEnd - happinesAtStart) * 100.0f)));
    anim::Play(characterAnimator, "mazenjekraj", 0, 0);
    DeactivatePercents();
  }
  checkIfMoved = true;
  mouseMoved = false;
  increaseHappiness = false;
}

void LevelManagerScript::PettingGain() {
  if (!increaseHappiness) return;
  float& happiness = S_HappinesManager::currentHappinesLevel;
  if (happiness < 0.99f) {
    happiness = engine::Mathf::Clamp01(happiness + 0.01f * engine::Time::deltaTime());
    ui::SetText(happinesPercent, std::to_string(static_cast<int>(std::ceil(happiness * 100.0f))) + "%");
    ui::SetActive(happinesPercent, true);
  }
  CheckStates();
}

void LevelManagerScript::BeganInLivingRoom(const std::string& collider) {
  if (collider == "Stomach") {
    checkForHappinessInc = true;  // a stroke may follow
  } else if (collider == "livingRoom_Console") {
    ShowMiniGamesMenu();
    PlayClickSound();
  } else {
    PlayFurnitureSound(collider);
  }
}

void LevelManagerScript::BeganInBedroom(const std::string& collider) {
  if (collider == "Head") {
    if (S_SleepManager::isSleeping) {
      if (!anim::IsName(characterAnimator, 0, "spudarac")) anim::Play(characterAnimator, "spudarac", 0, 0);
    } else if (!anim::IsName(characterAnimator, 0, "sp lampa")) {
      anim::Play(characterAnimator, "udaracglava2", 0, 0);
    }
    if (AudioManager* a = bank()) a->PlayHeadhHit();
  } else if (collider == "bedroom_lamp") {
    if (!Asked(touchLinks.furnishingMenuOpen)) BedroomLightSwitch();
  } else {
    PlayFurnitureSound(collider);
  }
}

void LevelManagerScript::BeganInShowerRoom(const std::string& collider) {
  const bool onPet = collider == "Head" || collider == "Stomach";
  if (onPet && Asked(touchLinks.activatedSomeFoam)) {
    // Touching the soaped pet makes it shake the foam off.
    anim::Play(characterAnimator, "kupanjac", 0, 0);
    Do(touchLinks.DisposeFoam);
    Invoke("SetDisposeFoamToFalse", 3.0f);
    if (AudioManager* a = bank()) a->PlayHeadhHit();
  } else if (onPet) {
    if (isHit) return;
    if (collider == "Head") React({"glava", "glava2"}, &AudioManager::PlayHeadhHit, false);
    else React({"stomak"}, &AudioManager::PlayStomachHit, true);
  } else {
    PlayFurnitureSound(collider);
  }
}

void LevelManagerScript::BeganInToilet(const std::string& collider) {
  anim::SetInteger(characterAnimator, "hitsInTheHead", 0);
  if (collider == "toaletbathFront") {
    if (!Asked(touchLinks.furnishingMenuOpen) && !S_WCManager::usingWC) {
      GoToShowerRoom();
      PlayClickSound();
    }
  } else if (collider == "Head") {
    React({"glava", "glava2"}, &AudioManager::PlayHeadhHit, false);
  } else if (collider == "Stomach") {
    if (!isHit) React({"stomak"}, &AudioManager::PlayStomachHit, true);
  } else if (collider == "LegR") {
    React({"nogad", "nogad2"}, &AudioManager::PlayLegHit, true);
  } else if (collider == "LegL") {
    React({"nogal", "nogal2"}, &AudioManager::PlayLegHit, true);
  } else {
    PlayFurnitureSound(collider);
  }
}

void LevelManagerScript::BeganInKitchen(const std::string& collider) {
  anim::SetInteger(characterAnimator, "hitsInTheHead", 0);
  if (collider == "kitchen_fridge") {
    if (Asked(touchLinks.kitchenShopReady) && !ui::IsShown(mixerMenu) && !Asked(touchLinks.furnishingMenuOpen) &&
        !Asked(touchLinks.shopPanelShown)) {
      PlayClickSound();
      Do(touchLinks.ShowKitchenShopMenu);
    }
  } else if (collider == "Head") {
    React({"glava", "glava2"}, &AudioManager::PlayHeadhHit, false);
  } else {
    PlayFurnitureSound(collider);
  }
}

void LevelManagerScript::ReleasedInLivingRoom(const std::string& collider) {
  if (collider == "poklon") {
    PopBaloon();
    return;
  }
  if (isHit) return;  // a reaction still plays: the pet's body ignores taps until it ends
  if (collider == "Head") {
    ++hitsInHead;
    anim::SetInteger(characterAnimator, "hitsInTheHead", hitsInHead);
    React({"glava", "glava2", "glava3"}, &AudioManager::PlayHeadhHit, false);
  } else if (collider == "Stomach") {
    React({"stomak"}, &AudioManager::PlayStomachHit, true);
  } else if (collider == "LegR") {
    React({"nogad", "nogad2"}, &AudioManager::PlayLegHit, false);
  } else if (collider == "LegL") {
    React({"nogal", "nogal2"}, &AudioManager::PlayLegHit, false);
  } else if (collider == "Tail") {
    React({"rep"}, &AudioManager::PlayLegHit, false);
  }
}

void LevelManagerScript::ResetTouch() {
  mouseMoved = false;
  checkIfMoved = false;
  hitsInHead = 0;
  touchLinks = {};
}
static engine::ResetOnRestart resetTouch("LevelManagerScript.touch", LevelManagerScript::ResetTouch);

}  // namespace petnook
