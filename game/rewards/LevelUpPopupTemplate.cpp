// The level-up popup as the designers drew it: the level on its star, the bonuses, and a scrolling grid of
// slots, two a row, one for each category that can unlock something at one level. It pops in with the
// slots one after the other (assets/animators/levelup_popup.json, whose events play the whoosh and tick).
#include "engine/anim/animator.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/rewards/LevelUpPopupScript.hpp"
#include "game/rewards/RewardTemplates.hpp"
#include "game/uikit/popup_build.hpp"

namespace petnook::reward_templates {
using engine::GameObject;
using engine::TextAnchor;
using namespace build;

namespace {
constexpr int kSlots = 21;  // one per category: no level can unlock in more
constexpr float kSlotW = 240, kSlotH = 112, kSlotGapX = 16, kSlotGapY = 10;
// A part of the fourth row shows, so a longer list says it scrolls.
constexpr float kRowsShown = 3.4f;

engine::ui::Text* number(GameObject* parent, const std::string& name, Box box, int size) {
  engine::ui::Text* t = Label(parent, name, "", box, size, kInk, TextAnchor::MiddleLeft, true);
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 20;
  t->resizeTextMaxSize = size;
  return t;
}

// A bonus: the currency on a pill with the amount beside it.
GameObject* bonus(GameObject* row, const std::string& name, const std::string& icon, engine::ui::Text** amount) {
  GameObject* pill = Sliced(row, name, "art/ui/panel_inset", {0, 0, 210, 86}, 32, 32, 32, 32)->gameObject();
  Picture(pill, "Icon", icon, {14, 11, 64, 64});
  *amount = number(pill, name == "gemDisplayHolder" ? "gemDisplay" : "coinBonusDisplay", {88, 8, 110, 70}, 44);
  return pill;
}

void slots(GameObject* frame, LevelUpPopupScript* p) {
  const float viewW = 2 * kSlotW + kSlotGapX, viewH = kRowsShown * (kSlotH + kSlotGapY);
  auto* view = Image(frame, "Slots", "art/ui/panel_inset", {300 - viewW / 2, 474, viewW, viewH});
  view->color = engine::Color(1, 1, 1, 0);  // takes drags over the gaps
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = engine::ui::MovementType::Clamped;
  GameObject* content = Rect(view->gameObject(), "Content", {0, 0, viewW, viewH});
  auto* crt = engine::ui::RectTransform::Of(content);
  crt->anchorMin = {0, 1};
  crt->anchorMax = {1, 1};
  crt->pivot = {0.5f, 1};
  crt->sizeDelta = {0, viewH};
  crt->anchoredPosition = {0, 0};
  scroll->content = crt;
  p->slotContent = crt;
  p->slotRowHeight = kSlotH + kSlotGapY;
  p->slotRowsShown = kRowsShown;
  for (int i = 0; i < kSlots; ++i) {
    const float x = static_cast<float>(i % 2) * (kSlotW + kSlotGapX), y = static_cast<float>(i / 2) * (kSlotH + kSlotGapY);
    engine::ui::Button* b = Button(content, "Slot" + std::to_string(i), "art/levelup/slot", {x, y, kSlotW, kSlotH}, nullptr);
    p->itemPictures.push_back(Picture(b->gameObject(), "Picture", "art/ui/icon_furnish", {14, 10, 84, 84}));
    engine::ui::Text* name = Label(b->gameObject(), "Name", "", {106, 8, 112, 88}, 24, kInk, TextAnchor::MiddleLeft, true);
    name->resizeTextForBestFit = true;
    name->resizeTextMinSize = 14;
    name->resizeTextMaxSize = 24;
    p->itemNameDisplays.push_back(name);
    p->itemButtons.push_back(b);
    b->gameObject()->SetActive(false);
  }
}
}  // namespace

GameObject* LevelUpPopup(engine::Transform* parent) {
  GameObject* root = PopupRoot(parent, "levelUpPopup");
  auto* p = root->AddComponent<LevelUpPopupScript>();
  GameObject* frame = PopupFrame(root, 130, 1050, "art/ui/icon_star");
  // A level just reached, or one looked up on the level path.
  p->levelUpTitle = Translated(Label(frame, "levelUpTitle", "LEVEL UP!", {60, 96, 480, 64}, 46, kInk, TextAnchor::MiddleCenter, true))->gameObject();
  p->levelTitle = Translated(Label(frame, "levelTitle", "LEVEL", {60, 96, 480, 64}, 46, kInk, TextAnchor::MiddleCenter, true))->gameObject();
  GameObject* star = Picture(frame, "LevelStar", "art/ui/level_star", {220, 160, 160, 160})->gameObject();
  p->newLevelDisplay = Label(star, "newLevelDisplay", "", {20, 44, 120, 84}, 58, kInk, TextAnchor::MiddleCenter, true);

  GameObject* row = Rect(frame, "Bonuses", {40, 332, 520, 86});
  auto* layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout->childAlignment = TextAnchor::MiddleCenter;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  layout->spacing = 24;
  bonus(row, "coinBonus", "art/ui/coin", &p->coinBonusDisplay);
  p->gemDisplayHolder = bonus(row, "gemDisplayHolder", "art/ui/gem", &p->gemDisplay);

  p->unlockedHeading = Translated(Label(frame, "unlockedHeading", "NEW ITEMS UNLOCKED", {60, 428, 480, 40}, 28, kInk,
                                        TextAnchor::MiddleCenter, true))->gameObject();
  slots(frame, p);
  // A level that unlocks nothing: a cheerful picture where the slots would be, and no heading.
  GameObject* note = Picture(frame, "noUnlocksNote", "art/levelup/celebration", {150, 500, 300, 340})->gameObject();
  note->SetActive(false);
  p->noUnlocksNote = note;

  p->okButton = IconButton(frame, "okButton", "art/ui/button_green_wide", "art/ui/icon_check", {180, 906, 240, 100});
  root->AddComponent<engine::Animator>()->SetController("animators/levelup_popup");
  return root;
}

}  // namespace petnook::reward_templates
