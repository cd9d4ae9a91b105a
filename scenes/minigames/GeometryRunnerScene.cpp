// Scene 18, the geometry runner, in landscape: the evening sky, the two ground pieces that leapfrog, the
// runner with its dust, burst and sparkles, the obstacles used at random (spikes, pillars, turning stars
// that move), the glow for a gem, and on the camera its counting line behind the runner, where the next
// obstacle goes, and the pit below the ground; on the shared frame.
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/minigames/geometryrunner/GeometryDashMain.hpp"
#include "game/minigames/geometryrunner/GeometryDashPlayer.hpp"
#include "game/minigames/geometryrunner/GeometryRotate.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using frame_build::SpriteObject;
using frame_build::WorldSprite;

constexpr float kPixelsPerUnit = 72;  // the camera shows 10 units of height on the 720 reference pixels
constexpr float kGroundY = -2.5f;     // the ground's top
constexpr float kTileLength = 5;
constexpr float kRunnerGravity = 5;   // with the jump's impulse: 2.3 units up, 6 along
constexpr const char* kArt = "art/minigames/geometryrunner/";

engine::SpritePtr art(const std::string& name, Vector2 pivot) { return WorldSprite(kArt + name, pivot, kPixelsPerUnit); }

// A ground piece: one collider 115 units long about its middle, its top at the piece's height, drawn in tiles.
engine::Transform* buildGround(int i) {
  GameObject* piece = GameObject::Create("Ground" + std::to_string(i));
  piece->transform()->localPosition = {GeometryDashMain::kGroundLength * static_cast<float>(i), kGroundY, 0};
  auto* box = piece->AddComponent<engine::BoxCollider2D>();
  box->size = {GeometryDashMain::kGroundLength, 3};
  box->offset = {0, -1.5f};
  const int tiles = static_cast<int>(GeometryDashMain::kGroundLength / kTileLength);
  for (int t = 0; t < tiles; ++t)
    // Drawn a hair longer than they lie apart, so no seam of sky shows between them.
    SpriteObject("Tile", piece->transform(), WorldSprite(std::string(kArt) + "ground", {0, 1}, kPixelsPerUnit * 0.996f),
                 {-GeometryDashMain::kGroundLength / 2 + kTileLength * static_cast<float>(t), 0, 0}, 5);
  return piece->transform();
}

// ---- obstacle parts; their colliders are the obstacle's (or a pillar's) own children, so the counting line
// knows them ----

GameObject* spike(GameObject* parent, float x) {
  GameObject* s = SpriteObject("Death", parent->transform(), art("spike", {0.5f, 0}), {x, 0, 0}, 12);
  auto* box = s->AddComponent<engine::BoxCollider2D>();  // a little inside the picture: a graze is forgiven
  box->size = {0.42f, 0.7f};
  box->offset = {0, 0.35f};
  return s;
}

// A turning star; `movement` is set on its GeometryRotate by the caller.
GeometryRotate* star(GameObject* parent, Vector3 at) {
  GameObject* part = GameObject::Create("Death", parent->transform());
  part->transform()->localPosition = at;
  part->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
  GameObject* look = SpriteObject("Turning", part->transform(), art("star", {0.5f, 0.5f}), {0, 0, 0}, 13);
  part->AddComponent<engine::Animator>("animators/minigames/geometry_obstacle");
  auto* turn = part->AddComponent<GeometryRotate>();
  turn->rotatingTransform = look->transform();
  return turn;
}

// A pillar to land on, `w` x `h` units from the ground at x; its face towards the runner is deadly.
GameObject* pillar(GameObject* parent, const char* picture, float x, float w, float h) {
  GameObject* p = SpriteObject("Pilar", parent->transform(), art(picture, {0.5f, 0}), {x, 0, 0}, 11);
  auto* box = p->AddComponent<engine::BoxCollider2D>();
  box->size = {w, h};
  box->offset = {0, h / 2};
  GameObject* face = GameObject::Create("Death", p->transform());
  auto* faceBox = face->AddComponent<engine::BoxCollider2D>();
  faceBox->size = {0.1f, h - 0.3f};
  faceBox->offset = {-w / 2 - 0.02f, (h - 0.3f) / 2};
  return p;
}

