// Scene 7, snake and blocks: the pet's head with the spacing ball behind it, the tail-ball template, three
// rows of five numbered blocks, five balls to eat, the block colours and ball heights, and the night sky, on
// the shared frame.
#include "engine/core/random.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "game/minigames/hub/WrapAroundCamera.hpp"
#include "game/minigames/snakeblocks/SnakeCamControl.hpp"
#include "game/minigames/snakeblocks/SnakeControl.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using frame_build::SpriteObject;
using frame_build::WorldSprite;

constexpr float kViewHalfHeight = 8;
constexpr float kPixelsPerUnit = 80;  // 1280 px for 16 units
// The starting height of the head. The spacing ball and the camera are placed from it, so the
// three move together when it changes.
constexpr float kHeadY = -4;
constexpr float kBallSpacing = 0.5f;
constexpr int kRows = 3;
const Color kInk = Color::Hex(0x5A4232);

// Makes a label with no text; of its callers here, just the lives counter sets one. The order
// passed in has to be above that of the picture it belongs to: 11 over a block's 10, 6 over a
// ball's 5, 22 over the head's 20.
engine::TextRenderer* number(Transform* parent, float size, int order) {
  GameObject* go = GameObject::Create("Number", parent);
  auto* t = go->AddComponent<engine::TextRenderer>();
  t->size = size;
  t->outlineColor = kInk;
  t->outlineWidth = 0.035f;
  t->sortingOrder = order;
  return t;
}

engine::Template tailBall() {
  // Loaded once and captured by value, so the balls made from the template share one sprite and
  // the template stays valid after this function returns. At 80 * 1.1 = 88 px a unit the yarn is
  // drawn at about 91% of the size it would have at 80, the same as the Spacer.
  auto sprite = WorldSprite("art/minigames/snakeblocks/yarn_tail", {0.5f, 0.5f}, kPixelsPerUnit * 1.1f);
  return [sprite](Transform* parent) {
    GameObject* b = SpriteObject("TailBall", parent, sprite, {}, 19);
    b->AddComponent<FollowParent>();
    return b;
  };
}

// Head and Spacer are siblings under Snake, so moving the head does not drag the ball behind it
// along. The returned control sits on the head, not on the Snake object.
SnakeControl* buildSnake() {
  GameObject* snake = GameObject::Create("Snake");
  GameObject* head = SpriteObject("Head", snake->transform(), WorldSprite("art/minigames/snakeblocks/head", {0.5f, 36.0f / 84}, kPixelsPerUnit),
                                  {0, kHeadY, 0}, 20);
  // The blocks and the balls to eat get colliders but no body in this scene, so the head brings
  // the one Rigidbody2D to those meetings. Kinematic keeps gravity and pushes from moving it.
  auto* body = head->AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto* circle = head->AddComponent<engine::CircleCollider2D>();
  circle->isTrigger = true;
  circle->radius = 0.34f;
  auto* lives = number(head->transform(), 0.42f, 22);
  lives->gameObject()->transform()->localPosition = {-0.72f, 0.05f, 0};  // beside the face, clear of a block ahead
  lives->text = "5";
  GameObject* effect = GameObject::Create("KillEffect", head->transform());
  effect->transform()->localPosition = {0, 0.45f, 0};
  auto* particles = effect->AddComponent<engine::ParticleSystem>();
  // With no play on awake, no loop and a rate of 0, the effect emits nothing by itself; the
  // particles have to be asked for through control->killEffect. World space leaves them where they
  // burst while the head moves on.
  particles->playOnAwake = false;
  particles->loop = false;
  particles->rateOverTime = 0;
  particles->simulationSpace = engine::ParticleSimulationSpace::World;
  particles->shape = engine::ParticleShape::Circle;
  particles->shapeRadius = 0.3f;
  particles->startLifetime = {0.3f, 0.6f};
  particles->startSpeed = {2, 5};
  particles->startSize = {0.08f, 0.18f};
  particles->gravityModifier = 0.6f;
  particles->sortingOrder = 18;  // behind the face
  // The ball behind the head only tells the spacing of the tail; the head removes it.
  SpriteObject("Spacer", snake->transform(), WorldSprite("art/minigames/snakeblocks/yarn_tail", {0.5f, 0.5f}, kPixelsPerUnit * 1.1f),
               {0, kHeadY - kBallSpacing, 0}, 19);
  auto* control = head->AddComponent<SnakeControl>();
  control->parent = snake->transform();
  control->killEffect = particles;
  control->tailBall = tailBall();
  control->playeryerSpeed = 12;
  control->headRadius = 0.42f;
  return control;
}

// The blocks start with no picture and no number, stacked on the row's origin. The controller is
// handed what it takes to dress them: blockSprite and blockColors.
Transform* buildRow(int index) {
  GameObject* row = GameObject::Create("BlockRow" + std::to_string(index));
  for (int i = 0; i < SnakeCamControl::kColumns; ++i) {
    GameObject* block = SpriteObject("1", row->transform(), nullptr, {}, 10);
    block->tag = SnakeCamControl::kBlockTag;
    auto* box = block->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {1.6f, 1.6f};  // the block picture at 100 px a unit
    number(block->transform(), 0.6f, 11);
  }
  return row->transform();
}

