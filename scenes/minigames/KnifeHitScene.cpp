// The knife throw's scene ("KnifeHit"): the spinning target with its collider "Target", the knife and the
// start-knife templates with their "Hilt"s, the place a new knife waits, the levels from their table, the
// knives left and the level-up banner in the game display, the kitchen around it, on the shared frame.
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "game/minigames/knifehit/KnifeMainScript.hpp"
#include "game/minigames/knifehit/KnifeTargetScript.hpp"
#include "game/minigames/knifehit/KnifeThrowableScript.hpp"
#include "game/uikit/popup_build.hpp"
#include "game/uikit/ui_build.hpp"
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
constexpr float kPixelsPerUnit = 80;
constexpr float kTargetRadius = 2;
constexpr float kInTheWood = 0.3f;   // how deep a stuck knife's tip goes in
constexpr float kKnifeLength = 2.2f;  // the picture, tip to handle
const Vector3 kTargetAt{0, 3, 0};
const Vector3 kKnifeWaits{0, -1.6f, 0};
// A thrown knife weighs this much: an impulse of 5 sends it up at 25 units a second.
constexpr float kKnifeMass = 0.2f;

// A knife's picture and its one collider, "Hilt", drawn so that at the target's centre it shows stuck in
// the rim from below: the tip lies kTargetRadius - kInTheWood under the knife's origin.
GameObject* knifeBody(const std::string& name, Transform* parent) {
  const float tip = kTargetRadius - kInTheWood;
  const float pivotY = 1 + (tip * kPixelsPerUnit - 4) / 176;  // the picture's tip is 4 px under its top
  GameObject* k = SpriteObject(name, parent, WorldSprite("art/minigames/knifehit/knife", {0.5f, pivotY}, kPixelsPerUnit), {}, 15);
  GameObject* hilt = GameObject::Create("Hilt", k->transform());
  auto* box = hilt->AddComponent<engine::BoxCollider2D>();
  const float top = kTargetRadius, bottom = tip + kKnifeLength - 0.05f;
  box->size = {0.44f, bottom - top};
  box->offset = {0, -(top + bottom) / 2};
  return k;
}

engine::Template throwable() {
  return [](Transform* parent) {
    GameObject* k = knifeBody("Knife", parent);
    auto* rb = k->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetFreezeRotation(true);
    rb->SetMass(kKnifeMass);
    k->AddComponent<KnifeThrowableScript>()->thisRb = rb;
    return k;
  };
}

engine::Template stuck() {
  return [](Transform* parent) { return knifeBody("StartKnife", parent); };
}

Transform* buildTarget() {
  GameObject* t = SpriteObject("Target", nullptr, WorldSprite("art/minigames/knifehit/target_log", {0.5f, 0.5f}, kPixelsPerUnit), kTargetAt, 10);
  t->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  t->AddComponent<engine::CircleCollider2D>()->radius = kTargetRadius;
  t->AddComponent<KnifeTargetScript>();
  return t->transform();
}

engine::ParticleSystem* buildChips() {
  GameObject* go = GameObject::Create("Chips");
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  ps->loop = false;
  ps->rateOverTime = 0;
  ps->simulationSpace = engine::ParticleSimulationSpace::World;
  ps->shape = engine::ParticleShape::Circle;
  ps->shapeRadius = 0.15f;
  ps->startLifetime = {0.3f, 0.6f};
  ps->startSpeed = {2, 4};
  ps->startSize = {0.08f, 0.16f};
  ps->startColor = Color::Hex(0xB07A4E);
  ps->gravityModifier = 0.8f;
  ps->sortingOrder = 20;
  return ps;
}

void buildLevels(KnifeMainScript& game) {
  game.levels = LoadKnifeLevels();
  for (KnifeLevel& l : game.levels)
    l.targetSprite = WorldSprite("art/minigames/knifehit/target_" + l.target, {0.5f, 0.5f}, kPixelsPerUnit);
}

