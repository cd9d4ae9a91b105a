// The food shop behind the fridge: the category list, a category's pages of slots with the cart, the
// potions page, the lock over a category the pet's level has not reached, and the shop's own coins.
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/kitchen/CategoryLockTag.hpp"
#include "game/kitchen/KitchenShopScript.hpp"
#include "game/kitchen/ScrollRectSnap.hpp"
#include "game/kitchen/ShopPanelDropdownFood.hpp"
#include "scenes/main/kitchen_ui.hpp"

namespace petnook::kitchen_scene {
using namespace build;
using engine::GameObject;

namespace {
// One slot takes 226 units of height with its gap of 10, and the view in buildFoodPages is three
// of those, 678 high. A fourth row would start exactly at the view's lower edge.
constexpr float kPageWidth = 600, kSlotHeight = 216;
// Six places of 84, set 96 apart from x 76, end at 640 and so stay within the 720 wide cart.
constexpr int kCartPlaces = 6;

// Without an audio manager the tap still works, only silently.
void click() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
}

// The returned text is the one the shop keeps to write the balance into. Both frames are 64 high,
// so the tops at 16 and 88 leave a gap of 8 between coins and gems.
engine::ui::Text* currency(GameObject* parent, const std::string& name, const char* icon, float y) {
  Image(parent, name + "Frame", "art/ui/currency_frame", {16, y, 220, 64});
  Image(parent, name + "Icon", icon, {16, y, 64, 64});
  return Label(parent, name, "0", {84, y, 146, 58}, 32, kInk, engine::TextAnchor::MiddleLeft, true);
}

// Pass translated as false when the shop writes the text itself later, as it does for the category
// name. Best fit shrinks long words from 40 down to 22 to stay on the ribbon.
engine::ui::Text* ribbon(GameObject* parent, const std::string& name, const std::string& text, float y, bool translated) {
  auto* r = Sliced(parent, name + "Ribbon", "art/ui/header_ribbon", {170, y, 380, 110}, 80, 80, 0, 0);
  auto* label = Label(r->gameObject(), name, text, {60, 10, 260, 76}, 40, kWhite, engine::TextAnchor::MiddleCenter, true);
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = 22;
  label->resizeTextMaxSize = 40;
  return translated ? Translated(label) : label;
}

// A price button: the price (child 0), the coin or gem icon (child 1), the restore value (child 2).
GameObject* priceButton(GameObject* parent, const std::string& name, Box box, std::function<void()> buy) {
  auto* b = Sliced(parent, name, "art/ui/button_green_wide", box, 40, 40, 40, 52);
  b->gameObject()->AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(buy));
  // The order of the next three calls fixes the child numbers. buildPotions fetches the price and
  // the icon by number, so a new child belongs after them.
  Label(b->gameObject(), "Price", "0", {70, 0, box.w - 84, box.h - 12}, 34, kWhite, engine::TextAnchor::MiddleCenter, true);
  // The button's face is taken as 12 less than its box. At a height of 88 that gives 76, and (76 /
  // 2) - 26 puts the 52 high icon at y 12, in the middle of the face.
  Image(b->gameObject(), "Currency", "art/ui/coin", {14, (box.h - 12) / 2 - 26, 52, 52})->raycastTarget = false;
  Label(b->gameObject(), "Restores", "", {0, -58, box.w, 52}, 30, engine::Color::Hex(0xEB8A2F), engine::TextAnchor::MiddleCenter,
        true);
  return b->gameObject();
}

// Builds one tile of the category list. The tap sound is added here, so the open callback only has
// to switch the page.
void categoryTile(GameObject* parent, const char* name, const char* label, const char* icon, Box box, int level,
                  std::function<void()> open) {
  auto* b = Button(parent, name, "art/kitchen/category_tile", box, [open = std::move(open)] {
    click();
    open();
  });
  CentredImage(b->gameObject(), "Icon", icon, {box.w / 2 - 60, 22, 120, 120})->raycastTarget = false;
  auto* text = ButtonLabel(b->gameObject(), label, {20, box.h - 66, box.w - 40, 50}, 32);
  text->color = kInk;
  // A level of 0 means the tile is never locked: potions pass 0 and get neither a tag nor a
  // CategoryLockTag.
  if (level <= 0) return;
  auto* tag = Image(b->gameObject(), "LockTag", "art/ui/tag_locked", {10, 10, 92, 38});
  tag->raycastTarget = false;
  Label(tag->gameObject(), "Level", std::to_string(level), {34, 0, 52, 32}, 24, kWhite, engine::TextAnchor::MiddleCenter, true);
  // The component sits on the tile and is handed the tag as a separate object, with the same level
  // that is printed on it.
  auto* lock = b->gameObject()->AddComponent<CategoryLockTag>();
  lock->level = level;
  lock->tag = tag->gameObject();
}

