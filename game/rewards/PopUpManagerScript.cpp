/*
 * Opens, fills and closes four popups: notification, purchase confirmation, level too low and
 * balloon, with one slot for each. A Show method has Place instantiate the template, writes its
 * texts and wires its buttons to the Close and Buy methods here. itemPrice and useGems carry the
 * terms from the opening of a purchase popup to the tap that pays. The shop links, filled in from
 * outside, then unlock what was bought. The balloon leads through a video to the gift spin.
 */
#include "game/rewards/PopUpManagerScript.hpp"

#include <charconv>

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/uikit/Panels.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/rewards/PopupReferences.hpp"
#include "game/rewards/RewardSounds.hpp"
#include "game/shell/AdManager.hpp"
#include "game/shell/TextManager.hpp"

namespace petnook {
using engine::Debug;
using engine::GameObject;
using engine::ui::Button;

namespace {
// Seconds between asking for the video and reading whether it was finished.
constexpr float kVideoCheckDelay = 1.0f;

// A canvas that is already destroyed counts as none, so popups are not hung on a scene that has
// gone.
GameObject* mainCanvas() {
  LevelManagerScript* l = LevelManagerScript::Instance;
  if (!l || !l->canvas || l->canvas->IsDestroyed()) return nullptr;
  return l->canvas;
}

// Does nothing while there is no level manager.
void showPet(bool shown) {
  if (LevelManagerScript::Instance) ui::SetActive(LevelManagerScript::Instance->character, shown);
}

// Replaces whatever listeners the button had, so one tap runs one handler. A template may leave a
// button out; null is skipped.
void wire(Button* button, std::function<void()> handler) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(handler));
}

void removePopup(engine::Ref<GameObject>& slot) { ui::ClosePanel(slot); }
}  // namespace

// Asks for the holder at each call, so the answer follows the screen as it is now. A link that is
// not live, or has no getter, counts as not selling.
bool ShopScreenLink::PriceOnScreen() const {
  if (!Live() || !priceDisplayHolder) return false;
  return ui::IsShown(priceDisplayHolder());
}

// ShowSpinAfterVideo is started through Invoke by this string. The names are matched as text, so
// their spelling has to stay as it is, "Poup" included.
PopUpManagerScript::PopUpManagerScript() {
  Expose("CloseNotificationPoup", &PopUpManagerScript::CloseNotificationPoup);
  Expose("CloseAdaptLookShopPopup", &PopUpManagerScript::CloseAdaptLookShopPopup);
  Expose("CloseLevelNotHighEnoughPopup", &PopUpManagerScript::CloseLevelNotHighEnoughPopup);
  Expose("CloseBaloonPopup", &PopUpManagerScript::CloseBaloonPopup);
  Expose("BuyThisItem", &PopUpManagerScript::BuyThisItem);
  Expose("BuyThisAsset", &PopUpManagerScript::BuyThisAsset);
  Expose("BuyItemEarly", &PopUpManagerScript::BuyItemEarly);
  Expose("ShowBaloonPopup", &PopUpManagerScript::ShowBaloonPopup);
  Expose("WatchVideoAndEnableSpin", &PopUpManagerScript::WatchVideoAndEnableSpin);
  Expose("ShowSpinAfterVideo", &PopUpManagerScript::ShowSpinAfterVideo);
}

PopUpManagerScript::~PopUpManagerScript() {
  // The test keeps a newer manager's pointer when an older one goes.
  if (Instance == this) Instance = nullptr;
  Unregister();
}

void PopUpManagerScript::Awake() {
  Instance = this;
  RegisterAs(this);
  // The manager outlives scene changes while the shop screens do not, which is why each use of a
  // shop link first asks Live().
  engine::DontDestroyOnLoad(gameObject());
}

void PopUpManagerScript::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  Unregister();
}

// Awake sets Instance, so the pointer returned is the manager that exists after the call, whether
// new or already there.
PopUpManagerScript* PopUpManagerScript::CreateIfMissing(const engine::Template& managerTemplate) {
  SharedPopups::CreateIfMissing(managerTemplate);
  return Instance;
}

// ---------------- placing ----------------

PopupReferences* PopUpManagerScript::Place(const engine::Template& tmpl, engine::Ref<GameObject>& slot,
                                           bool notification) {
  // Mini-game scenes and the make-up scene have no main canvas: notifications go on their own "Canvas".
  GameObject* parent = mainCanvas();
  if (!parent && notification) parent = GameObject::Find("Canvas");
  GameObject* popup = ui::OpenPanel(tmpl, parent, "popup");
  // On failure the slot and canvasParent keep their old values, and the Show methods stop at the
  // null.
  if (!popup) return nullptr;
  canvasParent = engine::ui::RectTransform::Of(parent);
  // Filled before the references are looked up, so the popup counts as open for the back key even
  // if its template has no PopupReferences.
  slot = popup;
  auto* refs = popup->GetComponentInChildren<PopupReferences>(true);
  if (!refs) Debug::Log("The popup template has no PopupReferences");
  return refs;
}

engine::SpritePtr PopUpManagerScript::CurrencySprite(bool gems) const { return gems ? diamondSprite : coinSprite; }

