/*
 * Fills the level popup from the catalogue and the wardrobe, and wires its buttons. Init picks the
 * level to show and records in a static flag shared with LevelUpSceneScript whether it was looked
 * up or just reached; GetUnlockedItems and Close read that flag later. GetUnlockedItems walks the
 * category table and hands the first match of each category to FillSlot, which uses ctrl as the
 * next free slot. Init has to come first, since it clears the old listeners and hides the slots
 * that FillSlot then switches on.
 */
#include "game/rewards/LevelUpPopupScript.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/rewards/LevelUpSceneScript.hpp"
#include "game/rewards/RewardSounds.hpp"
#include "game/shell/AdManager.hpp"
#include "game/shell/TextManager.hpp"
#include "game/uikit/Panels.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {
using engine::GameObject;
using J = JsonParserScript;

namespace {
// The wind-sound rule counts with this many slots, whatever the template holds.
constexpr int kWindSlots = 5;

// Gives null both for an index out of range and for an empty place in the list, so callers need
// one check. With five buttons, index 4 is the last that can give one and index 5 gives null.
template <typename T>
T* at(const std::vector<T*>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : nullptr;
}

UnlockScreen& screenOf(const LevelUpPopupScript::Category& c) {
  return c.wardrobe ? LevelUpPopupScript::wardrobeScreen : LevelUpPopupScript::furnishingScreen;
}

// A category's entries as the catalogue or the wardrobe lists them.
std::vector<UnlockEntry> entriesOf(const LevelUpPopupScript::Category& c) {
  std::vector<UnlockEntry> out;
  // Furnishing is read straight from the catalogue, while wardrobe entries need the linked screen.
  // Without that link the list stays empty and the category simply takes no slot.
  if (c.furnishing) {
    for (const Item& it : c.furnishing()) out.push_back({it.levelUnlock, it.name});
  } else if (UnlockScreen& s = screenOf(c); s.Live() && s.entries) {
    out = s.entries(c.openEntry);
  }
  return out;
}
}  // namespace

// The row order is the slot order, so when slots run out the wardrobe rows at the end lose theirs
// first. A row's wardrobe flag and its null list must agree: screenOf goes by the flag, entriesOf
// by the list. The openEntry text is both the message sent on a click and the key given to the
// screen's callbacks.
const std::vector<LevelUpPopupScript::Category>& LevelUpPopupScript::Categories() {
  static const std::vector<Category> kCategories = {
      {false, "ShowLivingroomOnLevelUP", "ManageLivingroom_Console", &J::livingConsoleList},
      {false, "ShowLivingroomOnLevelUP", "ManageLivingroom_Carpet", &J::livingCarpetList},
      {false, "ShowLivingroomOnLevelUP", "ManageLivingroom_Wall", &J::livingWallList},
      {false, "ShowLivingroomOnLevelUP", "ManageLivingroom_Chair", &J::livingChairList},
      {false, "ShowLivingroomOnLevelUP", "ManageLivingroom_TreeAseset", &J::livingTreeAssetList},
      {false, "ShowKitchenOnLevelUP", "ManageKitchen_Fridge", &J::kitchenFridgeList},
      {false, "ShowKitchenOnLevelUP", "ManageKitchen_Table", &J::kitchenTableList},
      {false, "ShowKitchenOnLevelUP", "ManageKitchen_WallAsset", &J::kitchenWallAssetsList},
      {false, "ShowToaletOnLevelUP", "ManageToalet_Bathtub", &J::wcTubList},
      {false, "ShowToaletOnLevelUP", "ManageToalet_Walls", &J::wcWallList},
      {false, "ShowToaletOnLevelUP", "ManageToalet_Carpet", &J::wcCarpetList},
      {false, "ShowBedroomOnLevelUP", "ManageBedroom_Lamp", &J::bedLampList},
      {false, "ShowBedroomOnLevelUP", "ManageBedroom_Bed", &J::bedBedList},
      {false, "ShowBedroomOnLevelUP", "ManageBedroom_Sheets", &J::bedSheetsList},
      {false, "ShowBedroomOnLevelUP", "ManageBedroom_Wall", &J::bedWallsList},
      {true, "ShowAdaptAssetPanel", "AdaptClothes", nullptr},
      {true, "ShowAdaptAssetPanel", "AdaptFur", nullptr},
      {true, "ShowAdaptAssetPanel", "AdaptEyes", nullptr},
      {true, "ShowAdaptAssetPanel", "AdaptHats", nullptr},
      {true, "ShowAdaptAssetPanel", "AdaptGlasses", nullptr},
      {true, "ShowAdaptAssetPanel", "AdaptOutfit", nullptr},
  };
  return kCategories;
}

