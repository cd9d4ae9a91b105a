// What each room of the tutorial does every frame until its step is done: stroking the belly, carrying
// the apple to the mouth, the toilet's wait, and the bedroom's lamp and sleep. Touches are read from the
// pointer directly; one that lands on the interface belongs to the interface.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input_field.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/tutorial/TutorialBits.hpp"
#include "game/tutorial/TutorialScript.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {
using engine::Input;
using engine::Vector2;
using engine::Vector3;

// At most one room step runs per frame: the first room in this order that is shown and unfinished.
// A finished room left on screen gets no further step, so its presses and timers stop here, while
// the name field is still watched every frame.
void TutorialScript::Update() {
  if (Input::GetKeyDown(engine::KeyCode::Escape)) {
    ui::SetActive(exitMenu, !ui::IsShown(exitMenu));
    PlayClickAudio();
  }
  if (ui::IsShown(livingroomHolder) && !finishedPeting) LivingRoomStep();
  else if (ui::IsShown(kitchenHolder) && !finishedFeeding) KitchenStep();
  else if (ui::IsShown(toaletHolder) && !finishedUsingToalet) ToiletStep();
  else if (ui::IsShown(bedroomHolder) && !finishedSleeping) BedroomStep();
  WatchNameField();
}

// The collider under the pointer that is drawn on top there, as the house finds it; none over the interface.
std::string TutorialScript::TouchedCollider() const {
  // The empty name matches none of the colliders the steps compare with, so a press on the
  // interface starts nothing in the room.
  if (engine::ui::EventSystem::IsPointerOverUI()) return {};
  return LevelManagerScript::ColliderAt(Input::mousePosition());
}

void TutorialScript::SetPetting(bool on) {
  isPetting = on;
  anim::SetBool(characterAnimator, "isPetting", on);
}

// ---------------- living room: stroke the belly ----------------

void TutorialScript::LivingRoomStep() {
  // One stroke runs from press to release. The bar grows during the hold, but whether the step is
  // done is decided on release, so a bar that fills under the finger ends nothing until it is
  // lifted.
  if (Input::GetMouseButtonDown(0)) {
    startPos = Input::mousePosition();
    ui::SetActive(TaskHint(livingroomCtrl), false);
    SetPetting(false);
  } else if (Input::GetMouseButton(0)) {
    // The distance is measured from the press point, not from the last frame: a finger that has
    // moved away keeps filling the bar even when it then rests on the belly.
    if (Vector2::Distance(startPos, Input::mousePosition()) <= kStrokeStart) return;
    if (TouchedCollider() != "Stomach") return;
    tutorial::Raise(livingroomFill, livingroomPercentDisplay, kPettingPerFrame);
    // The clip is started once per stroke; without the flag it would be started again on each
    // frame of the hold.
    if (!isPetting) {
      SetPetting(true);
      anim::Play(characterAnimator, "mazenje", 0, 0);
    }
  } else if (Input::GetMouseButtonUp(0)) {
    SetPetting(false);
    // Any release with an unfilled bar brings the hint back, including that of a press which never
    // touched the belly.
    if (ui::GetFill(livingroomFill) < 1) {
      ui::SetActive(TaskHint(livingroomCtrl), true);
    } else {
      finishedPeting = true;
      Offer(kitchenCtrl);
      anim::Play(characterAnimator, "gladan", 0, 0);
    }
    tutorial::StopEffects();
  }
}

// ---------------- kitchen: the apple to the mouth ----------------

void TutorialScript::KitchenStep() {
  if (Input::GetMouseButtonDown(0)) {
    // What is being carried is settled at the press and kept until the release, so a pointer that
    // outruns the apple's collider does not drop it.
    draggingFood = TouchedCollider() == "Apple";
    if (draggingFood) {
      ui::SetActive(TaskHint(kitchenCtrl), false);
      anim::Play(characterAnimator, "jedePocetna", 0, 0);
    }
    // Any new press interrupts eating: the apple then follows the pointer, or flies home if the
    // press was elsewhere.
    eatFood = false;
  } else if (Input::GetMouseButton(0)) {
    if (draggingFood && apple) {
      engine::Camera* cam = engine::Camera::main();
      const Vector2 pointer = Input::mousePosition();
      const Vector3 at = cam ? cam->ScreenToWorldPoint({pointer.x, pointer.y, 0}) : apple->position();
      // The apple stops at the edge of kitchenRect while the pointer may go beyond it. Its own z
      // is kept, so carrying changes only x and y.
      const float x = std::clamp(at.x, kitchenRect.xMin(), kitchenRect.xMax());
      const float y = std::clamp(at.y, kitchenRect.yMin(), kitchenRect.yMax());
      apple->SetPosition({x, y, apple->position().z});
      eatFood = false;
    }
  } else if (Input::GetMouseButtonUp(0)) {
    // A missing mouth is put a million units away, out of reach of an apple kept within the
    // kitchen. Depth is left out of the distance: an apple at (1, 2) with the mouth at (1.2, 2.1)
    // is about 0.22 away and is eaten, with the mouth at (1.2, 2.3) it is 0.36 away and flies
    // back.
    const Vector3 a = apple ? apple->position() : Vector3{}, m = mouth ? mouth->position() : Vector3{1e6f, 0, 0};
    if (Vector2::Distance({a.x, a.y}, {m.x, m.y}) < kMouthDistance) {
      eatFood = true;
      Invoke("PlayEatingAnim", 0.25f);
    } else {
      eatFood = false;
      anim::Play(characterAnimator, "iddleTutorial", 0, 0);
    }
    draggingFood = false;
  }
  // The release has just cleared draggingFood, so the flight begins in that same frame; during a
  // drag the pointer alone moves the apple.
  if (!draggingFood) AppleFlight();
}