Transform* buildBall(int index) {
  // No parent and no picture: the ball stands in world space, and the controller holds both
  // collectableSprite and diamondSprite for it.
  GameObject* ball = SpriteObject("Ball" + std::to_string(index), nullptr, nullptr, {}, 5);
  ball->tag = SnakeCamControl::kBallTag;
  auto* circle = ball->AddComponent<engine::CircleCollider2D>();
  circle->isTrigger = true;
  circle->radius = 0.32f;
  auto* label = number(ball->transform(), 0.36f, 6);
  label->gameObject()->transform()->localPosition = {0, 0.62f, 0};
  return ball->transform();
}

// Bright colours all round the wheel, for the blocks against the night.
engine::Gradient blockColours() {
  const uint32_t keys[] = {0xF8837E, 0xFFB95C, 0xFFD95E, 0x86D26F, 0x7EDCE6, 0x72BDF2, 0xB894F2, 0xFFA8C5};
  std::vector<engine::Gradient::ColorKey> k;
  const int n = static_cast<int>(std::size(keys));
  // Spreads the keys evenly from 0 to 1: with eight of them the first lands on 0, the second on
  // 1/7 (about 0.14) and the last on 7/7 = 1. It needs at least two keys, as one would divide by
  // zero.
  for (int i = 0; i < n; ++i) k.push_back({Color::Hex(keys[i]), static_cast<float>(i) / static_cast<float>(n - 1)});
  return engine::Gradient(k, {{1, 0}, {1, 1}});
}

// The night: a few stars that come round again as the camera climbs.
void buildNightSky(GameObject* cam) {
  auto* sky = cam->AddComponent<WrapAroundCamera>();
  // 2 * 8 + 2 = 18 units, two more than the view's height, so there is room for a star to change
  // ends out of sight.
  sky->span = 2 * kViewHalfHeight + 2;
  auto twinkle = WorldSprite("art/minigames/snakeblocks/twinkle", {0.5f, 0.5f}, kPixelsPerUnit);
  auto dot = WorldSprite("art/minigames/snakeblocks/dot", {0.5f, 0.5f}, kPixelsPerUnit);
  for (int i = 0; i < 14; ++i) {
    // Random across, but evenly stepped in height by 18 / 14, about 1.29: the first star is at
    // -7.36 and the last at 9.36. The step from the last star to the first one a span higher is
    // the same, so the wrap leaves no gap.
    const float x = engine::Random::Range(-4.3f, 4.3f), y = -kViewHalfHeight + sky->span * (static_cast<float>(i) + 0.5f) / 14;
    // Indices divisible by 3 get the twinkle, five of the 14. The stars are not children of the
    // camera, or they would climb with it and seem to stand still.
    sky->items.push_back(SpriteObject("Star", nullptr, i % 3 ? dot : twinkle, {x, y, 5}, -50)->transform());
  }
}
}  // namespace

void BuildSnakeBlocksScene(engine::Scene&) {
  frame_build::OpenGameScene({0, 0});
  GameObject* cam = frame_build::Camera(kViewHalfHeight, Color::Hex(0x2E3560));
  // Derived from the head's height, so the head starts kCameraAboveHead below the middle of the
  // view.
  cam->transform()->localPosition = {0, kHeadY + SnakeCamControl::kCameraAboveHead, -10};
  auto* game = cam->AddComponent<SnakeCamControl>();
  game->snakeHead = buildSnake();
  for (int i = 0; i < kRows; ++i) game->blocksGroups.push_back(buildRow(i));
  for (int i = 0; i < SnakeCamControl::kColumns; ++i) game->eatables.push_back(buildBall(i));
  // Loaded at 100 px a unit and not at kPixelsPerUnit, to fit the 1.6-unit colliders of buildRow;
  // at 80 the picture would be a quarter larger than its box.
  game->blockSprite = WorldSprite("art/minigames/snakeblocks/block", {0.5f, 0.5f}, 100);
  game->blockColors = blockColours();
  game->eatableYoffsets = {6, 7.5f, 9, 10.5f, 12};
  game->collectableSprite = WorldSprite("art/minigames/snakeblocks/yarn", {0.5f, 0.5f}, kPixelsPerUnit);
  game->diamondSprite = WorldSprite("art/ui/gem", {0.5f, 0.5f}, kPixelsPerUnit);
  buildNightSky(cam);

  frame_build::Sounds(*game, cam, "music/snakeMusic");
  game->ballCollectedSound = frame_build::GameClip("snakeblocks/ballCollectedSound");
  game->obstacleHitSound = frame_build::GameClip("snakeblocks/obstacleHitSound");
  game->pointWon = frame_build::GameClip("snakeblocks/pointWon");
  game->diamondWonSound = frame_build::GameClip("snakeblocks/diamondWonSound");
  frame_build::UiSpec ui;
  ui.title = "Snake and blocks";
  ui.hint = "Slide your finger to steer. Eat yarn to grow; a block takes one ball for each point on it.";
  ui.cover = "art/minigames/hub/icon_snake";
  frame_build::BuildUi(*game, ui);
}

}  // namespace petnook
