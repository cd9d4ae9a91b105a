/*
 * Fills an InventoryManager with what it needs to swap a room's furnishings, and hangs the buttons
 * that drive it. Layout data flows into the category slots first: a slot's renderer name picks its
 * category, and from then on the slot and its pictures are found by index. The panels and the
 * browser are then built under the shared adaptLookMenu, with callbacks that lead back into the
 * inventory. The browser takes its size from the slots, so they must be wired before it, and the
 * room holders and menus must already be set in the LevelManagerScript.
 */
#include "scenes/main/furnishing_menu.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/rooms/InventoryManager.hpp"
#include "scenes/main/shop_browser.hpp"

namespace petnook::furnishing {
using namespace build;
using engine::GameObject;
using nlohmann::json;
using C = FurnishingCategory;

namespace {
// Where the furnishing button sits on each room's menu column, below the room's own buttons.
constexpr Box kFurnishButton{0, 430, 110, 118};

// Matches by exact renderer name; -1 means no category claims it, and wireSlots then skips the
// slot.
int categoryOf(const std::string& renderer) {
  for (int i = 0; i < kFurnishingCategories; ++i)
    if (renderer == InventoryManager::Info(static_cast<C>(i)).renderer) return i;
  return -1;
}

engine::SpriteRenderer* rendererUnder(GameObject* holder, const std::string& name) {
  engine::Transform* t = holder ? holder->transform()->Find(name) : nullptr;
  return t ? t->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Keeps the order of the stems, so picture i belongs to entry i of the layout's list; lists made
// from the same stems can share one index.
std::vector<engine::SpritePtr> pictures(const std::string& folder, const json& stems) {
  std::vector<engine::SpritePtr> out;
  for (const auto& s : stems) out.push_back(engine::Sprite::Load("art/rooms/" + folder + "/" + s.get<std::string>()));
  return out;
}

// Reads the controller's fields at the time of the call, so the holders must be set by then. A
// room outside these four gives null and its slots are passed over.
GameObject* holderNamed(const LevelManagerScript& l, const std::string& name) {
  const std::pair<const char*, GameObject*> holders[] = {
      {"livingroomHolder", l.livingroomHolder}, {"kitchenHolder", l.kitchenHolder}, {"toaletHolder", l.toaletHolder},
      {"bedroomHolder", l.bedroomHolder}};
  for (auto& [n, go] : holders)
    if (name == n) return go;
  return nullptr;
}

// The slots of the rooms as the layout places them; the shower room shows the toilet's tub and wall.
void wireSlots(InventoryManager& inv, const LevelManagerScript& l) {
  auto text = engine::Resources::LoadText("rooms/layout.json");
  // With exceptions turned off, broken text parses to a discarded value, which is not an object;
  // it leaves by the same return as a missing file.
  json layout = text ? json::parse(*text, nullptr, false) : json();
  if (!layout.is_object() || !layout.contains("rooms")) return;  // the rooms' builder has said why
  for (const auto& room : layout["rooms"]) {
    GameObject* holder = holderNamed(l, room["holder"]);
    const std::string folder = room["folder"];
    for (const auto& slot : room["slots"]) {
      const std::string renderer = slot["renderer"];
      const int c = categoryOf(renderer);
      if (c < 0 || !holder) continue;
      InventoryManager::Slot& s = inv.slots[static_cast<size_t>(c)];
      s.renderer = rendererUnder(holder, renderer);
      s.sprites = pictures(folder + "/" + renderer, slot["sprites"]);
      // Where the art has a button picture of each entry (a wall's sample card, a piece redrawn bold enough to
      // read at the button's size), the category button shows it in place of the room's.
      const std::string buttons = folder + "/" + renderer + "/button";
      // The first entry's picture stands for the whole set: once it is found, button pictures are
      // loaded for the full list, so art must be added for a complete slot at a time. The empty
      // test comes first because [0] needs an entry.
      if (!slot["sprites"].empty() &&
          !engine::Resources::FindFile("art/rooms/" + buttons + "/" + slot["sprites"][0].get<std::string>()).empty())
        s.buttonPictures = pictures(buttons, slot["sprites"]);
      // The second piece uses the same stems from its own folder, so one index picks a matching
      // pair.
      if (slot.contains("second")) {
        s.renderer2 = rendererUnder(holder, slot["second"]);
        s.sprites2 = pictures(folder + "/" + slot["second"].get<std::string>(), slot["sprites"]);
      }
      // The shower wall reuses the toilet's own pictures, so this must follow the filling of
      // s.sprites; the tub below has separate shower art under the same stems.
      if (renderer == "toalet_wall")
        s.mirrors.push_back({rendererUnder(l.showerRoomHolder, "walls"), s.sprites});
      if (renderer == "toalet_bathFront") {
        s.mirrors.push_back({rendererUnder(l.showerRoomHolder, "bathFront"), pictures("shower/toalet_bathFront", slot["sprites"])});
        s.mirrors.push_back({rendererUnder(l.showerRoomHolder, "bathBack"), pictures("shower/toalet_bathBack", slot["sprites"])});
      }
    }
  }
}

// The member pointer lets one loop store each panel in its own InventoryManager field.
struct RoomPanel {
  Rooms room;
  const char* name;
  const char* title;
  GameObject* InventoryManager::*field;
};
constexpr RoomPanel kPanels[] = {
    {Rooms::Livingroom, "adaptLivngroomLookMenu", "LIVING ROOM", &InventoryManager::adaptLivngroomLookMenu},
    {Rooms::Kitchen, "adaptKitchenLookMenu", "KITCHEN", &InventoryManager::adaptKitchenLookMenu},
    {Rooms::Toalet, "adaptToaletLookMenu", "TOILET", &InventoryManager::adaptToaletLookMenu},
    {Rooms::Bedroom, "adaptBedroomLookMenu", "BEDROOM", &InventoryManager::adaptBedroomLookMenu},
};

void buildPanels(InventoryManager& inv) {
  for (const RoomPanel& p : kPanels) {
    GameObject* panel = shop_ui::BuildPanel(inv.adaptLookMenu, p.name, p.title,
                                            std::string("CloseAdaptLookMenu") + RoomName(p.room),
                                            [&inv] { inv.CloseAdaptLookMenu(); });
    inv.*p.field = panel;
    std::vector<int> mine;
    for (int i = 0; i < kFurnishingCategories; ++i)
      if (InventoryManager::Info(static_cast<C>(i)).room == p.room) mine.push_back(i);
    // Here k is the button's place in its panel and i the category it stands for. If a room held
    // categories 3, 5 and 8, the second button would be placed as 1 of 3 but call Manage for
    // category 5.
    for (size_t k = 0; k < mine.size(); ++k) {
      const int i = mine[k];
      const auto& info = InventoryManager::Info(static_cast<C>(i));
      auto cb = shop_ui::AddCategoryButton(panel, static_cast<int>(k), static_cast<int>(mine.size()), info.operation, "",
                                           info.label, info.badgeName, [&inv, i] { inv.Manage(static_cast<C>(i), 0); });
      inv.categoryPictures[static_cast<size_t>(i)] = cb.picture;
      inv.*info.badge = cb.badge;
    }
  }
}

void buildBrowser(InventoryManager& inv) {
  // A label set for every picture of the longest slot: an entry is browsed only with its picture.
  size_t longest = 0;
  // Slots of 4, 7 and 5 pictures give 7 label sets; with no slot wired the count is 0.
  for (const InventoryManager::Slot& s : inv.slots) longest = std::max(longest, s.sprites.size());
  const shop_ui::Browser b = shop_ui::BuildBrowser(
      inv.adaptLookMenu, "priceDisplayHolder", static_cast<int>(longest), "PreviousItem", [&inv] { inv.PreviousItem(); }, "NextItem",
      [&inv] { inv.NextItem(); }, "RestoreLastUsedAdaptPanel", [&inv] { inv.RestoreLastUsedAdaptPanel(); });
  inv.priceDisplayHolder = b.holder;
  inv.itemDisplays = b.displays;
  inv.itemNames = b.names;
  inv.itemPrices = b.prices;
  inv.reqLevelDisplays = b.levels;
  inv.currencyDisplays = b.currencies;
  inv.locks = b.locks;
  // One button buys, equips, or says the shown picture is the one in place.
  auto* action = shop_ui::ActionButton(b.holder, "ShowBuyDialog", "", [&inv] { inv.ShowBuyDialog(); });
  // The three captions below take the place of the button's plain text, which relies on
  // ActionButton making a child named "Text".
  action->transform()->Find("Text")->gameObject()->SetActive(false);
  inv.buyTag = shop_ui::ActionCaption(action->gameObject(), "buyTag", "BUY");
  inv.clickToUse = shop_ui::ActionCaption(action->gameObject(), "clickToUse", "USE");
  inv.currentlyUsed = shop_ui::ActionCaption(action->gameObject(), "currentlyUsed", "IN USE");
}
}  // namespace

InventoryManager* BuildFurnishing(GameObject* canvas, LevelManagerScript& l) {
  auto* inv = GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
  inv->coinSprite = engine::Sprite::Load("art/ui/coin");
  inv->gemSprite = engine::Sprite::Load("art/ui/gem");
  wireSlots(*inv, l);
  // Set before the next two calls, which use it as the parent of what they build.
  inv->adaptLookMenu = Fill(canvas, "adaptLookMenu");
  buildPanels(*inv);
  buildBrowser(*inv);
  inv->adaptLookMenu->SetActive(false);
  const std::pair<GameObject*, Rooms> menus[] = {
      {l.livingRoomMenu, Rooms::Livingroom}, {l.kitchenMenu, Rooms::Kitchen}, {l.toaletMenu, Rooms::Toalet},
      {l.bedroomMenu, Rooms::Bedroom}};
  for (auto [menu, room] : menus) {
    if (!menu) continue;
    // The toilet's menu covers the room (its door overlay); its buttons are a column inside it.
    engine::Transform* inner = menu->transform()->Find("Buttons");
    // The room goes into the button's name but not into the call. The callback copies the pointer,
    // since the local variable is gone by the time of a tap.
    Button(inner ? inner->gameObject() : menu, std::string("ShowAdaptLookMenu") + RoomName(room),
           "art/ui/button_furnish", kFurnishButton, [inv] { inv->ShowAdaptLookMenu(); });
  }
  return inv;
}

}  // namespace petnook::furnishing
