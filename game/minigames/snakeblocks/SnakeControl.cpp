/*
 * Moves the snake's head, settles what it touches and keeps the tail in line. Each frame Update
 * either climbs and steers or, while moveUp is false, wears down the block in goToDestroy; the
 * trigger methods switch between the two. posy holds the head's true height and is written to the
 * transform at the end of Update. Each tail ball follows the one before it through FollowParent,
 * using the spacing that Start measures, so Start has to run before a tail is laid.
 */
#include "game/minigames/snakeblocks/SnakeControl.hpp"

#include <algorithm>
#include <string>

#include "engine/core/input.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/minigames/hub/StepInput.hpp"
#include "game/minigames/snakeblocks/SnakeCamControl.hpp"

namespace petnook {
namespace {
// stoi throws on text without a leading number or out of range; that counts as 0, which adds no
// balls to the tail and lets a block break at the first hit.
int numberIn(const std::string& name) {
  try {
    return std::stoi(name);
  } catch (...) {
    return 0;
  }
}
}  // namespace

void SnakeControl::Start() {
  // The ball placed after the head in the scene only shows the spacing.
  if (parent->childCount() > 1) {
    engine::Transform* spacer = parent->GetChild(1);
    // The tail and FollowParent share this distance, so it is taken before the spacer is
    // destroyed.
    offset = engine::Vector3::Distance(transform()->position(), spacer->position());
    engine::Destroy(spacer->gameObject());
  }
  const engine::Camera* cam = engine::Camera::main();
  const float midY = static_cast<float>(engine::Screen::height) / 2;
  playerLeftClampX = cam->ScreenToWorldPoint({0, midY, 0}).x + kEdgeMargin;
  playerRightClampX = cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width), midY, 0}).x - kEdgeMargin;
  posy = transform()->position().y;
  speed = kStartSpeed;
}

// Destroyed balls can still be among the children for a while, so they are skipped. The head
// counts too: a fresh snake has length 5.
int SnakeControl::Length() const {
  int n = 0;
  for (int i = 0; i < parent->childCount(); ++i)
    if (!parent->GetChild(i)->gameObject()->IsDestroyed()) ++n;
  return n;
}

// With the tail end at height 2 and an offset of 0.5, three new balls start at 1.5, 1 and 0.5. The
// end is looked up anew for each ball, and the search stops above child 0, so with no tail left
// the head itself is the end.
void SnakeControl::AddTail(int n) {
  const engine::Quaternion none = engine::Quaternion::identity();
  for (int i = 0; i < n; ++i) {
    // Each new ball starts just behind the present tail end and falls into line from there.
    engine::Transform* end = transform();
    for (int k = parent->childCount() - 1; k > 0; --k)
      if (!parent->GetChild(k)->gameObject()->IsDestroyed()) {
        end = parent->GetChild(k);
        break;
      }
    engine::GameObject* ball = engine::Instantiate(tailBall, parent);
    ball->transform()->localRotation = none;
    ball->transform()->localScale = transform()->localScale;
    ball->transform()->SetPosition(end->position() - engine::Vector3{0, offset, 0});
  }
}

void SnakeControl::StartGame() {
  // Starts at 1 because child 0 is the head, which stays.
  for (int i = 1; i < parent->childCount(); ++i) engine::Destroy(parent->GetChild(i)->gameObject());
  transform()->SetPosition({0, posy, 0});
  AddTail(kTailAtStart);
  // Forgets the block that ended the last run, so that no hit goes on against it.
  goToDestroy = nullptr;
  moveUp = true;
  speed = kStartSpeed;
  steering_ = false;
}

void SnakeControl::Update() {
  SnakeCamControl* game = SnakeCamControl::Instance;
  if (!game || !game->gameOn) return;
  if (SnakeCamControl::s_lifesDisplay) SnakeCamControl::s_lifesDisplay->text = std::to_string(Length());
  if (moveUp) {
    // From 0.05 to the limit of 0.2 takes 1500 climbing frames; time spent against a block adds
    // nothing.
    speed = std::min(speed + kSpeedGain, kMaxSpeed);
    posy += speed;
    Steer();
  } else if (goToDestroy) {
    HitBlock();
  }
  // HitBlock may just have ended the run.
  if (!game->gameOn) return;
  engine::Vector3 p = transform()->position();
  p.x = std::clamp(p.x, playerLeftClampX, playerRightClampX);
  // Height comes from posy alone, so code that wants to move the head up or down has to change
  // posy, not the transform.
  transform()->SetPosition({p.x, posy, 0});
}

void SnakeControl::Steer() {
  if (StepInput::GamePressThisFrame()) steering_ = true;  // a press on the pause button does not steer
  if (!StepInput::Held()) steering_ = false;
  if (!steering_) return;
  const engine::Camera* cam = engine::Camera::main();
  const engine::Vector2 m = engine::Input::mousePosition();
  const float fingerX = cam->ScreenToWorldPoint({m.x, m.y, 0}).x;
  engine::Vector3 p = transform()->position();
  // Covers part of the remaining way: at 60 frames a second and a setting of 10, about a sixth per
  // frame. The limit of 1 keeps a long frame from overshooting the finger.
  p.x += (fingerX - p.x) * std::min(1.0f, playeryerSpeed * engine::Time::deltaTime());
  transform()->SetPosition(p);
}