GameObject* gem(GameObject* parent, Vector2 at) {
  GameObject* g = SpriteObject("Diamond", parent->transform(), WorldSprite("art/ui/gem", {0.5f, 0.5f}, 110), {at.x, at.y, 0}, 15);
  g->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
  g->GetComponent<engine::CircleCollider2D>()->isTrigger = true;
  g->SetActive(false);
  return g;
}

GameObject* obstacle(const std::string& name) {
  GameObject* o = GameObject::Create("Obstacle" + name);
  o->SetActive(false);
  return o;
}

std::vector<GameObject*> buildObstacles() {
  std::vector<GameObject*> all;
  {  // one spike, a gem high over it
    GameObject* o = obstacle("Spike");
    spike(o, 0);
    gem(o, {0, 2.6f});
    all.push_back(o);
  }
  {  // three spikes in a row
    GameObject* o = obstacle("Spikes");
    for (float x : {-1.0f, 0.0f, 1.0f}) spike(o, x);
    gem(o, {0, 3.0f});
    all.push_back(o);
  }
  {  // a pillar to jump onto, a spike just after it
    GameObject* o = obstacle("Pillar");
    pillar(o, "pillar_low", 0, 2, 100.0f / kPixelsPerUnit);
    spike(o, 2.4f);
    gem(o, {0.3f, 2.5f});
    all.push_back(o);
  }
  {  // a step, then a tall pillar
    GameObject* o = obstacle("Stairs");
    pillar(o, "pillar_step", -1.75f, 1.5f, 1);
    pillar(o, "pillar_tall", 1.5f, 2, 2);
    gem(o, {1.5f, 3.1f});
    all.push_back(o);
  }
  {  // a star going up and down: under it when it is up, over it when it is down
    GameObject* o = obstacle("UpDown");
    star(o, {0, 0.7f, 0})->moveUpDown = true;
    gem(o, {2.2f, 2.2f});
    all.push_back(o);
  }
  {  // a star sweeping the whole height of the view
    GameObject* o = obstacle("Sweep");
    star(o, {0, 0.7f, 0})->moveUpDownWholeScreen = true;
    gem(o, {-2.2f, 1.8f});
    all.push_back(o);
  }
  {  // a spike sliding to and fro on the ground
    GameObject* o = obstacle("Slide");
    GameObject* s = spike(o, 0);
    s->AddComponent<engine::Animator>("animators/minigames/geometry_obstacle");
    s->AddComponent<GeometryRotate>()->moveLeftRight = true;
    gem(o, {0, 2.7f});
    all.push_back(o);
  }
  {  // two spikes with a star turning between them in the air
    GameObject* o = obstacle("Gate");
    spike(o, -2.2f);
    spike(o, 2.2f);
    star(o, {0, 2.4f, 0})->moveLeftRightInMiddle = true;
    gem(o, {0, 1.0f});
    all.push_back(o);
  }
  return all;
}

engine::ParticleSystem* particles(const char* name, engine::Transform* parent, Vector3 at) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->localPosition = at;
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->simulationSpace = engine::ParticleSimulationSpace::World;
  ps->sortingOrder = 18;
  return ps;
}

