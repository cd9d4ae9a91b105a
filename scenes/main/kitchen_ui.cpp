/*
 * Puts the food shop component on the kitchen menu and passes it through the builders of the
 * shelf, the shop and the mixer, which store their widgets in it. The food lists are filled first,
 * because the potions page reads prices and pictures while it is being built. If the catalogue
 * cannot be parsed, the lists are left as they were and the screens are still built.
 */
#include "scenes/main/kitchen_ui.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/kitchen/FoodCatalogue.hpp"
#include "game/kitchen/KitchenShopScript.hpp"

namespace petnook::kitchen_scene {
using engine::GameObject;

engine::ui::Image* CentredImage(GameObject* parent, const std::string& name, const std::string& sprite, build::Box box) {
  auto* img = build::Image(parent, name, sprite, box);
  auto* rt = engine::ui::RectTransform::Of(img->gameObject());
  rt->pivot = {0.5f, 0.5f};
  // The position is that of the pivot, now the centre, and y counts upward from the top edge,
  // hence the minus. A box at 24, 70 sized 96 by 96 gives 72, -118.
  rt->anchoredPosition = {box.x + box.w / 2, -(box.y + box.h / 2)};
  return img;
}

engine::ui::Text* ButtonLabel(GameObject* button, const std::string& text, build::Box box, int size, bool translated) {
  auto* label = build::Label(button, "Text", text, box, size, build::kWhite, engine::TextAnchor::MiddleCenter, true);
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = size / 2;
  label->resizeTextMaxSize = size;
  return translated ? build::Translated(label) : label;
}

namespace {
// The shop's lists from the catalogue, with their pictures.
void fillLists(KitchenShopScript& shop) {
  try {
    FoodCatalogue::Parse();
  } catch (const CatalogueError& e) {
    // The loading screen has said so already; the kitchen stays without food rather than fall over.
    engine::Debug::Log(e.what());
    return;
  }
  for (const FoodListInfo& info : kFoodLists) {
    auto& list = shop.List(info.list);
    // Clearing first keeps a second fill from doubling the foods.
    list.clear();
    for (const CatalogueFood& c : FoodCatalogue::List(info.list)) {
      Food f;
      f.Name = c.name;
      f.useMultipleInShop = c.useMultipleInShop;
      f.icon = engine::Sprite::Load("art/" + c.icon);
      f.price = c.price;
      f.gems = c.gems;
      f.restores = c.restores;
      list.push_back(std::move(f));
    }
  }
}
}  // namespace

void BuildKitchen(GameObject* canvas, LevelManagerScript& l) {
  auto* shop = l.kitchenMenu->AddComponent<KitchenShopScript>();
  fillLists(*shop);
  shop->chewSound = engine::AudioClip::Load("sounds/kitchen/munch", false);
  shop->refuseSound = engine::AudioClip::Load("sounds/kitchen/refuse", false);
  BuildShelf(canvas, *shop, l);
  BuildShop(canvas, *shop);
  BuildMixer(canvas, *shop, l);
}

}  // namespace petnook::kitchen_scene
