/*
 * Holds the one table of mini-game scenes and finds entries in it by build index. The table is
 * built on the first call and lives until the program ends, so references and pointers into it
 * stay valid. RegisterScenes walks it to register each game's builder.
 */
#include "scenes/minigames/minigame_table.hpp"

#include "scenes/scene_builders.hpp"

namespace petnook {

const std::vector<MiniGameScene>& MiniGameScenes() {
  // Rows that stop at the builder keep sharedFrame at its default of true; the eating game alone
  // passes false.
  static const std::vector<MiniGameScene> games = {
      {SceneId::EatingGame, "EatingGame", "Eating game", BuildEatingGameScene, false},
      {SceneId::Pong, "Pong", "Pong", BuildPongScene},
      {SceneId::SpaceShooter, "SpaceShooter", "Space shooter", BuildSpaceShooterScene},
      {SceneId::SnakeAndBlocks, "SnakeAndBlocks", "Snake and blocks", BuildSnakeBlocksScene},
      {SceneId::Football, "Football", "Football", BuildFootballScene},
      {SceneId::Stack, "Stack", "Stack", BuildStackScene},
      {SceneId::FoodSorting, "FoodSorting", "Food sorting", BuildFoodSortingScene},
      {SceneId::DropTheBall, "DropTheBall", "Drop the ball", BuildDropTheBallScene},
      {SceneId::StickBridge, "StickBridge", "Stick bridge", BuildStickBridgeScene},
      {SceneId::Ski, "Ski", "Ski", BuildSkiScene},
      {SceneId::BallJump, "BallJump", "Ball jump", BuildBallJumpScene},
      {SceneId::BallShoot, "BallShoot", "Ball shoot", BuildBallShootScene},
      {SceneId::CubeEscape, "CubeEscape", "Cube escape", BuildCubeEscapeScene},
      {SceneId::GeometryRunner, "GeometryRunner", "Geometry runner", BuildGeometryRunnerScene},
      {SceneId::KnifeHit, kKnifeHitSceneName.data(), "Knife throw", BuildKnifeHitScene},
  };
  return games;
}

const MiniGameScene* FindMiniGameScene(int buildIndex) {
  // Compares every row in turn. An index that belongs to no mini-game, such as the hub's, gives
  // null, so callers must check the result.
  for (const MiniGameScene& g : MiniGameScenes())
    if (Index(g.id) == buildIndex) return &g;
  return nullptr;
}

}  // namespace petnook