void buildCategories(GameObject* shopPanel, KitchenShopScript& shop) {
  auto* cats = Rect(shopPanel, "categories", {0, 150, 720, 930});
  ribbon(cats, "shopTitle", "SHOP", 0, true);
  struct Tile {
    const char* name;
    const char* label;
    const char* icon;
    FoodList list;
    // A member pointer lets the table name the method to run without tying it to a shop; the shop
    // is supplied at the tap.
    void (KitchenShopScript::*open)();
  };
  // In each row the list and the method must mean the same category: the list supplies the level
  // on the lock tag, the method decides what opens.
  const Tile tiles[] = {
      {"ShowFruits", "FRUITS", "art/food/apple", FoodList::Fruits, &KitchenShopScript::ShowFruits},
      {"ShowVegetables", "VEGETABLES", "art/food/carrot", FoodList::Vegetables, &KitchenShopScript::ShowVegetables},
      {"ShowFastFood", "FAST FOOD", "art/food/burger", FoodList::FastFood, &KitchenShopScript::ShowFastFood},
      {"ShowDeserts", "DESSERTS", "art/food/cupcake", FoodList::Deserts, &KitchenShopScript::ShowDeserts},
      {"ShowMeals", "MEALS", "art/food/spaghetti", FoodList::Meals, &KitchenShopScript::ShowMeals},
      {"ShowDrinks", "DRINKS", "art/food/juice", FoodList::Drinks, &KitchenShopScript::ShowDrinks},
  };
  for (int i = 0; i < 6; ++i) {
    const Tile& t = tiles[i];
    // Two columns, filled row by row: tile 3 is in column 1 of row 1, at x 370 and y 356. The last
    // row ends at 794, just above the potions tile at 810.
    const Box box{60 + static_cast<float>(i % 2) * 310, 130 + static_cast<float>(i / 2) * 226, 290, 212};
    // The method pointer is copied into the callback because the tiles array is gone by the time
    // of a tap. The shop is held by reference and must outlive the buttons.
    categoryTile(cats, t.name, t.label, t.icon, box, InfoOf(t.list).level, [&shop, fn = t.open] { (shop.*fn)(); });
  }
  categoryTile(cats, "ShowPotions", "POTIONS", "art/ui/potion_happiness", {60, 810, 600, 212}, 0, [&shop] { shop.ShowPotions(); });
  shop.categories = cats;
}

// Appends one frame, five item images, one price button and one video button to the shop's lists.
// Slots are built in rising k, so if the lists start empty, slot k owns entry k of the frames and
// buttons and entries 5k to 5k + 4 of itemDisplays.
void buildSlot(GameObject* content, KitchenShopScript& shop, int k) {
  // The whole-number division picks the page and the remainder picks the row. With three slots to
  // a page, slot 4 lands on page 1, row 1: x 600, y 226. slotsPerPage must not be zero here.
  const float x = static_cast<float>(k / shop.slotsPerPage) * kPageWidth;
  const float y = static_cast<float>(k % shop.slotsPerPage) * (kSlotHeight + 10);
  auto* frame = Image(content, "slot" + std::to_string(k), "art/kitchen/slot", {x + 8, y, kPageWidth - 16, kSlotHeight});
  frame->raycastTarget = false;
  shop.slotFrames.push_back(frame->gameObject());
  // Five copies in a little heap; the fourth, in front and largest, is the one a single food shows.
  const Box copies[5] = {{24, 70, 96, 96}, {96, 30, 96, 96}, {232, 30, 96, 96}, {112, 62, 130, 130}, {208, 70, 96, 96}};
  std::array<engine::ui::Image*, 5> images{};
  // Copy 3 is made last so that it draws over the others. Each image is still stored under its own
  // number, which keeps the order in itemDisplays at 0 to 4.
  for (int c : {0, 1, 2, 4, 3}) {
    images[static_cast<size_t>(c)] = CentredImage(frame->gameObject(), "item" + std::to_string(k) + "_" + std::to_string(c), "",
                                                  copies[c]);
    images[static_cast<size_t>(c)]->preserveAspect = true;
    images[static_cast<size_t>(c)]->raycastTarget = false;
  }
  for (auto* img : images) shop.itemDisplays.push_back(img);
  shop.priceDisplays.push_back(
      priceButton(frame->gameObject(), "BuyFood" + std::to_string(k), {356, 104, 212, 88}, [&shop, k] { shop.BuyFood(k); }));
  // This button fills the same box as the price button and is made after it, so it lies on top
  // whenever both are active.
  auto* video = Sliced(frame->gameObject(), "WatchVideoToUnlock" + std::to_string(k), "art/ui/button_purple_wide",
                       {356, 104, 212, 88}, 40, 40, 40, 52);
  video->gameObject()->AddComponent<engine::ui::Button>()->onClick.AddListener([&shop, k] {
    click();
    shop.WatchVideoToUnlock(k);
  });
  Image(video->gameObject(), "Icon", "art/ui/icon_video", {12, 8, 64, 64})->raycastTarget = false;
  ButtonLabel(video->gameObject(), "FREE", {76, 0, 124, 76}, 32);
  shop.watchVideoButtons.push_back(video->gameObject());
}

