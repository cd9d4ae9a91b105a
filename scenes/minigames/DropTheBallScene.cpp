// Scene 11, drop the ball: the playroom with its side walls and ceiling, the columns the numbered balls rise
// in, the pool of numbered balls, the pet's ball with its arrow, the finger's marker, the floor it drops
// through and the cross for a ball over the line, on the shared frame.
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/minigames/droptheball/BottomCollider.hpp"
#include "game/minigames/droptheball/DropBallWalls.hpp"
#include "game/minigames/droptheball/DropTheBallMain.hpp"
#include "game/minigames/droptheball/UpMovingBalls.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using engine::GameObject;
using engine::Vector3;
using frame_build::SpriteObject;
using frame_build::WorldSprite;

// The camera shows 12.8 units of height (100 px a unit) and looks a little above the middle, so the top
// line has room over it for the pet's ball below the score. The art (art.py) draws the same places.
constexpr float kCameraY = 0.6f;
constexpr float kColumns[] = {-2.4f, -0.8f, 0.8f, 2.4f};
// The pet's ball passes between two neighbouring balls and between a ball and a wall (the gaps are wider
// than the ball), so it can never come to rest wedged among them.
constexpr float kBallRadius = 0.45f;
constexpr float kShotRadius = 0.25f;
constexpr float kWallX = 3.5f;       // inner face of either wall
constexpr float kCeilingY = 7.0f;    // the top of the screen
constexpr float kFloorY = -3.9f;     // the toy box the pet's ball drops into
constexpr Vector3 kShotStart{0, 5.6f, 0};
constexpr int kPoolSize = 32;        // more than can be shown: 3 a batch for 8 rises, and the first row

const engine::PhysicsMaterial2D kBouncy{0.1f, 0.6f};

std::string art(const std::string& name) { return "art/minigames/droptheball/" + name; }

void wall(const char* name, Vector3 centre, engine::Vector2 size) {
  GameObject* w = GameObject::Create(name);
  w->transform()->localPosition = centre;
  auto* box = w->AddComponent<engine::BoxCollider2D>();
  box->size = size;
  box->sharedMaterial = kBouncy;
}

void buildWalls() {
  wall("Wall", {-kWallX - 0.5f, kCameraY, 0}, {1, 20});
  wall("Wall", {kWallX + 0.5f, kCameraY, 0}, {1, 20});
  wall("Wall", {0, kCeilingY + 0.5f, 0}, {10, 1});
  GameObject* floor = GameObject::Create("BottomCollider");
  floor->transform()->localPosition = {0, kFloorY - 0.5f, 0};
  auto* box = floor->AddComponent<engine::BoxCollider2D>();
  box->isTrigger = true;
  box->size = {10, 1};
  floor->AddComponent<BottomCollider>();
}

void buildPool(DropTheBallMain& game) {
  game.ballSprite = WorldSprite(art("ball"), {0.5f, 0.5f});
  game.gemSprite = WorldSprite(art("gem_ball"), {0.5f, 0.5f});
  game.numberSprites.push_back(nullptr);
  for (int n = 1; n <= DropTheBallMain::kMaxNumber; ++n)
    game.numberSprites.push_back(WorldSprite(art("number_" + std::to_string(n)), {0.5f, 0.5f}));
  GameObject* parent = GameObject::Create("ballParent");
  game.ballParent = parent->transform();
  for (int i = 0; i < kPoolSize; ++i) {
    GameObject* b = SpriteObject("NumberedBall", parent->transform(), game.ballSprite, DropTheBallMain::kParked, 10);
    auto* circle = b->AddComponent<engine::CircleCollider2D>();
    circle->radius = kBallRadius;
    circle->sharedMaterial = kBouncy;
    auto* numbered = b->AddComponent<UpMovingBalls>();
    GameObject* number = SpriteObject("Number", b->transform(), game.numberSprites[1], {0, 0.02f, 0}, 11);
    numbered->livesDisplay = number->GetComponent<engine::SpriteRenderer>();
    game.balls.push_back(numbered);
  }
  for (float x : kColumns) {
    GameObject* column = GameObject::Create("Column");
    column->transform()->localPosition = {x, DropTheBallMain::kNewBallY, 0};
    game.startPositions.push_back(column->transform());
  }
}

void buildShot(DropTheBallMain& game) {
  GameObject* ball = SpriteObject("Ball", nullptr, WorldSprite(art("pet_ball"), {0.5f, 0.5f}), kShotStart, 20);
  auto* body = ball->AddComponent<engine::Rigidbody2D>();
  body->SetMass(1);
  body->SetGravityScale(0);
  auto* circle = ball->AddComponent<engine::CircleCollider2D>();
  circle->radius = kShotRadius;
  circle->sharedMaterial = kBouncy;
  ball->AddComponent<DropBallWalls>();
  game.ball = ball->transform();
  // The arrow hangs from the ball: its tail is at the ball's centre, its point 1.7 units away.
  game.arrow = SpriteObject("arrow", nullptr, WorldSprite(art("arrow"), {0.5f, 1}), kShotStart, 19)->transform();
  game.drag = SpriteObject("drag", nullptr, WorldSprite(art("finger"), {0.5f, 0.5f}), kShotStart, 18)->transform();
  game.gameOverX = SpriteObject("gameOverX", nullptr, WorldSprite(art("game_over_x"), {0.5f, 0.5f}), {}, 30)->transform();
}

void buildBurst(DropTheBallMain& game) {
  GameObject* go = GameObject::Create("collisionEffect");
  auto* p = go->AddComponent<engine::ParticleSystem>();
  p->loop = false;
  p->playOnAwake = false;
  p->rateOverTime = 0;
  p->simulationSpace = engine::ParticleSimulationSpace::World;
  p->shape = engine::ParticleShape::Circle;
  p->shapeRadius = kBallRadius;
  p->startLifetime = {0.3f, 0.5f};
  p->startSpeed = {1.5f, 3};
  p->startSize = {0.16f, 0.26f};
  p->gravityModifier = 0.3f;
  p->sizeOverLifetimeEnabled = true;
  p->sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.2f);
  p->sprite = WorldSprite(art("spark"), {0.5f, 0.5f});
  p->sortingOrder = 25;
  game.collisionEffect = p;
}
}  // namespace

void BuildDropTheBallScene(engine::Scene&) {
  frame_build::OpenGameScene();
  GameObject* cam = frame_build::Camera(6.4f, engine::Color::Hex(0xD9C8F0));
  cam->transform()->localPosition = {0, kCameraY, -10};
  SpriteObject("Playroom", cam->transform(), WorldSprite(art("background"), {0.5f, 0.5f}), {0, 0, 20}, -100);

  auto* game = cam->AddComponent<DropTheBallMain>();
  buildWalls();
  buildPool(*game);
  buildShot(*game);
  buildBurst(*game);

  frame_build::Sounds(*game, cam, "music/dropTheBallMusic");
  game->collisionSound = frame_build::GameClip("droptheball/collisionSound");
  game->pointWon = frame_build::GameClip("droptheball/pointWon");
  game->diamondWon = frame_build::GameClip("droptheball/diamondWon");
  frame_build::UiSpec ui;
  ui.title = "Drop the ball";
  ui.hint = "Drag to aim and let go to drop the ball. Every bump takes one off a ball's number: keep them under the line!";
  ui.cover = "art/minigames/hub/icon_droptheball";
  frame_build::BuildUi(*game, ui);
}

}  // namespace petnook