void buildKitchen() {
  SpriteObject("Counter", nullptr, WorldSprite("art/minigames/knifehit/counter", {0.5f, 0}, kPixelsPerUnit), {0, -kViewHalfHeight, 0}, 0);
  GameObject* pet = SpriteObject("Pet", nullptr, WorldSprite("art/pet/pet_full", {180.0f / 410, 30.0f / 520}, kPixelsPerUnit * 2.8f),
                                 {-3.2f, -kViewHalfHeight + 1.9f, 0}, 2);
  (void)pet;
  auto spark = WorldSprite("art/minigames/knifehit/spark", {0.5f, 0.5f}, kPixelsPerUnit);
  for (Vector3 at : {Vector3{-3.4f, 6.2f, 0}, Vector3{3.6f, 5.4f, 0}, Vector3{-3.8f, 0.6f, 0}, Vector3{3.2f, -0.8f, 0}})
    SpriteObject("Sparkle", nullptr, spark, at, -5)->GetComponent<engine::SpriteRenderer>()->color = Color::Hex(0xFFD3B8);
}

// The knives left under the pause button, and the level-up banner across the middle.
void buildPanels(KnifeMainScript& game, GameObject* hud) {
  using namespace build;
  GameObject* left = Rect(hud, "KnivesLeft", {0, 0, 150, 64});
  engine::ui::RectTransform::Of(left)->Place({0, 1}, {20, -132}, {150, 64});
  Sliced(left, "Frame", "art/ui/currency_frame", {0, 0, 150, 64}, 40, 40, 0, 0)->raycastTarget = false;
  Picture(left, "Icon", "art/minigames/knifehit/icon_knife", {0, 0, 64, 64});
  game.knivesLeftDisplay = Label(left, "knivesLeftDisplay", "0", {64, 0, 76, 58}, 34, kInk, engine::TextAnchor::MiddleCenter, true);

  GameObject* banner = Rect(hud, "levelUpPanel", {0, 0, 420, 120});
  engine::ui::RectTransform::Of(banner)->Place({0.5f, 0.5f}, {0, -120}, {420, 120});
  auto* ribbon = Sliced(banner, "Ribbon", "art/ui/header_ribbon", {0, 0, 420, 120}, 80, 80, 0, 0);
  ribbon->raycastTarget = false;
  auto* text = Label(banner, "levelUpText", "Good!", {70, 8, 280, 88}, 44, kWhite, engine::TextAnchor::MiddleCenter, true);
  text->wrap = false;
  game.levelUpText = Translated(text);
  game.levelUpPanel = banner;
}
}  // namespace

void BuildKnifeHitScene(engine::Scene&) {
  frame_build::OpenGameScene({0, 0});
  GameObject* cam = frame_build::Camera(kViewHalfHeight, Color::Hex(0xFFF1DC));
  auto* game = cam->AddComponent<KnifeMainScript>();
  game->target = buildTarget();
  game->targetRadius = kTargetRadius;
  game->knife = throwable();
  game->startKnife = stuck();
  GameObject* waits = GameObject::Create("DefaultKnifePos");
  waits->transform()->localPosition = kKnifeWaits;
  game->defaultKnifePos = waits->transform();
  game->chips = buildChips();
  buildLevels(*game);
  buildKitchen();

  frame_build::Sounds(*game, cam, "music/knifeMusic");
  game->goodHit = frame_build::GameClip("knifehit/goodHit");
  game->badHit = frame_build::GameClip("knifehit/badHit");
  game->knifeThrow = frame_build::GameClip("knifehit/knifeThrow");
  frame_build::UiSpec ui;
  ui.title = "Knife throw";
  ui.hint = "Tap to throw. Stick every knife in the wood, never in another knife.";
  ui.cover = "art/minigames/hub/icon_knife";
  frame_build::FrameUi frame = frame_build::BuildUi(*game, ui);
  buildPanels(*game, frame.hud);
}

}  // namespace petnook