// ---------------- the four popups ----------------

void PopUpManagerScript::ShowNotificationPopup(const std::string& message) {
  PopupReferences* r = Place(notificationPopup, newNotificationPopup, true);
  if (!r) return;
  // A message with an entry in the language files shows its translation; one made up of details (a damaged
  // file's reason) has none and shows as it is.
  ui::SetText(r->firstText, TextManager::Shown(message));
  wire(r->okButton, [this] { CloseNotificationPoup(); });
}

void PopUpManagerScript::ShowAdaptLookShopPopup(const std::string& itemName, const std::string& price, bool gems) {
  int parsed = 0;
  const auto [end, ec] = std::from_chars(price.data(), price.data() + price.size(), parsed);
  // The whole string must be a number that fits an int. "250" passes; "2.5" stops at the point,
  // and an empty or too large value sets ec. A refused price returns before itemPrice and useGems
  // change and before a popup opens.
  if (ec != std::errc{} || end != price.data() + price.size()) {
    Debug::Log("Buy popup: the price \"" + price + "\" is not a whole number");
    return;
  }
  // Stored for Pay, which runs later, when the yes button is tapped.
  itemPrice = parsed;
  useGems = gems;
  Debug::Log(std::to_string(itemPrice));
  PopupReferences* r = Place(adaptLookShopPopup, newAdaptLookShopPopup, false);
  if (!r) return;
  ui::SetText(r->firstText, TextManager::Shown(itemName));
  ui::SetText(r->secondText, price);
  wire(r->noButton, [this] { CloseAdaptLookShopPopup(); });
  if (r->currencyDisplay) r->currencyDisplay->sprite = CurrencySprite(useGems);
  // The furnishing menu shows its price holder while it sells; otherwise the wardrobe is selling.
  if (inventoryShop.PriceOnScreen()) wire(r->yesButton, [this] { BuyThisItem(); });
  else wire(r->yesButton, [this] { BuyThisAsset(); });
}

void PopUpManagerScript::ShowLevelNotHighEnoughToBuy(const std::string& itemName, const std::string& levelRequired,
                                                     int price, bool gems) {
  // BuyItemEarly reads both values at the tap, for its balance test and for the payment.
  useGems = gems;
  itemPrice = price;
  PopupReferences* r = Place(levleNotHightEnoughPopup, newlevleNotHightEnoughPopup, false);
  if (!r) return;
  ui::SetText(r->firstText, TextManager::Shown(itemName));
  ui::SetText(r->secondText, levelRequired);
  ui::SetText(r->thirdText, std::to_string(price));
  if (r->currencyDisplay) r->currencyDisplay->sprite = CurrencySprite(useGems);
  wire(r->closeButton, [this] { CloseLevelNotHighEnoughPopup(); });
  wire(r->yesButton, [this] { BuyItemEarly(); });
}

void PopUpManagerScript::ShowBaloonPopup() {
  PopupReferences* r = Place(baloonPopup, newBaloonPopup, false);
  if (!r) return;
  wire(r->closeButton, [this] { CloseBaloonPopup(); });
  wire(r->yesButton, [this] { WatchVideoAndEnableSpin(); });
}

// ---------------- closing ----------------

void PopUpManagerScript::CloseNotificationPoup() {
  reward_sounds::Click();
  removePopup(newNotificationPopup);
}

void PopUpManagerScript::CloseAdaptLookShopPopup() {
  reward_sounds::Click();
  removePopup(newAdaptLookShopPopup);
}

void PopUpManagerScript::CloseLevelNotHighEnoughPopup() {
  reward_sounds::Click();
  removePopup(newlevleNotHightEnoughPopup);
}

void PopUpManagerScript::CloseBaloonPopup() {
  reward_sounds::Click();
  // WatchVideoAndEnableSpin hides the pet; closing the popup without a video makes sure it is
  // shown.
  showPet(true);
  removePopup(newBaloonPopup);
}

// ---------------- buying ----------------

void PopUpManagerScript::Pay() {
  // Takes the price from one currency without testing the balance: 10 gems and a price of 3 leave
  // 7. BuyItemEarly makes that test itself, and the other two buyers rely on whoever opened the
  // popup.
  if (useGems) CoinAndLevelManager::totalGems -= itemPrice;
  else CoinAndLevelManager::totalCoins -= itemPrice;
  // Shows both totals and saves them at once, so the purchase survives an immediate quit.
  LevelManagerScript::UpdateGemAndCoinDisplays(0, 0);
}

// The caller checked the balance before it opened the popup.
void PopUpManagerScript::BuyThisItem() {
  // Payment comes before the unlock, and the popup closes last; that close also plays the click,
  // so none is played here.
  Pay();
  if (inventoryShop.Live() && inventoryShop.BuyAndUnlockItem) inventoryShop.BuyAndUnlockItem();
  else Debug::Log("Bought a furnishing with no furnishing inventory to unlock it");
  CloseAdaptLookShopPopup();
}