void buildFoodPages(GameObject* shopPanel, KitchenShopScript& shop) {
  auto* menu = Rect(shopPanel, "foodDisplayMenu", {0, 150, 720, 930});
  shop.categoryName = ribbon(menu, "categoryName", "", 0, false);
  auto* view = Image(menu, "foodPages", "", {60, 124, kPageWidth, 3 * (kSlotHeight + 10)});
  view->color = engine::Color(1, 1, 1, 0);  // takes the swipes between the slots
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->vertical = false;
  // Unrestricted means the scroll rect neither clamps nor springs back at the ends; where the
  // pages come to rest is left to the ScrollRectSnap added below.
  scroll->movementType = engine::ui::MovementType::Unrestricted;
  // The content is one page wide although later pages lie to its right: slots get their place from
  // k, not from this width.
  auto* content = Rect(view->gameObject(), "content", {0, 0, kPageWidth, 3 * (kSlotHeight + 10)});
  scroll->content = engine::ui::RectTransform::Of(content);
  for (int k = 0; k < FoodCatalogue::kShopSlots; ++k) buildSlot(content, shop, k);
  auto* pager = view->gameObject()->AddComponent<ScrollRectSnap>();
  shop.foodPages = pager;
  Button(menu, "MoveToPrevious", "art/ui/arrow_left", {2, 330, 58, 100}, [pager] { pager->MoveToPrevious(); });
  Button(menu, "MoveToNext", "art/ui/arrow_right", {660, 330, 58, 100}, [pager] { pager->MoveToNext(); });

  // Over a category the pet's level hasn't reached: the slots stay in sight but take no taps.
  auto* lock = ColorPanel(menu, "Lock", engine::Color(1.0f, 0.98f, 0.95f, 0.78f), {40, 118, 640, 3 * (kSlotHeight + 10) + 12});
  Image(lock->gameObject(), "LockIcon", "art/kitchen/lock_big", {220, 150, 200, 220})->raycastTarget = false;
  auto* level = Sliced(lock->gameObject(), "LevelTag", "art/ui/button_orange_wide", {170, 400, 300, 100}, 40, 40, 40, 52);
  level->raycastTarget = false;
  ButtonLabel(level->gameObject(), "LEVEL", {16, 0, 170, 88}, 34);
  // The number has its own label because the word beside it is translated, while the shop rewrites
  // only the number.
  shop.reqLevelDisplay = Label(level->gameObject(), "reqLevelDisplay", "", {180, 0, 104, 88}, 44, kWhite,
                               engine::TextAnchor::MiddleCenter, true);
  lock->gameObject()->SetActive(false);
  shop.Lock = lock->gameObject();
  shop.foodDisplayMenu = menu;
}

