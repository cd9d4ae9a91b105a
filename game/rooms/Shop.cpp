/*
 * Runs the sound and the popups of a shop visit. StartMusic and StopMusic form a pair around it:
 * the first keeps the running loop in setAside, the second puts it back and empties setAside. The
 * two offers only play a sound and open a popup; no coins or gems are taken here.
 */
#include "game/rooms/Shop.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/ui/text.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook::shop {
namespace {
engine::AudioClipPtr setAside;  // the loop that played before the shop opened
engine::ResetOnRestart reset("shop", [] { setAside.reset(); });
}  // namespace

void StartMusic() {
  AudioManager* bank = AudioManager::Instance;
  if (!bank || !bank->musicAsrc) return;
  engine::AudioSource* music = bank->musicAsrc;
  // The clip test matters when StartMusic runs twice: without it the shopping tune would be set
  // aside as the house loop.
  if (music->isPlaying() && music->clip != bank->shoppingSound) {
    setAside = music->clip;
    music->Stop();
  }
  bank->PlayShoppingSound();
}

void StopMusic() {
  AudioManager* bank = AudioManager::Instance;
  if (!bank || !bank->musicAsrc) return;
  bank->StopShoppingSound();
  if (!setAside) return;
  engine::AudioSource* music = bank->musicAsrc;
  music->clip = setAside;
  music->loop = true;
  music->Play();
  setAside.reset();
}

void OfferPurchase(const std::string& name, int price, int gems) {
  const bool useGems = SoldForGems(gems);
  const int shown = ShownPrice(price, gems);
  const int balance = useGems ? CoinAndLevelManager::totalGems : CoinAndLevelManager::totalCoins;
  if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
  PopUpManagerScript* popups = PopUpManagerScript::Instance;
  if (!popups) return;
  // A price of 200 with 5 gems compares 5 with totalGems; with 0 gems it compares 200 with
  // totalCoins. A balance equal to the price is enough.
  if (balance < shown)
    popups->ShowNotificationPopup(useGems ? PopUpManagerScript::kNotEnoughGems : PopUpManagerScript::kNotEnoughCoins);
  else
    popups->ShowAdaptLookShopPopup(name, std::to_string(shown), useGems);
}

void OfferEarlyPurchase(const std::string& name, int levelRequired, int altPrice) {
  if (AudioManager::Instance) AudioManager::Instance->PlayItemLockedtSound();
  if (PopUpManagerScript::Instance)
    PopUpManagerScript::Instance->ShowLevelNotHighEnoughToBuy(name, std::to_string(levelRequired), altPrice, true);
}

void SetBadge(engine::GameObject* badge, int count) {
  if (!badge) return;
  // A hidden badge keeps its old label, which is rewritten when the count is next not 0.
  badge->SetActive(count != 0);
  if (count != 0 && badge->transform()->childCount() > 0)
    ui::SetText(badge->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>(), std::to_string(count));
}

}  // namespace petnook::shop
