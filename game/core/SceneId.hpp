#pragma once
// The build's scene list: every scene the game loads, by the index other scenes load it with. Scenes loaded
// by name (the knife game, the make-up scene) have an index here too; their names are below.
#include <string_view>

namespace petnook {

enum class SceneId : int {
  Loading = 0,
  Main = 1,
  MiniGamesHub = 2,
  EatingGame = 3,
  Pong = 4,
  SpaceShooter = 5,
  LevelUp = 6,  // loaded on top of the main scene
  SnakeAndBlocks = 7,
  Football = 8,
  Stack = 9,
  FoodSorting = 10,
  DropTheBall = 11,
  StickBridge = 12,
  Ski = 13,
  Tutorial = 14,  // opened by the settings menu's tutorial button
  BallJump = 15,
  BallShoot = 16,
  CubeEscape = 17,
  GeometryRunner = 18,
  HiddenEntry = 20,  // the hub's hidden entry
  KnifeHit = 19,     // loaded by name
  MakeUp = 21,       // loaded by name
};

constexpr int Index(SceneId id) { return static_cast<int>(id); }

inline constexpr std::string_view kMainSceneName = "MainScene";
inline constexpr std::string_view kLevelUpSceneName = "LevelUpScene";
inline constexpr std::string_view kKnifeHitSceneName = "KnifeHit";
inline constexpr std::string_view kMakeUpSceneName = "MakeUpScene";

}  // namespace petnook
