// A level-up in the real house: the level path's show (the pet's jump, the unlocked stones), the popup with
// its bonuses and slots and the counters it raises, browsing the path (scrolling, looking up a level),
// the slots' way into the menus, and the back key on each step.
#include <algorithm>
#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/input.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/window.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/rewards/LevelUpPopupScript.hpp"
#include "game/rewards/LevelUpSceneScript.hpp"
#include "game/rooms/AssetManagerScript.hpp"
#include "game/rooms/InventoryManager.hpp"
#include "game/shell/SettingsMenuScript.hpp"
#include "game/uikit/Panels.hpp"
#include "tests/scenes/house_fixture.hpp"

using namespace petnook;
using petnook::testing::HouseTest;
using engine::SettingsStore;
using M = CoinAndLevelManager;

namespace {

// Every new-item counter of the rooms and the wardrobe by its stored key.
std::map<std::string, int> Counters() {
  std::map<std::string, int> out;
  for (int c = 0; c < kFurnishingCategories; ++c) {
    const auto& info = InventoryManager::Info(static_cast<FurnishingCategory>(c));
    out[info.counterKey] = *info.counter;
  }
  for (int c = 0; c < kWardrobeCategories; ++c)
    out[AssetManagerScript::CounterKey(static_cast<WardrobeCategory>(c))] = AssetManagerScript::Counter(static_cast<WardrobeCategory>(c));
  return out;
}

class LevelUpTest : public HouseTest {
 protected:
  // A level-up from `from` to the next level, shown to its end: the popup is up.
  void LevelUpFrom(int from) {
    SettingsStore::SetInt("level", from);
    SettingsStore::SetInt("xp", 0);
    StartHouse();
    countersBefore = Counters();
    l->XpChange(M::nextLevel.xpRequired + 1);
    ASSERT_TRUE(harness->RunUntil([] { return LevelManagerScript::LevelUpSceneOpen(); }, 15));
    ASSERT_TRUE(harness->RunUntil([] { return Popup() != nullptr; }, 10));
    harness->Seconds(2);  // popped in
  }
  // The level path opened from the house, its view come to rest.
  void Browse(int level) {
    SettingsStore::SetInt("level", level);
    StartHouse();
    Click("ShowLevelUpScene");
    ASSERT_NE(Scene(), nullptr);
    ASSERT_TRUE(harness->RunUntil([] { return Scene() && LevelUpSceneScript::scrollCamera; }, 5));
  }
  // The button over a level's stone.
  void ClickLevel(int level) {
    engine::GameObject* button = Find("levelButtons")->transform()->GetChild(level - 1)->gameObject();
    std::string why;
    ASSERT_TRUE(engine::ui::ClickAsPlayer(button, &why)) << level << ": " << why;
    harness->Frames(2);
  }
  static LevelUpSceneScript* Scene() { return LevelUpSceneScript::Instance; }
  static LevelUpPopupScript* Popup() {
    engine::GameObject* go = LevelManagerScript::newLevelUpPopup.get();
    return go && !go->IsDestroyed() ? go->GetComponent<LevelUpPopupScript>() : nullptr;
  }
  static std::vector<std::string> Slots() {
    std::vector<std::string> out;
    for (int i = 0; i < static_cast<int>(Popup()->itemButtons.size()); ++i)
      if (Popup()->itemButtons[static_cast<size_t>(i)]->gameObject()->activeSelf())
        out.push_back(Popup()->itemNameDisplays[static_cast<size_t>(i)]->text);
    return out;
  }
  static bool Unlocked(int level) {
    engine::GameObject* position = Scene()->levelUpPositions.at(static_cast<size_t>(level));
    for (int i = 0; i < position->transform()->childCount(); ++i) {
      engine::GameObject* c = position->transform()->GetChild(i)->gameObject();
      if (c->name == "Lock" && c->activeSelf()) return false;
    }
    auto* stone = position->GetComponentInChildren<engine::SpriteRenderer>(true);
    return stone->color == engine::Color::white();
  }
  // A drag of the finger on the map, in screen pixels from the top left.
  void Drag(float fromY, float toY) {
    harness->Press({360, fromY});
    harness->Frames(1);
    for (int i = 1; i <= 10; ++i) {
      harness->Move({360, fromY + (toY - fromY) * static_cast<float>(i) / 10});
      harness->Frames(1);
    }
    harness->Release();
    harness->Frames(1);
  }
  std::map<std::string, int> countersBefore;
};

TEST_F(LevelUpTest, ReachingLevelTwoThePetJumpsFromOneToTwoAndThePopupMarksWhatItUnlocked) {
  SettingsStore::SetInt("level", 1);
  SettingsStore::SetInt("xp", 0);
  StartHouse();
  const auto before = Counters();
  const int coins = M::totalCoins;
  l->XpChange(M::nextLevel.xpRequired + 5);
  ASSERT_TRUE(harness->RunUntil([] { return Scene() && Scene()->moveChar; }, 15));
  EXPECT_FALSE(Shown("Canvas")) << "the house's interface steps aside for the level path";
  EXPECT_FALSE(l->PetShown());
  EXPECT_EQ(Scene()->TokenLevel(), 2);  // on its way from 1
  EXPECT_TRUE(Unlocked(1));
  EXPECT_TRUE(Unlocked(2));
  EXPECT_FALSE(Unlocked(3));
  // The back key waits for the show to end.
  harness->Back();
  EXPECT_NE(Scene(), nullptr);
  EXPECT_FALSE(Shown("exitMenu"));

  ASSERT_TRUE(harness->RunUntil([] { return Popup() != nullptr; }, 5));
  harness->Seconds(2);
  EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(Index(SceneId::LevelUp)), nullptr);
  EXPECT_FALSE(LevelUpSceneScript::bruteforceOpen);
  EXPECT_TRUE(Shown("Canvas"));
  EXPECT_EQ(Popup()->newLevelDisplay->text, "2");
  EXPECT_EQ(Popup()->coinBonusDisplay->text, std::to_string(M::currentLevel.coinBonus));
  EXPECT_EQ(M::totalCoins, coins + M::currentLevel.coinBonus);  // paid by the level-up, not the popup
  // Level 2 unlocks blue eyes, a beanie and the pirate outfit: a slot and a new item each.
  EXPECT_EQ(Slots(), (std::vector<std::string>{"Blue Eyes", "Mint Beanie", "Pirate"}));
  // Each slot shows the item itself, not its category's icon.
  const char* pictures[] = {"art/pet/eyes/blue", "art/pet/hats/beanie", "art/pet/outfits/pirate/suit"};
  for (int i = 0; i < 3; ++i) {
    const engine::SpritePtr shown = Popup()->itemPictures.at(static_cast<size_t>(i))->sprite;
    ASSERT_NE(shown, nullptr) << pictures[i];
    EXPECT_EQ(shown->texture, engine::Sprite::Load(pictures[i])->texture) << pictures[i];
    EXPECT_FALSE(shown->isPlaceholder()) << pictures[i];
  }
  // Its appearance called the whoosh five times, of which the last three (a slot each) sound.
  EXPECT_EQ(Popup()->timesCalled, 5);
  EXPECT_EQ(Popup()->timesToskip, 2);
  auto after = Counters();
  for (const char* key : {"newEyesNO", "newHatsNO", "newOutfitsNo"}) {
    EXPECT_EQ(after[key], before.at(key) + 1) << key;
    EXPECT_EQ(SettingsStore::GetInt(key), before.at(key) + 1) << key;
    after.erase(key);
  }
  for (const auto& [key, n] : after) EXPECT_EQ(n, before.at(key)) << key;