// Tiles are made from shop.potions as it stands during this call, so the list has to be filled
// beforehand. With an empty list the page shows just its title.
void buildPotions(GameObject* shopPanel, KitchenShopScript& shop) {
  auto* menu = Rect(shopPanel, "potionsMenu", {0, 150, 720, 930});
  ribbon(menu, "potionsTitle", "POTIONS", 0, true);
  // The null entry marks the potion that gets meter icons instead of a name. There are four
  // entries, so kPotionPlaces must not exceed four unless this array grows too.
  const char* labels[] = {"ENERGY", nullptr, "HUNGER", "HAPPINESS"};
  for (int i = 0; i < static_cast<int>(shop.potions.size()) && i < FoodCatalogue::kPotionPlaces; ++i) {
    const Food& potion = shop.potions[static_cast<size_t>(i)];
    const Box box{60 + static_cast<float>(i % 2) * 310, 130 + static_cast<float>(i / 2) * 380, 290, 360};
    auto* tile = Image(menu, "potion" + std::to_string(i), "art/kitchen/potion_tile", box);
    auto* picture = CentredImage(tile->gameObject(), "potionDisplay" + std::to_string(i), "", {85, 30, 120, 150});
    picture->sprite = potion.icon;
    picture->raycastTarget = false;
    shop.potionDisplays.push_back(picture);
    if (labels[i]) {
      auto* name = ButtonLabel(tile->gameObject(), labels[i], {16, 188, 258, 50}, 30);
      name->color = kInk;
    } else {
      // The max potion fills every need: its four meters say so.
      const char* meters[] = {"happiness", "hunger", "wc", "sleep"};
      for (int m = 0; m < 4; ++m)
        Image(tile->gameObject(), std::string("Fills_") + meters[m], std::string("art/ui/meter_icon_") + meters[m],
              {41 + static_cast<float>(m) * 54, 190, 48, 48})->raycastTarget = false;
    }
    // BuyFood gets only the place number, just as from the food slots, so the number alone does
    // not tell which list is meant.
    GameObject* buy = priceButton(tile->gameObject(), "BuyPotion" + std::to_string(i), {40, 254, 210, 88}, [&shop, i] { shop.BuyFood(i); });
    // The potions' prices are the shop's own layout: set once here.
    const bool gems = potion.price < 1;
    // A coin price below 1 means the potion costs gems. Price 0 with 5 gems shows 5 and the gem;
    // price 120 shows 120 and the coin, whatever gems holds.
    buy->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>()->text = std::to_string(gems ? potion.gems : potion.price);
    buy->transform()->GetChild(1)->gameObject()->GetComponent<engine::ui::Image>()->sprite =
        engine::Sprite::Load(gems ? "art/ui/gem" : "art/ui/coin");
  }
  menu->SetActive(false);
  shop.potionsMenu = menu;
}

void buildCart(GameObject* shopPanel, KitchenShopScript& shop) {
  auto* cart = Image(shopPanel, "cart", "art/kitchen/cart", {0, 1098, 720, 170});
  cart->raycastTarget = false;
  for (int i = 0; i < kCartPlaces; ++i) {
    auto* place = CentredImage(cart->gameObject(), "cartPlace" + std::to_string(i), "", {76 + static_cast<float>(i) * 96, 46, 84, 84});
    place->preserveAspect = true;
    place->raycastTarget = false;
    // Places are hidden by zero alpha and stay active, so whoever fills one must raise the alpha
    // as well as set the picture.
    place->color.a = 0;
    shop.basketItemDisplays.push_back(place);
  }
  cart->gameObject()->SetActive(false);
  shop.cart = cart->gameObject();
  // A factory rather than a shared object: each call makes a new image. A null parent is allowed
  // and gives an item without one.
  shop.flyingItemTemplate = [](engine::Transform* parent) {
    auto* img = Image(parent ? parent->gameObject() : nullptr, "flyingFood", "", {0, 0, 84, 84});
    img->preserveAspect = true;
    img->raycastTarget = false;
    auto* rt = engine::ui::RectTransform::Of(img->gameObject());
    // With anchors and pivot all at the centre, position zero is the middle of the parent,
    // whatever its size.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 0};
    img->gameObject()->AddComponent<ShopPanelDropdownFood>();
    return img->gameObject();
  };
}
}  // namespace

void BuildShop(GameObject* canvas, KitchenShopScript& shop) {
  auto* panel = Image(canvas, "shopPanel", "art/kitchen/shop_backdrop", {0, 0, 720, 1280});
  shop.shopPanel = panel->gameObject();
  shop.coinSprite = engine::Sprite::Load("art/ui/coin");
  shop.diamondSprite = engine::Sprite::Load("art/ui/gem");
  shop.coinDisplay = currency(panel->gameObject(), "shopCoinDisplay", "art/ui/coin", 16);
  shop.gemDisplay = currency(panel->gameObject(), "shopGemDisplay", "art/ui/gem", 88);
  buildCategories(panel->gameObject(), shop);
  buildFoodPages(panel->gameObject(), shop);
  buildPotions(panel->gameObject(), shop);
  buildCart(panel->gameObject(), shop);
  // The back button belongs to the panel, not to a page, so it stays in place while the pages are
  // switched.
  Button(panel->gameObject(), "CloseSpecificCategoryDisplay", "art/ui/button_back", {604, 20, 96, 104}, [&shop] {
    click();
    shop.CloseSpecificCategoryDisplay();
  });
  // The potions page and the cart were already hidden by their builders. With this one hidden too,
  // activating the panel first shows the category list.
  shop.foodDisplayMenu->SetActive(false);
  panel->gameObject()->SetActive(false);
}

}  // namespace petnook::kitchen_scene
