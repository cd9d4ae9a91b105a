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
}

}  // namespace petnook