  Click("okButton");
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(l->PetShown());
}

// Browsing that ends with the back key leaves no browse behind: the next level-up shows its jump and
// its popup, and marks what it unlocked.
TEST_F(LevelUpTest, ALevelUpAfterBrowsingClosedByTheBackKeyIsShownInFull) {
  Browse(1);
  harness->Back();
  harness->Frames(2);
  ASSERT_EQ(Scene(), nullptr);
  EXPECT_FALSE(LevelUpSceneScript::bruteforceOpen);
  const auto before = Counters();
  l->XpChange(M::nextLevel.xpRequired + 1);
  ASSERT_TRUE(harness->RunUntil([] { return Scene() && Scene()->moveChar; }, 15));
  EXPECT_FALSE(LevelUpSceneScript::bruteforceOpen);
  ASSERT_TRUE(harness->RunUntil([] { return Popup() != nullptr; }, 5));
  EXPECT_EQ(Popup()->newLevelDisplay->text, "2");
  EXPECT_EQ(Counters()["newHatsNO"], before.at("newHatsNO") + 1);
}

// The close button during a level-up's jump skips to the popup: nothing of the level is lost.
TEST_F(LevelUpTest, TheCloseButtonDuringTheJumpSkipsToThePopup) {
  SettingsStore::SetInt("level", 1);
  SettingsStore::SetInt("xp", 0);
  StartHouse();
  const auto before = Counters();
  l->XpChange(M::nextLevel.xpRequired + 1);
  ASSERT_TRUE(harness->RunUntil([] { return Scene() && Scene()->moveChar; }, 15));
  Click("CloseThisScene");
  EXPECT_EQ(Scene(), nullptr);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->newLevelDisplay->text, "2");
  EXPECT_EQ(Counters()["newHatsNO"], before.at("newHatsNO") + 1);
  harness->Seconds(3);  // the jump's scheduled end went with the path: one popup only
  Click("okButton");
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(l->PetShown());
}

