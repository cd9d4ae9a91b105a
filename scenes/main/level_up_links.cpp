#include "scenes/main/level_up_links.hpp"

#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/rewards/LevelUpPopupScript.hpp"
#include "game/rewards/LevelUpSceneScript.hpp"
#include "game/rewards/RewardTemplates.hpp"
#include "game/rooms/AssetManagerScript.hpp"
#include "game/rooms/InventoryManager.hpp"
#include "game/rooms/WardrobeLooks.hpp"

namespace petnook::level_up {
namespace {
using W = WardrobeCategory;

// The wardrobe's categories by the operation that opens one of their entries, with their popup picture.
struct WardrobeRow {
  std::string_view operation;
  W category;
  const char* icon;
};
constexpr WardrobeRow kWardrobe[] = {
    {"AdaptClothes", W::Clothes, "art/ui/icon_suit"}, {"AdaptHats", W::Hats, "art/ui/icon_hat"},
    {"AdaptFur", W::Fur, "art/ui/icon_fur"},          {"AdaptGlasses", W::Glasses, "art/ui/icon_glasses"},
    {"AdaptEyes", W::Eyes, "art/ui/icon_eyes"},       {"AdaptOutfit", W::Outfits, "art/ui/icon_outfit"},
};
const WardrobeRow* wardrobeRow(std::string_view op) {
  for (const WardrobeRow& r : kWardrobe)
    if (r.operation == op) return &r;
  return nullptr;
}

// What the entry itself looks like: a suit's or a fur's body, an eye, a hat's or glasses' picture (the
// one its texture gives, else its model's own).
engine::SpritePtr entryPicture(W category, const TextureAsset& a) {
  if (!a.texture.empty()) return engine::Sprite::Load("art/" + wardrobe_looks::CheckedPicture(category, a.texture));
  if (!a.model || !wardrobe_looks::HasModels(category)) return nullptr;
  // A model is an object made from its template: made under a hidden holder, it never wakes or draws.
  engine::GameObject* holder = engine::GameObject::Create("wardrobePictureProbe");
  holder->SetActive(false);
  engine::GameObject* model = a.model(holder->transform());
  const auto* sr = model ? model->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
  engine::SpritePtr picture = sr ? sr->sprite : nullptr;
  engine::Destroy(holder);
  return picture;
}

int furnishingCategory(std::string_view op) {
  for (int c = 0; c < kFurnishingCategories; ++c)
    if (InventoryManager::Info(static_cast<FurnishingCategory>(c)).operation == op) return c;
  return -1;
}

UnlockScreen furnishingScreen(InventoryManager& inv) {
  UnlockScreen s;
  s.owner = &inv;
  s.newItems = [](std::string_view op) -> int* {
    const int c = furnishingCategory(op);
    return c < 0 ? nullptr : InventoryManager::Info(static_cast<FurnishingCategory>(c)).counter;
  };
  // The item as the room shows it.
  s.picture = [&inv](std::string_view op, int index) -> engine::SpritePtr {
    const int c = furnishingCategory(op);
    if (c < 0) return nullptr;
    const auto& sprites = inv.slots[static_cast<size_t>(c)].sprites;
    return index >= 0 && static_cast<size_t>(index) < sprites.size() ? sprites[static_cast<size_t>(index)] : nullptr;
  };
  s.newItemsChanged = [] {
    InventoryManager::CalculateTotalNewItems();
    InventoryManager::SaveNewItemsValues();
    if (LevelManagerScript::Instance) LevelManagerScript::Instance->RefreshNewItemDisplays();
  };
  return s;
}

UnlockScreen wardrobeScreen(AssetManagerScript& w) {
  UnlockScreen s;
  s.owner = &w;
  s.entries = [&w](std::string_view op) {
    std::vector<UnlockEntry> out;
    if (const WardrobeRow* r = wardrobeRow(op))
      for (const TextureAsset& a : w.lists[static_cast<size_t>(r->category)]) out.push_back({a.lvlRequired, a.Name});
    return out;
  };
  s.newItems = [](std::string_view op) -> int* {
    const WardrobeRow* r = wardrobeRow(op);
    return r ? &AssetManagerScript::Counter(r->category) : nullptr;
  };
  s.picture = [&w](std::string_view op, int index) -> engine::SpritePtr {
    const WardrobeRow* r = wardrobeRow(op);
    if (!r) return nullptr;
    const auto& list = w.lists[static_cast<size_t>(r->category)];
    const engine::SpritePtr own =
        index >= 0 && static_cast<size_t>(index) < list.size() ? entryPicture(r->category, list[static_cast<size_t>(index)]) : nullptr;
    return own && !own->isPlaceholder() ? own : engine::Sprite::Load(r->icon);
  };
  s.newItemsChanged = [&w] {
    w.RefreshNewItemDisplays();
    AssetManagerScript::SaveNewItemsValues();
  };
  return s;
}
}  // namespace

void LinkHouse(LevelManagerScript& l, InventoryManager& furnishing, AssetManagerScript& wardrobe) {
  l.levelUpPopupTemplate = reward_templates::LevelUpPopup;
  LevelUpPopupScript::furnishingScreen = furnishingScreen(furnishing);
  LevelUpPopupScript::wardrobeScreen = wardrobeScreen(wardrobe);
  // Back from the wardrobe to a popup of the level path, the pet stays hidden behind it.
  AssetManagerScript::levelUpSceneForcedOpen = [] { return LevelUpSceneScript::bruteforceOpen; };
}

}  // namespace petnook::level_up
