// Sleep in the dark bedroom, waking, and the toilet sequence.
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/core/StoredNumbers.hpp"
#include "game/shell/NativeADControl.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {
using engine::SettingsStore;

namespace {
void lightSwitchSound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayLightSwitchSound();
}
// A missing button, sprite or Image component leaves the switch with the picture it had.
void showSwitchSprite(engine::ui::Button* button, const engine::SpritePtr& sprite) {
  if (!button || !sprite) return;
  if (auto* img = button->gameObject()->GetComponent<engine::ui::Image>()) img->sprite = sprite;
}
// Rounds up, so any started percent counts as a whole one: 0.123 becomes 12.3 and reads "13%".
std::string ceilPercent(float v) { return std::to_string(static_cast<int>(std::ceil(v * 100.0f))) + "%"; }
}  // namespace

// Toggles on the sleeping flag, not on the light. Waking takes effect here at once, while going to
// bed only starts the animation and darkens the room; isSleeping stays false until StartSleeping
// runs.
void LevelManagerScript::BedroomLightSwitch() {
  lightSwitchSound();
  if (S_SleepManager::isSleeping) {
    anim::Play(characterAnimator, "spbudjenjeByForce", 0, 0);
    SettingsStore::SetInt("sleepingNow", 0);
    TurnLightOn();
    anim::SetBool(characterAnimator, "isSleeping", false);
    // Must be cleared before WakeUp, which pays experience only while this flag is still set. The
    // _Sleep loop sees the same flag on its next pass and ends.
    S_SleepManager::isSleeping = false;
    WakeUp(true);  // interrupted: nothing is paid
  } else {
    engine::Debug::Log("stoping recorder");
    anim::SetLayerWeight(characterAnimator, 1, 0);
    anim::Play(characterAnimator, "GoToSleep", 0, 0);
    // The sleep itself starts with the falling-asleep animation's event.
    TurnLightOff();
  }
  CheckBedroomState();
}

// Switch picture, darkness and bedroom ad change together here and in TurnLightOn. Neither touches
// the sleep state, so both can also be called from the pet's animation through MivAnimatorScript.
void LevelManagerScript::TurnLightOff() {
  showSwitchSprite(sleepButton, ligthOff);
  ui::SetActive(darknessObj, true);
  StopRecorder();
  NativeADControl::ShowBedroomNativeAD();
}

void LevelManagerScript::TurnLightOn() {
  showSwitchSprite(sleepButton, lightOn);
  ui::SetActive(darknessObj, false);
  NativeADControl::HideBedroomNativeAD();
}

// The flag has to be set before the sequence starts, because _Sleep leaves on its first pass when
// it finds it false.
void LevelManagerScript::StartSleeping() {
  S_SleepManager::isSleeping = true;
  StartSequence(_Sleep());
}

// Raises the sleep level once per interval until isSleeping is cleared elsewhere. It has no upper
// limit of its own: CheckBedroomState notices the full level and schedules the wake-up.
engine::Sequence LevelManagerScript::_Sleep() {
  float counter = 0;
  ui::SetText(sleepPercent, ceilPercent(S_SleepManager::currentSleepLevel));
  // Zero or no stored value means that no start level is held. One already there is kept, so
  // WakeUp counts the rise from that earlier level.
  if (stored::Meter("sleepValueBeforeSleep").value_or(0) == 0) {
    SettingsStore::SetFloat("sleepValueBeforeSleep", S_SleepManager::currentSleepLevel);
    SettingsStore::Save();
  }
  for (;;) {
    // Tested before the tick, so a sleep ended during the wait gains nothing more and its percent
    // text is hidden.
    if (!S_SleepManager::isSleeping) {
      DeactivatePercents();
      co_return;
    }
    S_SleepManager::TickPositive();
    ui::SetActive(sleepPercent, true);
    counter += S_SleepManager::increasePerTick * 100.0f;
    if (counter >= 1) {
      // The text is refreshed only after enough gain, not on each tick. With increasePerTick at
      // 0.006 the counter goes 0.6, 1.2 and refreshes on the second tick; from -1 it then takes
      // four ticks (-0.4, 0.2, 0.8, 1.4).
      counter = -1;
      ui::SetText(sleepPercent, ceilPercent(S_SleepManager::currentSleepLevel));
    }
    co_await engine::Seconds{timeInerval};
  }
}