// Level 17 unlocks nothing: the popup shows the level and its bonuses only.
TEST_F(LevelUpTest, ALevelWithNoUnlocksShowsOnlyItsBonusesAndChangesNoCounter) {
  LevelUpFrom(16);
  EXPECT_EQ(Popup()->newLevelDisplay->text, "17");
  EXPECT_TRUE(Slots().empty());
  EXPECT_TRUE(Shown("noUnlocksNote"));
  EXPECT_FALSE(Shown("unlockedHeading"));
  EXPECT_EQ(Counters(), countersBefore);
}

// Two consoles unlocked at level 5 (the catalogue changed for the test): only the first gets a slot, and
// the consoles' counter grows by one. A level whose gem bonus is 0 hides the gems.
TEST_F(LevelUpTest, TwoEntriesOfACategoryAtOneLevelGiveOneSlotAndOneNewItem) {
  nlohmann::json items = nlohmann::json::parse(*engine::Resources::LoadText("Items"));
  auto& consoles = items["living-room"]["console"];
  consoles[2]["levelUnlock"] = consoles[1]["levelUnlock"].get<int>();
  const int level = consoles[1]["levelUnlock"];
  items["Levels"][static_cast<size_t>(level)][3] = 0;
  SettingsStore::SetInt("level", level - 1);
  StartHouse();
  JsonParserScript::ParseDataFrom(items.dump());
  M::nextLevel = JsonParserScript::GetNextLevelRequirementsData(level);
  const int consolesBefore = InventoryManager::newLivingroomConsolesNo;
  l->XpChange(M::nextLevel.xpRequired + 1);
  ASSERT_TRUE(harness->RunUntil([] { return Popup() != nullptr; }, 20));
  harness->Seconds(2);
  const std::vector<std::string> slots = Slots();
  EXPECT_EQ(std::count(slots.begin(), slots.end(), JsonParserScript::livingConsoleList()[1].name), 1);
  EXPECT_EQ(std::count(slots.begin(), slots.end(), JsonParserScript::livingConsoleList()[2].name), 0);
  EXPECT_EQ(InventoryManager::newLivingroomConsolesNo, consolesBefore + 1);
  EXPECT_FALSE(Shown("gemDisplayHolder"));
  EXPECT_TRUE(Shown("coinBonus"));
}

// At level 5 the path shows the pet on stone 5, stones 1 to 5 open and the rest locked; nothing jumps.
TEST_F(LevelUpTest, BrowsingShowsThePetOnItsLevelAndScrollingStaysOnTheMap) {
  Browse(5);
  EXPECT_TRUE(LevelUpSceneScript::bruteforceOpen);
  EXPECT_EQ(Scene()->TokenLevel(), 5);
  EXPECT_FALSE(Scene()->moveChar);
  for (int level = 1; level <= 5; ++level) EXPECT_TRUE(Unlocked(level)) << level;
  EXPECT_FALSE(Unlocked(6));
  EXPECT_TRUE(Shown("CloseThisScene"));
  // The map follows the finger, far down and far up: the view never goes sideways and stays between
  // its ends.
  for (int i = 0; i < 6; ++i) Drag(100, 1000);
  EXPECT_FLOAT_EQ(Scene()->ViewHeight(), Scene()->scrollHighest);
  EXPECT_EQ(Scene()->cameraPos->transform()->localPosition.x, 0);
  for (int i = 0; i < 6; ++i) Drag(1000, 100);
  EXPECT_FLOAT_EQ(Scene()->ViewHeight(), Scene()->scrollLowest);
  EXPECT_FALSE(Scene()->moveChar);
  EXPECT_EQ(Scene()->TokenLevel(), 5);
}

