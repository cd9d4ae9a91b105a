// Scene 15, ball jump: the evening sky, the three pieces of each wall with their stretch of clouds, the
// cushion the pet starts on, the pet curled up as a ball, the first turning obstacle and the templates of
// the others, on the shared frame.
#include <cmath>

#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/minigames/balljump/BallJumpMain.hpp"
#include "game/minigames/balljump/BallJumpPlayer.hpp"
#include "game/minigames/balljump/ObstacleScript.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using engine::GameObject;
using engine::Vector2;
using frame_build::SpriteObject;
using frame_build::WorldSprite;

constexpr float kPixelsPerUnit = 80;  // the camera shows 16 units of height on the 1280 reference pixels
constexpr float kWallFace = 0.35f;    // the posts' visible width, where the ball bounces
constexpr float kBallRadius = 0.33f;
constexpr float kStartFloorY = -5;    // the cushion's top
constexpr float kArmLength = 3.4f;    // the arm picture's length in units
constexpr float kArmWidth = 0.46f;

// A wall piece, 20 units tall about its middle, with its stretch of clouds when it is a left one.
engine::Transform* buildWallPiece(bool left, int i) {
  GameObject* piece = SpriteObject(std::string(left ? "LeftWall" : "RightWall") + std::to_string(i), nullptr,
                                   WorldSprite("art/minigames/balljump/post", {left ? 0.0f : 1.0f, 0.5f}, kPixelsPerUnit), {0, 0, 0}, 5);
  piece->GetComponent<engine::SpriteRenderer>()->flipX = !left;
  auto* box = piece->AddComponent<engine::BoxCollider2D>();
  box->size = {2, BallJumpMain::kWallSpacing};
  box->offset = {left ? kWallFace - 1 : 1 - kWallFace, 0};
  if (left)
    SpriteObject("Clouds", piece->transform(), WorldSprite("art/minigames/balljump/backdrop", {0, 0.5f}, kPixelsPerUnit), {0, 0, 1}, -50);
  return piece->transform();
}

// A turning obstacle: child 0 turns with its arms, evenly spread, `length` units each from the middle.
GameObject* buildObstacle(const std::string& name, int arms, float length, float startAngle, engine::Transform* parent) {
  GameObject* obstacle = GameObject::Create(name, parent);
  GameObject* rotor = SpriteObject("ObsRotor", obstacle->transform(), WorldSprite("art/minigames/balljump/hub", {0.5f, 0.5f}, kPixelsPerUnit),
                                   {0, 0, 0}, 16);
  rotor->AddComponent<engine::CircleCollider2D>()->radius = 0.42f;
  rotor->transform()->localRotation = engine::Quaternion::Euler(0, 0, startAngle);
  for (int k = 0; k < arms; ++k) {
    GameObject* arm = SpriteObject("ObsArm", rotor->transform(), WorldSprite("art/minigames/balljump/arm", {0, 0.5f}, kPixelsPerUnit),
                                   {0, 0, 0}, 15);
    arm->transform()->localRotation = engine::Quaternion::Euler(0, 0, 360.0f * static_cast<float>(k) / static_cast<float>(arms));
    arm->transform()->localScale = {length / kArmLength, 1, 1};
    auto* box = arm->AddComponent<engine::BoxCollider2D>();
    box->size = {kArmLength - 0.1f, kArmWidth};
    box->offset = {kArmLength / 2, 0};
  }
  obstacle->AddComponent<ObstacleScript>()->bgTransform = rotor->transform();
  return obstacle;
}

struct ObstacleShape {
  const char* name;
  int arms;
  float length;
};
// Fewer arms reach further: each leaves the ball room to slip by at the walls, at three quarters' size too.
constexpr ObstacleShape kShapes[] = {{"ObstacleBar", 2, 3.4f}, {"ObstacleThree", 3, 3.1f}, {"ObstacleCross", 4, 2.8f}};

engine::Transform* buildBall() {
  GameObject* ball = SpriteObject("Player", nullptr, WorldSprite("art/minigames/balljump/ball", {0.5f, 29.0f / 64}, kPixelsPerUnit),
                                  {0, kStartFloorY + kBallRadius + 0.02f, 0}, 20);
  auto* rb = ball->AddComponent<engine::Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetAngularDrag(1);
  auto* circle = ball->AddComponent<engine::CircleCollider2D>();
  circle->radius = kBallRadius;
  circle->sharedMaterial = engine::PhysicsMaterial2D{0.4f, 0};
  ball->AddComponent<BallJumpPlayer>();
  return ball->transform();
}
}  // namespace

void BuildBallJumpScene(engine::Scene&) {
  frame_build::OpenGameScene();
  GameObject* cam = frame_build::Camera(8, engine::Color::Hex(0xD9C8F0));
  SpriteObject("Sky", cam->transform(), WorldSprite("art/minigames/balljump/sky", {0.5f, 0.5f}, kPixelsPerUnit), {0, 0, 30}, -100);
  // Just under the view, moving with it: a ball that drops out of sight has fallen, as if onto an obstacle.
  GameObject* below = GameObject::Create("ObsBelowView", cam->transform());
  below->transform()->localPosition = {0, -9, 10};
  below->AddComponent<engine::BoxCollider2D>()->size = {30, 1};

  auto* game = cam->AddComponent<BallJumpMain>();
  for (int i = 0; i < BallJumpMain::kWallPieces; ++i) {
    game->leftWalls.push_back(buildWallPiece(true, i));
    game->rightWalls.push_back(buildWallPiece(false, i));
  }
  GameObject* floor = SpriteObject(BallJumpPlayer::kRestingFloor, nullptr, WorldSprite("art/minigames/balljump/cushion", {0.5f, 1}, kPixelsPerUnit),
                                   {0, kStartFloorY, 0}, 8);
  auto* floorBox = floor->AddComponent<engine::BoxCollider2D>();
  floorBox->size = {30, 2};
  floorBox->offset = {0, -1};
  game->player = buildBall();
  game->firstObstacle = buildObstacle("ObstacleBar", 2, 3.4f, 20, nullptr);
  game->firstObstacle->transform()->localPosition = {0, 3, 0};
  for (const ObstacleShape& s : kShapes)
    game->obstacles.push_back([s](engine::Transform* parent) { return buildObstacle(s.name, s.arms, s.length, 0, parent); });

  frame_build::Sounds(*game, cam, "music/ballJumpMusic");
  game->tapSound = frame_build::GameClip("balljump/tapSound");
  game->wallHitSound = frame_build::GameClip("balljump/wallHitSound");
  game->pointSound = frame_build::GameClip("balljump/pointSound");
  frame_build::UiSpec ui;
  ui.title = "Ball jump";
  ui.hint = "Tap to bounce the curled-up pet higher. Slip past the turning cucumbers: every one is a point!";
  ui.cover = "art/minigames/hub/icon_balljump";
  ui.showGems = false;
  frame_build::BuildUi(*game, ui);
}

}  // namespace petnook