// Ends the sleep without going through WakeUp, so no experience is paid and the stored start level
// stays as it is.
void LevelManagerScript::StopSleeping() {
  TurnLightOn();
  if (AudioManager::Instance) AudioManager::Instance->StopHrkanjeAudio();
  S_SleepManager::isSleeping = false;
  SettingsStore::SetInt("bedroomLast", 0);
  SettingsStore::SetInt("sleepingNow", 0);
}

void LevelManagerScript::WakeUp(bool playSound) {
  wakeUpPending_ = false;
  ui::SetInteractable(sleepButton, true);
  SettingsStore::SetInt("sleepingNow", 0);
  // Pays one point per percent gained, rounded up, and only if nothing has ended the sleep before:
  // from 0.40 to 0.995 the rise is 59.5, which pays 60.
  if (S_SleepManager::isSleeping) {
    const float rise = S_SleepManager::currentSleepLevel - stored::Meter("sleepValueBeforeSleep").value_or(0);
    XpChange(static_cast<int>(std::ceil(rise * 100.0f)));
  }
  S_SleepManager::isSleeping = false;
  // Back to the "no start level" mark that _Sleep tests; it must come after the rise has been
  // worked out from it.
  SettingsStore::SetFloat("sleepValueBeforeSleep", 0);
  if (playSound) lightSwitchSound();
}

engine::Sequence LevelManagerScript::_WakeUpDelayed() {
  co_await engine::Seconds{1.1f};
  WakeUp(true);
}

// Turns the meters into mood flags, for the game and the animator alike. Hunger, dirt and
// unhappiness switch at 0.5, with exactly 0.5 still counting as content. Sleepiness uses two
// limits: below 0.85 it goes on, above 0.99 off, and between them, say at 0.9, it keeps its last
// state so that it doesn't flicker.
void LevelManagerScript::CheckBedroomState() {
  if (!checkBedroomState || !PetShown()) return;
  S_HungerManager::isHungry = S_HungerManager::currentHungerLevel < 0.5f;
  anim::SetBool(characterAnimator, "isHungry", S_HungerManager::isHungry);
  S_WCManager::isDirty = S_WCManager::currentWcLevel < 0.5f;
  anim::SetBool(characterAnimator, "isDirty", S_WCManager::isDirty);
  S_HappinesManager::isUnhappy = S_HappinesManager::currentHappinesLevel < 0.5f;
  anim::SetBool(characterAnimator, "isUnhappy", S_HappinesManager::isUnhappy);
  const float sleep = S_SleepManager::currentSleepLevel;
  if (sleep < 0.85f) {
    ui::SetActive(sleepPotionButton, true);
    S_SleepManager::isSleepy = true;
    anim::SetBool(characterAnimator, "isSleepy", true);
  } else if (sleep > 0.99f) {
    ui::SetActive(sleepPotionButton, false);
    S_SleepManager::isSleepy = false;
    // Every tick checks again while the wake-up waits its 1.1 s: one wake-up is enough.
    if (S_SleepManager::isSleeping && !wakeUpPending_) {
      wakeUpPending_ = true;
      StartSequence(_WakeUpDelayed());
    }
    anim::SetBool(characterAnimator, "isSleepy", false);
    // Only the animator's flag drops now. S_SleepManager::isSleeping stays set until the delayed
    // WakeUp, which needs it to pay the experience.
    anim::SetBool(characterAnimator, "isSleeping", false);
  }
}

// The 0.58 limit lies below the 0.6 that a visit fills up to, so a visit that just ended can't be
// started again at once.
void LevelManagerScript::UseWC() {
  if (S_WCManager::currentWcLevel < 0.58f && !S_WCManager::usingShower && !S_WCManager::usingWC && !levelUpBrowsingOpen)
    StartSequence(_UseWC());
}