engine::Transform* buildRunner() {
  GameObject* runner = GameObject::Create("Player");
  runner->transform()->localPosition = {0, kGroundY + 0.5f, 0};
  auto* rb = runner->AddComponent<engine::Rigidbody2D>();
  rb->SetGravityScale(kRunnerGravity);
  rb->SetFreezeRotation(true);
  auto* box = runner->AddComponent<engine::BoxCollider2D>();
  box->size = {0.94f, 0.96f};
  box->sharedMaterial = engine::PhysicsMaterial2D{0, 0};
  auto* player = runner->AddComponent<GeometryDashPlayer>();

  // Child 0: dust behind its feet while it runs.
  engine::ParticleSystem* dust = particles("MoveParticles", runner->transform(), {-0.45f, -0.45f, 0});
  dust->rateOverTime = 24;
  dust->startLifetime = {0.3f, 0.5f};
  dust->startSpeed = {0.4f, 1.2f};
  dust->startSize = {0.12f, 0.24f};
  dust->startColor = Color::Hex(0xE2D3FB);
  dust->shape = engine::ParticleShape::Circle;
  dust->shapeRadius = 0.1f;
  dust->sizeOverLifetimeEnabled = true;
  dust->sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0);
  player->moveParticles = dust;
  // Child 1: the burst when it is hit.
  engine::ParticleSystem* burst = particles("DeathParticles", runner->transform(), {0, 0, 0});
  burst->playOnAwake = false;
  burst->loop = false;
  burst->duration = 1;
  burst->rateOverTime = 0;
  burst->bursts = {{0, 40}};
  burst->startLifetime = {0.5f, 0.9f};
  burst->startSpeed = {3, 7};
  burst->startSize = {0.14f, 0.3f};
  burst->startColor = Color::Hex(0xF7CB92);
  burst->gravityModifier = 0.6f;
  burst->shape = engine::ParticleShape::Circle;
  burst->shapeRadius = 0.3f;
  player->deathParticles = burst;
  // The picture that spins in the air.
  player->look = SpriteObject("Look", runner->transform(), art("runner", {0.5f, 0.5f}), {0, 0, 0}, 16)->transform();
  // Sparkles of a gem picked up.
  engine::ParticleSystem* sparkles = particles("DiamondSparkles", runner->transform(), {0, 0.3f, 0});
  sparkles->playOnAwake = false;
  sparkles->rateOverTime = 0;
  sparkles->loop = false;
  sparkles->startLifetime = {0.4f, 0.8f};
  sparkles->startSpeed = {1.5f, 4};
  sparkles->startSize = {0.1f, 0.22f};
  sparkles->startColor = Color::Hex(0xB894F2);
  sparkles->shape = engine::ParticleShape::Circle;
  sparkles->shapeRadius = 0.2f;
  player->diamondCollectEff = sparkles;
  return runner->transform();
}
}  // namespace

void BuildGeometryRunnerScene(engine::Scene&) {
  frame_build::OpenGameScene();
  GameObject* cam = frame_build::Camera(5, Color::Hex(0x2E3560));
  cam->transform()->localPosition = {GeometryDashMain::kCameraAhead, GeometryDashMain::kCameraY, -10};
  // Child 0: the sky. Child 1: where the next obstacle is put, off the right of the view on the ground.
  SpriteObject("Sky", cam->transform(), art("sky", {0.5f, 0.5f}), {0, 0, 30}, -100);
  GameObject* next = GameObject::Create("NextObstacle", cam->transform());
  next->transform()->localPosition = {12, kGroundY - GeometryDashMain::kCameraY, 10};
  // The counting line, three units behind the runner and clear of the ground: an obstacle that reaches it
  // is passed. A body the code moves, so the line meets the obstacles (still scenery).
  auto* camBody = cam->AddComponent<engine::Rigidbody2D>();
  camBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
  GameObject* line = GameObject::Create("CountingLine", cam->transform());
  line->transform()->localPosition = {-GeometryDashMain::kCameraAhead - 3, 0, 10};
  auto* lineBox = line->AddComponent<engine::BoxCollider2D>();
  lineBox->isTrigger = true;
  const float lineBottom = kGroundY + 0.3f - GeometryDashMain::kCameraY, lineTop = 8;
  lineBox->size = {0.2f, lineTop - lineBottom};
  lineBox->offset = {0, (lineTop + lineBottom) / 2};
  // Below the ground, moving with the view: a runner that runs off the ground's end falls onto it.
  GameObject* pit = GameObject::Create("Death", cam->transform());
  pit->transform()->localPosition = {0, kGroundY - 3.5f - GeometryDashMain::kCameraY, 10};
  pit->AddComponent<engine::BoxCollider2D>()->size = {40, 1};

  auto* game = cam->AddComponent<GeometryDashMain>();
  game->grounds = {buildGround(0), buildGround(1)};
  game->player = buildRunner();
  game->obstacles = buildObstacles();
  game->diamondShine = SpriteObject("DiamondShine", nullptr, art("shine", {0.5f, 0.5f}), {0, 0, 0}, 14);

  frame_build::Sounds(*game, cam, "music/runnerMusic");
  game->jumpSound = frame_build::GameClip("geometry/jumpSound");
  game->groundLandingSound = frame_build::GameClip("geometry/groundLandingSound");
  game->diamondCollectSound = frame_build::GameClip("geometry/diamondCollectSound");
  game->deathAudio = frame_build::GameClip("geometry/deathAudio");
  frame_build::UiSpec ui;
  ui.title = "Geometry runner";
  ui.hint = "The pet runs by itself: tap to jump the spikes and stars, land on the pillars, and grab the gems.";
  ui.cover = "art/minigames/hub/icon_geometry";
  frame_build::BuildUi(*game, ui);
}

}  // namespace petnook
