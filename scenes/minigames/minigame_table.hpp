#pragma once
// Every mini-game scene of the build, with its scene name, its title and its builder. A game not built yet has
// no builder: it opens the placeholder that says so and leads back to the hub. Building a game fills in its
// builder here, one line; the scene table, the hub's tiles, the frame's contract test and the frame benchmark
// all read this list.
#include <vector>

#include "engine/core/scene.hpp"
#include "game/core/SceneId.hpp"

namespace petnook {

struct MiniGameScene {
  SceneId id;
  const char* sceneName;
  const char* title;  // on the hub's tile and the placeholder
  void (*builder)(engine::Scene&) = nullptr;  // null: not built yet
  bool sharedFrame = true;  // the eating game keeps a frame of its own
};

const std::vector<MiniGameScene>& MiniGameScenes();
const MiniGameScene* FindMiniGameScene(int buildIndex);

}  // namespace petnook
