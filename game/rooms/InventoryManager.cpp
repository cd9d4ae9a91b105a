/*
 * Runs the menu that changes the furniture of four rooms, driven by one table that gives each
 * category its room, stored key, catalogue list, counter and badge. Manage loads a category into
 * the browser state, and stepping, buying, equipping and going back then act on that state, so it
 * has to come first. Browsing draws straight onto the room's own renderers while only UseItem
 * stores the choice, so going back must put the equipped picture back. Opening the menu pauses the
 * house through LevelManagerScript's shared state, and CloseAdaptLookMenu undoes that.
 */
#include "game/rooms/InventoryManager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/StoredNumbers.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "game/rooms/AssetManagerScript.hpp"
#include "game/rooms/RoyalSparkles.hpp"
#include "game/rooms/Shop.hpp"
#include "game/shell/AdManager.hpp"
#include "game/shell/NativeADControl.hpp"
#include "game/shell/TextManager.hpp"

namespace petnook {
using engine::GameObject;
using engine::SettingsStore;
using C = FurnishingCategory;
using IM = InventoryManager;

namespace {
// The menu's table: operation, room, renderer(s), catalogue list, counter and its key, badge, caption.
#define BADGE(field) &IM::field, #field
// Rows are found by the numeric value of FurnishingCategory, so their order must match the enum.
// The list number is separate from the row: row 0, the living room walls, reads list 2. The
// renderer names and counter keys are also settings keys, so changing one loses the players'
// stored choices, purchases or counts.
const IM::CategoryInfo kCategories[kFurnishingCategories] = {
    {"ManageLivingroom_Wall", Rooms::Livingroom, "livingRoom_wall", nullptr, 2, &IM::newLivingRoomWallsNo,
     "newLivingRoomWallsNo", BADGE(livingroomNewWallsNoDisplay), "WALLS"},
    {"ManageLivingroom_Chair", Rooms::Livingroom, "livingRoom_chair", nullptr, 3, &IM::newLivingroomChairsNo,
     "newLivingroomChairsNo", BADGE(livingroomNewChairsNoDisplay), "CHAIRS"},
    {"ManageLivingroom_Carpet", Rooms::Livingroom, "livingRoom_carpet", nullptr, 1, &IM::newLivingroomCarpetsNo,
     "newLivingroomCarpetsNo", BADGE(livingroomNewCarpetsNoDisplay), "CARPETS"},
    {"ManageLivingroom_Console", Rooms::Livingroom, "livingRoom_console", nullptr, 0, &IM::newLivingroomConsolesNo,
     "newLivingroomConsolesNo", BADGE(livingroomNewConsolesNoDisplay), "CONSOLES"},
    // The plant's counter has always been stored under the wall decorations' key.
    {"ManageLivingroom_TreeAseset", Rooms::Livingroom, "livingRoom_treeAsset", nullptr, 4,
     &IM::newLivingroomTreeAssetsNo, "newLivingroomWallAssetsNo", BADGE(livingroomNewTreeAssetsNoDisplay),
     "DECORATIONS"},
    {"ManageKitchen_Fridge", Rooms::Kitchen, "kitchen_fridge", nullptr, 5, &IM::newKicthenFridgesNo,
     "newKicthenFridgesNo", BADGE(kitchenNewFridgesNoDisplay), "FRIDGES"},
    {"ManageKitchen_WallAsset", Rooms::Kitchen, "kitchen_wallAsset", nullptr, 7, &IM::newKitchenWallAssetNo,
     "newKitchenWallAssetNo", BADGE(kitchenNewWallAssetsNoDisplay), "DECORATIONS"},
    {"ManageKitchen_Table", Rooms::Kitchen, "kitchen_table", nullptr, 6, &IM::newKitchenTableNo, "newKitchenTableNo",
     BADGE(kitchenNewTablesNoDisplay), "TABLES"},
    {"ManageToalet_Walls", Rooms::Toalet, "toalet_wall", nullptr, 8, &IM::newToaletWallsNo, "newToaletWallsNo",
     BADGE(toaletNewWallsNoDisplay), "WALLS"},
    {"ManageToalet_Bathtub", Rooms::Toalet, "toalet_bathFront", "toalet_bathBack", 9, &IM::newToaletBathNo,
     "newToaletBathNo", BADGE(toaletNewTubNoDisplay), "BATHTUBS"},
    {"ManageToalet_Carpet", Rooms::Toalet, "toalet_carpet", nullptr, 10, &IM::newToaletCarpetsNo,
     "newToaletCarpetsNo", BADGE(toaletNewCarpetNoDisplay), "CARPETS"},
    {"ManageBedroom_Wall", Rooms::Bedroom, "bedroom_wall", nullptr, 11, &IM::newBedroomWallsNo, "newBedroomWallsNo",
     BADGE(bedroomNewWallsNoDisplay), "WALLS"},
    {"ManageBedroom_Lamp", Rooms::Bedroom, "bedroom_lamp", nullptr, 12, &IM::newBedroomLampsNo, "newBedroomLampsNo",
     BADGE(bedroomNewLampsNoDisplay), "LAMPS"},
    {"ManageBedroom_Bed", Rooms::Bedroom, "bedroom_bedFront", "bedroom_bedBack", 13, &IM::newBedroomBedsNo,
     "newBedroomBedsNo", BADGE(bedroomNewBedsNoDisplay), "BEDS"},
    {"ManageBedroom_Sheets", Rooms::Bedroom, "bedroom_sheet", "bedroom_pillow", 14, &IM::newBedroomSheetsNo,
     "newBedroomSheetsNo", BADGE(bedroomNewSheetsNoDisplay), "BED SHEETS"},
};

// The order matters to ShowAdaptLookMenu, which gives the panel to the first of these rooms found
// on screen. Recording is left out because it has no furnishing panel.
constexpr Rooms kRooms[] = {Rooms::Livingroom, Rooms::Kitchen, Rooms::Toalet, Rooms::Bedroom};

AudioManager* bank() { return AudioManager::Instance; }
LevelManagerScript* house() { return LevelManagerScript::Instance; }

int shownPrice(const Item& it) { return shop::ShownPrice(it.price, it.gems); }

void show(engine::GameObject* go, bool on) { ui::SetActive(go, on); }
// Gives null for an index outside the list. The sign is tested before the cast, since -1 as a
// size_t would become a huge number.
template <typename T>
T* at(const std::vector<T*>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : nullptr;
}
// Takes a pointer because loadedSprites is null until a category is opened and loadedSprites2
// stays null for one-part slots. An index out of range gives an empty sprite, which clears the
// picture it is assigned to.
engine::SpritePtr spriteAt(const std::vector<engine::SpritePtr>* v, int i) {
  return v && i >= 0 && static_cast<size_t>(i) < v->size() ? (*v)[static_cast<size_t>(i)] : nullptr;
}
// Switched on, whether or not the browser around it is shown yet.
bool isOn(const GameObject* go) { return go && go->activeSelf(); }
// The price tag is the parent of the price text.
engine::GameObject* priceTagOf(engine::ui::Text* price) {
  return price && price->transform()->parent() ? price->transform()->parent()->gameObject() : nullptr;
}
}  // namespace

// There is no range check, so the category must be a real one. Open() yields -1 before the first
// Manage, which is why callers test openCategory or get a non-null ShownItem first.
const IM::CategoryInfo& InventoryManager::Info(FurnishingCategory c) { return kCategories[static_cast<int>(c)]; }

InventoryManager::InventoryManager() {
  Expose("ShowAdaptLookMenu", &InventoryManager::ShowAdaptLookMenu);
  Expose("PreviousItem", &InventoryManager::PreviousItem);
  Expose("NextItem", &InventoryManager::NextItem);
  Expose("ShowBuyDialog", &InventoryManager::ShowBuyDialog);
  Expose("UseItem", &InventoryManager::UseItem);
  Expose("BuyAndUnlockItem", &InventoryManager::BuyAndUnlockItem);
  Expose("RestoreLastUsedAdaptPanel", &InventoryManager::RestoreLastUsedAdaptPanel);
  Expose("CloseAdaptLookMenu", &InventoryManager::CloseAdaptLookMenu);
  Expose("ShowLivingroomOnLevelUP", &InventoryManager::ShowLivingroomOnLevelUP);
  Expose("ShowKitchenOnLevelUP", &InventoryManager::ShowKitchenOnLevelUP);
  Expose("ShowToaletOnLevelUP", &InventoryManager::ShowToaletOnLevelUP);
  Expose("ShowBedroomOnLevelUP", &InventoryManager::ShowBedroomOnLevelUP);
  // Registers each table row's operation name with a handler that goes straight to Manage. The
  // index is captured by value, so every handler keeps its own category after the loop ends.
  for (int i = 0; i < kFurnishingCategories; ++i)
    ExposeWithArg(kCategories[i].operation,
                  [this, i](const engine::MessageArg& a) { Manage(static_cast<C>(i), a.asInt()); });
}

InventoryManager::~InventoryManager() {
  if (Instance == this) Instance = nullptr;
}

// ---------------- start-up ----------------

void InventoryManager::Start() {
  Instance = this;
  RestoreSlots();
  show(priceDisplayHolder, false);
  show(adaptLookMenu, false);
  // Order matters: the counters are read from the settings, the room totals are summed from them,
  // and only then is the house asked to refresh its displays. The totals are references to
  // LevelManagerScript's own variables, so nothing needs copying across.
  LoadNewItemsValues();
  CalculateTotalNewItems();
  if (house()) house()->RefreshNewItemDisplays();
  // This hook and the next capture this object, so they must not outlive it; OnDestroy sets both
  // back to null.
  LevelManagerScript::furnishingBackKey = [this] { return HandleBackKey(); };
  LevelManagerScript::touchLinks.furnishingMenuOpen = [this] { return MenuOpen(); };
  PopUpManagerScript::inventoryShop = {this, [this] { return priceDisplayHolder; }, [this] { BuyAndUnlockItem(); }};
}

// Slots the scene gave no renderer are skipped, mirrors included. For the others one index picks
// the picture of the first part, the second part and each mirror, so these lists must keep the
// same order as the slot's main pictures.
void InventoryManager::RestoreSlots() {
  for (int i = 0; i < kFurnishingCategories; ++i) {
    const auto c = static_cast<C>(i);
    Slot& s = slots[static_cast<size_t>(i)];
    if (!s.renderer) continue;
    const int index = EquippedIndex(c);
    s.renderer->sprite = spriteAt(&s.sprites, index);
    if (s.renderer2) s.renderer2->sprite = spriteAt(&s.sprites2, index);
    for (auto& m : s.mirrors)
      if (m.renderer) m.renderer->sprite = spriteAt(&m.sprites, index);
  }
  for (int i = 0; i < kFurnishingCategories; ++i) {
    const Slot& s = slots[static_cast<size_t>(i)];
    // At this point only the picture is at hand, not the catalogue entry, so royal furniture is
    // recognised by "Royal" anywhere in the sprite's name.
    const bool royal = s.renderer && s.renderer->sprite && s.renderer->sprite->name.find("Royal") != std::string::npos;
    ApplyRoyalRule(static_cast<C>(i), royal);
  }
}

void InventoryManager::OnDestroy() {
  // Start overwrites Instance and the hooks, so a later manager may already own them. An older one
  // that is destroyed afterwards must leave them alone.
  if (Instance != this) return;
  Instance = nullptr;
  LevelManagerScript::furnishingBackKey = nullptr;
  LevelManagerScript::touchLinks.furnishingMenuOpen = nullptr;
}

void InventoryManager::LoadNewItemsValues() {
  for (const CategoryInfo& c : kCategories) *c.counter = stored::Count(c.counterKey);
}

// The totals do not follow the counters by themselves. Manage sets a counter to 0 and leaves its
// total unchanged until CloseAdaptLookMenu calls this; with 2 new walls and 1 new carpet the
// living room total stays 3 while the walls are browsed and becomes 1 on closing.
void InventoryManager::CalculateTotalNewItems() {
  livingroomTotalNewITEMS = newLivingRoomWallsNo + newLivingroomChairsNo + newLivingroomCarpetsNo +
                            newLivingroomConsolesNo + newLivingroomTreeAssetsNo;
  kitchenTotalNewITEMS = newKicthenFridgesNo + newKitchenWallAssetNo + newKitchenTableNo;
  toaletTotalNewITEMS = newToaletWallsNo + newToaletCarpetsNo + newToaletBathNo;
  bedroomTotalNewITEMS = newBedroomLampsNo + newBedroomWallsNo + newBedroomBedsNo + newBedroomSheetsNo;
}

void InventoryManager::SaveNewItemsValues() {
  for (const CategoryInfo& c : kCategories) SettingsStore::SetInt(c.counterKey, *c.counter);
  SettingsStore::Save();
}

void InventoryManager::UpdateNumberDisplays() {
  for (const CategoryInfo& c : kCategories) shop::SetBadge(this->*c.badge, *c.counter);
}

// ---------------- the menu ----------------

GameObject* InventoryManager::PanelOf(Rooms room) const {
  switch (room) {
    case Rooms::Livingroom: return adaptLivngroomLookMenu;
    case Rooms::Kitchen: return adaptKitchenLookMenu;
    case Rooms::Toalet: return adaptToaletLookMenu;
    case Rooms::Bedroom: return adaptBedroomLookMenu;
    case Rooms::Recording: break;
  }
  return nullptr;
}

// The holders belong to the house, so without a LevelManagerScript there is none to return, and
// callers also have to expect null for Recording.
GameObject* InventoryManager::HolderOf(Rooms room) const {
  LevelManagerScript* l = house();
  if (!l) return nullptr;
  switch (room) {
    case Rooms::Livingroom: return l->livingroomHolder;
    case Rooms::Kitchen: return l->kitchenHolder;
    case Rooms::Toalet: return l->toaletHolder;
    case Rooms::Bedroom: return l->bedroomHolder;
    case Rooms::Recording: break;
  }
  return nullptr;
}

bool InventoryManager::MenuOpen() const { return ui::IsShown(adaptLookMenu); }
bool InventoryManager::BrowserShown() const { return ui::IsShown(priceDisplayHolder); }

// The pet's checks pause and the room's own menus step aside while the menu covers the house.
void InventoryManager::HideHouseForMenu() {
  // Set before the null test, so the checks pause even when there is no house to hide.
  // CloseAdaptLookMenu turns them on again as its last step.
  LevelManagerScript::checkState = false;
  LevelManagerScript* l = house();
  if (!l) return;
  ui::SetActive(l->character, false);
  for (GameObject* m : {l->livingRoomMenu, l->kitchenMenu, l->toaletMenu, l->bedroomMenu, l->controlPanel})
    show(m, false);
}

void InventoryManager::ShowAdaptLookMenu() {
  AdManager::HideBanner();
  NativeADControl::HideNativeAd();
  // The dark bedroom's panel belongs to its menu, which the furnishing menu replaces; re-entering the room
  // on closing brings it back while the pet sleeps.
  NativeADControl::HideBedroomNativeAD();
  shop::StartMusic();
  LevelManagerScript* l = house();
  HideHouseForMenu();
  if (l) show(l->currencyDisplaysHolder, false);
  bool panelShown = false;
  for (Rooms r : kRooms) {
    // At most one panel is shown: once a room on screen has claimed it, the remaining panels are
    // switched off even if their holders are shown too. With the kitchen on screen, the living
    // room's panel goes off, the kitchen's on, and the toilet's and bedroom's off.
    const bool mine = !panelShown && ui::IsShown(HolderOf(r));
    show(PanelOf(r), mine);
    panelShown = panelShown || mine;
  }
  show(priceDisplayHolder, false);
  // Pictures and badges are brought up to date before the menu is switched on, because equipped
  // items and counters may have changed since it was last open.
  RefreshCategoryPictures();
  UpdateNumberDisplays();
  show(assetPriceDisplayHolder, false);
  show(adaptLookMenu, true);
}

// Unlike ShowAdaptLookMenu, which follows the room already on screen, this one is told the room
// and brings it on screen itself.
void InventoryManager::ShowRoomMenuOnLevelUp(Rooms room) {
  shop::StartMusic();
  NativeADControl::HideNativeAd();
  NativeADControl::HideBedroomNativeAD();
  HideHouseForMenu();
  if (LevelManagerScript* l = house()) {
    // Whatever room the popup came over (the wardrobe, the shower) gives way to the room being furnished.
    for (GameObject* h : {l->changeRoomHolder, l->showerRoomHolder, l->recorderRoomHolder, l->showerRoomMenu})
      show(h, false);
  }
  if (AssetManagerScript::Instance) show(AssetManagerScript::Instance->adaptAssetsPanel, false);
  show(assetPriceDisplayHolder, false);
  for (Rooms r : kRooms) {
    // The holder has to be switched along with the panel: CloseAdaptLookMenu decides which room to
    // return to by looking at which holder is shown.
    show(HolderOf(r), r == room);
    show(PanelOf(r), r == room);
  }
  show(priceDisplayHolder, false);
  RefreshCategoryPictures();
  UpdateNumberDisplays();
  show(adaptLookMenu, true);
}

void InventoryManager::ShowLivingroomOnLevelUP() { ShowRoomMenuOnLevelUp(Rooms::Livingroom); }
void InventoryManager::ShowKitchenOnLevelUP() { ShowRoomMenuOnLevelUp(Rooms::Kitchen); }
void InventoryManager::ShowToaletOnLevelUP() { ShowRoomMenuOnLevelUp(Rooms::Toalet); }
void InventoryManager::ShowBedroomOnLevelUP() { ShowRoomMenuOnLevelUp(Rooms::Bedroom); }

void InventoryManager::CloseAdaptLookMenu() {
  // The counters cleared by Manage reach the totals and the settings here, before the house is
  // entered again.
  CalculateTotalNewItems();
  SaveNewItemsValues();
  LevelManagerScript* l = house();
  if (l) {
    show(l->currencyDisplaysHolder, true);
    ui::SetActive(l->character, true);
  }
  shop::StopMusic();
  if (l) {
    // Re-entering the room through the house's own method restores what the menu replaced. The
    // branches are exclusive, so one room at most is entered.
    if (ui::IsShown(l->livingroomHolder)) l->GoToLivingRoom();
    else if (ui::IsShown(l->kitchenHolder)) l->GoToKitchen();
    else if (ui::IsShown(l->toaletHolder)) l->GoToToalet();
    else if (ui::IsShown(l->bedroomHolder)) l->GoToBedroom();
    // When a level-up popup exists it is put back on top of the room. The character was switched
    // on a few lines earlier, so it has to be hidden again, and this must follow the room change.
    if (GameObject* popup = LevelManagerScript::newLevelUpPopup.get()) {
      AdManager::HideBanner();
      popup->SetActive(true);
      ui::SetActive(l->character, false);
    }
    show(l->controlPanel, true);
  }
  show(priceDisplayHolder, false);
  show(adaptLookMenu, false);
  LevelManagerScript::checkState = true;
}

void InventoryManager::RefreshCategoryPictures() {
  for (int i = 0; i < kFurnishingCategories; ++i) {
    engine::ui::Image* picture = categoryPictures[static_cast<size_t>(i)];
    const Slot& s = slots[static_cast<size_t>(i)];
    // A slot without special button pictures uses its room pictures. The index is the stored one,
    // not currentItem, so stepping through the browser leaves the button on the equipped item.
    const auto* shown = s.buttonPictures.empty() ? &s.sprites : &s.buttonPictures;
    if (picture && s.renderer) picture->sprite = spriteAt(shown, EquippedIndex(static_cast<C>(i)));
  }
}

// ---------------- the browser ----------------

void InventoryManager::ManageLivingroom_Wall(int id) { Manage(C::LivingroomWall, id); }
void InventoryManager::ManageLivingroom_Chair(int id) { Manage(C::LivingroomChair, id); }
void InventoryManager::ManageLivingroom_Carpet(int id) { Manage(C::LivingroomCarpet, id); }
void InventoryManager::ManageLivingroom_Console(int id) { Manage(C::LivingroomConsole, id); }
void InventoryManager::ManageLivingroom_TreeAseset(int id) { Manage(C::LivingroomTreeAsset, id); }
void InventoryManager::ManageKitchen_Fridge(int id) { Manage(C::KitchenFridge, id); }
void InventoryManager::ManageKitchen_WallAsset(int id) { Manage(C::KitchenWallAsset, id); }
void InventoryManager::ManageKitchen_Table(int id) { Manage(C::KitchenTable, id); }
void InventoryManager::ManageToalet_Walls(int id) { Manage(C::ToaletWalls, id); }
void InventoryManager::ManageToalet_Bathtub(int id) { Manage(C::ToaletBathtub, id); }
void InventoryManager::ManageToalet_Carpet(int id) { Manage(C::ToaletCarpet, id); }
void InventoryManager::ManageBedroom_Wall(int id) { Manage(C::BedroomWall, id); }
void InventoryManager::ManageBedroom_Lamp(int id) { Manage(C::BedroomLamp, id); }
void InventoryManager::ManageBedroom_Bed(int id) { Manage(C::BedroomBed, id); }
void InventoryManager::ManageBedroom_Sheets(int id) { Manage(C::BedroomSheets, id); }

// A missing or out-of-range value becomes 0: a stored 7 with only 5 pictures gives 0. The result
// is 0 for a slot with no pictures as well, so it still has to go through a checked lookup such as
// spriteAt.
int InventoryManager::EquippedIndex(FurnishingCategory c) const {
  const Slot& s = slots[static_cast<size_t>(c)];
  const int i = SettingsStore::GetInt(Info(c).renderer, 0);
  return i >= 0 && static_cast<size_t>(i) < s.sprites.size() ? i : 0;
}

// An entry outside the catalogue is not owned and a free one is, whatever is stored. Otherwise the
// key is the slot's renderer name followed by the sprite's name, exactly as BuyAndUnlockItem
// writes it. Only the key's presence counts, and renaming a sprite would make its purchase
// unknown.
bool InventoryManager::Owned(FurnishingCategory c, int i) const {
  const Slot& s = slots[static_cast<size_t>(c)];
  const auto& list = JsonParserScript::List(Info(c).list);
  if (i < 0 || static_cast<size_t>(i) >= list.size()) return false;
  if (shownPrice(list[static_cast<size_t>(i)]) == 0) return true;
  const engine::SpritePtr sprite = spriteAt(&s.sprites, i);
  return sprite && SettingsStore::HasKey(std::string(Info(c).renderer) + sprite->name);
}

// An entry needs both its catalogue data and its picture to be browsed, so 6 entries with 5
// pictures give 5. Before the first Manage the size is 0, which makes ShownItem null and Step do
// nothing.
int InventoryManager::ListSize() const {
  if (!importedList || !loadedSprites) return 0;
  return static_cast<int>(std::min(importedList->size(), loadedSprites->size()));
}

const Item* InventoryManager::ShownItem() const {
  if (currentItem < 0 || currentItem >= ListSize()) return nullptr;
  return &(*importedList)[static_cast<size_t>(currentItem)];
}

// Opening a category counts as having seen its new items, so its counter drops to 0 at once. The
// lists are kept as pointers rather than copies, so they must stay in place while the browser uses
// them.
void InventoryManager::Manage(FurnishingCategory c, int id) {
  const CategoryInfo& info = Info(c);
  *info.counter = 0;
  const Slot& s = slots[static_cast<size_t>(c)];
  dualItems = info.renderer2 != nullptr;
  const int equipped = EquippedIndex(c);
  openCategory = static_cast<int>(c);
  importedList = &JsonParserScript::List(info.list);
  loadedSprites = &s.sprites;
  loadedSprites2 = dualItems ? &s.sprites2 : nullptr;
  changesDisplayRenderer = s.renderer;
  changesDisplayRenderer2 = dualItems ? s.renderer2 : nullptr;
  lastUsedAdaptPanel = PanelOf(info.room);
  if (importedList->size() != s.sprites.size())
    engine::Debug::Log(std::string("Furnishing: ") + info.operation + " has " + std::to_string(importedList->size()) +
                       " catalogue entries for " + std::to_string(s.sprites.size()) + " pictures");
  // An id outside the list falls back like 0: with 5 entries, 3 opens entry 3 while 9 opens the
  // equipped one. itemIdBeforeChange takes the equipped index in either case, since that is what
  // going back must restore.
  currentItem = id > 0 && id < ListSize() ? id : equipped;
  itemIdBeforeChange = equipped;
  ProcessImport();
}

void InventoryManager::ProcessImport() {
  for (GameObject* d : itemDisplays) show(d, false);
  const int n = ListSize();
  // All entries are filled in now, so stepping only has to switch displays on and off. The loop
  // also stops at the number of displays the scene provides.
  for (int k = 0; k < n && static_cast<size_t>(k) < itemDisplays.size(); ++k) {
    const Item& it = (*importedList)[static_cast<size_t>(k)];
    ui::SetText(at(itemNames, k), TextManager::Shown(it.name));
    ui::SetText(at(reqLevelDisplays, k), std::to_string(it.levelUnlock));
    if (engine::ui::Image* icon = at(currencyDisplays, k)) icon->sprite = shop::SoldForGems(it.gems) ? gemSprite : coinSprite;
    ui::SetText(at(itemPrices, k), std::to_string(shownPrice(it)));
  }
  ShowOnRoom(currentItem);
  if (const Item* it = ShownItem()) ApplyRoyalRule(Open(), it->name.starts_with("Royal"));
  show(priceDisplayHolder, true);
  show(lastUsedAdaptPanel, false);
  IsCurrentlyUsingItem();
}

// A preview only: it changes the renderers and stores nothing. Mirrors are left alone until
// UseItem, so cancelling has nothing to undo in them.
void InventoryManager::ShowOnRoom(int index) {
  if (changesDisplayRenderer) changesDisplayRenderer->sprite = spriteAt(loadedSprites, index);
  if (dualItems && changesDisplayRenderer2) changesDisplayRenderer2->sprite = spriteAt(loadedSprites2, index);
}

void InventoryManager::IsCurrentlyUsingItem() {
  show(at(itemDisplays, currentItem), true);
  if (house()) show(house()->currencyDisplaysHolder, true);
  UpdateTags();
}

// Picks one of three states for the current entry: equipped, owned but not equipped, or not owned.
// The lock appears only in the last and only below the required level: with levelUnlock 5 it shows
// at level 4 and is gone at level 5.
void InventoryManager::UpdateTags() {
  const Item* it = ShownItem();
  if (!it) return;
  GameObject* lock = at(locks, currentItem);
  GameObject* priceTag = priceTagOf(at(itemPrices, currentItem));
  if (Owned(Open(), currentItem)) {
    show(lock, false);
    const bool equipped = currentItem == itemIdBeforeChange;
    show(clickToUse, !equipped);
    show(priceTag, !equipped);
    show(currentlyUsed, equipped);
  } else {
    show(lock, CoinAndLevelManager::currentLevel.level < it->levelUnlock);
    show(clickToUse, false);
    show(currentlyUsed, false);
    show(priceTag, true);
  }
  // Reads back the two tags set just above, so it must stay last. A tag the scene does not have
  // counts as off.
  show(buyTag, !isOn(clickToUse) && !isOn(currentlyUsed));
}

void InventoryManager::PreviousItem() { Step(-1); }
void InventoryManager::NextItem() { Step(+1); }

void InventoryManager::Step(int delta) {
  const int n = ListSize();
  if (n == 0) return;
  show(at(itemDisplays, currentItem), false);
  // In C++ the remainder of a negative number is not positive, so n is added first: stepping back
  // from 0 in a list of 5 gives (0 - 1 + 5) % 5 = 4. The result always lies within the list, which
  // is why ShownItem can be dereferenced below.
  currentItem = (currentItem + delta + n) % n;
  show(at(itemDisplays, currentItem), true);
  ShowOnRoom(currentItem);
  ApplyRoyalRule(Open(), ShownItem()->name.starts_with("Royal"));
  if (bank()) bank()->PlayAssetBrowsingSound();
  UpdateTags();
}

void InventoryManager::ShowBuyDialog() {
  const Item* it = ShownItem();
  if (!it) return;
  // Ownership is tested before the level, so an item bought early can be equipped while the player
  // is still below its level.
  if (Owned(Open(), currentItem)) {
    UseItem();
    return;
  }
  if (CoinAndLevelManager::currentLevel.level < it->levelUnlock) {
    ShowLevelNotHighEnoughMessage();
    return;
  }
  shop::OfferPurchase(it->name, it->price, it->gems);
}

void InventoryManager::UseItem() {
  show(lastUsedAdaptPanel, true);
  show(priceDisplayHolder, false);
  if (bank()) bank()->PlayAssetEquipedSound();
  if (openCategory < 0) return;
  // The index goes under the key EquippedIndex reads, so from here on it is the equipped one. The
  // room already shows it from browsing; only the mirrors and the category button are left to
  // update.
  SettingsStore::SetInt(Info(Open()).renderer, currentItem);
  // Kept at once: a choice made is not lost if the game is closed while the menu is open.
  SettingsStore::Save();
  for (auto& m : slots[static_cast<size_t>(openCategory)].mirrors)
    if (m.renderer) m.renderer->sprite = spriteAt(&m.sprites, currentItem);
  RefreshCategoryPictures();
}

void InventoryManager::ShowLevelNotHighEnoughMessage() {
  const Item* it = ShownItem();
  if (!it) return;
  shop::OfferEarlyPurchase(it->name, it->levelUnlock, it->altPrice);
}

// Reached through the handler that Start gives to PopUpManagerScript. It records ownership but
// does not equip: the stored index stays as it was until the player uses the item.
void InventoryManager::BuyAndUnlockItem() {
  const engine::SpritePtr sprite = spriteAt(loadedSprites, currentItem);
  if (openCategory < 0 || !sprite) return;
  const std::string key = std::string(Info(Open()).renderer) + sprite->name;
  engine::Debug::Log("ITEM BOUGHT AND UNLOCKED");
  engine::Debug::Log(key);
  if (bank()) bank()->PlayItemBoughtSound();
  SettingsStore::SetInt(key, 1);
  // The price is already paid and stored; the purchase is stored with it.
  SettingsStore::Save();
  // Sets the tags to the owned but not equipped state by hand, so the next ShowBuyDialog on this
  // entry finds it owned and goes on to UseItem.
  show(at(locks, currentItem), false);
  show(clickToUse, true);
  show(currentlyUsed, false);
  show(priceTagOf(at(itemPrices, currentItem)), true);
  show(buyTag, false);
}

// Leaves the browser without equipping: the room goes back to the picture that was equipped when
// Manage ran, and the sparkles follow it.
void InventoryManager::RestoreLastUsedAdaptPanel() {
  show(lastUsedAdaptPanel, true);
  show(priceDisplayHolder, false);
  if (house()) show(house()->currencyDisplaysHolder, false);
  ShowOnRoom(itemIdBeforeChange);
  // The same test as at start-up: the picture's name holds "Royal" (the catalogue's title starts with it).
  const engine::SpritePtr restored = spriteAt(loadedSprites, itemIdBeforeChange);
  if (openCategory >= 0) ApplyRoyalRule(Open(), restored && restored->name.find("Royal") != std::string::npos);
  // Manage cleared the opened category's counter, so the badges on the returning panel need a
  // refresh.
  UpdateNumberDisplays();
}

// Royal furniture is animated (its sparkles twinkle); any other shows no sparkles.
void InventoryManager::ApplyRoyalRule(FurnishingCategory c, bool royal) {
  const Slot& s = slots[static_cast<size_t>(c)];
  if (!s.renderer) return;
  // The sparkles are looked up on the first part's object only; a slot without that component is
  // left as it is.
  if (auto* sparkles = s.renderer->gameObject()->GetComponent<RoyalSparkles>()) sparkles->SetRoyal(royal);
}

// ---------------- the back key ----------------

bool InventoryManager::HandleBackKey() {
  if (!MenuOpen()) return false;
  LevelManagerScript* l = house();
  AssetManagerScript* wardrobe = AssetManagerScript::Instance;
  // The wardrobe is tested first because its room takes over the key while it is shown. In the
  // furnishing menu one press goes back one level, from browser to panel or from panel to the
  // house.
  if (l && wardrobe && ui::IsShown(l->changeRoomHolder)) {
    if (ui::IsShown(assetPriceDisplayHolder)) {
      wardrobe->ShowAdaptAssetPanel();
      wardrobe->CloseAdaptAssetsMenu();
    } else {
      wardrobe->GoBackToLivingroo();
    }
  } else if (BrowserShown()) {
    RestoreLastUsedAdaptPanel();
  } else {
    CloseAdaptLookMenu();
  }
  return true;
}

// These statics outlive the object, so they need clearing by hand. Summing the zeroed counters
// also zeroes the totals held in LevelManagerScript. The stored counts are untouched, and the next
// Start loads them again.
void InventoryManager::Reset() {
  Instance = nullptr;
  for (const CategoryInfo& c : kCategories) *c.counter = 0;
  CalculateTotalNewItems();
}
static engine::ResetOnRestart reset("InventoryManager", InventoryManager::Reset);

}  // namespace petnook