engine::Sequence LevelManagerScript::_UseWC() {
  engine::Debug::Log("Using WC");
  NativeADControl::HideNativeAd();
  StopRecorder();
  if (usingToaletTemplate && toaletMenu) {
    newUsingToaletObject = engine::Instantiate(usingToaletTemplate, toaletMenu->transform());
    if (auto* rt = engine::ui::RectTransform::Of(newUsingToaletObject.get())) {
      rt->localScale = {1, 1, 1};
      rt->anchoredPosition = {0, 0};
    }
  }
  checkState = false;
  // Makes CheckBedroomState return at once, so it leaves the mood flags alone during the visit.
  checkBedroomState = false;
  EnableOrDisableRoomButtons(false);
  EnableOrDisableWCButtons(false);
  UseController(defaultAnimator);
  anim::SetLayerWeight(characterAnimator, 1, 0);
  ShowOnly({{livingRoomMenu, false}, {kitchenMenu, false}, {bedroomMenu, false}, {toaletMenu, true}});
  activeRoom = Rooms::Toalet;
  ShowOnly({{livingroomHolder, false}, {kitchenHolder, false}, {toaletHolder, true}, {bedroomHolder, false}});
  PlacePet(toaletPos, petScale);
  SortPetFor(toaletHolder);
  ui::SetActive(character, false);
  ui::SetActive(wcPercent, true);
  S_WCManager::usingWC = true;
  S_WCManager::usingShower = false;
  // Taken before the first tick, as the experience at the end is the rise from this level.
  stateBeforeWc = S_WCManager::currentWcLevel;

  while (S_WCManager::currentWcLevel <= 0.6f) {
    S_WCManager::TickPositive();
    // The tick may have passed 0.6; that value is not shown, and the step after the loop settles
    // it.
    if (S_WCManager::currentWcLevel <= 0.6f) {
      const float shown = std::clamp(S_WCManager::currentWcLevel, 0.0f, 0.6f);
      ui::SetText(wcPercent, std::to_string(static_cast<int>(std::floor(shown * 100.0f))) + "%");
      ui::SetActive(wcPercent, true);
    }
    co_await engine::Seconds{timeInerval};
  }
  // Trims a small overshoot: 0.595 plus a tick of 0.01 gives 0.605, which becomes 0.6. From 0.615
  // up the level is kept as it is. This precedes the payment, so a visit begun at 0.305 pays for
  // 29.5 percent, rounded up to 30.
  if (S_WCManager::currentWcLevel < 0.615f) {
    S_WCManager::currentWcLevel = 0.6f;
    ui::SetText(wcPercent, "60%");
  }
  XpChange(static_cast<int>(std::ceil((S_WCManager::currentWcLevel - stateBeforeWc) * 100.0f)));
  // The delay leaves the final percent readable for a moment.
  Invoke("DeactivatePercents", 0.75f);
  if (newUsingToaletObject) {
    anim::Play(newUsingToaletObject->GetComponent<engine::Animator>(), "wcFlashFade", 0, 0);
    // Destroyed late so that the fade started above has time to play.
    engine::Destroy(newUsingToaletObject.get(), 1.8f);
  }
  EnableOrDisableRoomButtons(true);
  EnableOrDisableWCButtons(true);
  checkState = true;
  CheckStates();
  S_WCManager::usingWC = false;
  S_WCManager::usingShower = false;
  // With the exit menu open, the pet and the ad stay hidden.
  if (!ui::IsShown(exitMenu)) {
    ui::SetActive(character, true);
    NativeADControl::ShowNativeAd();
  }
}

// The entries are used without a null test, so wcButtons must hold only live buttons.
void LevelManagerScript::EnableOrDisableWCButtons(bool enabled) {
  for (auto* b : wcButtons) b->SetEnabled(enabled);
}

}  // namespace petnook
