// Scene 4, pong: the play room, the posts and the beam the balls bounce off, the pet holding up its cushion
// as the paddle, the pool of wool balls and the edge below that loses them, on the shared frame.
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "game/minigames/pong/PongDeathScript.hpp"
#include "game/minigames/pong/PongMiniGameScript.hpp"
#include "game/uikit/popup_build.hpp"
#include "game/uikit/ui_build.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using engine::GameObject;
using engine::Vector2;
using frame_build::SpriteObject;
using frame_build::WorldSprite;

constexpr float kPixelsPerUnit = 80;  // the camera shows 16 units of height on the 1280 reference pixels
constexpr int kPoolSize = 6;
constexpr float kBallRadius = 0.33f;
constexpr float kBallGravity = 0.1f;  // a little, so no ball can float sideways for ever
constexpr float kBallMass = 0.7f;     // the launch impulse sends it off at about 7 units a second
constexpr float kWallFace = 0.4f;     // the posts' and the beam's visible depth, where the balls bounce
const char* const kBallColours[] = {"pink", "blue", "mint", "gold", "lilac"};

// Balls keep their speed off every surface; the cushion grips a little, so a paddle that slides as it
// meets a ball sends it off sideways.
constexpr engine::PhysicsMaterial2D kBouncy{0, 1};
constexpr engine::PhysicsMaterial2D kCushion{0.3f, 1};

// A wall's collider is a thick box behind its visible face, so no ball gets through it.
engine::Transform* buildWall(const char* name, const char* art, Vector2 pivot, Vector2 size, Vector2 offset, bool mirrored) {
  GameObject* wall = SpriteObject(name, nullptr, WorldSprite(art, pivot, kPixelsPerUnit), {0, 0, 0}, 5);
  wall->GetComponent<engine::SpriteRenderer>()->flipX = mirrored;
  auto* box = wall->AddComponent<engine::BoxCollider2D>();
  box->size = size;
  box->offset = offset;
  box->sharedMaterial = kBouncy;
  return wall->transform();
}

engine::Transform* buildBall(int i) {
  GameObject* ball = SpriteObject("Ball" + std::to_string(i), nullptr,
                                  WorldSprite(std::string("art/minigames/pong/ball_") + kBallColours[i % 5], {0.5f, 0.5f}, kPixelsPerUnit),
                                  {0, 0, 0}, 20 + i);
  ball->tag = "Ball";
  auto* rb = ball->AddComponent<engine::Rigidbody2D>();
  rb->SetGravityScale(kBallGravity);
  rb->SetMass(kBallMass);
  rb->SetFreezeRotation(true);
  auto* circle = ball->AddComponent<engine::CircleCollider2D>();
  circle->radius = kBallRadius;
  circle->sharedMaterial = kBouncy;
  ball->SetActive(false);
  return ball->transform();
}

void buildLives(GameObject* hud, PongMiniGameScript& game) {
  using namespace build;
  GameObject* lives = Rect(hud, "Lives", {0, 0, 170, 64});
  engine::ui::RectTransform::Of(lives)->Place({1, 1}, {-20, -34}, {170, 64});
  Sliced(lives, "Frame", "art/ui/currency_frame", {0, 0, 170, 64}, 40, 40, 0, 0)->raycastTarget = false;
  Picture(lives, "Icon", "art/minigames/pong/heart", {2, 4, 60, 56});
  game.lifes = Label(lives, "lifes", "3", {64, 0, 96, 58}, 34, kInk, engine::TextAnchor::MiddleCenter, true);
}
}  // namespace

void BuildPongScene(engine::Scene&) {
  frame_build::OpenGameScene();
  GameObject* cam = frame_build::Camera(8, engine::Color::Hex(0xFFF1DC));
  SpriteObject("Room", cam->transform(), WorldSprite("art/minigames/pong/room", {0.5f, 0.5f}, kPixelsPerUnit), {0, 0, 20}, -100);

  // The paddle carries the controller; the screen decides where it and the walls stand when play opens.
  GameObject* paddle = SpriteObject("Player", nullptr, WorldSprite("art/minigames/pong/paddle", {0.5f, 1 - 22.0f / 170}, kPixelsPerUnit),
                                    {0, -4.8f, 0}, 10);
  auto* paddleBody = paddle->AddComponent<engine::Rigidbody2D>();
  paddleBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto* cushion = paddle->AddComponent<engine::BoxCollider2D>();
  cushion->size = {3.1f, 0.55f};
  cushion->sharedMaterial = kCushion;
  auto* game = paddle->AddComponent<PongMiniGameScript>();

  game->leftWall = buildWall("LeftWall", "art/minigames/pong/post", {0, 0.5f}, {2, 40}, {kWallFace - 1, 0}, false);
  game->rightWall = buildWall("RightWall", "art/minigames/pong/post", {1, 0.5f}, {2, 40}, {1 - kWallFace, 0}, true);
  game->topWall = buildWall("TopWall", "art/minigames/pong/beam", {0.5f, 1}, {40, 2}, {0, 1 - kWallFace}, false);
  game->ballSpawner = GameObject::Create("BallSpawner")->transform();
  for (int i = 0; i < kPoolSize; ++i) game->balls.push_back(buildBall(i));
  for (const char* colour : kBallColours)
    game->ballSprites.push_back(WorldSprite(std::string("art/minigames/pong/ball_") + colour, {0.5f, 0.5f}, kPixelsPerUnit));

  // Below the bottom of the view: a ball that reaches it has fallen past the pet.
  GameObject* edge = GameObject::Create("DeathEdge");
  edge->transform()->localPosition = {0, -9.5f, 0};
  auto* edgeBox = edge->AddComponent<engine::BoxCollider2D>();
  edgeBox->isTrigger = true;
  edgeBox->size = {30, 1};
  edge->AddComponent<PongDeathScript>();

  frame_build::Sounds(*game, cam, "music/pongMusic");
  game->collisionSound = frame_build::GameClip("pong/collisionSound");
  game->lifeLostSound = frame_build::GameClip("pong/lifeLostSound");
  frame_build::UiSpec ui;
  ui.title = "Pong";
  ui.hint = "Slide your finger to move the cushion and keep the balls of wool bouncing. Every bounce is a point!";
  ui.cover = "art/minigames/hub/icon_pong";
  ui.showGems = false;
  frame_build::FrameUi built = frame_build::BuildUi(*game, ui);
  buildLives(built.hud, *game);
}

}  // namespace petnook
