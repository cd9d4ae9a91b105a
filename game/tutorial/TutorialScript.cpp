// The tutorial's life: its first frame, the room buttons, naming the pet and the ways out. The steps each
// room runs every frame are in TutorialSteps.cpp.
#include "game/tutorial/TutorialScript.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/input_field.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/SceneId.hpp"
#include "game/tutorial/TutorialBits.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {
using engine::GameObject;

// Registers the scheduled steps under string names. The string is separate from the method's
// identifier, so renaming a method must not change the name it is called by.
TutorialScript::TutorialScript() {
  Expose("PlayEatingAnim", &TutorialScript::PlayEatingAnim);
  Expose("PlayWcIddle", &TutorialScript::PlayWcIddle);
  Expose("ActivateCharacterAfterToalet", &TutorialScript::ActivateCharacterAfterToalet);
  Expose("DeactivateToaletUI", &TutorialScript::DeactivateToaletUI);
  Expose("StartIncreaseSleep", &TutorialScript::StartIncreaseSleep);
}

void TutorialScript::Awake() { Instance = this; }

void TutorialScript::OnDestroy() {
  // If another instance has taken over by now, its pointer is left alone.
  if (Instance == this) Instance = nullptr;
}

// The hints are found by position among the button's children, 4 for the pointing hand and 5 for
// the task, so reordering those children in the scene makes the wrong objects show. A null button
// gives a null hint.
GameObject* TutorialScript::PointingHint(engine::ui::Button* ctrl) { return tutorial::Child(ctrl, 4); }
GameObject* TutorialScript::TaskHint(engine::ui::Button* ctrl) { return tutorial::Child(ctrl, 5); }

// Puts the whole tutorial in its opening state whatever the scene had switched on: living room
// shown, other rooms and their buttons hidden, bars at 0%, menus and naming hints closed, progress
// flags cleared. Step() then answers "StrokeBelly".
void TutorialScript::Start() {
  ui::SetActive(livingroomHolder, true);
  ui::SetActive(livingroomCtrl, true);
  for (GameObject* room : {kitchenHolder, toaletHolder, bedroomHolder}) ui::SetActive(room, false);
  for (engine::ui::Button* b : {kitchenCtrl, toaletCtrl, bedroomCtrl}) ui::SetActive(b, false);
  for (auto [fill, label] : {std::pair{livingroomFill, livingroomPercentDisplay}, {kitchenFill, kitchenPercentDisplay},
                             {toaletFill, toaletPercentDisplay}, {bedroomFill, bedroomPercentDisplay}})
    tutorial::ShowProgress(fill, label, 0);
  PlacePet(livigroomPos);
  anim::Play(characterAnimator, "iddleTutorial", 0, 0);
  if (apple) appleStartPos = apple->position();
  ui::SetActive(PointingHint(livingroomCtrl), false);
  ui::SetActive(TaskHint(livingroomCtrl), true);
  for (GameObject* go : {kitchenUI, toaletUI, bedroomDarknes, renamePetMenu, exitMenu}) ui::SetActive(go, false);
  ui::SetActive(renamePetButton, false);
  ui::SetActive(tutorial::Child(renamePetButton, 0), false);
  ui::SetActive(tutorial::Child(renamePetMenu, 2), false);
  ui::SetActive(tutorial::Child(renamePetMenu, 3), false);
  ui::SetActive(tutorial::Child(skipButton, 0), false);
  // The button of the room being played stays visible but cannot be pressed; the GoTo methods do
  // the same for theirs on entry.
  ui::SetInteractable(livingroomCtrl, false);
  finishedPeting = finishedFeeding = finishedUsingToalet = finishedSleeping = false;
  isLampOn = true;
  increaseSleep = false;
}

