#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/store/settings_store.hpp"
#include "game/core/CoinAndLevelManager.hpp"
#include "game/core/LevelManagerScript.hpp"
#include "game/core/S_HappinesManager.hpp"
#include "game/core/S_HungerManager.hpp"
#include "game/core/S_SleepManager.hpp"
#include "game/core/S_WCManager.hpp"
#include "game/minigames/hub/MiniGameReport.hpp"
#include "game/minigames/hub/MiniGameSceneScript.hpp"
#include "game/uikit/UiBits.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "scenes/game_boot.hpp"

namespace petnook {

nlohmann::json GameState() {
  using nlohmann::json;
  json s;
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  s["scene"] = active ? active->name() : "";
  s["sceneIndex"] = active ? active->buildIndex() : -1;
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
  json popups = json::array();
  if (PopUpManagerScript::Instance)
    for (const auto& p : PopUpManagerScript::Instance->OpenPopupsInBackKeyOrder())
      if (p.popup) popups.push_back(p.popup->name);
  s["popups"] = popups;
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
  }
  json store = json::object();
  for (auto& [k, v] : engine::SettingsStore::Entries()) {
    std::visit([&](auto&& x) { store[k] = x; }, v);
  }
  s["store"] = store;
  return s;
}

}  // namespace petnook
