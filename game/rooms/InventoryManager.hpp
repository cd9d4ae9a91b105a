#pragma once
// The furnishing inventory: restores the chosen picture of every furnishing slot of the four rooms at start,
// runs the furnishing menu in which the player browses a slot's alternatives on the room itself, buys them
// with coins or gems (early, for gems, below their level) and equips them, and keeps the counters of items
// a level-up made new, shown as badges on the menu's category buttons and the house's room buttons.
//
// Menu states: closed -> room panel (ShowAdaptLookMenu, Show...OnLevelUP) -> browser (Manage...) -> room
// panel (UseItem, RestoreLastUsedAdaptPanel) -> closed (CloseAdaptLookMenu).
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "game/core/Catalogue.hpp"
#include "game/core/LevelManagerScript.hpp"

namespace engine {
class SpriteRenderer;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace petnook {

class RoyalSparkles;

// The fifteen categories, one per furnishing slot, in the order of the menu's table.
enum class FurnishingCategory : int {
  LivingroomWall, LivingroomChair, LivingroomCarpet, LivingroomConsole, LivingroomTreeAsset,
  KitchenFridge, KitchenWallAsset, KitchenTable,
  ToaletWalls, ToaletBathtub, ToaletCarpet,
  BedroomWall, BedroomLamp, BedroomBed, BedroomSheets,
};
constexpr int kFurnishingCategories = 15;

class InventoryManager : public engine::Component {
 public:
  InventoryManager();
  ~InventoryManager() override;

  static inline InventoryManager* Instance = nullptr;

  // One furnishing slot of a room as the scene made it: the renderer (its object's name is the stored key),
  // the second part's renderer of a two-part slot, their pictures (picture i shows catalogue entry i), and
  // pictures elsewhere that show the same choice (the shower room shows the toilet's tub and wall).
  struct Slot {
    engine::SpriteRenderer* renderer = nullptr;
    engine::SpriteRenderer* renderer2 = nullptr;
    std::vector<engine::SpritePtr> sprites, sprites2;
    // What the category button shows, where the room's pictures would not read there (every slot's
    // `button` pictures: sample cards of the walls and the living room's rugs, the pieces redrawn bold).
    std::vector<engine::SpritePtr> buttonPictures;
    struct Mirror {
      engine::SpriteRenderer* renderer = nullptr;
      std::vector<engine::SpritePtr> sprites;
    };
    std::vector<Mirror> mirrors;
  };
  std::array<Slot, kFurnishingCategories> slots;

  // What the table says of each category.
  struct CategoryInfo {
    const char* operation;  // the category button's operation, e.g. "ManageLivingroom_Wall"
    Rooms room;
    const char* renderer;   // the slot's object name (its stored key)
    const char* renderer2;  // the second part of a two-part slot, or null
    int list;               // JsonParserScript::List(list)
    int* counter;
    const char* counterKey;
    engine::GameObject* InventoryManager::*badge;
    const char* badgeName;  // the badge's object name: the field's
    const char* label;  // the category button's caption (translated)
  };
  static const CategoryInfo& Info(FurnishingCategory c);

  // ---- designer-set interface ----
  engine::GameObject* adaptLookMenu = nullptr;
  engine::GameObject *adaptLivngroomLookMenu = nullptr, *adaptKitchenLookMenu = nullptr, *adaptToaletLookMenu = nullptr,
                     *adaptBedroomLookMenu = nullptr;
  engine::GameObject* priceDisplayHolder = nullptr;
  // Per catalogue position (at least as long as the longest list).
  std::vector<engine::GameObject*> itemDisplays;
  std::vector<engine::ui::Text*> itemNames, itemPrices, reqLevelDisplays;
  std::vector<engine::ui::Image*> currencyDisplays;
  std::vector<engine::GameObject*> locks;
  engine::GameObject *clickToUse = nullptr, *currentlyUsed = nullptr;
  engine::GameObject* buyTag = nullptr;  // the buy button's caption while neither tag applies
  engine::SpritePtr coinSprite, gemSprite;
  engine::GameObject *livingroomNewWallsNoDisplay = nullptr, *livingroomNewChairsNoDisplay = nullptr,
                     *livingroomNewCarpetsNoDisplay = nullptr, *livingroomNewConsolesNoDisplay = nullptr,
                     *livingroomNewTreeAssetsNoDisplay = nullptr, *kitchenNewFridgesNoDisplay = nullptr,
                     *kitchenNewWallAssetsNoDisplay = nullptr, *kitchenNewTablesNoDisplay = nullptr,
                     *toaletNewWallsNoDisplay = nullptr, *toaletNewTubNoDisplay = nullptr,
                     *toaletNewCarpetNoDisplay = nullptr, *bedroomNewWallsNoDisplay = nullptr,
                     *bedroomNewLampsNoDisplay = nullptr, *bedroomNewBedsNoDisplay = nullptr,
                     *bedroomNewSheetsNoDisplay = nullptr;
  // The category buttons' pictures: each shows its slot's equipped picture.
  std::array<engine::ui::Image*, kFurnishingCategories> categoryPictures{};
  engine::GameObject* assetPriceDisplayHolder = nullptr;  // the wardrobe's browser

