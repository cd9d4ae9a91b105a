/*
 * Runs a downhill game from the camera's object: Awake reads the view's edges, fills the slope and
 * remembers the starting positions. ResetRun and RestoreRun both start the skier through
 * SkiFromTheTop, but only ResetRun scatters the slope anew. While gameOn is set, GameUpdate turns
 * the skier on a tap and moves the camera after it; LateUpdate then hides pictures outside the
 * view. GameOver keeps the crash speed for RestoreRun before it stops the skier and ends the run.
 */
#include "game/minigames/ski/ChillySkiMain.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "game/minigames/hub/StepInput.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {

ChillySkiMain::ChillySkiMain() {
  rules.ending = Ending::SecondChance;
  rules.replay = ReplayKind::InScene;
  rules.videoEvent = "ChillySki";
  rules.pauseStopsPlay = true;
  // InvokeRepeating and CancelInvoke ask for this same string, so it has to change in all places
  // together.
  Expose("AddOneScore", &ChillySkiMain::AddOneScore);
}

ChillySkiMain::~ChillySkiMain() {
  if (Instance == this) Instance = nullptr;
}

void ChillySkiMain::Awake() {
  Instance = this;
  engine::Camera* cam = gameObject()->GetComponent<engine::Camera>();
  // The distance from the camera to the plane z = 0: a camera at z = -10 gives 10.
  const float depth = -transform()->position().z;
  leftX = cam->ViewportToWorldPoint({0, 0.5f, depth}).x;
  rightX = cam->ViewportToWorldPoint({1, 0.5f, depth}).x;
  leftWall->SetPosition({leftX, leftWall->position().y, leftWall->position().z});
  rightWall->SetPosition({rightX, rightWall->position().y, rightWall->position().z});
  playerRend = playerRB->gameObject()->GetComponent<engine::SpriteRenderer>();
  trail = playerRB->gameObject()->GetComponent<engine::TrailRenderer>();
  gameOn = false;
  yOffset = transform()->position().y - playerRB->transform()->position().y;
  viewHalfHeight_ = cam->orthographicSize;
  for (int i = 0; i < kTrees; ++i) {
    engine::GameObject* t = engine::Instantiate(tree, bg);
    t->name = "Border";
    Scatter(t->transform());
    auto* r = t->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (r && !pineSprites.empty())
      r->sprite = pineSprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pineSprites.size())))];
    // LateUpdate goes on reading these raw pointers, so a thing on the slope may be hidden during
    // play but not destroyed.
    pictures_.push_back({t->transform(), r});
  }
  for (int i = 0; i < kGems; ++i) {
    engine::GameObject* g = engine::Instantiate(gem, bg);
    g->name = "Diamond";
    Scatter(g->transform());
    pictures_.push_back({g->transform(), g->GetComponentInChildren<engine::SpriteRenderer>(true)});
  }
  inited = true;
  playerRB->SetGravityScale(0);
  camStartPos = transform()->position();
  playerStartPos = playerRB->transform()->position();
  MiniGameFrame::Awake();
}

void ChillySkiMain::Start() {
  if (trail) trail->time = 0;
  MiniGameFrame::Start();
}

void ChillySkiMain::Scatter(engine::Transform* item) {
  item->localPosition = {engine::Random::Range(leftX + kEdgeMargin, rightX - kEdgeMargin),
                         engine::Random::Range(kSlopeBottom, kSlopeTop), item->localPosition.z};
  SortByHeight(item->gameObject());
}

// Lower things get the higher order: y = -12 gives 120 and y = -12.5 gives 125, so the second
// draws in front. Even the slope's bottom, -500, gives only 5000, well under kSortAboveSlope.
void ChillySkiMain::SortByHeight(engine::GameObject* go, int offset) {
  const int order = -static_cast<int>(std::lround(go->transform()->position().y * kSortPerUnit)) + offset;
  for (auto* r : go->GetComponentsInChildren<engine::SpriteRenderer>(true)) r->sortingOrder = order;
}

void ChillySkiMain::LateUpdate() {
  // A picture reaches at most a unit and a half above its point: more than that beyond the view, it is
  // not drawn.
  constexpr float kReach = 2;
  const float camY = transform()->position().y;
  for (const SlopePicture& p : pictures_) {
    if (!p.renderer) continue;
    const float y = p.item->position().y;
    const bool near = y > camY - viewHalfHeight_ - kReach && y < camY + viewHalfHeight_ + kReach;
    // Only the renderer is switched, and only on a change; the object itself stays active out of
    // view.
    if (near != p.renderer->enabled()) p.renderer->SetEnabled(near);
  }
}

// ---------------- a run ----------------

void ChillySkiMain::ResetRun() {
  transform()->SetPosition(camStartPos);
  gameOn = true;
  // This has to come before the push below, because it overwrites the body's velocity.
  SkiFromTheTop({});
  // 1 means left, 0 right.
  SetDirection(engine::Random::Range(0, 2) == 0);
  playerRB->AddForce({addedRight ? kSidewaysPush : -kSidewaysPush, 0}, engine::ForceMode2D::Impulse);
  // The first run keeps the layout made in Awake; the flag is cleared after it, so each later run
  // scatters everything under bg again.
  if (!inited)
    for (int i = 0; i < bg->childCount(); ++i) Scatter(bg->GetChild(i));  // gems picked up stay hidden
  inited = false;
}