// These are the methods reached by name, so changing a string here breaks its callers without a
// compile error.
LevelUpPopupScript::LevelUpPopupScript() {
  ExposeWithArg("Init", [this](const engine::MessageArg& a) { Init(a.asInt()); });
  Expose("Close", &LevelUpPopupScript::Close);
  Expose("PlayWindSound", &LevelUpPopupScript::PlayWindSound);
  Expose("PlayClickSound", &LevelUpPopupScript::PlayClickSound);
}

void LevelUpPopupScript::Awake() { rectTransform = engine::ui::RectTransform::Of(gameObject()); }

void LevelUpPopupScript::Init(int bruteForceOpenLevel) {
  if (LevelManagerScript* house = LevelManagerScript::Instance; house && house->canvas)
    gameObject()->transform()->SetParent(house->canvas->transform(), false);
  ui::FillParent(gameObject());
  for (engine::ui::Button* b : itemButtons) {
    if (!b) continue;
    b->onClick.RemoveAllListeners();
    b->gameObject()->SetActive(false);
  }
  if (okButton) okButton->onClick.RemoveAllListeners();
  Level shown;
  if (bruteForceOpenLevel != 0) {
    LevelUpSceneScript::bruteforceOpen = true;
    shown = J::GetNextLevelRequirementsData(bruteForceOpenLevel);
    // The requested number replaces whatever the fetched record holds, because both the title
    // number and the unlock search below use it.
    shown.level = bruteForceOpenLevel;
  } else {
    LevelUpSceneScript::bruteforceOpen = false;
    shown = CoinAndLevelManager::currentLevel;
  }
  ui::SetActive(levelUpTitle, !LevelUpSceneScript::bruteforceOpen);
  ui::SetActive(levelTitle, LevelUpSceneScript::bruteforceOpen);
  ui::SetText(newLevelDisplay, std::to_string(shown.level));
  ui::SetText(coinBonusDisplay, std::to_string(shown.coinBonus));
  ui::SetText(gemDisplay, std::to_string(shown.gemBonus));
  ui::SetActive(gemDisplayHolder, shown.gemBonus > 0);
  GetUnlockedItems(shown.level);
  AdManager::HideBanner();
}

// Expects the listeners to have been cleared by Init; a second call on its own would add another
// set to the same buttons.
void LevelUpPopupScript::GetUnlockedItems(int lvl) {
  if (okButton) okButton->onClick.AddListener([this] { Close(); });
  timesCalled = 0;
  ctrl = 0;
  unlockedItems = {};
  unlockedAssets = {};
  for (const Category& c : Categories()) {
    const std::vector<UnlockEntry> entries = entriesOf(c);
    // Only the first entry of exactly this level counts. If a category's entries unlock at levels
    // 1, 4, 4 and 7, level 4 gives index 1 and the second 4 is not shown.
    const auto first = std::find_if(entries.begin(), entries.end(), [lvl](const UnlockEntry& e) { return e.level == lvl; });
    if (first == entries.end()) continue;
    // The position in the full list, which is also the index the screen expects when it opens the
    // entry or looks up its picture.
    const int i = static_cast<int>(first - entries.begin());
    if (c.furnishing) unlockedItems.push_back(c.furnishing()[static_cast<size_t>(i)]);
    else unlockedAssets.push_back(*first);
    FillSlot(c, i, first->name);
    // A looked-up level must leave the counters alone. For a reached level the counter grows even
    // if FillSlot had no slot left, so the badge still covers that item.
    if (!LevelUpSceneScript::bruteforceOpen)
      if (UnlockScreen& s = screenOf(c); s.Live() && s.newItems)
        if (int* counter = s.newItems(c.openEntry)) ++*counter;
  }
  ui::SetActive(noUnlocksNote, ctrl == 0);
  ui::SetActive(unlockedHeading, ctrl > 0);
  // Two slots a row; the rows past the ones the frame shows scroll.
  if (slotContent && slotRowHeight > 0)
    slotContent->sizeDelta.y = slotRowHeight * std::max(slotRowsShown, static_cast<float>((ctrl + 1) / 2));
  for (UnlockScreen* s : {&furnishingScreen, &wardrobeScreen})
    if (s->Live() && s->newItemsChanged) s->newItemsChanged();
}

