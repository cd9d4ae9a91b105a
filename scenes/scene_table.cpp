#include "engine/core/scene.hpp"
#include "scenes/game_boot.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {

// Build indices are what other scenes load; names are kept for the scenes loaded by name.
void RegisterScenes() {
  using engine::SceneManager;
  SceneManager::ClearRegistry();
  SceneManager::Register(0, "LoadingScene", BuildLoadingScene);
  SceneManager::Register(1, "MainScene", BuildMainScene);
  // Not in this build yet: they say so and lead back home.
  SceneManager::Register(2, "MiniGamesHub", BuildComingSoonScene);
  SceneManager::Register(21, "MakeUpScene", BuildComingSoonScene);
}

}  // namespace petnook