// The skier at the top with this speed, its trail starting afresh, a point every second.
void ChillySkiMain::SkiFromTheTop(engine::Vector2 velocity) {
  transform()->SetPosition(camStartPos);
  playerRB->transform()->SetPosition(playerStartPos);
  // Body and transform are both moved: physics goes on from the body, while the camera follows the
  // transform.
  playerRB->SetPosition(playerStartPos.xy());
  playerRB->SetGravityScale(kSkiingGravity);
  playerRB->SetVelocity(velocity);
  if (trail) {
    trail->Clear();
    trail->time = kTrailSeconds;
  }
  // A timer left from before would run beside the new one and count two points a second.
  CancelInvoke("AddOneScore");
  InvokeRepeating("AddOneScore", kSecondsPerPoint, kSecondsPerPoint);
}

void ChillySkiMain::SetDirection(bool right) {
  addedRight = right;
  if (playerRend) playerRend->flipX = right;  // the picture faces left
}

void ChillySkiMain::GameUpdate() {
  if (!gameOn) return;
  if (StepInput::GamePressThisFrame()) Turn();
  engine::Vector3 cam = transform()->position();
  cam.y = playerRB->transform()->position().y + yOffset;
  transform()->SetPosition(cam);
  SortByHeight(playerRB->gameObject(), 1);  // a tree level with the skier stands behind it
  // Read after the sort above, so it uses this frame's order: at y = -12 the skier has 121, a tree
  // level with it 120 and the trail 119.
  if (trail) trail->sortingOrder = playerRend ? playerRend->sortingOrder - 2 : 0;
}

void ChillySkiMain::Turn() {
  // Without clearing the sideways speed, the push would only cancel the previous equal one and the
  // skier would go straight down. The downward speed is kept.
  playerRB->SetVelocity({0, playerRB->velocity().y});
  SetDirection(!addedRight);
  playerRB->AddForce({addedRight ? kSidewaysPush : -kSidewaysPush, 0}, engine::ForceMode2D::Impulse);
}

// ---------------- points ----------------

void ChillySkiMain::AddOneScore() {
  if (!gameOn) return;
  SetScore(score + 1);
}

void ChillySkiMain::RefreshScoreDisplay() { ui::SetText(scoreDisplay, std::to_string(score)); }

void ChillySkiMain::AddOneDiamond() { SetDiamonds(diamonds + 1); }

void ChillySkiMain::PassedTree(engine::Vector3 at) {
  ++score;
  PlayBonusPoint();
  RefreshScoreDisplay();
  if (!bonusEffect) return;
  engine::GameObject* popup = engine::Instantiate(bonusEffect);
  popup->transform()->SetPosition({at.x, at.y, popup->transform()->position().z});
}

void ChillySkiMain::PlayBonusPoint() { PlayEffect(bonusPoint); }
void ChillySkiMain::PlayDiamondWon() { PlayEffect(diamondWon); }
void ChillySkiMain::PlayCollisionSound() { PlayEffect(collisionSound); }

// ---------------- the run's end and the second chance ----------------

void ChillySkiMain::StopSkier() {
  playerRB->SetVelocity({});
  playerRB->SetGravityScale(0);
  if (trail) trail->time = 0;
}

void ChillySkiMain::GameOver() {
  ui::SetActive(exitMenu, false);
  // The seconds stop counting at every end, the final one too: a score still rising under the game-over
  // menu would show more than the run paid.
  CancelInvoke("AddOneScore");
  // Taken before StopSkier clears the velocity. The gameOn test keeps a second call for the same
  // crash from storing the stopped skier's zero.
  if (!usedSecondChance && gameOn) playerVelocityOnDeath = playerRB->velocity();
  gameOn = false;
  StopSkier();
  EndRun();
}

void ChillySkiMain::RestoreRun() {
  gameOn = true;
  // No sideways push is added, since the saved velocity already holds both directions; score and
  // trees stay as they were.
  SkiFromTheTop(playerVelocityOnDeath);
}

void ChillySkiMain::Reset() { Instance = nullptr; }
static engine::ResetOnRestart reset("ChillySkiMain", ChillySkiMain::Reset);

// ---------------- the bonus effect ----------------

void ChillySkiBonus::Start() { transform()->localScale = {scale_, scale_, 1}; }

// Growing from 0.2 to 0.5 at 0.5 a second takes 0.6 s and the rise takes 1 s, so the last 0.4 s
// pass at full size. The final step is cut to what is left, so a long frame can't overshoot.
void ChillySkiBonus::Update() {
  const float dt = engine::Time::deltaTime();
  scale_ = std::min(kEndScale, scale_ + dt * kGrowth);
  transform()->localScale = {scale_, scale_, 1};
  const float step = std::min(kRise - risen_, dt * kRiseSpeed);
  risen_ += step;
  transform()->localPosition.y += step;
  if (risen_ >= kRise) engine::Destroy(gameObject());
}

}  // namespace petnook
