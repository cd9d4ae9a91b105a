#pragma once
// The popup of a level: its number, its coin and gem bonus, and one slot per catalogue category that
// unlocks an item at that level; a slot takes the player to that item in the furnishing menu or the
// wardrobe. It comes up for the level just reached (marking the unlocked items as new, so the badges of the
// rooms and the wardrobe grow) and for any level the player looks up on the level path (which marks
// nothing). The bonuses are only shown: the level-up itself paid them.
//
// Made from its template for each showing (LevelManagerScript::_StaticLVLPOPUP calls Init by name); a slot
// only hides it while the menu it opened covers the house, the OK button closes it for good.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "game/core/Catalogue.hpp"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace petnook {

// An entry of a category as the popup reads it: the level that unlocks it and its name.
struct UnlockEntry {
  int level = 0;
  std::string name;
};

// A screen that sells what levels unlock (the furnishing inventory, the wardrobe), as the popup reaches
// it. The screens live in the rooms module, which builds on this one, so the house links them here while
// they exist. A category is named by the operation of the screen's object that opens one of its entries
// ("ManageLivingroom_Console", "AdaptClothes"; it takes the entry's index).
struct UnlockScreen {
  engine::Ref<engine::Component> owner;  // its object takes the operations
  std::function<std::vector<UnlockEntry>(std::string_view category)> entries;
  std::function<int*(std::string_view category)> newItems;  // the category's counter of new items
  std::function<engine::SpritePtr(std::string_view category, int index)> picture;  // may be unset
  std::function<void()> newItemsChanged;  // totals, badges and the stored counters
  bool Live() const { return owner.get() != nullptr; }
};

class LevelUpPopupScript : public engine::Component {
 public:
  LevelUpPopupScript();

  // ---- the template's parts ----
  engine::ui::RectTransform* rectTransform = nullptr;
  std::vector<engine::ui::Text*> itemNameDisplays;  // one per slot, as many as itemButtons
  std::vector<engine::ui::Button*> itemButtons;
  std::vector<engine::ui::Image*> itemPictures;     // the slot's picture of the item (may be shorter)
  engine::ui::Text *newLevelDisplay = nullptr, *coinBonusDisplay = nullptr, *gemDisplay = nullptr;
  engine::GameObject* gemDisplayHolder = nullptr;
  engine::ui::Button* okButton = nullptr;
  engine::GameObject *levelUpTitle = nullptr, *levelTitle = nullptr;  // the level just reached / looked up
  // A level that unlocks nothing shows this note instead of the heading over the slots.
  engine::GameObject *noUnlocksNote = nullptr, *unlockedHeading = nullptr;
  // Slots past the visible ones scroll into view; the content grows by a row for each two slots filled.
  engine::ui::RectTransform* slotContent = nullptr;
  float slotRowHeight = 0, slotRowsShown = 0;

  // ---- what this showing holds ----
  std::vector<Item> unlockedItems;          // furnishing
  std::vector<UnlockEntry> unlockedAssets;  // wardrobe
  int ctrl = 0;                             // slots filled so far
  int timesToskip = 0, timesCalled = 0;     // the wind-sound rule

  // The furnishing inventory and the wardrobe, while the house has them.
  static inline UnlockScreen furnishingScreen, wardrobeScreen;

  void Awake() override;
  // 0: the level just reached; any other level: that level's rewards, looked up on the level path.
  void Init(int bruteForceOpenLevel);
  void GetUnlockedItems(int lvl);
  // Hides the popup while a slot's menu covers the house; the house shows it again when that closes.
  void Destroy();
  // The OK button: closes the popup for good.
  void Close();
  // Called by the appearance animation: a whoosh per filled slot as the slots pop in, and a tick.
  void PlayWindSound();
  void PlayClickSound();

  // The categories in the popup's order: what opens the room or panel, and what opens one entry.
  struct Category {
    bool wardrobe;
    const char* openRoom;
    const char* openEntry;
    const std::vector<Item>& (*furnishing)();  // the catalogue list (furnishing only)
  };
  static const std::vector<Category>& Categories();
  static void Reset();

 private:
  void FillSlot(const Category& c, int index, const std::string& name);
};

}  // namespace petnook