// The same steps as BuyThisItem, for the wardrobe. Which of the two runs was settled when the
// popup opened.
void PopUpManagerScript::BuyThisAsset() {
  Pay();
  if (wardrobeShop.Live() && wardrobeShop.BuyAndUnlockItem) wardrobeShop.BuyAndUnlockItem();
  else Debug::Log("Bought a wardrobe item with no wardrobe to unlock it");
  CloseAdaptLookShopPopup();
}

void PopUpManagerScript::BuyItemEarly() {
  const int balance = useGems ? CoinAndLevelManager::totalGems : CoinAndLevelManager::totalCoins;
  // Here the balance is tested at the tap. A price of 50 with 40 coins takes nothing and leads to
  // a notification; with exactly 50 the purchase goes through and leaves 0.
  if (balance < itemPrice) {
    StartSequence(DelayPopUp());
  } else {
    Pay();
    // Chosen at the tap, not when the popup opened, and by reference, so the callback runs on the
    // link itself.
    ShopScreenLink& shop = inventoryShop.PriceOnScreen() ? inventoryShop : wardrobeShop;
    if (shop.Live() && shop.BuyAndUnlockItem) shop.BuyAndUnlockItem();
    else Debug::Log("Bought an item early with no shop screen to unlock it");
  }
  // Runs in both cases, so a refused purchase closes the popup too, while DelayPopUp is still
  // waiting for its frame.
  CloseLevelNotHighEnoughPopup();
}

// One frame later, so the level-too-low popup is gone when the notification comes up.
engine::Sequence PopUpManagerScript::DelayPopUp() {
  // Copied before the wait, because another popup opened in that frame could change useGems and
  // name the wrong currency.
  const bool gems = useGems;
  co_await engine::NextFrame{};
  ShowNotificationPopup(gems ? kNotEnoughGems : kNotEnoughCoins);
}

// ---------------- the balloon's video ----------------

void PopUpManagerScript::WatchVideoAndEnableSpin() {
  reward_sounds::Click();
  showPet(false);
  // The popup goes before the video starts, so nothing of it is left when the result is read.
  removePopup(newBaloonPopup);
  AdManager::ShowRewardVideo();
  Invoke("ShowSpinAfterVideo", kVideoCheckDelay);
}

// The flag is read this once: a host answer that comes later grants nothing.
void PopUpManagerScript::ShowSpinAfterVideo() {
  if (AdManager::didFinishWatchingVideo) {
    // The pet stays hidden on this path; the failure path below brings it back.
    if (LevelManagerScript::Instance) LevelManagerScript::Instance->ShowGiftSpinMenu();
    AdManager::FlurryStackedEvent("WatchedVideo", "BaloonVideo");
  } else {
    showPet(true);
    // The slot was emptied when the video was requested, so this matters just if another balloon
    // popup opened meanwhile.
    removePopup(newBaloonPopup);
    ShowNotificationPopup(kVideoFailed);
  }
}

// ---------------- the back key ----------------

engine::Ref<GameObject>& PopUpManagerScript::SlotOf(PopupKind kind) {
  // Shares the switch below with the const version. Casting const away is allowed because this
  // overload is called on an object that is not const.
  return const_cast<engine::Ref<GameObject>&>(static_cast<const PopUpManagerScript*>(this)->SlotOf(kind));
}

const engine::Ref<GameObject>& PopUpManagerScript::SlotOf(PopupKind kind) const {
  switch (kind) {
    case PopupKind::BuyConfirmation: return newAdaptLookShopPopup;
    case PopupKind::Notification: return newNotificationPopup;
    case PopupKind::LevelTooLow: return newlevleNotHightEnoughPopup;
    // Leaves the switch for the return at the end, which gives the function a result on each path.
    // A new kind without its own case would get the balloon's slot too.
    case PopupKind::Baloon: break;
  }
  return newBaloonPopup;
}

std::vector<PopUpManagerScript::OpenPopup> PopUpManagerScript::OpenPopupsInBackKeyOrder() const {
  std::vector<OpenPopup> open;
  // This list is the order itself: a confirmation goes before a notification, and the balloon
  // comes last. With one slot a kind, no kind appears twice.
  for (PopupKind k : {PopupKind::BuyConfirmation, PopupKind::Notification, PopupKind::LevelTooLow, PopupKind::Baloon})
    if (ui::IsOpen(SlotOf(k))) open.push_back({k, SlotOf(k).get()});
  return open;
}

std::optional<PopupKind> PopUpManagerScript::FirstOpenPopup() const {
  const std::vector<OpenPopup> open = OpenPopupsInBackKeyOrder();
  if (open.empty()) return std::nullopt;
  return open.front().kind;
}

// Without the click, and for the balloon without showing the pet, which the Close methods add.
void PopUpManagerScript::RemovePopup(PopupKind kind) { removePopup(SlotOf(kind)); }

void PopUpManagerScript::Reset() {
  Instance = nullptr;
  // The links hold callbacks into screens from before the restart; empty ones are not called.
  inventoryShop = {};
  wardrobeShop = {};
}
static engine::ResetOnRestart reset("PopUpManagerScript", PopUpManagerScript::Reset);

}  // namespace petnook
