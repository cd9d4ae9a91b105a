#include "engine/core/scene.hpp"
#include "game/core/SceneId.hpp"
#include "scenes/game_boot.hpp"
#include "scenes/minigames/minigame_table.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {

// Every scene by its build index (SceneId) and name; other scenes load them through SceneId.
void RegisterScenes() {
  using engine::SceneManager;
  SceneManager::ClearRegistry();
  SceneManager::Register(Index(SceneId::Loading), "LoadingScene", BuildLoadingScene);
  SceneManager::Register(Index(SceneId::Main), std::string(kMainSceneName), BuildMainScene);
  SceneManager::Register(Index(SceneId::MiniGamesHub), "MiniGamesHub", BuildMiniGameHubScene);
  SceneManager::Register(Index(SceneId::LevelUp), std::string(kLevelUpSceneName), BuildLevelUpScene);
  // Games not built yet say so and lead back to the hub.
  for (const MiniGameScene& g : MiniGameScenes())
    SceneManager::Register(Index(g.id), g.sceneName, g.builder ? g.builder : BuildComingSoonScene);
  SceneManager::Register(Index(SceneId::HiddenEntry), "HiddenEntry", BuildComingSoonScene);
  SceneManager::Register(Index(SceneId::MakeUp), std::string(kMakeUpSceneName), BuildMakeUpScene);
  SceneManager::Register(Index(SceneId::Tutorial), "TutorialScene", BuildTutorialScene);
}

}  // namespace petnook