// Moves, scales and re-sorts the pet for a room. The position is assigned whole first and its z
// replaced at the end, so the z in the place's own position has no effect. A sorting base of 300
// gives z = -0.01 * 300 / 100 = -0.03.
void TutorialScript::PlacePet(const PetPlace& place) {
  if (!characterT) return;
  characterT->localPosition = place.position;
  characterT->localScale = {place.scale, place.scale, place.scale};
  // Between the room's pieces as in the house: the parts keep their order among themselves.
  if (place.sortingBase != petSortingBase) {
    // Shifts by the difference from the last base: going from 100 to 300, a part at 103 moves to
    // 303. Inactive parts are included, or they would be out of order when shown later.
    for (auto* r : characterT->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
      r->sortingOrder += place.sortingBase - petSortingBase;
    // Has to match the base the renderers now carry, because the next shift is measured from it.
    petSortingBase = place.sortingBase;
  }
  // Its colliders sit at the depth of the room's pieces of its order, so taps meet what is drawn on top.
  characterT->localPosition.z = -0.01f * static_cast<float>(petSortingBase) / 100.0f;
}

// Invites the player into the next room: its button becomes visible and pressable with the
// pointing hand on it. The room's GoTo method takes the hand away and locks the button again.
void TutorialScript::Offer(engine::ui::Button* ctrl) {
  ui::SetActive(ctrl, true);
  ui::SetInteractable(ctrl, true);
  ui::SetActive(PointingHint(ctrl), true);
  ui::SetActive(TaskHint(ctrl), false);
}

// ---------------- room buttons ----------------

void TutorialScript::GoToKitchen() {
  // Cuts off a voice line from the room being left, before anything of the new room is set up.
  tutorial::StopEffects();
  ui::SetActive(livingroomHolder, false);
  ui::SetActive(kitchenHolder, true);
  ui::SetInteractable(kitchenCtrl, false);
  PlacePet(kitchenPos);
  ui::SetActive(kitchenUI, true);
  eatFood = draggingFood = finishedFeeding = false;
  // Replaces the position noted in Start with the apple's position on entering the kitchen.
  if (apple) appleStartPos = apple->position();
  ui::SetActive(PointingHint(kitchenCtrl), false);
  ui::SetActive(TaskHint(kitchenCtrl), true);
  anim::Play(characterAnimator, "iddleTutorial", 0, 0);
  ui::SetActive(tutorial::Child(skipButton, 0), false);
}

void TutorialScript::GoToToalet() {
  tutorial::StopEffects();
  ui::SetActive(kitchenHolder, false);
  ui::SetActive(toaletHolder, true);
  ui::SetInteractable(toaletCtrl, false);
  ui::SetActive(PointingHint(toaletCtrl), false);
  anim::Play(characterAnimator, "iddleTutorial", 0, 0);
  PlacePet(toaletPos);
  // The pet stays hidden here until ActivateCharacterAfterToalet shows it again. It has already
  // been placed and sorted for this room, which PlacePet does through the transform.
  ui::SetActive(characterT ? characterT->gameObject() : nullptr, false);
  ui::SetActive(kitchenUI, false);
  ui::SetActive(toaletUI, true);
  ui::SetActive(tutorial::Child(skipButton, 0), false);
}

void TutorialScript::GoToBedroom() {
  tutorial::StopEffects();
  ui::SetActive(toaletHolder, false);
  ui::SetActive(bedroomHolder, true);
  ui::SetInteractable(bedroomCtrl, false);
  PlacePet(bedroomPos);
  anim::Play(characterAnimator, "iddleTutorial", 0, 0);
  ui::SetActive(toaletUI, false);
  ui::SetActive(PointingHint(bedroomCtrl), false);
  ui::SetActive(TaskHint(bedroomCtrl), true);
  // The lamp starts lit, so the hint opens with the line for switching it off; this agrees with
  // isLampOn below and with Step() answering "LightOff".
  tutorial::ShowLine(TaskHint(bedroomCtrl), tutorial::kLampOffLine);
  // A sleep flag left raised would make Step() report "Sleep" instead of "LightOn" once the bar is
  // full.
  increaseSleep = finishedSleeping = false;
  isLampOn = true;
  ui::SetActive(renamePetButton, false);
  ui::SetActive(tutorial::Child(renamePetButton, 0), false);
  ui::SetActive(renamePetMenu, false);
  ui::SetActive(tutorial::Child(renamePetMenu, 2), false);
  ui::SetActive(tutorial::Child(renamePetMenu, 3), false);
  ui::SetActive(tutorial::Child(skipButton, 0), false);
}

// ---------------- scheduled steps ----------------

void TutorialScript::PlayEatingAnim() { anim::Play(characterAnimator, "jedeglavna", 0, 0); }

void TutorialScript::PlayWcIddle() { anim::Play(characterAnimator, "wciddleTutorial", 0, 0); }

// Undoes the hiding done in GoToToalet; the object is made active before its animation is started.
void TutorialScript::ActivateCharacterAfterToalet() {
  ui::SetActive(characterT ? characterT->gameObject() : nullptr, true);
  anim::Play(characterAnimator, "spavaiddleTutorial", 0, 0);
}

// Closes the toilet step by hiding its controls and opening the way to the bedroom.
void TutorialScript::DeactivateToaletUI() {
  ui::SetActive(toaletUI, false);
  Offer(bedroomCtrl);
}

void TutorialScript::StartIncreaseSleep() { increaseSleep = true; }

// ---------------- naming ----------------

void TutorialScript::ShowRenamePetMenu() {
  // The button gives way to the menu, which opens with the edit hand (child 2) showing and the
  // save hand (child 3) hidden. DeactivateEditNameHand and ActivateSaveNameHand later swap the
  // two.
  ui::SetActive(renamePetButton, false);
  ui::SetActive(tutorial::Child(renamePetButton, 0), false);
  ui::SetActive(renamePetMenu, true);
  ui::SetActive(tutorial::Child(renamePetMenu, 2), true);
  ui::SetActive(tutorial::Child(renamePetMenu, 3), false);
}

void TutorialScript::DeactivateEditNameHand() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySpinSound();
  ui::SetActive(tutorial::Child(renamePetMenu, 2), false);
}

