// The shelf of plates on the kitchen wall, the pet's mouth target and the look target the pet's eyes follow.
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/kitchen/EatableFoodScript.hpp"
#include "game/kitchen/FollowWorldPoint.hpp"
#include "game/kitchen/KitchenShopScript.hpp"
#include "scenes/main/kitchen_ui.hpp"

namespace petnook::kitchen_scene {
using namespace build;
using engine::GameObject;

namespace {
// Where the shelf hangs, in reference pixels: right of the fridge, under the wall decoration.
constexpr Box kBoard{236, 526, 484, 64};
constexpr Box kPlateRow{300, 410, 360, 120};
constexpr float kFoodOnPlate = 84;
// The eyes aim at a point this far in front of the pet, so they turn toward the food without rolling away.
constexpr float kLookDepth = -3;

GameObject* findPart(engine::Transform* t, const std::string& name) {
  if (t->gameObject()->name == name) return t->gameObject();
  for (int i = 0; i < t->childCount(); ++i)
    if (GameObject* g = findPart(t->GetChild(i), name)) return g;
  return nullptr;
}

GameObject* plate(GameObject* row, int k) {
  auto* img = Image(row, std::to_string(k), "art/kitchen/plate", {0, 0, KitchenShopScript::kPlateSize, KitchenShopScript::kPlateSize});
  img->raycastTarget = false;
  auto* food = CentredImage(img->gameObject(), std::to_string(k), "", {18, 8, kFoodOnPlate, kFoodOnPlate});
  food->preserveAspect = true;
  // Anchored at the plate's middle: the plate's width changes while the shelf scrolls.
  auto* rt = engine::ui::RectTransform::Of(food->gameObject());
  rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
  rt->anchoredPosition = {0, 10};
  food->gameObject()->AddComponent<engine::ui::Canvas>();  // lifted above the kitchen while carried
  food->gameObject()->AddComponent<EatableFoodScript>();
  auto* badge = Image(img->gameObject(), "badge", "art/ui/badge", {84, -4, 40, 40});
  badge->raycastTarget = false;
  Label(badge->gameObject(), "Count", "", {0, 0, 40, 40}, 22, kWhite, engine::TextAnchor::MiddleCenter, true);
  return img->gameObject();
}
}  // namespace

void BuildShelf(GameObject* canvas, KitchenShopScript& shop, LevelManagerScript& l) {
  auto* kitchen = Rect(canvas, "kitchen", {0, 0, 720, 1280});
  shop.kitchen = kitchen;
  Image(kitchen, "shelfBoard", "art/kitchen/shelf_board", kBoard)->raycastTarget = false;

  auto* row = Rect(kitchen, "plateHolder", kPlateRow);
  auto* layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  layout->childAlignment = engine::TextAnchor::MiddleLeft;
  for (int k = 0; k < 4; ++k) plate(row, k);
  shop.plateHolder = row;

  shop.prevButton = Button(kitchen, "PreviousPlate", "art/ui/arrow_left", {238, 424, 62, 68}, [&shop] { shop.PreviousPlate(); });
  shop.nextButton = Button(kitchen, "NextPlate", "art/ui/arrow_right", {658, 424, 62, 68}, [&shop] { shop.NextPlate(); });
  shop.plusButton = Button(kitchen, "plusButton", "art/ui/button_plus", {452, 436, 56, 64}, [&shop] {
    if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
    shop.ShowKitchenShopMenu();
  });

  auto* mouth = Rect(kitchen, "petMouth", {0, 0, 60, 44});
  auto* mouthRect = engine::ui::RectTransform::Of(mouth);
  mouthRect->pivot = {0.5f, 0.5f};
  auto* follow = mouth->AddComponent<FollowWorldPoint>();
  follow->target = l.character ? findPart(l.character->transform(), "mouth_neutral") : nullptr;
  shop.petMouth = mouthRect;

  auto* look = GameObject::Create("eyeLookTarget");
  look->transform()->localPosition = {0, 0, kLookDepth};
  GameObject::Create("neckLookTarget", look->transform());
  shop.eyeLookTarget = look;
  kitchen->SetActive(false);
}

}  // namespace petnook::kitchen_scene
