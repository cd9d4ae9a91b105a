// Scene 8, football, in landscape: the table seen from above with its walls, the two goal triggers
// ("LeftGoal", "RightGoal"), the yellow paddle "Player2" on the left (the computer's against the computer),
// the blue paddle "Player1" on the right, the ball "Ball" in the middle; on the shared frame, with a start
// menu that chooses the match (against the computer or two players) and a game-over menu with a result
// for each.
#include "engine/physics2d/box_collider2d.hpp"
#include "engine/physics2d/circle_collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/minigames/football/FootballBallScript.hpp"
#include "game/minigames/football/FootballPlayerScript.hpp"
#include "game/minigames/football/FootballScript.hpp"
#include "game/minigames/hub/FrameBuild.hpp"
#include "game/uikit/popup_build.hpp"
#include "game/uikit/ui_build.hpp"
#include "scenes/scene_builders.hpp"

namespace petnook {
namespace {
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using engine::ui::RectTransform;
using frame_build::SpriteObject;
using frame_build::WorldSprite;
using namespace build;

constexpr float kPixelsPerUnit = 54;  // the table's art is drawn at this scale
constexpr const char* kArt = "art/minigames/football/";
// The table, in world units (the art's lines lie on them).
constexpr float kHalfLength = 10.8f, kHalfWidth = 4.5f;
constexpr float kMouth = 1.8f;       // half the goal mouth
constexpr float kGoalBack = 11.6f;   // the back of the net
constexpr float kGoalLine = 11.0f;   // a ball whose edge passes this is in
constexpr float kPaddleRadius = 0.6f, kBallRadius = 0.35f;
constexpr float kPaddleStartX = 8;
constexpr float kBallMass = 0.3f;    // the kick-off sends it off at 3.3 units a second, each touch adds as much
const Color kYellowInk = Color::Hex(0xE7AE2E), kBlueInk = Color::Hex(0x3F8FD4);

// Nothing on the table grips the ball, and every bounce gives back most of its speed (the push off every
// touch adds to it, up to the limit). Box2D takes the bouncier of two surfaces, so the ball is no bouncier.
constexpr engine::PhysicsMaterial2D kTable{0, 0.8f};

void wall(const char* name, Vector2 centre, Vector2 size) {
  GameObject* w = GameObject::Create(name);
  w->transform()->localPosition = {centre.x, centre.y, 0};
  auto* box = w->AddComponent<engine::BoxCollider2D>();
  box->size = size;
  box->sharedMaterial = kTable;
}

void buildTable() {
  SpriteObject("Table", nullptr, WorldSprite(std::string(kArt) + "table", {0.5f, 0.5f}, kPixelsPerUnit), {0, 0, 0}, -100);
  const float thick = 1, along = 2 * kGoalBack + 2;
  wall("TopWall", {0, kHalfWidth + thick / 2}, {along, thick});
  wall("BottomWall", {0, -kHalfWidth - thick / 2}, {along, thick});
  for (float side : {-1.0f, 1.0f}) {
    // The end walls beside the goal mouth reach over the net's top and bottom.
    const float endHeight = kHalfWidth + thick - kMouth;
    for (float up : {-1.0f, 1.0f})
      wall(side < 0 ? "LeftEnd" : "RightEnd", {side * (kHalfLength + (kGoalBack - kHalfLength + thick) / 2), up * (kMouth + endHeight / 2)},
           {kGoalBack - kHalfLength + thick, endHeight});
    wall(side < 0 ? "LeftNet" : "RightNet", {side * (kGoalBack + thick / 2), 0}, {thick, 2 * kMouth});
    GameObject* goal = GameObject::Create(side < 0 ? "LeftGoal" : "RightGoal");
    goal->transform()->localPosition = {side * (kGoalLine + kGoalBack) / 2, 0, 0};
    auto* box = goal->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {kGoalBack - kGoalLine, 2 * kMouth};
  }
}

FootballPlayerScript* buildPaddle(const char* name, const char* picture, float x) {
  GameObject* p = SpriteObject(name, nullptr, WorldSprite(std::string(kArt) + picture, {0.5f, 0.46f}, kPixelsPerUnit), {x, 0, 0}, 15);
  auto* body = p->AddComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto* circle = p->AddComponent<engine::CircleCollider2D>();
  circle->radius = kPaddleRadius;
  circle->sharedMaterial = kTable;
  return p->AddComponent<FootballPlayerScript>();
}

FootballBallScript* buildBall() {
  GameObject* b = SpriteObject("Ball", nullptr, WorldSprite(std::string(kArt) + "ball", {0.5f, 0.5f}, kPixelsPerUnit), {0, 0, 0}, 20);
  b->tag = "Ball";
  auto* body = b->AddComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0);
  body->SetMass(kBallMass);
  body->SetAngularDrag(0.5f);
  auto* circle = b->AddComponent<engine::CircleCollider2D>();
  circle->radius = kBallRadius;
  circle->sharedMaterial = kTable;
  return b->AddComponent<FootballBallScript>();
}

// An object anywhere under `root` (the panels are not in the scene yet while it is built).
GameObject* below(engine::Transform* root, std::string_view name) {
  for (int i = 0; i < root->childCount(); ++i) {
    engine::Transform* child = root->GetChild(i);
    if (child->gameObject()->name == name) return child->gameObject();
    if (GameObject* found = below(child, name)) return found;
  }
  return nullptr;
}

void place(GameObject* go, Box box) { RectTransform::Of(go)->Place({0, 1}, {box.x, -box.y}, {box.w, box.h}); }

// The start menu's card: a smaller cover, then the two ways to play, each a round button over its caption.
void buildModeChoice(FootballScript& game) {
  GameObject* startButton = below(game.startMenu->transform(), "StartGame");
  GameObject* card = startButton->transform()->parent()->gameObject();
  if (engine::Transform* cover = card->transform()->Find("Cover")) place(cover->gameObject(), {130, 70, 300, 180});
  if (engine::Transform* hint = card->transform()->Find("Hint")) place(hint->gameObject(), {40, 256, 480, 110});
  auto* one = startButton->GetComponent<engine::ui::Button>();
  one->onClick.RemoveAllListeners();
  one->onClick.AddListener([&game] {
    game.PlayClickSound();
    game.StartGame(true);
  });
  place(startButton, {170, 380, 150, 160});
  // The icons tell the two apart: the player's blue cat alone, or both cats.
  if (engine::Transform* icon = startButton->transform()->Find("Icon")) icon->gameObject()->SetActive(false);
  Picture(startButton, "Player", std::string(kArt) + "paddle_blue", {25, 14, 100, 100});
  auto* two = Button(card, "StartTwoPlayers", "art/ui/button_blue_round", {340, 380, 150, 160}, [&game] {
    game.PlayClickSound();
    game.StartGame(false);
  });
  Picture(two->gameObject(), "Yellow", std::string(kArt) + "paddle_yellow", {6, 22, 80, 80});
  Picture(two->gameObject(), "Blue", std::string(kArt) + "paddle_blue", {64, 22, 80, 80});
  Translated(Label(card, "OnePlayerCaption", "1 PLAYER", {165, 540, 160, 44}, 28, kInk, TextAnchor::MiddleCenter, true));
  Translated(Label(card, "TwoPlayersCaption", "2 PLAYERS", {335, 540, 160, 44}, 28, kInk, TextAnchor::MiddleCenter, true));
}

// The board at the top: the left side's goals in yellow, the right side's (the frame's score) in blue.
void buildBoard(FootballScript& game) {
  GameObject* pill = game.scoreDisplay->transform()->parent()->gameObject();
  RectTransform::Of(pill)->Place({0.5f, 1}, {0, -24}, {300, 84});
  place(game.scoreDisplay->gameObject(), {170, 0, 110, 76});
  game.scoreDisplay->color = kBlueInk;
  game.leftGoals = Label(pill, "leftGoals", "0", {20, 0, 110, 76}, 52, kYellowInk, TextAnchor::MiddleCenter, true);
  Label(pill, "Colon", ":", {130, 0, 40, 70}, 52, kInk, TextAnchor::MiddleCenter, true);
}

// Over the table between a goal and the kick-off.
void buildGoalBanner(GameObject* hud, FootballScript& game) {
  GameObject* banner = AroundCentre(hud, "goalBanner", {0, 0}, {380, 110});
  Sliced(banner, "Ribbon", "art/ui/header_ribbon", {0, 0, 380, 110}, 80, 80, 0, 0)->raycastTarget = false;
  auto* text = Translated(Label(banner, "Text", "GOAL!", {50, 6, 280, 84}, 56, kWhite, TextAnchor::MiddleCenter, true));
  text->raycastTarget = false;
  game.goalBanner = banner;
}

// The game-over card keeps the frame's pay-out as its first child, the single-player result with its
// "You Win" / "You Lose"; its second child holds the two-player result.
void buildResults(FootballScript& game) {
  GameObject* card = game.gameOverCoindDispay->transform()->parent()->gameObject();
  GameObject* single = Fill(card, "singlePlayerResult");
  for (const char* piece : {"Earned", "CoinFrame", "CoinIcon", "gameOverCoindDispay", "GemFrame", "GemIcon",
                            "gameOverDiamondDispay", "watchVideoButton", "watchVideoText"})
    if (engine::Transform* t = card->transform()->Find(piece)) t->SetParent(single->transform(), false);
  if (engine::Transform* earned = single->transform()->Find("Earned")) place(earned->gameObject(), {40, 110, 480, 40});
  game.winLoseText = Translated(Label(single, "winLoseText", "You Win", {40, 50, 480, 64}, 48, kInk, TextAnchor::MiddleCenter, true));
  GameObject* two = Fill(card, "twoPlayerResult");
  game.playerWinsText =
      Translated(Label(two, "playerWinsText", "Blue Player Wins", {40, 90, 480, 150}, 50, kInk, TextAnchor::MiddleCenter, true));
  // The final score, left side first, in the sides' colours.
  GameObject* board = Rect(two, "FinalBoard", {170, 262, 220, 84});
  Sliced(board, "Frame", "art/ui/currency_frame", {0, 0, 220, 84}, 40, 40, 0, 0)->raycastTarget = false;
  game.finalLeftGoals = Label(board, "finalLeftGoals", "0", {10, 0, 80, 76}, 48, kYellowInk, TextAnchor::MiddleCenter, true);
  Label(board, "Colon", ":", {90, 0, 40, 70}, 48, kInk, TextAnchor::MiddleCenter, true);
  game.finalRightGoals = Label(board, "finalRightGoals", "0", {130, 0, 80, 76}, 48, kBlueInk, TextAnchor::MiddleCenter, true);
  two->SetActive(false);
  game.singlePlayerResult = single;
  game.twoPlayerResult = two;
}
}  // namespace

