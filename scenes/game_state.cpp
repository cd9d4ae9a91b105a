#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/JsonParserScript.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/kitchen/EatableFoodScript.hpp"
#include "game/kitchen/FoodCatalogue.hpp"
#include "game/kitchen/KitchenShopScript.hpp"
#include "game/minigames/hub/MiniGameReport.hpp"
#include "game/minigames/hub/MiniGameSceneScript.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/rewards/LevelUpPopupScript.hpp"
#include "game/rewards/LevelUpSceneScript.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "game/shell/SettingsMenuScript.hpp"
#include "game/rooms/AssetManagerScript.hpp"
#include "game/rooms/InventoryManager.hpp"
#include "game/rooms/WardrobeCatalogue.hpp"
#include "game/tutorial/TutorialScript.hpp"
#include "game/voice/SceneManager.hpp"
#include "scenes/game_boot.hpp"

namespace petnook {
namespace {
const char* menuState(bool shown, bool browser) { return !shown ? "closed" : browser ? "browser" : "panel"; }

// The kitchen: every food's stored count by its name, and the foods on the shelf's shown plates in order.
void kitchenState(nlohmann::json& s) {
  using nlohmann::json;
  json food = json::object();
  for (const FoodListInfo& info : kFoodLists) {
    const auto& list = FoodCatalogue::List(info.list);
    for (size_t i = 0; i < list.size(); ++i)
      food[list[i].name] = engine::SettingsStore::GetInt(info.prefix + std::to_string(i), 0);
  }
  s["food"] = food;
  json shelf = json::array();
  if (KitchenShopScript* shop = KitchenShopScript::Instance; shop && shop->plateHolder)
    for (int i = 0; i < shop->plateHolder->transform()->childCount(); ++i) {
      engine::GameObject* plate = shop->plateHolder->transform()->GetChild(i)->gameObject();
      const int index = EatableFoodScript::IndexOf(plate->name);
      if (plate->activeSelf() && index >= 0 && index < static_cast<int>(KitchenShopScript::ownedFood.size()))
        shelf.push_back(KitchenShopScript::ownedFood[static_cast<size_t>(index)]->Name);
    }
  s["shelf"] = shelf;
}

// The furnishing of the house and the cat's clothes: what each slot and category has on as stored, which
// screen of the menus is open, and the entry being looked at.
void roomsState(nlohmann::json& s) {
  using nlohmann::json;
  if (const InventoryManager* inv = InventoryManager::Instance) {
    json slots = json::object();
    for (int i = 0; i < kFurnishingCategories; ++i) {
      const auto c = static_cast<FurnishingCategory>(i);
      const auto& list = JsonParserScript::List(InventoryManager::Info(c).list);
      const int equipped = inv->EquippedIndex(c);
      slots[InventoryManager::Info(c).renderer] =
          static_cast<size_t>(equipped) < list.size() ? list[static_cast<size_t>(equipped)].name : "";
    }
    s["furnishing"] = slots;
    const bool wardrobe = AssetManagerScript::Instance && AssetManagerScript::Instance->WardrobeShown();
    s["furnishingMenu"] = menuState(inv->MenuOpen() && !wardrobe, inv->BrowserShown());
    if (inv->BrowserShown() && inv->openCategory >= 0 && inv->importedList)
      s["browsing"] = {{"category", InventoryManager::Info(static_cast<FurnishingCategory>(inv->openCategory)).operation},
                       {"item", inv->currentItem},
                       {"name", (*inv->importedList)[static_cast<size_t>(inv->currentItem)].name}};
  }
  if (const AssetManagerScript* w = AssetManagerScript::Instance) {
    json worn = json::object();
    for (int c = 0; c < kWardrobeCategories; ++c) {
      const TextureAsset* a = w->Worn(static_cast<WardrobeCategory>(c));
      worn[WardrobeCatalogue::kKeys[c]] = a ? a->Name : "";
    }
    s["wardrobe"] = worn;
    s["wardrobeMenu"] = menuState(w->WardrobeShown(), w->BrowserShown());
    if (w->BrowserShown() && w->importedAssetList)
      s["tryingOn"] = {{"category", WardrobeCatalogue::kKeys[w->importedListID]},
                       {"item", w->currentItem},
                       {"name", (*w->importedAssetList)[static_cast<size_t>(w->currentItem)].Name}};
  }
}
// The level path over the house: whether the player browses it, the level the pet stands on, the view's
// height on the map, and what moves; the settings; and the level-up popup with the slots it filled.
void levelUpState(nlohmann::json& s) {
  if (const LevelUpSceneScript* lu = LevelUpSceneScript::Instance) {
    const char* moving = lu->moveCamera ? "view" : lu->moveChar ? "pet" : LevelUpSceneScript::scrollCamera ? "scroll" : "still";
    s["levelUp"] = {{"browsing", LevelUpSceneScript::bruteforceOpen},
                    {"petOnLevel", lu->TokenLevel()},
                    {"view", lu->ViewHeight()},
                    {"moving", moving}};
  }
  // The settings as stored, and the menu while the level path shows it.
  using engine::SettingsStore;
  const std::string language = SettingsStore::GetString("UsedLanguage");
  s["settings"] = {{"music", SettingsStore::GetInt("musicOn", 0) == 0},
                   {"effects", SettingsStore::GetInt("effectsOn", 0) == 0},
                   {"notifications", SettingsStore::GetString("FloatNotif") == "true"},
                   {"language", language.rfind("local_", 0) == 0 ? language.substr(6) : "en"},
                   {"petName", SettingsMenuScript::ShownPetName()}};
  if (const LevelUpSceneScript* lu = LevelUpSceneScript::Instance; lu && lu->settingsMenu) {
    s["settings"]["menu"] = lu->settingsMenu->PanelState();
    s["settings"]["page"] = lu->settingsMenu->OpenPage();
  }
  if (engine::GameObject* popup = LevelManagerScript::newLevelUpPopup.get(); popup && !popup->IsDestroyed())
    if (const auto* p = popup->GetComponent<LevelUpPopupScript>()) {
      nlohmann::json slots = nlohmann::json::array();
      for (int i = 0; i < p->ctrl && static_cast<size_t>(i) < p->itemNameDisplays.size(); ++i)
        slots.push_back(p->itemNameDisplays[static_cast<size_t>(i)]->text);
      s["levelUpPopup"] = {{"level", ui::GetText(p->newLevelDisplay)}, {"shown", popup->activeInHierarchy()},
                           {"coins", ui::GetText(p->coinBonusDisplay)},
                           {"gems", p->gemDisplayHolder && p->gemDisplayHolder->activeSelf() ? ui::GetText(p->gemDisplay) : "0"},
                           {"slots", slots}};
    }
}
// The tutorial: the step the player is at, each step's bar, the lamp and the exit menu; its pet is the
// pet the state's petShown and petState tell of.
void tutorialState(nlohmann::json& s) {
  const TutorialScript* t = TutorialScript::Instance;
  if (!t) return;
  s["tutorial"] = {{"step", t->Step()},
                   {"bars",
                    {{"livingroom", ui::GetFill(t->livingroomFill)},
                     {"kitchen", ui::GetFill(t->kitchenFill)},
                     {"toalet", ui::GetFill(t->toaletFill)},
                     {"bedroom", ui::GetFill(t->bedroomFill)}}},
                   {"lampOn", t->isLampOn},
                   {"exitMenu", ui::IsShown(t->exitMenu)}};
  s["petShown"] = t->characterT && ui::IsShown(t->characterT->gameObject());
  s["petState"] = t->characterAnimator ? t->characterAnimator->GetCurrentStateInfo(0).name : std::string();
}
}  // namespace

nlohmann::json GameState() {
  using nlohmann::json;
  json s;
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  s["scene"] = active ? active->name() : "";
  s["sceneIndex"] = active ? active->buildIndex() : -1;
  // Every open scene, the first loaded first (the level path lies over the house).
  nlohmann::json scenes = nlohmann::json::array();
  for (engine::Scene* open : engine::SceneManager::LoadedScenes())
    if (open != engine::SceneManager::PersistentScene()) scenes.push_back(open->name());
  s["scenes"] = scenes;
  s["room"] = RoomName(LevelManagerScript::activeRoom);
  // The shower room keeps the active room (the toilet's): whether it is shown says where the pet is.
  s["showerRoom"] = LevelManagerScript::Instance && ui::IsShown(LevelManagerScript::Instance->showerRoomHolder);
  s["happiness"] = S_HappinesManager::currentHappinesLevel;
  s["hunger"] = S_HungerManager::currentHungerLevel;
  s["sleep"] = S_SleepManager::currentSleepLevel;
  s["wc"] = S_WCManager::currentWcLevel;
  s["coins"] = CoinAndLevelManager::totalCoins;
  s["gems"] = CoinAndLevelManager::totalGems;
  s["level"] = CoinAndLevelManager::currentLevel.level;
  s["xp"] = CoinAndLevelManager::xp;
  s["sleeping"] = S_SleepManager::isSleeping;
  s["canSpin"] = LevelManagerScript::canSpin;
  s["petShown"] = ui::IsShown(LevelManagerScript::s_char);
  // What the pet is doing: its animation state on the base layer.
  s["petState"] = LevelManagerScript::characterAnimator ? LevelManagerScript::characterAnimator->GetCurrentStateInfo(0).name
                                                        : std::string();
  // The talking room: the recorder's state, the voice effect the pet repeats with, whether it is talking.
  auto* talking = dynamic_cast<SceneManager*>(LevelManagerScript::audioRecorderScript);
  const AudioPlayer* voice = talking ? talking->player : nullptr;
  const auto* group = voice && voice->voiceSource() ? voice->voiceSource()->outputAudioMixerGroup : nullptr;
  s["recorder"] = talking && talking->recorder ? RecordingStateName(talking->recorder->State()) : "Stop";
  s["voiceEffect"] = group ? group->name() : "Normal";
  s["voicePlaying"] = voice && voice->isPlaying();
  json popups = json::array();
  if (PopUpManagerScript::Instance)
    for (const auto& p : PopUpManagerScript::Instance->OpenPopupsInBackKeyOrder())
      if (p.popup) popups.push_back(p.popup->name);
  s["popups"] = popups;
  levelUpState(s);
  tutorialState(s);
  roomsState(s);
  kitchenState(s);
  // The hub: each game button that has appeared, with the scene it loads.
  if (MiniGameSceneScript::Instance) {
    json buttons = json::object();
    for (const auto& [name, sceneId] : MiniGameSceneScript::Instance->ShownGameButtons()) buttons[name] = sceneId;
    s["hubButtons"] = buttons;
  }
  // Inside a mini-game: its run, and what it pays (so far, or as paid once it is over).
  if (const MiniGameReport* game = MiniGameReport::Current()) {
    const MiniGameStatus st = game->Status();
    s["score"] = st.score;
    s["bestScore"] = st.bestScore ? json(*st.bestScore) : json(nullptr);
    s["gameOver"] = st.gameOver;
    s["runCoins"] = st.coins;
    s["runGems"] = st.gems;
    s["gamePanel"] = st.panel;
    for (const auto& [key, value] : st.extra) std::visit([&, k = key](auto&& v) { s[k] = v; }, value);
  }
  json store = json::object();
  for (auto& [k, v] : engine::SettingsStore::Entries()) {
    std::visit([&](auto&& x) { store[k] = x; }, v);
  }
  s["store"] = store;
  return s;
}

}  // namespace petnook