void TutorialScript::AppleFlight() {
  if (!apple) return;
  const float dt = engine::Time::deltaTime();
  const Vector3 here = apple->position();
  if (eatFood) {
    const Vector3 m = mouth ? mouth->position() : here;
    apple->SetPosition(Vector3::MoveTowards(here, {m.x, m.y, here.z}, kAppleSpeed * dt));
    // From full size to nothing is a distance of about 1.73, so at 5 a second the apple is gone
    // after some 0.35 seconds. The bar goes on filling after that, because eatFood stays set until
    // the next press.
    apple->localScale = Vector3::MoveTowards(apple->localScale, {0, 0, 0}, kAppleShrink * dt);
    if (tutorial::Raise(kitchenFill, kitchenPercentDisplay, kEatingPerFrame)) {
      // Setting this keeps Update from entering the kitchen step again, so the toilet is offered
      // and the idle scheduled only once.
      finishedFeeding = true;
      Offer(toaletCtrl);
      Invoke("PlayWcIddle", 1.5f);
    }
    return;
  }
  apple->SetPosition(Vector3::MoveTowards(here, appleStartPos, kAppleSpeed * dt));
  // Let go while it was shrinking into the mouth, it comes back whole, to be carried again.
  apple->localScale = Vector3::MoveTowards(apple->localScale, {1, 1, 1}, kAppleShrink * dt);
  // The exact comparison relies on MoveTowards landing on its target once the rest is shorter than
  // a step. The hint stays hidden during a drag because this method is not run then.
  if (apple->position().y == appleStartPos.y) ui::SetActive(TaskHint(kitchenCtrl), true);
}

// ---------------- toilet: the pet is busy behind the door ----------------

void TutorialScript::ToiletStep() {
  // No touch is needed here: the bar fills for as long as the room is shown, and the lines below
  // run once, when it is full.
  if (!tutorial::Raise(toaletFill, toaletPercentDisplay, kToiletPerFrame)) return;
  finishedUsingToalet = true;
  // A missing door or animator costs only the fade; the two scheduled steps still follow, the
  // pet's at 0.2 seconds and the panel's at 1.6.
  if (auto* door = tutorial::Child(toaletUI, 0))
    if (auto* fade = door->GetComponent<engine::Animator>()) fade->Play("wcFlashFade", 0, 0);
  Invoke("ActivateCharacterAfterToalet", 0.2f);
  Invoke("DeactivateToaletUI", 1.6f);
}

// ---------------- bedroom: the lamp off, sleep, the lamp on ----------------

void TutorialScript::BedroomStep() {
  // Read before the bar is raised below, so the lamp can be lit again from the frame after the one
  // that fills it.
  const bool full = ui::GetFill(bedroomFill) >= 1;
  // The lamp answers in two states only: lit with the bar not full, or dark with it full. In the
  // two seconds between the switch and the start of sleep it is dark and not full, so presses do
  // nothing.
  if (Input::GetMouseButtonDown(0) && !increaseSleep && TouchedCollider() == "bedroom_lamp") {
    if (isLampOn && !full) LightsOff();
    else if (!isLampOn && full) LightsOn();
  }
  if (!isLampOn && increaseSleep && tutorial::Raise(bedroomFill, bedroomPercentDisplay, kSleepPerFrame)) {
    // Clearing this lets lamp presses through again. The same hint object served for switching
    // off, so its line is changed before it is shown.
    increaseSleep = false;
    tutorial::ShowLine(TaskHint(bedroomCtrl), tutorial::kLampOnLine);
    ui::SetActive(TaskHint(bedroomCtrl), true);
  }
}

void TutorialScript::LightsOff() {
  isLampOn = false;
  ui::SetActive(TaskHint(bedroomCtrl), false);
  ui::SetActive(bedroomDarknes, true);
  anim::Play(characterAnimator, "spPocetnaTutorial", 0, 0);
  if (AudioManager::Instance) AudioManager::Instance->PlayLightSwitchSound();
  Invoke("StartIncreaseSleep", 2);
}

void TutorialScript::LightsOn() {
  ui::SetActive(bedroomDarknes, false);
  isLampOn = true;
  finishedSleeping = true;
  ui::SetActive(TaskHint(bedroomCtrl), false);
  if (AudioManager::Instance) AudioManager::Instance->PlayLightSwitchSound();
  anim::Play(characterAnimator, "spBudjenjeTutorial", 0, 0);
  // A stored name means the tutorial is over and the hint points at the skip button; otherwise
  // naming is offered, with the default only written into the field.
  if (engine::SettingsStore::HasKey("PetName")) {
    ui::SetActive(tutorial::Child(skipButton, 0), true);
  } else {
    ui::SetActive(renamePetButton, true);
    ui::SetActive(tutorial::Child(renamePetButton, 0), true);
    if (inputFieldText) inputFieldText->SetText(kDefaultPetName);
  }
}

}  // namespace petnook
