/*
 * Connects the wardrobe's controller to its two screens: a panel with one button per category, and
 * a browser that pages through the chosen category's items. The button table drives the panel, the
 * catalogue's longest list sizes the browser, and the finished widgets are stored in the
 * controller's fields. Both screens hang under the InventoryManager's menu, so its fields must be
 * filled before BuildWardrobe reads them. From then on taps go straight to the controller's
 * methods.
 */
#include "scenes/main/wardrobe_room.hpp"

#include <algorithm>

#include "engine/render/sprite_renderer.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/pet/PetPuppet.hpp"
#include "game/rooms/AssetManagerScript.hpp"
#include "game/rooms/CameraZoom.hpp"
#include "game/rooms/InventoryManager.hpp"
#include "game/rooms/WardrobeCatalogue.hpp"
#include "scenes/main/shop_browser.hpp"

namespace petnook::wardrobe {
using namespace build;
using engine::GameObject;
using W = WardrobeCategory;

namespace {
// The wardrobe button on the living room's menu column, below the furnishing button.
constexpr Box kWardrobeButton{0, 560, 110, 118};

// One row per category button. `badge` is a pointer to member, so a row can name the controller
// field that receives its badge.
struct CategoryButton {
  W category;
  const char* operation;
  const char* icon;
  const char* caption;
  GameObject* AssetManagerScript::*badge;
  const char* badgeName;
};
constexpr CategoryButton kButtons[] = {
    {W::Clothes, "AdaptClothes", "art/ui/icon_suit", "SUITS", &AssetManagerScript::newSuitsDisplay, "newSuitsDisplay"},
    {W::Hats, "AdaptHats", "art/ui/icon_hat", "HATS", &AssetManagerScript::newHatsDisplay, "newHatsDisplay"},
    {W::Fur, "AdaptFur", "art/ui/icon_fur", "FUR", &AssetManagerScript::newFurDisplay, "newFurDisplay"},
    {W::Glasses, "AdaptGlasses", "art/ui/icon_glasses", "GLASSES", &AssetManagerScript::newGlassesDisplay,
     "newGlassesDisplay"},
    {W::Eyes, "AdaptEyes", "art/ui/icon_eyes", "EYES", &AssetManagerScript::newEyesDisplay, "newEyesDisplay"},
    {W::Outfits, "AdaptOutfit", "art/ui/icon_outfit", "OUTFITS", &AssetManagerScript::newOutfitsDisplay,
     "newOutfitsDisplay"},
};

// The callbacks refer to the controller itself, not to this call's frame, so it has to live as
// long as the buttons can be tapped.
void buildPanel(AssetManagerScript& w, GameObject* menu) {
  w.adaptAssetsPanel = shop_ui::BuildPanel(menu, "adaptAssetsPanel", "WARDROBE", "GoBackToLivingroo",
                                           [&w] { w.GoBackToLivingroo(); });
  const int count = static_cast<int>(std::size(kButtons));
  for (int i = 0; i < count; ++i) {
    const CategoryButton& b = kButtons[i];
    const W c = b.category;
    auto cb = shop_ui::AddCategoryButton(w.adaptAssetsPanel, i, count, b.operation, b.icon, b.caption, b.badgeName,
                                         [&w, c] { w.Adapt(c, 0); });
    // Parsed as w.*(b.badge): the new badge goes into the field this row names.
    w.*b.badge = cb.badge;
  }
}

void buildBrowser(AssetManagerScript& w, GameObject* menu) {
  // One set of displays serves all categories, so the longest list decides: lists of 4, 9 and 6
  // items would give 9 displays.
  size_t longest = 0;
  for (const auto& list : WardrobeCatalogue::Lists()) longest = std::max(longest, list.size());
  const shop_ui::Browser b = shop_ui::BuildBrowser(
      menu, "assetPriceDisplayHolder", static_cast<int>(longest), "PreviousAsset", [&w] { w.PreviousAsset(); },
      "NextAsset", [&w] { w.NextAsset(); }, "CloseAdaptAssetsMenu", [&w] {
        w.ShowAdaptAssetPanel();
        w.CloseAdaptAssetsMenu();
      });
  w.assetPriceDisplayHolder = b.holder;
  w.assetHolders = b.displays;
  w.assetNameDisplays = b.names;
  w.assetPriceDisplays = b.prices;
  w.reqLvltDisplays = b.levels;
  w.currencyDisplays = b.currencies;
  w.assetLocks = b.locks;
  // One of the three stands on the action spot: buy it, wear it, or the tag that says it is worn.
  w.buyButton = shop_ui::ActionButton(b.holder, "BuyAsset", "BUY", [&w] { w.ShowBuyDialog(); })->gameObject();
  w.useItemButton = shop_ui::ActionButton(b.holder, "useItemButton", "WEAR", [&w] { w.UseItem(); })->gameObject();
  // All three are built active in the same box; at first only the browser's inactive holder keeps
  // them out of sight.
  w.itemUsed = shop_ui::ActionCaption(b.holder, "itemUsed", "IN USE", "art/ui/tag_equipped");
}

// A puff of sparkles over the face while glasses change, drawn above everything the pet wears.
GameObject* buildSplash(const PetRig& pet) {
  // Needs a rig with a head part and a glasses anchor. The anchor's local position is reused under
  // the head, which matches if the anchor is the head's child as well.
  engine::SpriteRenderer* head = pet.Part("head");
  auto* go = GameObject::Create("changeSplash", head->transform());
  go->transform()->localPosition = pet.glassesAnchor->localPosition;
  auto* sr = go->AddComponent<engine::SpriteRenderer>();
  sr->sprite = engine::Sprite::Load("art/rooms/wardrobe/change_splash");
  sr->sortingOrder = head->sortingOrder + kHatAboveHead + 1;
  go->SetActive(false);
  return go;
}
}  // namespace

AssetManagerScript* BuildWardrobe(LevelManagerScript& l, const PetRig& pet, GameObject* camera, InventoryManager& inv) {
  auto* w = GameObject::Create("AssetManagerScript")->AddComponent<AssetManagerScript>();
  w->dresser = PetDresser::Of(pet);
  w->adaptLookPanel = inv.adaptLookMenu;
  w->inventoryPriceDisplayHolder = inv.priceDisplayHolder;
  w->coinSprite = inv.coinSprite;
  w->gemSprite = inv.gemSprite;
  buildPanel(*w, inv.adaptLookMenu);
  buildBrowser(*w, inv.adaptLookMenu);
  // Has to follow buildBrowser, which creates this holder. Each controller now knows the other's
  // browser holder.
  inv.assetPriceDisplayHolder = w->assetPriceDisplayHolder;
  w->changeSplash = buildSplash(pet);
  if (camera) {
    w->cameraZoom = camera->AddComponent<CameraZoom>();
    w->cameraZoom->target = pet.glassesAnchor;
  }
  // Without a living room menu the wardrobe is still built, but gets neither this button nor the
  // total badge. The callback copies the pointer because `w` is a local here.
  if (l.livingRoomMenu) {
    auto* button = Button(l.livingRoomMenu, "ShowAdaptAssetPanel", "art/ui/button_wardrobe", kWardrobeButton,
                          [w] { w->ShowAdaptAssetPanel(); });
    w->totalNewAssetsDisplay = shop_ui::Badge(button->gameObject(), "totalNewAssetsDisplay", {76, -6, 40, 40});
  }
  return w;
}

}  // namespace petnook::wardrobe