TEST_F(LevelUpTest, AScrollThatEndsOnAStoneIsNoTapOnIt) {
  Browse(3);
  engine::GameObject* button = Find("levelButtons")->transform()->GetChild(2)->gameObject();  // level 3
  const engine::Vector2 at = engine::ui::RectTransform::Of(button)->screenCenter();
  const float y = static_cast<float>(engine::Screen::height) - at.y;
  harness->Press({at.x, y + 200});
  harness->Frames(1);
  for (int i = 1; i <= 10; ++i) {
    harness->Move({at.x, y + 200 - 20.0f * static_cast<float>(i)});
    harness->Frames(1);
  }
  harness->Release();
  harness->Frames(2);
  EXPECT_EQ(Popup(), nullptr);
}

// Looking up level 8 from level 3: its slots as a level-up would fill them, no counter touched; OK goes
// back to the map, which scrolls again, and the close button goes home.
TEST_F(LevelUpTest, LookingUpALevelFillsTheSlotsButLeavesTheCounters) {
  Browse(3);
  const auto before = Counters();
  ClickLevel(8);
  ASSERT_NE(Popup(), nullptr);
  harness->Seconds(2);
  EXPECT_EQ(Popup()->newLevelDisplay->text, "8");
  EXPECT_EQ(Popup()->coinBonusDisplay->text, std::to_string(JsonParserScript::GetNextLevelRequirementsData(8).coinBonus));
  EXPECT_EQ(Slots().size(), 8u);
  EXPECT_TRUE(Shown("levelTitle"));
  EXPECT_FALSE(Shown("levelUpTitle"));
  EXPECT_EQ(Counters(), before);
  EXPECT_FALSE(Shown("levelPathCanvas"));
  Click("okButton");
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(Shown("Canvas"));
  EXPECT_TRUE(Shown("levelPathCanvas"));
  EXPECT_TRUE(LevelUpSceneScript::scrollCamera);
  EXPECT_TRUE(LevelUpSceneScript::bruteforceOpen);
  EXPECT_EQ(M::currentLevel.level, 3);

  Click("CloseThisScene");
  harness->Frames(2);
  EXPECT_EQ(Scene(), nullptr);
  EXPECT_FALSE(LevelUpSceneScript::bruteforceOpen);
  EXPECT_TRUE(Shown("Canvas"));
  EXPECT_TRUE(l->PetShown());
}

// A slot takes the player to its item in the furnishing menu; the popup waits hidden and comes back when
// the menu closes; the back key then closes it. On the path the back key closes a looked-up level's
// popup, then the path itself.
TEST_F(LevelUpTest, ASlotOpensItsItemAndTheBackKeyStepsBackThroughItAll) {
  Browse(3);
  ClickLevel(5);
  ASSERT_NE(Popup(), nullptr);
  harness->Seconds(2);
  Click("Slot0");  // level 5's first slot: the second console
  ASSERT_NE(InventoryManager::Instance, nullptr);
  EXPECT_TRUE(InventoryManager::Instance->BrowserShown());
  EXPECT_EQ(InventoryManager::Instance->currentItem, 1);
  EXPECT_FALSE(Popup()->gameObject()->activeSelf());
  harness->Back();  // the browser back to the room panel
  harness->Back();  // the menu closes: the popup is back
  harness->Frames(1);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(Popup()->gameObject()->activeInHierarchy());
  harness->Back();
  harness->Frames(1);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_TRUE(Shown("levelPathCanvas"));
  harness->Back();
  harness->Frames(2);
  EXPECT_EQ(Scene(), nullptr);
  EXPECT_TRUE(l->PetShown());
}

