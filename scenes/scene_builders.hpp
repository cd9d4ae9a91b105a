#pragma once
#include "engine/core/scene.hpp"

namespace petnook {

void BuildLoadingScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);
void BuildComingSoonScene(engine::Scene& scene);
void BuildMiniGameHubScene(engine::Scene& scene);
void BuildStickBridgeScene(engine::Scene& scene);
void BuildEatingGameScene(engine::Scene& scene);
void BuildLevelUpScene(engine::Scene& scene);
void BuildStackScene(engine::Scene& scene);

}  // namespace petnook