void LevelUpPopupScript::FillSlot(const Category& c, int index, const std::string& name) {
  engine::ui::Button* button = at(itemButtons, ctrl);
  // Returning here leaves ctrl where it is, so each later category with a match meets the same
  // missing button and is logged too.
  if (!button) {
    engine::Debug::Log("Level-up popup: more categories unlock at this level than it has slots; " + name +
                       " is left out");
    return;
  }
  button->gameObject()->SetActive(true);
  const std::string openRoom = c.openRoom, openEntry = c.openEntry;
  const bool wardrobe = c.wardrobe;
  // The screen is looked up at the click, not captured, so one that has been unlinked since is
  // skipped. The room's message is registered before the entry's, so that the entry opens in a
  // room already showing.
  button->onClick.AddListener([wardrobe, openRoom] {
    UnlockScreen& s = wardrobe ? wardrobeScreen : furnishingScreen;
    if (s.Live()) s.owner->gameObject()->SendMessage(openRoom);
  });
  button->onClick.AddListener([wardrobe, openEntry, index] {
    UnlockScreen& s = wardrobe ? wardrobeScreen : furnishingScreen;
    if (s.Live()) s.owner->gameObject()->SendMessage(openEntry, index);
  });
  button->onClick.AddListener([] { reward_sounds::Click(); });
  button->onClick.AddListener([this] { Destroy(); });
  ui::SetText(at(itemNameDisplays, ctrl), TextManager::Shown(name));
  if (engine::ui::Image* picture = at(itemPictures, ctrl)) {
    const UnlockScreen& s = screenOf(c);
    engine::SpritePtr sprite = s.Live() && s.picture ? s.picture(c.openEntry, index) : nullptr;
    // Without a sprite the slot keeps the picture it already has.
    if (sprite) picture->sprite = sprite;
  }
  // Moves on last, because the button, name and picture above must all use the same slot number.
  ++ctrl;
}

void LevelUpPopupScript::Destroy() { gameObject()->SetActive(false); }

// A looked-up level goes back to the level path, so the house canvas is hidden and the path's
// canvas, camera, settings and scrolling return. A reached level stays in the house and brings
// back the character and the banner that Init hid.
void LevelUpPopupScript::Close() {
  if (LevelUpSceneScript::bruteforceOpen) {
    ui::SetActive(LevelManagerScript::s_canvas, false);
    ui::SetActive(LevelUpSceneScript::s_canvas, true);
    ui::SetActive(LevelUpSceneScript::s_camera, true);
    ui::SetActive(LevelUpSceneScript::s_settings, true);
    LevelUpSceneScript::scrollCamera = true;
    reward_sounds::Click();
  } else {
    reward_sounds::Click();
    if (LevelManagerScript::Instance) ui::SetActive(LevelManagerScript::Instance->character, true);
    AdManager::ShowBanner();
  }
  engine::Destroy(gameObject());
  // The shared handle is cleared only if it still refers to this popup, so closing an older one
  // does not lose a newer one.
  if (LevelManagerScript::newLevelUpPopup.get() == gameObject()) LevelManagerScript::newLevelUpPopup = {};
}

void LevelUpPopupScript::PlayWindSound() {
  timesToskip = kWindSlots - ctrl;
  ++timesCalled;
  if (timesCalled >= kWindSlots - ctrl) reward_sounds::Wind();
}

void LevelUpPopupScript::PlayClickSound() { reward_sounds::SpinTick(); }

// Drops the owners and callbacks of both screens, so nothing reaches them until they are linked
// again.
void LevelUpPopupScript::Reset() {
  furnishingScreen = {};
  wardrobeScreen = {};
}
static engine::ResetOnRestart reset("LevelUpPopupScript", LevelUpPopupScript::Reset);

}  // namespace petnook
