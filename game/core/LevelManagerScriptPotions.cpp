// Potions: the panel a potion button opens, the potions for gems or for a video, and the kitchen's
// potions, which were paid for in the food shop. Each fills its meter and pays experience for the
// amount filled.
#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/core/SharedPopups.hpp"
#include "game/uikit/Panels.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/core/UsePotionScript.hpp"
#include "game/shell/AdManager.hpp"

namespace petnook {
using engine::Debug;

namespace {
constexpr const char* kNotEnoughGems = "You dont have enogh gems to buy this item!";

// Experience for filling a meter: the missing part in whole percent, rounded up, in single precision as
// the meters are kept (0.37 pays 63, 0.4 pays 61).
int pointsToFill(float meter) { return static_cast<int>(std::ceil((1.0f - meter) * 100.0f)); }

// For gems the price is taken or the player told there are too few; after a video there is nothing to pay.
bool paid(int32_t price) {
  if (!UsePotionScript::useGems) return true;
  if (CoinAndLevelManager::totalGems < price) {
    SharedPopups::Notify(kNotEnoughGems);
    return false;
  }
  CoinAndLevelManager::totalGems -= price;
  CoinAndLevelManager::SaveCoinsAndGems();
  LevelManagerScript::UpdateGemAndCoinDisplays(0, 0);
  return true;
}

void reportVideo(const char* potion) {
  if (!UsePotionScript::useGems) AdManager::FlurryStackedEvent("WatchedVideo", potion);
}
}  // namespace

void LevelManagerScript::ShowUsePotionPanel(int potionID) {
  potionToUseId = potionID;
  newPotionMenu = ui::OpenPanel(potionPanelTemplate, canvas, "potion panel");
  StopRecorder();
}

void LevelManagerScript::DrinkHappinessPotion() {
  Debug::Log("Used happines Potion");
  ui::SetActive(happinesPotionButton, false);
  if (paid(UsePotionScript::happinesPotionPrice)) {
    XpChange(pointsToFill(S_HappinesManager::currentHappinesLevel));
    S_HappinesManager::currentHappinesLevel = 1;
    reportVideo("Potion-Happiness");
  }
  CheckStates();
}

void LevelManagerScript::DrinkHungerPotion() {
  Debug::Log("Used hunger Potion");
  ui::SetActive(hungerPotionButton, false);
  if (paid(UsePotionScript::hungerPotionPrice)) {
    XpChange(pointsToFill(S_HungerManager::currentHungerLevel));
    S_HungerManager::currentHungerLevel = 1;
    reportVideo("Potion-Hugner");
  }
  CheckStates();
}

void LevelManagerScript::DrinkSleepPotion() {
  Debug::Log("Used sleep Potion");
  ui::SetActive(sleepPotionButton, false);
  if (paid(UsePotionScript::sleepPotionPrice)) {
    anim::SetBool(characterAnimator, "isSleepy", false);
    if (S_SleepManager::isSleeping) {
      WakeUp(false);  // pays for the sleep so far
      anim::Play(characterAnimator, "otvaraoci", 0, 0);
      Invoke("TurnLightOn", kTurnLightOnAfterSleepPotion);
    }
    XpChange(pointsToFill(S_SleepManager::currentSleepLevel));
    S_SleepManager::currentSleepLevel = 1;
    reportVideo("Potion-Sleep");
  }
  CheckBedroomState();
}

void LevelManagerScript::DrinkMAXPotion() {
  Debug::Log("Used toalet Potion");
  stateBeforeWc = 1;
  ui::SetActive(toaletPotionButton, false);
  XpChange(100);
  S_WCManager::currentWcLevel = 1;
  S_HappinesManager::currentHappinesLevel = 1;
  S_HungerManager::currentHungerLevel = 1;
  S_SleepManager::currentSleepLevel = 1;
  CheckStates();
}

void LevelManagerScript::DrinkHappinessPotionFromKitchen() {
  XpChange(pointsToFill(S_HappinesManager::currentHappinesLevel));
  S_HappinesManager::currentHappinesLevel = 1;
  CheckStates();
}

void LevelManagerScript::DrinkHungerPotionFromKitchen() {
  XpChange(pointsToFill(S_HungerManager::currentHungerLevel));
  S_HungerManager::currentHungerLevel = 1;
  CheckStates();
}

// Unlike the sleep potion from the panel, it neither wakes the pet nor touches its sleepy flag.
void LevelManagerScript::DrinkSleepPotionFromKitchen() {
  XpChange(pointsToFill(S_SleepManager::currentSleepLevel));
  S_SleepManager::currentSleepLevel = 1;
  CheckStates();
}

static engine::ResetOnRestart reset("LevelManagerScript potions", [] { LevelManagerScript::potionToUseId.reset(); });

}  // namespace petnook
