// The shelf of plates in the kitchen: three plates show the first owned foods, a fourth waits as the spare
// that slides in while the shelf scrolls by one plate.
#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/kitchen/EatableFoodScript.hpp"
#include "game/kitchen/KitchenShopScript.hpp"

namespace petnook {
using engine::GameObject;

namespace {
// Never equal to a decimal index, so PlateShowing can't match a plate that holds no food.
constexpr const char* kEmptyPlate = "empty";

GameObject* childOf(GameObject* go, int i) {
  return go && i < go->transform()->childCount() ? go->transform()->GetChild(i)->gameObject() : nullptr;
}
GameObject* pictureOf(GameObject* plate) { return childOf(plate, 0); }
GameObject* badgeOf(GameObject* plate) { return childOf(plate, 1); }
// The text may sit on the badge itself or on its first child; the badge is tried first, and null
// comes back when neither has one.
engine::ui::Text* badgeText(GameObject* plate) {
  GameObject* badge = badgeOf(plate);
  if (!badge) return nullptr;
  if (auto* t = badge->GetComponent<engine::ui::Text>()) return t;
  GameObject* label = childOf(badge, 0);
  return label ? label->GetComponent<engine::ui::Text>() : nullptr;
}
void setSize(GameObject* go, float w, float h) {
  if (auto* rt = engine::ui::RectTransform::Of(go)) rt->sizeDelta = {w, h};
}
void align(GameObject* row, engine::TextAnchor a) {
  if (auto* layout = row ? row->GetComponent<engine::ui::HorizontalLayoutGroup>() : nullptr) layout->childAlignment = a;
}
void rename(GameObject* plate, const std::string& name) {
  plate->name = name;
  if (GameObject* picture = pictureOf(plate)) picture->name = name;
}
}  // namespace

// Moves one step round a ring of max entries. With max 5, going up from 4 gives 5 and wraps to 0;
// going down from 0 gives -1 and wraps to 4.
int KitchenShopScript::ClampAndModifDisplayedItemsValues(int x, int max, bool inc) {
  x += inc ? 1 : -1;
  if (x < 0) return max - 1;
  if (x >= max) return 0;
  return x;
}

// Searches by name, not by position, because AnimatePlate reorders the children as the shelf
// scrolls. Null means no plate carries that index.
GameObject* KitchenShopScript::PlateShowing(int ownedIndex) const {
  if (!plateHolder) return nullptr;
  const std::string name = std::to_string(ownedIndex);
  auto* row = plateHolder->transform();
  for (int i = 0; i < row->childCount(); ++i)
    if (row->GetChild(i)->gameObject()->name == name) return row->GetChild(i)->gameObject();
  return nullptr;
}

// The index must be within ownedFood; it isn't checked here, so callers bound it first. The
// plate's name becomes the index, which is what PlateShowing later searches for.
void KitchenShopScript::ShowPlate(GameObject* plate, int ownedIndex) {
  const Food* f = ownedFood[static_cast<size_t>(ownedIndex)];
  rename(plate, std::to_string(ownedIndex));
  GameObject* picture = pictureOf(plate);
  if (auto* img = picture ? picture->GetComponent<engine::ui::Image>() : nullptr) img->sprite = f->icon;
  ui::SetActive(picture, true);
  ui::SetText(badgeText(plate), std::to_string(f->itemsOwned));
  ui::SetActive(badgeOf(plate), true);
}

// Rebuilds the shelf from the owned counts and returns it to the first food. Indexes into
// ownedFood taken before this call may mean another food afterwards. The entries are pointers into
// the food lists, so growing or shrinking a list would leave them dangling until the next rebuild.
void KitchenShopScript::UpdatePlateDisplays() {
  EatableFoodScript::canDrag = true;
  ownedFood.clear();
  for (const FoodListInfo& info : kFoodLists)
    for (Food& f : List(info.list))
      if (f.itemsOwned > 0) ownedFood.push_back(&f);
  displayedItemOnPos = {0, 0, 0};

  // Read again each time, since scrolling changes the sibling order that decides which plate comes
  // first.
  plates.clear();
  if (plateHolder)
    for (int i = 0; i < plateHolder->transform()->childCount(); ++i) plates.push_back(plateHolder->transform()->GetChild(i)->gameObject());
  for (GameObject* plate : plates) {
    plate->SetActive(true);
    rename(plate, kEmptyPlate);
    if (GameObject* picture = pictureOf(plate)) {
      picture->SetActive(false);
      picture->transform()->localScale = {1, 1, 1};
    }
    ui::SetActive(badgeOf(plate), false);
    ui::SetText(badgeText(plate), "");
    setSize(plate, kPlateSize, kPlateSize);
  }
  // NextPlate and PreviousPlate look for an inactive child to bring in, and do nothing when there
  // is none.
  if (plates.size() > 3) plates[3]->SetActive(false);
  align(plateHolder, engine::TextAnchor::MiddleLeft);
  ui::SetActive(plusButton, ownedFood.empty());
  const int count = static_cast<int>(ownedFood.size());
  // With two foods owned, plates 0 and 1 are filled, while plate 2 stays active but blank and
  // keeps its place in the row.
  for (int k = 0; k < 3 && k < count && k < static_cast<int>(plates.size()); ++k) {
    displayedItemOnPos[static_cast<size_t>(k)] = k;
    ShowPlate(plates[static_cast<size_t>(k)], k);
    setSize(plates[static_cast<size_t>(k)], kPlateSize, kPlateSize);
  }
  ui::SetInteractable(nextButton, count > 3);
  ui::SetInteractable(prevButton, count > 3);
}

// Sends the leftmost active plate out and brings the hidden one in on the right. With five foods,
// positions 2, 3, 4 become 3, 4, 0, and the incoming plate shows food 0.
void KitchenShopScript::NextPlate() {
  const int count = static_cast<int>(ownedFood.size());
  if (!canClick || count <= 3 || !plateHolder) return;
  GameObject* outgoing = nullptr;
  GameObject* incoming = nullptr;
  auto* row = plateHolder->transform();
  for (int i = 0; i < row->childCount(); ++i) {
    GameObject* p = row->GetChild(i)->gameObject();
    if (!outgoing && p->activeSelf()) outgoing = p;
    if (!incoming && !p->activeSelf()) incoming = p;
  }
  if (!outgoing || !incoming) return;
  // Locked only after the checks above, so an early return leaves the buttons working.
  // AnimatePlate unlocks it when the slide ends.
  canClick = false;
  align(plateHolder, engine::TextAnchor::MiddleCenter);
  for (int& shown : displayedItemOnPos) shown = ClampAndModifDisplayedItemsValues(shown, count, true);
  StartSequence(AnimatePlate(outgoing, incoming, true, displayedItemOnPos[2]));
}

// The mirror of NextPlate: the rightmost active plate leaves and the hidden one enters on the
// left. With five foods, 0, 1, 2 become 4, 0, 1, and the incoming plate shows food 4.
void KitchenShopScript::PreviousPlate() {
  const int count = static_cast<int>(ownedFood.size());
  if (!canClick || count <= 3 || !plateHolder) return;
  GameObject* outgoing = nullptr;
  GameObject* incoming = nullptr;
  auto* row = plateHolder->transform();
  for (int i = row->childCount() - 1; i >= 0; --i)
    if (row->GetChild(i)->gameObject()->activeSelf()) {
      outgoing = row->GetChild(i)->gameObject();
      break;
    }
  for (int i = 0; i < row->childCount(); ++i)
    if (!row->GetChild(i)->gameObject()->activeSelf()) {
      incoming = row->GetChild(i)->gameObject();
      break;
    }
  if (!outgoing || !incoming) return;
  canClick = false;
  align(plateHolder, engine::TextAnchor::MiddleCenter);
  for (int& shown : displayedItemOnPos) shown = ClampAndModifDisplayedItemsValues(shown, count, false);
  StartSequence(AnimatePlate(outgoing, incoming, false, displayedItemOnPos[0]));
}

// Runs over several frames, so both plates are held through Ref and tested again before each
// resize.
engine::Sequence KitchenShopScript::AnimatePlate(GameObject* outgoing, GameObject* incoming, bool atEnd, int foodIndex) {
  engine::Ref<GameObject> out(outgoing), in(incoming);
  incoming->SetActive(true);
  ui::SetActive(pictureOf(incoming), true);
  ui::SetActive(badgeOf(incoming), true);
  ui::SetActive(pictureOf(outgoing), false);
  ui::SetActive(badgeOf(outgoing), false);
  // The row's layout group places plates by sibling order, so this decides the side on which the
  // plate appears.
  if (atEnd) incoming->transform()->SetAsLastSibling();
  else incoming->transform()->SetAsFirstSibling();
  if (foodIndex >= 0 && foodIndex < static_cast<int>(ownedFood.size())) ShowPlate(incoming, foodIndex);

  // Six frames: the outgoing width falls from 150 to 0 in steps of 25, while the incoming one
  // grows to 120 in steps of 20. The lines after the loop then set the exact final sizes.
  float outWidth = 150, inWidth = 0;
  while (outWidth > 0) {
    outWidth -= 25;
    inWidth += 20;
    if (!out || !in) co_return;
    setSize(out.get(), outWidth, kPlateSize);
    setSize(in.get(), inWidth, kPlateSize);
    co_await engine::EndOfFrame{};
  }
  if (out) {
    setSize(out.get(), 0, 0);
    out->SetActive(false);
  }
  if (in) setSize(in.get(), kPlateSize, kPlateSize);
  canClick = true;
}

}  // namespace petnook