  // ---- new-item counters (stored under the keys of the table) and the room totals ----
  static inline int newLivingRoomWallsNo = 0, newLivingroomChairsNo = 0, newLivingroomCarpetsNo = 0,
                    newLivingroomConsolesNo = 0, newLivingroomTreeAssetsNo = 0, newKicthenFridgesNo = 0,
                    newKitchenWallAssetNo = 0, newKitchenTableNo = 0, newToaletWallsNo = 0, newToaletBathNo = 0,
                    newToaletCarpetsNo = 0, newBedroomWallsNo = 0, newBedroomLampsNo = 0, newBedroomBedsNo = 0,
                    newBedroomSheetsNo = 0;
  // The main scene shows these on its room buttons; one copy of each, kept where the house reads them.
  static inline int& livingroomTotalNewITEMS = LevelManagerScript::livingroomTotalNewITEMS;
  static inline int& kitchenTotalNewITEMS = LevelManagerScript::kitchenTotalNewITEMS;
  static inline int& toaletTotalNewITEMS = LevelManagerScript::toaletTotalNewITEMS;
  static inline int& bedroomTotalNewITEMS = LevelManagerScript::bedroomTotalNewITEMS;

  // ---- browser state ----
  const std::vector<Item>* importedList = nullptr;
  const std::vector<engine::SpritePtr>* loadedSprites = nullptr;
  const std::vector<engine::SpritePtr>* loadedSprites2 = nullptr;
  engine::SpriteRenderer* changesDisplayRenderer = nullptr;
  engine::SpriteRenderer* changesDisplayRenderer2 = nullptr;
  bool dualItems = false;
  int currentItem = 0;
  int itemIdBeforeChange = 0;
  engine::GameObject* lastUsedAdaptPanel = nullptr;
  int openCategory = -1;  // the category in the browser, -1 before the first

  void Start() override;
  void OnDestroy() override;
  // Every slot shows its stored choice (the second part and the pictures that follow it too), royal ones
  // sparkling.
  void RestoreSlots();

  // ---- operations ----
  void ShowAdaptLookMenu();
  void ManageLivingroom_Wall(int id);
  void ManageLivingroom_Chair(int id);
  void ManageLivingroom_Carpet(int id);
  void ManageLivingroom_Console(int id);
  void ManageLivingroom_TreeAseset(int id);
  void ManageKitchen_Fridge(int id);
  void ManageKitchen_WallAsset(int id);
  void ManageKitchen_Table(int id);
  void ManageToalet_Walls(int id);
  void ManageToalet_Bathtub(int id);
  void ManageToalet_Carpet(int id);
  void ManageBedroom_Wall(int id);
  void ManageBedroom_Lamp(int id);
  void ManageBedroom_Bed(int id);
  void ManageBedroom_Sheets(int id);
  // All fifteen alike: opens the browser on entry `id` of the category (0: the equipped one).
  void Manage(FurnishingCategory c, int id);
  void PreviousItem();
  void NextItem();
  void ShowBuyDialog();
  void UseItem();
  void ShowLevelNotHighEnoughMessage();
  void BuyAndUnlockItem();
  void RestoreLastUsedAdaptPanel();
  void CloseAdaptLookMenu();
  void ShowLivingroomOnLevelUP();
  void ShowKitchenOnLevelUP();
  void ShowToaletOnLevelUP();
  void ShowBedroomOnLevelUP();
  static void CalculateTotalNewItems();
  static void SaveNewItemsValues();
  void UpdateNumberDisplays();

  // The back key while the menu (or the wardrobe inside it) is open: true when it was taken.
  bool HandleBackKey();

  // ---- for the runner and tests ----
  bool MenuOpen() const;
  bool BrowserShown() const;
  // The slot's equipped index (stored, within its pictures).
  int EquippedIndex(FurnishingCategory c) const;
  // Whether entry i of the category is owned: its key is stored or its shown price is 0.
  bool Owned(FurnishingCategory c, int i) const;
  static int& Counter(FurnishingCategory c) { return *Info(c).counter; }
  static void Reset();

 private:
  void ProcessImport();
  void Step(int delta);  // the arrows: wraps around the list
  void IsCurrentlyUsingItem();
  void UpdateTags();
  void ShowOnRoom(int index);
  void ApplyRoyalRule(FurnishingCategory c, bool royal);
  void RefreshCategoryPictures();
  void ShowRoomMenuOnLevelUp(Rooms room);
  void HideHouseForMenu();
  engine::GameObject* PanelOf(Rooms room) const;
  engine::GameObject* HolderOf(Rooms room) const;
  const Item* ShownItem() const;
  FurnishingCategory Open() const { return static_cast<FurnishingCategory>(openCategory); }
  int ListSize() const;
  static void LoadNewItemsValues();
};

}  // namespace petnook
