/*
 * Declares the functions that fill each scene. They share one signature, so that any of them fits
 * the builder pointer in MiniGameScene and can be handed to SceneManager::Register, as
 * RegisterScenes does.
 */
#pragma once
#include "engine/core/scene.hpp"

namespace petnook {

void BuildLoadingScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene);
void BuildMakeUpScene(engine::Scene& scene);
// Serves more than one scene: RegisterScenes uses it for HiddenEntry and for any mini-game whose
// builder is null.
void BuildComingSoonScene(engine::Scene& scene);
void BuildMiniGameHubScene(engine::Scene& scene);
void BuildStickBridgeScene(engine::Scene& scene);
void BuildEatingGameScene(engine::Scene& scene);
void BuildLevelUpScene(engine::Scene& scene);
void BuildStackScene(engine::Scene& scene);
void BuildSnakeBlocksScene(engine::Scene& scene);
void BuildSpaceShooterScene(engine::Scene& scene);
void BuildKnifeHitScene(engine::Scene& scene);
void BuildPongScene(engine::Scene& scene);
void BuildFootballScene(engine::Scene& scene);
void BuildBallJumpScene(engine::Scene& scene);
void BuildDropTheBallScene(engine::Scene& scene);
void BuildSkiScene(engine::Scene& scene);
void BuildFoodSortingScene(engine::Scene& scene);
void BuildGeometryRunnerScene(engine::Scene& scene);
void BuildBallShootScene(engine::Scene& scene);
void BuildCubeEscapeScene(engine::Scene& scene);
void BuildTutorialScene(engine::Scene& scene);

}  // namespace petnook