// Tall phones, the common 9:16 and 10:16 and 3:4 tablets: the map is seen as wide as the interface, the
// pet's stone comes into view clear of the corners, the close button sits in the top right corner on the
// screen, the settings menu's tabs and its last row too. With PETNOOK_LEVEL_SHOTS set to a folder each shape's screenshot is written there.
TEST_F(LevelUpTest, ThePathFitsScreensOfEveryShape) {
  SettingsStore::SetInt("level", 4);
  StartHouse();
  struct Shape {
    int w, h;
    const char* name;
  };
  for (const Shape& shape : {Shape{720, 960, "3x4"}, Shape{720, 1280, "9x16"}, Shape{720, 1152, "10x16"},
                             Shape{720, 1560, "tall"}}) {
    SCOPED_TRACE(shape.name);
    engine::Screen::width = shape.w;
    engine::Screen::height = shape.h;
    Click("ShowLevelUpScene");
    ASSERT_TRUE(harness->RunUntil([] { return Scene() && LevelUpSceneScript::scrollCamera; }, 5));
    harness->Frames(1);
    const auto* cam = Scene()->cameraPos->GetComponent<engine::Camera>();
    EXPECT_NEAR(2 * cam->orthographicSize * cam->aspect(), 7.2f, 0.01f);
    const engine::Vector3 pet = cam->WorldToScreenPoint(Scene()->levelUpPositions[4]->transform()->position());
    EXPECT_GT(pet.x, 60);
    EXPECT_LT(pet.x, static_cast<float>(shape.w) - 60);
    EXPECT_GT(pet.y, 100);
    EXPECT_LT(pet.y, static_cast<float>(shape.h) - 100);
    const engine::Rect close = engine::ui::RectTransform::Of(Find("CloseThisScene"))->screenRect();
    EXPECT_GE(close.x, 0);
    EXPECT_LE(close.xMax(), static_cast<float>(shape.w));
    EXPECT_GT(close.x, static_cast<float>(shape.w) / 2);
    EXPECT_LE(close.yMax(), static_cast<float>(shape.h));
    EXPECT_GT(close.y, static_cast<float>(shape.h) * 0.75f);
    if (const char* dir = std::getenv("PETNOOK_LEVEL_SHOTS")) {
      engine::Window::Open({.headless = true});
      engine::Window::SaveScreenshot(std::string(dir) + "/level_path_" + shape.name + ".png");
    }
    // The settings menu: its tabs show while it rests, its last row once it is up, all within reach.
    const auto onScreen = [&](const char* name) {
      const engine::Rect r = engine::ui::RectTransform::Of(Find(name))->screenRect();
      EXPECT_GE(r.y, 0) << name;
      EXPECT_LE(r.yMax(), static_cast<float>(shape.h)) << name;
    };
    onScreen("settingsIcon");
    Click("settingsIcon");
    ASSERT_TRUE(harness->RunUntil([] { return SettingsMenuScript::isMenuUp && !SettingsMenuScript::moveMenu; }, 3));
    onScreen("ChangeMusicState");
    onScreen("OpenPrivacyPolicy");
    Click("OpenPrivacyPolicy");
    Click("closeButton");
    ASSERT_TRUE(harness->RunUntil([] { return !SettingsMenuScript::isMenuUp && !SettingsMenuScript::moveMenu; }, 3));
    Click("CloseThisScene");
    harness->Frames(2);
  }
  engine::Screen::width = 720;
  engine::Screen::height = 1280;
}

TEST_F(LevelUpTest, TheJumpFollowsTheCurveAndLastsTwoSeconds) {
  using S = LevelUpSceneScript;
  const engine::Vector2 p0{-120, 40}, p1{0, 100}, p2{0, 0};
  EXPECT_EQ(S::GetPoint(p0, p1, p2, 0), p0);
  EXPECT_EQ(S::GetPoint(p0, p1, p2, 1), p2);
  EXPECT_EQ(S::GetPoint(p0, p1, p2, 7), p2);
  EXPECT_EQ(S::GetPoint(p0, p1, p2, -1), p0);
  const engine::Vector2 mid = S::GetPoint(p0, p1, p2, 0.5f);
  EXPECT_FLOAT_EQ(mid.x, -30);
  EXPECT_FLOAT_EQ(mid.y, 60);

  // The jump takes two seconds, then the path stays a second before the popup.
  SettingsStore::SetInt("level", 1);
  StartHouse();
  l->XpChange(M::nextLevel.xpRequired + 1);
  ASSERT_TRUE(harness->RunUntil([] { return Scene() && Scene()->moveChar; }, 15));
  const double start = engine::Time::unscaledTime();
  ASSERT_TRUE(harness->RunUntil([] { return !Scene()->moveChar; }, 5));
  EXPECT_NEAR(engine::Time::unscaledTime() - start, 2.0, 0.05);
  harness->Seconds(0.9);
  EXPECT_EQ(Popup(), nullptr);
  harness->Seconds(0.2);
  EXPECT_NE(Popup(), nullptr);
}

}  // namespace
