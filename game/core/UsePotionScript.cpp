/*
 * Turns a tap on the potion panel into a call on the main scene, then closes the panel. SetUp, run
 * on each enable, rewires the buttons from the static potion id and the video flag. A gem tap
 * calls the potion operation directly, whereas a video tap shows the video and schedules a Drink
 * method by name, which checks the watched flag before calling the same operation. Both paths end
 * in PlayAnimReverse, which locks the buttons and schedules the panel's destruction.
 */
#include "game/core/UsePotionScript.hpp"

#include <functional>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/SharedPopups.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/shell/AdManager.hpp"

namespace petnook {
namespace {
constexpr const char* kVideoFailed = "Something went wrong while you were watching video";

LevelManagerScript* house() { return LevelManagerScript::Instance; }

void clickSound() {
  if (LevelManagerScript* l = house()) l->PlayClickSound();
}

// Runs the main scene's potion operation, if the main scene is still there.
std::function<void()> drink(void (LevelManagerScript::*potion)()) {
  // The scene is looked up when the button is pressed, not when the listener is made, so no
  // pointer to it is held meanwhile.
  return [potion] {
    if (LevelManagerScript* l = house()) (l->*potion)();
  };
}

void add(engine::ui::Button* b, std::function<void()> fn) {
  if (b) b->onClick.AddListener(std::move(fn));
}

// Clearing first keeps listeners from piling up: SetUp runs on each enable, and a leftover potion
// listener would run the operation twice for one tap.
void replaceWithClick(engine::ui::Button* b) {
  if (!b) return;
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener(clickSound);
}

// The watched flag is read when the delayed call runs, not at the tap; without a main scene
// neither the potion nor the message appears.
void videoCheck(void (LevelManagerScript::*potion)()) {
  LevelManagerScript* l = house();
  if (!l) return;
  if (AdManager::didFinishWatchingVideo) (l->*potion)();
  else SharedPopups::Notify(kVideoFailed);
}
}  // namespace

UsePotionScript::UsePotionScript() {
  // Invoke finds these methods by name, so the strings here must match those passed to it below.
  Expose("DrinkHappiness", &UsePotionScript::DrinkHappiness);
  Expose("DrinkHunger", &UsePotionScript::DrinkHunger);
  Expose("DrinkSleep", &UsePotionScript::DrinkSleep);
  Expose("DestroyMenu", &UsePotionScript::DestroyMenu);
}

void UsePotionScript::OnEnable() { SetUp(); }

void UsePotionScript::SetUp() {
  if (closeMenu) {
    closeMenu->onClick.RemoveAllListeners();
    closeMenu->onClick.AddListener([this] { PlayAnimReverse(); });
    closeMenu->onClick.AddListener(clickSound);
  }
  // Read once, so the visible button, `useGems` and the listeners below agree even if availability
  // changes while the panel is open.
  const bool video = AdManager::isVideoAvailable;
  ui::SetActive(buyWithAd, video);
  ui::SetActive(buyWithGems, !video);
  useGems = !video;

  replaceWithClick(buyWithAd);
  replaceWithClick(buyWithGems);
  const auto rewardVideo = [] { AdManager::ShowRewardVideo(); };
  // With no potion chosen the id becomes -1 and falls to the default, where the buttons only click
  // and close the panel.
  switch (LevelManagerScript::potionToUseId.value_or(-1)) {
    case 0:
      if (video) {
        add(buyWithAd, rewardVideo);
        add(buyWithAd, [this] { HugnerDelayed(); });
      }
      add(buyWithGems, drink(&LevelManagerScript::DrinkHungerPotion));
      PriceLabel(hungerPotionPrice);
      break;
    case 1:
      // The potion for every need is free: both buttons give it at once.
      add(buyWithAd, drink(&LevelManagerScript::DrinkMAXPotion));
      add(buyWithGems, drink(&LevelManagerScript::DrinkMAXPotion));
      break;
    case 2:
      if (video) {
        add(buyWithAd, rewardVideo);
        add(buyWithAd, [this] { SleepDelayed(); });
      }
      add(buyWithGems, drink(&LevelManagerScript::DrinkSleepPotion));
      PriceLabel(sleepPotionPrice);
      break;
    case 3:
      if (video) {
        add(buyWithAd, rewardVideo);
        add(buyWithAd, [this] { HappinessDelayed(); });
      }
      add(buyWithGems, drink(&LevelManagerScript::DrinkHappinessPotion));
      PriceLabel(happinesPotionPrice);
      break;
    default:
      break;
  }
  // Added after the potion listeners, for every id, so each choice also closes the panel.
  add(buyWithAd, [this] { PlayAnimReverse(); });
  add(buyWithGems, [this] { PlayAnimReverse(); });
  ShowPicture();
}

void UsePotionScript::PriceLabel(int32_t price) {
  if (!buyWithGems || buyWithGems->transform()->childCount() == 0) return;
  engine::GameObject* label = buyWithGems->transform()->GetChild(0)->gameObject();
  ui::SetText(label->GetComponent<engine::ui::Text>(), std::to_string(price));
}

void UsePotionScript::ShowPicture() {
  // Four sprites are needed to cover ids 0 to 3; with three, id 3 leaves the picture as it was.
  const int id = LevelManagerScript::potionToUseId.value_or(-1);
  if (!potionPicture || id < 0 || static_cast<size_t>(id) >= potionSprites.size()) return;
  potionPicture->sprite = potionSprites[static_cast<size_t>(id)];
}

// The check delay and the closing animation both last 0.5 s; a longer check delay would fall after
// the panel's destruction.
void UsePotionScript::HappinessDelayed() { Invoke("DrinkHappiness", kVideoCheckDelay); }
void UsePotionScript::HugnerDelayed() { Invoke("DrinkHunger", kVideoCheckDelay); }
void UsePotionScript::SleepDelayed() { Invoke("DrinkSleep", kVideoCheckDelay); }

void UsePotionScript::DrinkHappiness() { videoCheck(&LevelManagerScript::DrinkHappinessPotion); }
void UsePotionScript::DrinkHunger() { videoCheck(&LevelManagerScript::DrinkHungerPotion); }
void UsePotionScript::DrinkSleep() { videoCheck(&LevelManagerScript::DrinkSleepPotion); }

void UsePotionScript::PlayAnimReverse() {
  // One choice per panel: a second tap while it closes would pay twice.
  for (engine::ui::Button* b : {closeMenu, buyWithAd, buyWithGems}) ui::SetInteractable(b, false);
  anim::Play(gameObject()->GetComponent<engine::Animator>(), "potionPanelAnimReverse", 0, 0);
  Invoke("DestroyMenu", kCloseAnimationLength);
}

void UsePotionScript::DestroyMenu() { engine::Destroy(gameObject()); }

void UsePotionScript::Reset() { useGems = false; }
static engine::ResetOnRestart reset("UsePotionScript", UsePotionScript::Reset);

}  // namespace petnook