// Every third call is a hit that lowers the block by one and costs one ball. A fresh snake with
// four tail balls breaks a 4 on the fourth hit; against a 5 the fifth hit finds only the head and
// ends the run, even though the number has reached 0.
void SnakeControl::HitBlock() {
  SnakeCamControl* game = SnakeCamControl::Instance;
  if (++frameCounter < kFramesPerHit) return;
  frameCounter = 0;
  ++numberOfHits;
  const int left = blockValue - numberOfHits;
  // Written back to the name, so a new contact with this block counts on from what is left.
  goToDestroy->name = std::to_string(left);
  if (blockText) blockText->text = std::to_string(left);
  if (killEffect) {
    if (auto* r = goToDestroy->GetComponent<engine::SpriteRenderer>()) killEffect->startColor = r->color;
    killEffect->Emit(engine::Random::Range(kMinParticles, kMaxParticles));
  }
  if (Length() > 1) {
    game->PlayObstacleHit();
    engine::Destroy(parent->GetChild(parent->childCount() - 1)->gameObject());
  } else {
    // Only the head is left: the run ends here, the block stands.
    moveUp = false;
    // Update writes the length at its start and stops once gameOn is false, so the last value has
    // to be shown here.
    if (SnakeCamControl::s_lifesDisplay) SnakeCamControl::s_lifesDisplay->text = "0";
    game->GameOver();
    return;
  }
  if (left <= 0) BreakBlock();
}

void SnakeControl::BreakBlock() {
  SnakeCamControl* game = SnakeCamControl::Instance;
  moveUp = true;
  // The whole row opens.
  engine::Transform* row = goToDestroy->transform()->parent();
  for (int i = 0; i < row->childCount(); ++i)
    if (auto* c = row->GetChild(i)->gameObject()->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
  goToDestroy->SetActive(false);
  goToDestroy = nullptr;
  game->ObstaclePassed();
  game->AddOneScore();
  // Comes after the colliders are turned off and the block is let go: with a single row in the
  // pool the new row is this one, and its blocks are switched on again.
  game->PositionBlockGroup();
}

void SnakeControl::OnTriggerEnter2D(engine::Collider2D* other) {
  SnakeCamControl* game = SnakeCamControl::Instance;
  if (!game || !game->gameOn) return;
  engine::GameObject* go = other->gameObject();
  if (go->tag == SnakeCamControl::kBlockTag) {
    frameCounter = 0;
    // Remembered so that OnTriggerExit2D can tell whether the block has moved.
    yPosOfCollObj = go->transform()->position().y;
    moveUp = false;
    blockValue = numberIn(go->name);
    blockText = go->transform()->childCount() > 0 ? go->transform()->GetChild(0)->gameObject()->GetComponent<engine::TextRenderer>() : nullptr;
    numberOfHits = 0;
    goToDestroy = go;
    // The physics step may have carried the head a little into the block: it stops against it.
    posy = std::min(posy, other->bounds().min().y - headRadius);
  } else if (go->name == SnakeCamControl::kGemName) {
    // Tested before the ball tag: MakeBall changes a ball's name but not its tag, and a gem taken
    // for a ball would score a point.
    go->SetActive(false);
    game->AddOneGem();
  } else if (go->tag == SnakeCamControl::kBallTag) {
    const int n = numberIn(go->name);
    game->AddOneScore();
    AddTail(n);
    game->PlayLivesCollected();
    go->SetActive(false);
  }
}

void SnakeControl::OnTriggerExit2D(engine::Collider2D* other) {
  // A block that moved away (its row was used again) no longer holds the snake.
  engine::GameObject* go = other->gameObject();
  // Stopping the head at the block's lower edge may itself end the contact. The height is then
  // unchanged and the snake stays held; only a block that has been moved lets it climb.
  if (go->tag == SnakeCamControl::kBlockTag && go->transform()->position().y != yPosOfCollObj) moveUp = true;
}

void SnakeControl::Reset() {
  moveUp = false;
  playerLeftClampX = playerRightClampX = offset = 0;
}
static engine::ResetOnRestart reset("SnakeControl", SnakeControl::Reset);

void FollowParent::Start() {
  // The ball before it that stays: a new run's tail is made while the last run's tail is still on its way
  // out, and a ball may be eaten while it follows (the reference then empties).
  engine::Transform* parent = transform()->parent();
  leader = nullptr;
  for (int k = transform()->GetSiblingIndex() - 1; k >= 0; --k)
    if (!parent->GetChild(k)->gameObject()->IsDestroyed()) {
      leader = parent->GetChild(k)->gameObject();
      break;
    }
}

void FollowParent::Update() {
  // With its leader gone the ball stays where it is.
  if (!leader) return;
  const engine::Vector3 l = leader->transform()->position();
  const engine::Vector3 away = transform()->position() - l;
  const float d = away.magnitude();
  // Two balls on the same spot have no direction between them, so this one goes straight below.
  const engine::Vector3 dir = d > 1e-6f ? away / d : engine::Vector3{0, -1, 0};
  // With the leader at (0, 0), the ball at (3, -4) and an offset of 1, the distance is 5 and the
  // ball lands at (0.6, -0.8).
  transform()->SetPosition(l + dir * SnakeControl::offset);
}

}  // namespace petnook
