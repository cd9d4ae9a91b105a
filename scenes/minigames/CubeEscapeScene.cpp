// Scene 17, cube escape: the first track with the pet's cube on it, the track template, the gem, the trail
// and the flash of a perfect tap, the camera's trigger that picks gems up and the background's gradient, on
// the shared frame.
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/minigames/cubeescape/CubeEscapeGemCatcher.hpp"
#include "game/minigames/cubeescape/CubeEscapeMainScript.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using engine::Color;
using engine::GameObject;
using frame_build::SpriteObject;
using frame_build::WorldSprite;

std::string art(const std::string& name) { return "art/minigames/cubeescape/" + name; }

constexpr float kThickness = 1.2f;   // the first track's and the cube's width
constexpr float kFirstLength = 10;   // the first track, straight up from under the cube

// A track: a unit square (stretched by the game) over its ink rim and its shadow. Every rim is drawn under
// every track, so where two tracks overlap the outline runs round both as one way.
GameObject* makeTrack(engine::Transform* parent) {
  GameObject* t = SpriteObject("Track", parent, WorldSprite(art("track"), {0.5f, 0.5f}, 64), {}, 3);
  SpriteObject("Shadow", t->transform(), WorldSprite(art("track_shadow"), {0.5f, 0.5f}, 64), {}, 1);
  SpriteObject("Edge", t->transform(), WorldSprite(art("track_edge"), {0.5f, 0.5f}, 64), {}, 2);
  return t;
}

engine::Gradient backgroundColours() {
  return engine::Gradient({{Color::Hex(0xBFE3F7), 0},
                           {Color::Hex(0xD9C8F0), 0.25f},
                           {Color::Hex(0xFFC9D6), 0.5f},
                           {Color::Hex(0xFFE0B3), 0.75f},
                           {Color::Hex(0xBFE3F7), 1}},
                          {{1, 0}, {1, 1}});
}

engine::ParticleSystem* trail() {
  GameObject* go = GameObject::Create("playerParticles");
  auto* p = go->AddComponent<engine::ParticleSystem>();
  p->loop = false;
  p->playOnAwake = false;
  p->rateOverTime = 0;
  p->simulationSpace = engine::ParticleSimulationSpace::World;
  p->shape = engine::ParticleShape::Circle;
  p->shapeRadius = 0.4f;
  p->startLifetime = {0.4f, 0.8f};
  p->startSpeed = {0.8f, 2};
  p->startSize = {0.24f, 0.4f};
  p->sizeOverLifetimeEnabled = true;
  p->sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.1f);
  p->sprite = WorldSprite(art("spark"), {0.5f, 0.5f});
  p->sortingOrder = 8;
  return p;
}
}  // namespace

void BuildCubeEscapeScene(engine::Scene&) {
  frame_build::OpenGameScene();
  GameObject* cam = frame_build::Camera(7.2f, Color::Hex(0xBFE3F7));  // a little wider than 100 px a unit: more of the way ahead
  // The camera's trigger, small and at its middle where the cube is, picks up the gem the cube crosses.
  cam->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto* catcher = cam->AddComponent<engine::BoxCollider2D>();
  catcher->isTrigger = true;
  catcher->size = {0.3f, 0.3f};
  cam->AddComponent<CubeEscapeGemCatcher>();

  auto* game = cam->AddComponent<CubeEscapeMainScript>();
  game->camColor = backgroundColours();
  game->trackTemplate = makeTrack;
  GameObject* first = makeTrack(nullptr);
  first->transform()->localPosition = {0, kFirstLength / 2 - kThickness, 0};
  first->transform()->localScale = {kThickness, kFirstLength, 1};
  game->currentTrack = first->transform();
  GameObject* cube = SpriteObject("Player", nullptr, WorldSprite(art("cube"), {0.5f, 0.5f}, 128), {}, 10);
  cube->transform()->localScale = {kThickness, kThickness, 1};
  game->player = cube->transform();
  game->playerParticles = trail();
  game->scaleUpParticles = SpriteObject("scaleUpParticles", nullptr, WorldSprite(art("flash"), {0.5f, 0.5f}, 128), {}, 11);
  GameObject* gem = SpriteObject("Diamond", nullptr, WorldSprite("art/ui/gem", {0.5f, 0.5f}, 64), {}, 9);
  gem->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
  game->collectableGem = gem->transform();

  frame_build::Sounds(*game, cam, "music/cubeEscapeMusic");
  game->playerTapSound = frame_build::GameClip("cubeescape/playerTapSound");
  game->cutOffSound = frame_build::GameClip("cubeescape/cutOffSound");
  game->rightInCenter = frame_build::GameClip("cubeescape/rightInCenter");
  game->diamondCollectedSound = frame_build::GameClip("cubeescape/diamondCollectedSound");
  frame_build::UiSpec ui;
  ui.title = "Cube escape";
  ui.hint = "Tap as the cube crosses onto the next path. Whatever sticks out is cut off: tap right in the middle to stay whole!";
  ui.cover = "art/minigames/hub/icon_cubeescape";
  frame_build::BuildUi(*game, ui);
}

}  // namespace petnook
