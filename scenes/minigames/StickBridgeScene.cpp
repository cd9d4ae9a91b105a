// Scene 12, the stick bridge: the platforms, the stick and its tip, the pet, the gem and the marker popup,
// on the shared frame. The designer's ranges for the platforms live here.
#include "engine/anim/animator.hpp"
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "game/minigames/stickbridge/StickHeroPlayerScript.hpp"
#include "game/minigames/stickbridge/StickHeroScript.hpp"
#include "game/minigames/stickbridge/StickTipScript.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using frame_build::SpriteObject;
using frame_build::WorldSprite;

constexpr float kPixelsPerUnit = 152;  // the camera shows 8.4 units of height on the 1280 reference pixels
constexpr int kPlatforms = 3;

void designValues(StickHeroScript& s) {
  s.minXplatformDistance = 2.0f;  // from one platform's middle to the next
  s.maxXplatformDistance = 2.9f;
  s.platformYpos = -1.5f;         // the platforms' top
  s.minPlatformScale = 50;        // 0.5 units wide
  s.maxPlatformScale = 120;
}

// A platform: a pillar whose top is its position, 0.01 units wide at scale 1 (the game scales it), with its
// end trigger (child 0) and its marker (child 1).
engine::Transform* buildPlatform(int i) {
  GameObject* p = SpriteObject("Platform", nullptr, WorldSprite("art/minigames/stickbridge/platform", {0.5f, 1}, 10000),
                               {0, -1.5f, 0}, 10);
  p->transform()->localScale = {100, 100, 1};
  auto* body = p->AddComponent<engine::BoxCollider2D>();
  body->isTrigger = true;
  body->size = {0.01f, 0.064f};
  body->offset = {0, -0.032f};

  GameObject* end = GameObject::Create("PlatformEnd", p->transform());
  auto* endBox = end->AddComponent<engine::BoxCollider2D>();
  endBox->isTrigger = true;
  endBox->size = {0.06f, 0.6f};
  endBox->offset = {0, -0.3f};

  GameObject* marker = SpriteObject("Bonus", p->transform(), WorldSprite("art/minigames/stickbridge/bonus", {0.5f, 1}, kPixelsPerUnit),
                                    {0, 0, 0}, 11);
  auto* markerBox = marker->AddComponent<engine::BoxCollider2D>();
  markerBox->isTrigger = true;
  markerBox->size = {0.2f, 0.08f};
  markerBox->offset = {0, -0.04f};
  p->transform()->localPosition.x = -3 + 2.6f * static_cast<float>(i);
  return p->transform();
}

// The stick stands on the platform's top: its length is its vertical scale in hundredths of a unit.
engine::Transform* buildStick() {
  GameObject* stick = SpriteObject("Stick", nullptr, WorldSprite("art/minigames/stickbridge/stick", {0.5f, 0}, 400), {0, -1.5f, 0}, 5);
  stick->transform()->localScale = {1, 5, 1};
  // A body the code moves, so the tip's trigger also meets the platforms (static scenery).
  auto* rb = stick->AddComponent<engine::Rigidbody2D>();
  rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
  GameObject* tip = GameObject::Create("Tip", stick->transform());
  tip->transform()->localPosition = {0, 0.01f, 0};
  auto* box = tip->AddComponent<engine::BoxCollider2D>();
  box->isTrigger = true;
  box->size = {0.06f, 0.0004f};
  box->offset = {0, -0.0002f};
  tip->AddComponent<StickTipScript>();
  tip->SetActive(false);
  return stick->transform();
}

// The pet seen from the side, facing the way it walks. Its position is on the ground just behind its nose,
// so the stick in front of it (0.25 units on) is clear of it; the trigger reaches a little further forward
// than the picture, so a pet still upside down meets the next platform's trigger before the picture
// touches the platform.
engine::Transform* buildPet() {
  GameObject* pet = SpriteObject("Player", nullptr, WorldSprite("art/minigames/stickbridge/pet_body", {0.86f, -0.3f}, kPixelsPerUnit),
                                 {-2.25f, -1.5f, 0}, 21);
  struct Leg {
    const char* name;
    float x;
    bool near;
  };
  for (const Leg& l : {Leg{"LegFrontFar", -0.08f, false}, Leg{"LegBackFar", -0.41f, false}, Leg{"LegFrontNear", -0.04f, true},
                       Leg{"LegBackNear", -0.37f, true}}) {
    SpriteObject(l.name, pet->transform(),
                 WorldSprite(l.near ? "art/minigames/stickbridge/pet_leg" : "art/minigames/stickbridge/pet_leg_far", {0.5f, 0.88f},
                             kPixelsPerUnit),
                 {l.x, 0.2f, 0}, l.near ? 22 : 20);
  }
  auto* rb = pet->AddComponent<engine::Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetFreezeRotation(true);
  auto* box = pet->AddComponent<engine::BoxCollider2D>();
  box->isTrigger = true;
  box->size = {0.54f, 0.68f};
  box->offset = {-0.08f, 0.29f};
  pet->AddComponent<StickHeroPlayerScript>();
  auto* walk = pet->AddComponent<engine::Animator>("animators/minigames/stick_pet");
  walk->SetEnabled(false);
  return pet->transform();
}

engine::Transform* buildGem() {
  GameObject* gem = SpriteObject("Diamond", nullptr, WorldSprite("art/ui/gem", {0.5f, 0.5f}, 200), {0, -1.75f, 0}, 8);
  auto* circle = gem->AddComponent<engine::CircleCollider2D>();
  circle->isTrigger = true;
  circle->radius = 0.14f;
  gem->SetActive(false);
  return gem->transform();
}
}  // namespace

void BuildStickBridgeScene(engine::Scene&) {
  frame_build::OpenGameScene();
  GameObject* cam = frame_build::Camera(4.2f, engine::Color::Hex(0xBFE3F7));
  cam->transform()->localPosition = {-0.9f, -0.6f, -10};
  SpriteObject("Sky", cam->transform(), WorldSprite("art/minigames/stickbridge/sky", {0.5f, 0.5f}, kPixelsPerUnit), {0, 0, 20}, -100);

  auto* game = cam->AddComponent<StickHeroScript>();
  designValues(*game);
  for (int i = 0; i < kPlatforms; ++i) game->platforms.push_back(buildPlatform(i));
  game->stick = buildStick();
  game->player = buildPet();
  game->collectableDiamond = buildGem();
  GameObject* popup = SpriteObject("BonusPopup", nullptr, WorldSprite("art/minigames/stickbridge/bonus_popup", {0.5f, 0.5f}, 100),
                                   {0, 0, 0}, 30);
  popup->SetActive(false);
  game->bonus = popup->transform();

  frame_build::Sounds(*game, cam);
  game->stickFalling = frame_build::GameClip("stickbridge/stickFalling");
  game->stickFallen = frame_build::GameClip("stickbridge/stickFallen");
  game->diamondWon = frame_build::GameClip("stickbridge/diamondWon");
  game->bonusPoint = frame_build::GameClip("stickbridge/bonusPoint");
  game->gameOverClip = frame_build::GameClip("stickbridge/gameOver");
  game->menuInSound = game->stickFalling;  // this game's menu sound is the stick falling
  frame_build::UiSpec ui;
  ui.title = "Stick bridge";
  ui.hint = "Hold to grow the stick, let go to drop it. Tap while walking to hang under the bridge for gems.";
  ui.cover = "art/minigames/hub/icon_stickbridge";
  frame_build::BuildUi(*game, ui);
}

}  // namespace petnook
