// Scene 16, ball shoot: the two cannons with their catch colliders, wheels, dots and shot puffs, the ball,
// the wall pieces up both sides and the floor under the view that catches a miss, on the shared frame.
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/minigames/ballshoot/BallShootMain.hpp"
#include "game/minigames/ballshoot/CannonScript.hpp"
#include "game/minigames/ballshoot/CannonballScript.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "game/minigames/hub/WrapAroundCamera.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using frame_build::SpriteObject;
using frame_build::WorldSprite;

std::string art(const std::string& name) { return "art/minigames/ballshoot/" + name; }

constexpr float kBallRadius = 0.2f;
constexpr float kHalfView = 6.4f;  // the camera shows 12.8 units of height, 100 px a unit
constexpr float kDeathFloorWidth = 2000;
const engine::PhysicsMaterial2D kWallBounce{0.1f, 0.5f};

void box(GameObject* on, Vector2 centre, Vector2 size) {
  auto* b = on->AddComponent<engine::BoxCollider2D>();
  b->offset = centre;
  b->size = size;
  b->sharedMaterial = kWallBounce;
}

// A cannon lying along its +x (it stands upright at 90 degrees): the barrel's two sides, and its bottom as
// a child of its own, the catch collider.
CannonScript* buildCannon(int index) {
  const std::string n = std::to_string(index);
  GameObject* cannon = SpriteObject("Cannon" + n, nullptr, WorldSprite(art(index == 0 ? "barrel_blue" : "barrel_pink"), {0.25f, 0.5f}), {}, 12);
  cannon->transform()->localRotation = engine::Quaternion::Euler(0, 0, 90);
  box(cannon, {0.47f, 0.48f}, {0.86f, 0.12f});
  box(cannon, {0.47f, -0.48f}, {0.86f, 0.12f});
  GameObject* bottom = GameObject::Create("BotColl" + n, cannon->transform());
  box(bottom, {-0.1f, 0}, {0.28f, 0.84f});
  auto* script = cannon->AddComponent<CannonScript>();
  script->catchCollider = bottom;
  script->carriage = SpriteObject("Carriage" + n, nullptr, WorldSprite(art("carriage"), {0.5f, 0.75f}), {}, 11)->transform();
  for (int i = 0; i < script->numOfTrajectoryPoints; ++i) {
    GameObject* d = SpriteObject("Dot", nullptr, WorldSprite(art("dot"), {0.5f, 0.5f}), {}, 30);
    d->SetActive(false);
    script->trajectoryPoints.push_back(d->transform());
  }
  GameObject* fx = GameObject::Create("fireEffect", cannon->transform());
  fx->transform()->localPosition = {0.9f, 0, 0};
  fx->transform()->localRotation = engine::Quaternion::Euler(0, 0, -90);  // its cone along the barrel
  auto* p = fx->AddComponent<engine::ParticleSystem>();
  p->loop = false;
  p->playOnAwake = false;
  p->rateOverTime = 0;
  p->simulationSpace = engine::ParticleSimulationSpace::World;
  p->shape = engine::ParticleShape::Cone;
  p->coneAngle = 35;
  p->shapeRadius = 0.2f;
  p->startLifetime = {0.25f, 0.5f};
  p->startSpeed = {1.5f, 4};
  p->startSize = {0.1f, 0.22f};
  p->sizeOverLifetimeEnabled = true;
  p->sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.1f);
  p->sprite = WorldSprite(art("puff"), {0.5f, 0.5f});
  p->sortingOrder = 25;
  script->fireEffect = p;
  return script;
}

GameObject* buildBall() {
  GameObject* ball = SpriteObject("Ball", nullptr, WorldSprite(art("ball"), {0.5f, 0.5f}), {}, 20);
  auto* body = ball->AddComponent<engine::Rigidbody2D>();
  body->SetMass(1);
  body->SetGravityScale(0);
  auto* circle = ball->AddComponent<engine::CircleCollider2D>();
  circle->radius = kBallRadius;
  circle->sharedMaterial = engine::PhysicsMaterial2D{0.2f, 0.3f};
  ball->AddComponent<CannonballScript>();
  return ball;
}

void buildWalls(BallShootMain& game) {
  for (int i = 0; i < BallShootMain::kWallPieces; ++i)
    for (auto* side : {&game.leftWalls, &game.rightWalls}) {
      GameObject* w = SpriteObject("Wall", nullptr, WorldSprite(art("wall"), {0.5f, 0.5f}), {}, 5);
      box(w, {0, 0}, {0.6f, BallShootMain::kWallSpacing});
      side->push_back(w->transform());
    }
}
// Clouds in the shaft, left behind below as the camera climbs and coming round again above it.
void buildClouds(GameObject* cam) {
  auto* sky = cam->AddComponent<WrapAroundCamera>();
  sky->span = 2 * kHalfView + 2;
  const auto cloud = WorldSprite(art("cloud"), {0.5f, 0.5f});
  const struct { float x, y, scale; } places[] = {{1.3f, 6, 0.75f}, {-1.8f, 2.2f, 1}, {1.8f, -0.6f, 0.8f}, {-1.6f, -3.4f, 0.9f}, {2, -6, 0.7f}};
  for (const auto& c : places) {
    GameObject* go = SpriteObject("Cloud", nullptr, cloud, {c.x, c.y, 15}, -50);
    go->transform()->localScale = {c.scale, c.scale, 1};
    sky->items.push_back(go->transform());
  }
}
}  // namespace

void BuildBallShootScene(engine::Scene&) {
  frame_build::OpenGameScene();
  GameObject* cam = frame_build::Camera(kHalfView, engine::Color::Hex(0xC3E4FB));
  SpriteObject("Backdrop", cam->transform(), WorldSprite(art("backdrop"), {0.5f, 0.5f}), {0, 0, 20}, -100);
  buildClouds(cam);
  // A miss falls out of the view onto this floor, which climbs with the camera. A hard shot can fly over the
  // walls' top and come down far outside the shaft, so the floor reaches far beyond it on both sides.
  GameObject* death = GameObject::Create("Death", cam->transform());
  death->transform()->localPosition = {0, -kHalfView - 1.5f, 10};
  death->AddComponent<engine::BoxCollider2D>()->size = {kDeathFloorWidth, 1};

  auto* game = cam->AddComponent<BallShootMain>();
  game->cannon0 = buildCannon(0);
  game->cannon1 = buildCannon(1);
  game->ball = buildBall()->transform();
  buildWalls(*game);

  frame_build::Sounds(*game, cam, "music/ballShootMusic");
  game->fireSound = frame_build::GameClip("ballshoot/fireSound");
  game->pointMadeSound = frame_build::GameClip("ballshoot/pointMadeSound");
  game->collisionSound = frame_build::GameClip("ballshoot/collisionSound");
  frame_build::UiSpec ui;
  ui.title = "Ball shoot";
  ui.hint = "Drag back to aim the cannon and let go to fire. Land the ball in the other cannon to climb!";
  ui.cover = "art/minigames/hub/icon_ballshoot";
  ui.showGems = false;
  frame_build::BuildUi(*game, ui);
}

}  // namespace petnook
