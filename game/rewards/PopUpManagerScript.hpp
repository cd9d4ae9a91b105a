#pragma once
// The one place that puts modal popups on screen: a notification with OK, the buy confirmation, the
// level-too-low offer to buy early, and the gift balloon's offer of a spin for a video. It lives on the
// shared manager object, which survives scene changes, so every scene reaches the same manager.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/SharedPopups.hpp"

namespace petnook {

class PopupReferences;

// A shop screen whose purchases the popups complete (the furnishing inventory, the wardrobe). The screen
// fills its link while it exists; the link is dead once its owner is gone.
struct ShopScreenLink {
  engine::Ref<engine::Component> owner;
  std::function<engine::GameObject*()> priceDisplayHolder;  // shown while one of the screen's prices is
  std::function<void()> BuyAndUnlockItem;                   // records the item on screen as owned
  bool PriceOnScreen() const;
  bool Live() const { return owner.get() != nullptr; }
};

class PopUpManagerScript : public engine::Component, public SharedPopups {
 public:
  using PopupKind = petnook::PopupKind;
  struct OpenPopup {
    PopupKind kind;
    engine::GameObject* popup;
  };

  PopUpManagerScript();
  ~PopUpManagerScript() override;

  static inline PopUpManagerScript* Instance = nullptr;

  // The notifications every shop and video shares; each is also the key of its translation.
  static constexpr const char* kNotEnoughGems = "Sorry, you dont have enought gems to buy this item!";
  static constexpr const char* kNotEnoughCoins = "Sorry, you dont have enought coins to buy this item!";
  static constexpr const char* kVideoFailed = "Something went wrong while you were watching video";

  // ---- designer settings ----
  engine::SpritePtr coinSprite, diamondSprite;
  engine::Template adaptLookShopPopup, notificationPopup, levleNotHightEnoughPopup, baloonPopup;

  // ---- the latest popup of each kind, or none ----
  engine::Ref<engine::GameObject> newAdaptLookShopPopup, newNotificationPopup, newlevleNotHightEnoughPopup,
      newBaloonPopup;
  engine::ui::RectRef canvasParent;
  int itemPrice = 0;
  bool useGems = false;

  // The furnishing inventory and the wardrobe, while they exist.
  static inline ShopScreenLink inventoryShop, wardrobeShop;

  void Awake() override;
  void OnDestroy() override;

  void ShowNotificationPopup(const std::string& message) override;
  void ShowAdaptLookShopPopup(const std::string& itemName, const std::string& price, bool useGems);
  void ShowLevelNotHighEnoughToBuy(const std::string& itemName, const std::string& levelRequired, int price,
                                   bool useGems);
  void ShowBaloonPopup() override;

  void CloseNotificationPoup();
  void CloseAdaptLookShopPopup();
  void CloseLevelNotHighEnoughPopup();
  void CloseBaloonPopup();

  void BuyThisItem();
  void BuyThisAsset();
  void BuyItemEarly();
  engine::Sequence DelayPopUp();
  void WatchVideoAndEnableSpin();
  void ShowSpinAfterVideo();

  // ---- for the main scene's back key ----
  // The popups on screen, in the order the back key removes them: buy confirmation, notification,
  // level-too-low, balloon.
  std::vector<OpenPopup> OpenPopupsInBackKeyOrder() const;
  std::optional<PopupKind> FirstOpenPopup() const override;
  void RemovePopup(PopupKind kind) override;

  // The shared manager object made from its template unless one is registered; returns the manager.
  static PopUpManagerScript* CreateIfMissing(const engine::Template& managerTemplate);
  static void Reset();

 private:
  PopupReferences* Place(const engine::Template& tmpl, engine::Ref<engine::GameObject>& slot, bool notification);
  engine::Ref<engine::GameObject>& SlotOf(PopupKind kind);
  const engine::Ref<engine::GameObject>& SlotOf(PopupKind kind) const;
  void Pay();
  engine::SpritePtr CurrencySprite(bool gems) const;
};

}  // namespace petnook
