/*
 * Runs the meal mixer from the tap on an ingredient to the payment. CheckIfHasIngredient ticks the
 * ingredient on the cards still active, hides the cards without it and starts the flight; Update
 * then moves the picture through Fly until Landed, which takes the coins for a finished meal. New
 * taps are refused while objectMoving is set. madeItem and price carry the finished meal from the
 * tap to the landing, and SetMealsBackToDefaultState clears both. The meal arrows only reorder
 * siblings under mealHolder, while the ingredient arrows combine the pager's page with ctrl, the
 * first page of the pair on show.
 */
#include "game/kitchen/MixerMenuScript.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/AnimBits.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/SharedPopups.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/kitchen/KitchenShopScript.hpp"
#include "game/kitchen/ScrollRectSnapMixer.hpp"
#include "game/kitchen/UiPlacing.hpp"
#include "game/shell/AdManager.hpp"

namespace petnook {
using engine::GameObject;

namespace {
AudioManager* bank() { return AudioManager::Instance; }
void lockedSound() {
  if (bank()) bank()->PlayItemLockedtSound();
}
void showPet(bool shown) {
  if (LevelManagerScript::Instance) ui::SetActive(LevelManagerScript::Instance->character, shown);
}
engine::Animator* animatorOf(GameObject* go) { return go ? go->GetComponent<engine::Animator>() : nullptr; }
int childCount(GameObject* go) { return go->transform()->childCount(); }
GameObject* child(GameObject* go, int i) { return go->transform()->GetChild(i)->gameObject(); }
}  // namespace

MixerMenuScript::MixerMenuScript() {
  // Landed passes this first name to Invoke as text, so the two spellings must stay the same.
  Expose("SetMealsBackToDefaultState", &MixerMenuScript::SetMealsBackToDefaultState);
  Expose("CloseMixerMenu", &MixerMenuScript::CloseMixerMenu);
  Expose("PlayMixerSound", &MixerMenuScript::PlayMixerSound);
  Expose("PlayPlateSound", &MixerMenuScript::PlayPlateSound);
}

void MixerMenuScript::Awake() { SetMealsBackToDefaultState(); }

engine::Animator* MixerMenuScript::PanelAnimator() const { return gameObject()->GetComponent<engine::Animator>(); }

// The name must match exactly, and a slot without children is passed over, so a slot returned from
// here has a tick for TickOf to find.
GameObject* MixerMenuScript::SlotOf(GameObject* card, const std::string& ingredient) {
  if (!card) return nullptr;
  // The last child is decoration, never a slot.
  for (int i = 0; i + 1 < childCount(card); ++i)
    if (child(card, i)->name == ingredient && childCount(child(card, i)) > 0) return child(card, i);
  return nullptr;
}

GameObject* MixerMenuScript::TickOf(GameObject* slot) { return slot && childCount(slot) > 0 ? child(slot, 0) : nullptr; }

void MixerMenuScript::RefreshCoins() { ui::SetText(coinDisplay, std::to_string(CoinAndLevelManager::totalCoins)); }

void MixerMenuScript::ShowMixerMenu() {
  gameObject()->SetActive(true);  // the first showing resets the mixer (Awake)
  RefreshCoins();
  showPet(false);
  AdManager::HideBanner();
  if (LevelManagerScript::Instance) LevelManagerScript::Instance->StopRecorder();
}

void MixerMenuScript::SetMealsBackToDefaultState() {
  // The reset after a failed payment is scheduled: the panel may have been closed meanwhile, and then
  // the kitchen keeps its pet and its banner.
  const bool shown = ui::IsShown(gameObject());
  RefreshCoins();
  if (shown) AdManager::HideBanner();
  gotToFirstPos = false;
  price = 0;
  activeIngredients = 0;
  objectMoving = false;
  madeItem = false;
  ui::SetActive(resetButton, false);
  ui::SetActive(mealDoneEffect, false);
  ui::SetActive(mealDoneDisplay, false);
  if (movingObject) movingObject->gameObject()->SetActive(false);
  if (movingObject) movingObject->localScale = {1, 1, 1};
  // The finishing animation lets go of the finished meal's picture.
  anim::Play(PanelAnimator(), "NullState", 0, 0);
  // Moving each card to the end in turn leaves the siblings in the order of `meals`, with the last
  // recipe in front, however the meal arrows had shuffled them.
  for (GameObject* card : meals) {
    card->SetActive(true);
    card->transform()->SetAsLastSibling();
    for (int i = 0; i + 1 < childCount(card); ++i)
      if (GameObject* tick = TickOf(child(card, i))) tick->SetActive(false);
  }
  ui::SetInteractable(nextMealButton, true);
  ui::SetInteractable(previousMealButton, true);
  engine::Debug::Log("RESETING");
  if (bank() && bank()->effectsAsrc) bank()->effectsAsrc->Stop();
  if (shown) showPet(false);
}

// Handles one tap on an ingredient. Food for a completed recipe is granted here, while its coins
// are taken only in Landed, so the two must agree on the price and on the coin test.
void MixerMenuScript::CheckIfHasIngredient(const std::string& ingredient) {
  if (objectMoving) {
    lockedSound();
    return;
  }
  ui::SetActive(resetButton, true);
  anim::Play(animatorOf(resetButton), "NullState", 0, 0);
  time = 0;
  // Counted before the loop because the completion test below has to include this tap.
  ++activeIngredients;

  int took = 0;
  for (size_t i = 0; i < meals.size(); ++i) {
    GameObject* card = meals[i];
    // Cards hidden by earlier taps stay out. Until a meal is finished, each card still active
    // therefore has all the ingredients ticked so far, and activeIngredients equals the number of
    // ticks on it.
    if (!card->activeSelf()) continue;
    GameObject* slot = SlotOf(card, ingredient);
    if (!slot) {
      card->SetActive(false);
      continue;
    }
    GameObject* tick = TickOf(slot);
    if (tick->activeSelf()) {
      // Already in the mixer: a second tap places nothing and counts for nothing.
      --activeIngredients;
      return;
    }
    tick->SetActive(true);
    if (took == 0 && bank()) bank()->PlayItemBoughtSound();
    ++took;
    const int children = childCount(card);
    // The number of children tells the recipe's size: on the third tap a card with seven children
    // is complete, while one with nine stays in play and needs a fourth.
    if ((children == 7 && activeIngredients == 3) || (children == 9 && activeIngredients == 4)) {
      madeItem = true;
      ui::SetActive(resetButton, false);
      // A recipe without an entry in mealTotalPrices costs 0.
      const int32_t mealPrice = i < mealTotalPrices.size() ? mealTotalPrices[i] : 0;
      // The player gets the food only if the coins suffice now; otherwise the meal still counts as
      // made, and Landed shows the notice and schedules the reset.
      if (CoinAndLevelManager::totalCoins >= mealPrice && KitchenShopScript::Instance)
        KitchenShopScript::Instance->AddMixerFoodToOwnedFoodList(static_cast<int>(i));
      if (mealDoneDisplay) {
        if (i < doneMealsSprites.size()) mealDoneDisplay->sprite = doneMealsSprites[i];
        // At scale zero the finished picture can't be seen while the last ingredient is still
        // flying.
        mealDoneDisplay->transform()->localScale = {0, 0, 0};
      }
      price = mealPrice;
      card->SetActive(false);
      // One tap finishes at most one meal: cards later in the list are neither ticked nor hidden.
      break;
    }
  }
  if (took == 0) lockedSound();
  // With two matching cards or fewer the meal arrows are switched off until the reset. With none,
  // every card is now hidden and nothing flies, which leaves the reset button as the way on.
  if (took <= 2) {
    anim::Play(animatorOf(resetButton), "CurrencyHolderAnim", 0, 0);
    ui::SetInteractable(nextMealButton, false);
    ui::SetInteractable(previousMealButton, false);
    if (took == 0) return;
  }
  // The flight starts at the first picture whose object name contains the ingredient's name;
  // unlike in SlotOf, the names need not be equal.
  for (engine::ui::RectTransform* picture : ingredientsPositions) {
    if (!picture || picture->gameObject()->name.find(ingredient) == std::string::npos) continue;
    if (!movingObject) break;
    kitchen_ui::PlaceOnScreen(movingObject, picture->screenCenter());
    auto* from = picture->gameObject()->GetComponent<engine::ui::Image>();
    auto* to = movingObject->gameObject()->GetComponent<engine::ui::Image>();
    if (from && to) to->sprite = from->sprite;
    movingObject->gameObject()->SetActive(true);
    objectMoving = true;
    break;
  }
}

void MixerMenuScript::Update() {
  if (objectMoving) Fly();
  LightPageDot();
}

void MixerMenuScript::LightPageDot() {
  // The pager counts only within the pair on show: with ctrl at 2 and the pager on its page 1, dot
  // 3 is lit.
  const int inView = ctrl + (ingredientPager ? ingredientPager->TargetPage() : 0);
  for (size_t i = 0; i < pageDots.size(); ++i)
    if (pageDots[i]) pageDots[i]->sprite = static_cast<int>(i) == inView ? pageDotOn : pageDotOff;
}

// Moves the picture one frame along a quadratic curve that starts from its current position, not
// from a stored start, so it is drawn in faster than on a fixed curve. At t = 0.5 the weights are
// 0.25, 0.5 and 0.25; at t = 1, after one second, only mixerPosLast counts, so the picture arrives
// there exactly.
void MixerMenuScript::Fly() {
  if (!movingObject || !mixerPos || !mixerPosLast) {
    objectMoving = false;
    return;
  }
  time += engine::Time::deltaTime();
  const float t = engine::Mathf::Clamp01(time);
  const engine::Vector2 p0 = movingObject->anchoredPosition, p1 = mixerPos->anchoredPosition,
                        p2 = mixerPosLast->anchoredPosition;
  movingObject->anchoredPosition = p0 * ((1 - t) * (1 - t)) + p1 * (2 * (1 - t) * t) + p2 * (t * t);
  const engine::Vector2 at = movingObject->anchoredPosition;
  // Shrinking and landing wait until the picture has dropped below mixerPos; otherwise a picture
  // passing the height of mixerPosLast on its way could land too early.
  if (!gotToFirstPos) {
    if (at.y < p1.y) gotToFirstPos = true;
    return;
  }
  const float distance = engine::Vector2::Distance(at, p2);
  // The scale runs on from full size without a jump: 1 at distance 100, 0.4 at distance 40.
  if (distance < kShrinkDistance) movingObject->localScale = {distance * 0.01f, distance * 0.01f, 1};
  if (engine::Mathf::Approximately(at.y, p2.y)) Landed();
}

// Ends a flight, called by Fly on arrival or by CloseMixerMenu ahead of time. The scale is
// restored because the same object carries the next ingredient. An ingredient that completes no
// recipe stops at the madeItem test.
void MixerMenuScript::Landed() {
  movingObject->gameObject()->SetActive(false);
  movingObject->localScale = {1, 1, 1};
  objectMoving = false;
  if (!madeItem) return;
  if (CoinAndLevelManager::totalCoins < price) {
    SharedPopups::Notify(kNotEnoughCoins);
    lockedSound();
    // The delay leaves the cards as they are for half a second before the reset brings them all
    // back.
    Invoke("SetMealsBackToDefaultState", 0.5f);
    return;
  }
  CoinAndLevelManager::totalCoins -= price;
  LevelManagerScript::UpdateGemAndCoinDisplays(0, 0);
  RefreshCoins();
  anim::Play(PanelAnimator(), "MealDoneAnim", 0, 0);
  // The finished meal stays on show; the reset button (hidden when the meal completed) is the way to
  // cook the next one.
  ui::SetActive(resetButton, true);
  anim::Play(animatorOf(resetButton), "CurrencyHolderAnim", 0, 0);
}

// Sends the front card, the last active sibling, to the back. With A, B, C and C in front the
// order becomes C, A, B, and B shows. Child 0 is left out because it is already at the back.
void MixerMenuScript::NextMeal() {
  if (!mealHolder) return;
  engine::Transform* holder = mealHolder;
  for (int i = holder->childCount() - 1; i >= 1; --i)
    if (holder->GetChild(i)->gameObject()->activeSelf()) {
      holder->GetChild(i)->SetAsFirstSibling();
      return;
    }
}

// Undoes NextMeal: the rearmost active card comes to the front, so C, A, B becomes A, B, C again.
void MixerMenuScript::PreviousMeal() {
  if (!mealHolder) return;
  engine::Transform* holder = mealHolder;
  for (int i = 0; i < holder->childCount(); ++i)
    if (holder->GetChild(i)->gameObject()->activeSelf()) {
      holder->GetChild(i)->SetAsLastSibling();
      return;
    }
}

// Works on the pair that ctrl points at, so callers hide the old pair before changing ctrl and
// show the new one after.
void MixerMenuScript::ShowPages(bool shown) {
  const int count = static_cast<int>(ingredientsGroups.size());
  for (int p : {ctrl, ctrl + 1})
    if (p >= 0 && p < count) ui::SetActive(ingredientsGroups[static_cast<size_t>(p)], shown);
  // A new pair of pages starts at its first.
  if (shown && ingredientPager) ingredientPager->Init();
}

void MixerMenuScript::NextIngredientGroup() {
  if (ingredientsGroups.empty()) return;
  ShowPages(false);
  ctrl += 2;
  if (ctrl >= static_cast<int>(ingredientsGroups.size())) ctrl = 0;
  ShowPages(true);
}

// Steps back one pair and wraps round at the start: with six pages, ctrl goes from 0 to 4.
void MixerMenuScript::PreviousIngredientGroup() {
  if (ingredientsGroups.empty()) return;
  ShowPages(false);
  ctrl -= 2;
  if (ctrl < 0) ctrl = static_cast<int>(ingredientsGroups.size()) - 2;
  ShowPages(true);
}

void MixerMenuScript::NextIngredientPage() {
  if (ingredientPager && ingredientPager->TargetPage() == 0) ingredientPager->MoveToNext();
  else NextIngredientGroup();
}

void MixerMenuScript::PreviousIngredientPage() {
  if (ingredientPager && ingredientPager->TargetPage() == 1) {
    ingredientPager->MoveToPrevious();
    return;
  }
  // The pair has to change first, since ShowPages sets the pager back to its first page;
  // ShowPage(1) then turns to the second, the page just before the one the player left.
  PreviousIngredientGroup();
  if (ingredientPager) ingredientPager->ShowPage(1);
}

// Closing does not reset the mixer, so ticks and hidden cards are still there at the next opening
// unless a reset has run.
void MixerMenuScript::CloseMixerMenu() {
  // The finished meal is on the shelf from the moment it completes; an ingredient still flying lands at
  // once, so the meal is paid for now and not left free until the mixer is opened again.
  if (objectMoving && movingObject) Landed();
  if (KitchenShopScript* shop = KitchenShopScript::Instance) {
    shop->LoadOwnedFood();
    shop->UpdatePlateDisplays();
  }
  showPet(true);
  gameObject()->SetActive(false);
  AdManager::ShowBanner();
}

void MixerMenuScript::PlayMixerSound() {
  if (bank() && bank()->effectsEnabled && bank()->effectsAsrc && mixerSound) bank()->effectsAsrc->PlayOneShot(mixerSound);
}

void MixerMenuScript::PlayPlateSound() {
  if (bank() && bank()->effectsEnabled && bank()->effectsAsrc && plateSound) bank()->effectsAsrc->PlayOneShot(plateSound);
}

}  // namespace petnook