void TutorialScript::ActivateSaveNameHand() { ui::SetActive(tutorial::Child(renamePetMenu, 3), true); }

void TutorialScript::SetNewPetName() {
  // The text is stored as typed, even when empty; a missing input field also stores an empty name.
  engine::SettingsStore::SetString("PetName", inputFieldText ? inputFieldText->text() : std::string());
  engine::SettingsStore::Save();
  ui::SetActive(renamePetMenu, false);
  ui::SetActive(tutorial::Child(renamePetMenu, 1), false);
  ui::SetActive(tutorial::Child(renamePetMenu, 3), false);
  // The hint on the skip button appears once the name is stored; Start and the GoTo methods keep
  // it hidden until then.
  ui::SetActive(tutorial::Child(skipButton, 0), true);
}

// The input field has no event of its own for being focused: the first frame it is, the edit hint goes.
void TutorialScript::WatchNameField() {
  const bool focused = inputFieldText && inputFieldText->isFocused();
  // Acts on the change from unfocused to focused, so holding the focus does not replay the spin
  // sound every frame. Focusing again after leaving the field does play it again.
  if (focused && !fieldWasFocused_ && ui::IsShown(renamePetMenu)) DeactivateEditNameHand();
  // Updated even while the menu is hidden, so a focus gained then does not count as new when the
  // menu opens.
  fieldWasFocused_ = focused;
}

// ---------------- leaving ----------------

void TutorialScript::GoHome() {
  // The order decides what one press does: an open naming menu is just closed, without storing the
  // name; after sleeping is finished the main scene loads at once; before that the exit menu asks
  // first.
  if (ui::IsShown(renamePetMenu)) ui::SetActive(renamePetMenu, false);
  else if (finishedSleeping) engine::SceneManager::LoadScene(Index(SceneId::Main));
  else ui::SetActive(exitMenu, true);
}

void TutorialScript::Quit() { engine::SceneManager::LoadScene(Index(SceneId::Main)); }

void TutorialScript::CloseExitMenu() { ui::SetActive(exitMenu, false); }

void TutorialScript::PlayClickAudio() {
  engine::Debug::Log("CLick");
  if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
}

// ---------------- where the player is ----------------

std::string TutorialScript::Step() const {
  // Walks the rooms in playing order and returns at the first thing not yet done. With the petting
  // finished but the living room still shown the answer is "OpenKitchen"; GoToKitchen hides that
  // room, and the next call falls through to "FeedApple". The checks therefore rely on each GoTo
  // method hiding the room it leaves.
  if (!finishedPeting) return "StrokeBelly";
  if (ui::IsShown(livingroomHolder)) return "OpenKitchen";
  if (!finishedFeeding) return "FeedApple";
  if (ui::IsShown(kitchenHolder)) return "OpenToilet";
  if (!finishedUsingToalet) return "UseToilet";
  if (ui::IsShown(toaletHolder)) return "OpenBedroom";
  if (!finishedSleeping) {
    if (isLampOn) return "LightOff";
    // A full bar alone is not enough: while increaseSleep is still set the answer remains "Sleep".
    // A bar at 0.4 gives "Sleep" with the flag set or not, which covers the wait before
    // StartIncreaseSleep.
    return ui::GetFill(bedroomFill) >= 1 && !increaseSleep ? "LightOn" : "Sleep";
  }
  // Either the rename button or the open menu counts as naming; with both hidden the tutorial is
  // over.
  return (renamePetButton && ui::IsShown(renamePetButton->gameObject())) || ui::IsShown(renamePetMenu) ? "NamePet" : "Done";
}

}  // namespace petnook
