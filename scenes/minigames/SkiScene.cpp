// Scene 13, ski: the snow and the fences at the slope's edges (carried by the camera), the skier with its
// trail, and the templates of the pine trees, the gems and the "+1" that the controller scatters and
// shows, on the shared frame.
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "game/minigames/ski/ChillySkiMain.hpp"
#include "game/minigames/ski/ChillySkiPlayer.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using frame_build::SpriteObject;
using frame_build::WorldSprite;

constexpr float kPixelsPerUnit = 100;  // the camera shows 12.8 units of height on the 1280 reference pixels
constexpr float kFenceWidth = 0.26f;   // the fences' visible width: touching one is a crash
constexpr float kSkierAboveCamera = 3; // the skier skis in the upper part of the view, the slope ahead below it
struct Pine {
  const char* art;
  float height;  // pixels; the trunk's foot is 10 px above the bottom
};
constexpr Pine kPines[] = {{"pine_tall", 136}, {"pine_round", 116}, {"pine_blue", 128}};

engine::Transform* buildFence(GameObject* cam, bool left) {
  GameObject* fence = SpriteObject(left ? "LeftWall" : "RightWall", cam->transform(),
                                   WorldSprite("art/minigames/ski/fence", {left ? 0.0f : 1.0f, 0.5f}, kPixelsPerUnit), {0, 0, 10},
                                   ChillySkiMain::kSortAboveSlope);
  fence->GetComponent<engine::SpriteRenderer>()->flipX = !left;
  auto* box = fence->AddComponent<engine::BoxCollider2D>();
  box->isTrigger = true;
  box->size = {1, 14};
  box->offset = {left ? kFenceWidth - 0.5f : 0.5f - kFenceWidth, 0};
  return fence->transform();
}

// A tree: the near-miss zone around it (the tree object itself), the picture (child 0) and the trunk.
GameObject* buildTree(engine::Transform* parent) {
  GameObject* tree = GameObject::Create("Border", parent);
  auto* zone = tree->AddComponent<engine::CircleCollider2D>();
  zone->isTrigger = true;
  zone->radius = 0.8f;
  zone->offset = {0, 0.35f};
  SpriteObject("Pine", tree->transform(), WorldSprite("art/minigames/ski/pine_tall", {0.5f, 10.0f / 136}, kPixelsPerUnit), {0, 0, 0}, 10);
  GameObject* trunk = GameObject::Create("Death", tree->transform());
  auto* box = trunk->AddComponent<engine::BoxCollider2D>();
  box->isTrigger = true;
  box->size = {0.16f, 0.22f};
  box->offset = {0, 0.12f};
  return tree;
}

GameObject* buildGem(engine::Transform* parent) {
  GameObject* gem = SpriteObject("Diamond", parent, WorldSprite("art/ui/gem", {0.5f, 0.5f}, 150), {0, 0, 0}, 9);
  auto* circle = gem->AddComponent<engine::CircleCollider2D>();
  circle->isTrigger = true;
  circle->radius = 0.22f;
  return gem;
}

GameObject* buildBonus(engine::Transform* parent) {
  GameObject* popup = SpriteObject("BonusPopup", parent, WorldSprite("art/minigames/ski/plus_one", {0.5f, 0.5f}, 100), {0, 0, 0},
                                   ChillySkiMain::kSortAboveSlope);
  popup->AddComponent<ChillySkiBonus>();
  return popup;
}

engine::Rigidbody2D* buildSkier() {
  GameObject* skier = SpriteObject("Player", nullptr, WorldSprite("art/minigames/ski/skier", {0.5f, 26.0f / 96}, kPixelsPerUnit),
                                   {0, kSkierAboveCamera, 0}, 50);
  auto* trail = skier->AddComponent<engine::TrailRenderer>();
  trail->time = 0;
  trail->startWidth = 0.34f;
  trail->endWidth = 0.1f;
  trail->minVertexDistance = 0.08f;
  trail->colorGradient = engine::Gradient({{Color::Hex(0x9FAEBC), 0}, {Color::Hex(0xC3E4FB), 1}}, {{0.8f, 0}, {0, 1}});
  trail->sortingOrder = 5;
  auto* rb = skier->AddComponent<engine::Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetFreezeRotation(true);
  auto* box = skier->AddComponent<engine::BoxCollider2D>();
  box->size = {0.3f, 0.34f};
  box->offset = {0, 0.12f};
  skier->AddComponent<ChillySkiPlayer>();
  return rb;
}
}  // namespace

void BuildSkiScene(engine::Scene&) {
  frame_build::OpenGameScene();
  GameObject* cam = frame_build::Camera(6.4f, Color::Hex(0xFFFFFF));
  SpriteObject("Snow", cam->transform(), WorldSprite("art/minigames/ski/snow", {0.5f, 0.5f}, kPixelsPerUnit), {0, 0, 30}, -100);
  auto* game = cam->AddComponent<ChillySkiMain>();
  game->leftWall = buildFence(cam, true);
  game->rightWall = buildFence(cam, false);
  game->bg = GameObject::Create("Slope")->transform();
  game->playerRB = buildSkier();
  game->tree = buildTree;
  game->gem = buildGem;
  game->bonusEffect = buildBonus;
  for (const Pine& pine : kPines)
    game->pineSprites.push_back(WorldSprite(std::string("art/minigames/ski/") + pine.art, {0.5f, 10 / pine.height}, kPixelsPerUnit));

  frame_build::Sounds(*game, cam, "music/skiMusic");
  game->bonusPoint = frame_build::GameClip("ski/bonusPoint");
  game->diamondWon = frame_build::GameClip("ski/diamondWon");
  game->collisionSound = frame_build::GameClip("ski/collisionSound");
  frame_build::UiSpec ui;
  ui.title = "Ski";
  ui.hint = "Tap to turn. Ski close past the pines for points, pick up gems, and keep clear of the trunks and the fences!";
  ui.cover = "art/minigames/hub/icon_ski";
  frame_build::BuildUi(*game, ui);
}

}  // namespace petnook
