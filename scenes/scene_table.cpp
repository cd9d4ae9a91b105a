#include "engine/core/scene.hpp"
#include "game/core/SceneId.hpp"
#include "scenes/game_boot.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {

// Every scene by its build index (SceneId) and name; other scenes load them through SceneId.
void RegisterScenes() {
  using engine::SceneManager;
  SceneManager::ClearRegistry();
  SceneManager::Register(Index(SceneId::Loading), "LoadingScene", BuildLoadingScene);
  SceneManager::Register(Index(SceneId::Main), std::string(kMainSceneName), BuildMainScene);
  // Not in this build yet: they say so and lead back home.
  SceneManager::Register(Index(SceneId::MiniGamesHub), "MiniGamesHub", BuildComingSoonScene);
  SceneManager::Register(Index(SceneId::MakeUp), std::string(kMakeUpSceneName), BuildComingSoonScene);
}

}  // namespace petnook
