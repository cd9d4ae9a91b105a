/*
 * Opens and removes the prize-wheel panel: ShowSpinMenu clones the template under the main canvas
 * and keeps the clone in newSpinMenu, and Claim or CloseSpinMenu destroys it. Opening hides the
 * banner and the pet, so both ways out bring the two back. Without a level manager, a canvas or a
 * template, the call only logs, before anything is hidden.
 */
#include "game/rewards/WheelOffers.hpp"

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_TimeManager.hpp"
#include "game/core/UiBits.hpp"
#include "game/rewards/RewardSounds.hpp"
#include "game/shell/AdManager.hpp"

namespace petnook {
using engine::GameObject;

namespace {
void showPet(bool shown) {
  if (LevelManagerScript::Instance) ui::SetActive(LevelManagerScript::Instance->character, shown);
}
void removeSpinMenu() {
  if (GameObject* menu = WheelOffers::newSpinMenu.get()) engine::Destroy(menu);
  WheelOffers::newSpinMenu = {};
}
}  // namespace

void WheelOffers::PlayClickSound() { reward_sounds::Click(); }

void WheelOffers::ShowSpinMenu() {
  LevelManagerScript* l = LevelManagerScript::Instance;
  if (!l || !l->canvas) {
    engine::Debug::Log("The wheel opens only in the main scene");
    return;
  }
  if (!spinMenuTemplate) {
    engine::Debug::Log("The wheel panel has no template");
    return;
  }
  AdManager::HideBanner();
  GameObject* menu = engine::Instantiate(spinMenuTemplate, l->canvas->transform());
  newSpinMenu = menu;
  if (auto* rt = engine::ui::RectTransform::Of(menu)) {
    rt->Stretch();
    rt->localScale = {1, 1, 1};
    rt->anchoredPosition = {0, 0};
    rt->localPosition = {0, 0, 0};
  }
  showPet(false);
}

void WheelOffers::Claim() {
  if (shouldSetSpinTime) S_TimeManager::SetLastSpinTime();
  // Set back after the line above has read it, so a false value skips the cool-down for one claim.
  shouldSetSpinTime = true;
  showPet(true);
  removeSpinMenu();
  AdManager::ShowBanner();
}

void WheelOffers::CloseSpinMenu() {
  showPet(true);
  removeSpinMenu();
  AdManager::ShowBanner();
}

// Forgets the panel without destroying it; spinMenuTemplate keeps its value.
void WheelOffers::Reset() {
  newSpinMenu = {};
  shouldSetSpinTime = true;
}
static engine::ResetOnRestart reset("WheelOffers", WheelOffers::Reset);

}  // namespace petnook