void BuildFootballScene(engine::Scene&) {
  frame_build::OpenGameScene({0, 0});  // seen from above: nothing falls
  GameObject* cam = frame_build::Camera(FootballScript::kViewHalfHeight, Color::Hex(0xFFF1DC));
  auto* game = cam->AddComponent<FootballScript>();
  buildTable();
  game->playerOne = buildPaddle("Player1", "paddle_blue", kPaddleStartX);
  game->playerTwo = buildPaddle("Player2", "paddle_yellow", -kPaddleStartX);
  game->ball = buildBall();

  frame_build::Sounds(*game, cam, "music/footballMusic");
  game->gameWonSound = frame_build::GameClip("football/gameWonSound");
  game->goalGoodSound = frame_build::GameClip("football/goalGoodSound");
  game->goalBadSound = frame_build::GameClip("football/goalBadSound");
  game->collisionSound = frame_build::GameClip("football/collisionSound");
  frame_build::UiSpec ui;
  ui.title = "Football";
  ui.hint = "Drag your paddle to hit the ball into the other goal. First to 3 goals wins!";
  ui.cover = "art/minigames/hub/icon_football";
  ui.showGems = false;
  frame_build::FrameUi built = frame_build::BuildUi(*game, ui);
  buildModeChoice(*game);
  buildBoard(*game);
  buildGoalBanner(built.hud, *game);
  buildResults(*game);
}

}  // namespace petnook
