/*
 * Runs the snake-and-blocks game from the camera: it measures the columns, lays out rows and
 * balls, keeps points and sounds, and follows the head. Rows and balls are pooled objects that are
 * hidden, renumbered and shown again. A run starts with one row, and SnakeControl asks for the
 * next through PositionBlockGroup when it breaks a block. The two classes share Instance, gameOn
 * and s_lifesDisplay, and the objects' names carry their values from here to the snake.
 */
#include "game/minigames/snakeblocks/SnakeCamControl.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/SceneId.hpp"
#include "game/minigames/snakeblocks/SnakeControl.hpp"
#include "game/shell/AdManager.hpp"

namespace petnook {
namespace {
// Null when there is no child or it has no text, so callers check before writing.
engine::TextRenderer* numberOf(engine::Transform* t) {
  return t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<engine::TextRenderer>() : nullptr;
}
}  // namespace

SnakeCamControl::SnakeCamControl() {
  rules.ending = Ending::SecondChance;
  rules.replay = ReplayKind::InScene;
  rules.replayInterstitial = true;
  rules.videoEvent = "SnakeVblock";
  rules.pauseStopsPlay = true;
}

SnakeCamControl::~SnakeCamControl() {
  // Clears the pointer only if it is still this object, so a controller that has already taken
  // over is not lost.
  if (Instance == this) Instance = nullptr;
}

void SnakeCamControl::Awake() {
  Instance = this;
  MiniGameFrame::Awake();
}

void SnakeCamControl::Start() {
  // The columns from the screen's width at mid-height.
  const engine::Camera* cam = GetComponent<engine::Camera>();
  const float midY = static_cast<float>(engine::Screen::height) / 2;
  const float left = cam->ScreenToWorldPoint({0, midY, 0}).x;
  const float right = cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width), midY, 0}).x;
  // A view from -2.5 to 2.5 gives columns 1 wide, placed at -2, -1, 0, 1 and 2. The columns are
  // centred on x = 0, not on the camera.
  const float column = (right - left) / kColumns;
  // Scales the picture to fill one column: 200 pixels at 100 per unit is 2 units wide, so a column
  // of 1 needs a scale of 0.5.
  blockScale = blockSprite ? column * blockSprite->pixelsPerUnit / blockSprite->rect.width : 1;
  for (int i = 0; i < kColumns; ++i) blockXPositions[i] = column * static_cast<float>(i - kColumns / 2);
  HideRowsAndBalls();
  blockCtrl = 0;
  s_lifesDisplay = snakeHead ? numberOf(snakeHead->transform()) : nullptr;
  gameOn = false;
  MiniGameFrame::Start();
}

void SnakeCamControl::HideRowsAndBalls() {
  for (engine::Transform* row : blocksGroups) row->gameObject()->SetActive(false);
  for (engine::Transform* ball : eatables) ball->gameObject()->SetActive(false);
}

// ---------------- a run ----------------

void SnakeCamControl::ResetRun() {
  HideRowsAndBalls();
  blockCtrl = 0;
  gameOn = true;
  snakeHead->gameObject()->SetActive(true);
  snakeHead->StartGame();
  PositionBlockGroup();
}

// Unlike ResetRun this keeps blockCtrl, so the pool goes on with the row that was next. The old
// rows go first, and with them the block that ended the run.
void SnakeCamControl::RestoreRun() {
  HideRowsAndBalls();
  snakeHead->StartGame();
  PositionBlockGroup();
  gameOn = true;
}

void SnakeCamControl::PositionBlockGroup() {
  engine::Transform* row = blocksGroups[static_cast<size_t>(blockCtrl)];
  row->gameObject()->SetActive(true);
  // Measured from the camera's present height, so the next row's distance depends on when the last
  // one was broken.
  row->SetPosition({0, transform()->position().y + kRowAbove, 0});
  for (int i = 0; i < row->childCount() && i < kColumns; ++i) {
    engine::Transform* block = row->GetChild(i);
    block->gameObject()->SetActive(true);
    block->localPosition = {blockXPositions[i], 0, 0};
    block->localScale = {blockScale, blockScale, 1};
    if (auto* r = block->gameObject()->GetComponent<engine::SpriteRenderer>()) {
      r->sprite = blockSprite;
      r->color = blockColors.Evaluate(engine::Random::Range(0.0f, 1.0f));
    }
    // BreakBlock turns off the colliders of a whole row, so a reused row needs them back or the
    // snake would pass through it.
    if (auto* c = block->gameObject()->GetComponent<engine::Collider2D>()) c->SetEnabled(true);
    const int n = engine::Random::Range(kMinBlock, kMaxBlock);
    // The name is the block's real value: SnakeControl parses it on contact. The text is only for
    // show, so both are set from the same n.
    block->gameObject()->name = std::to_string(n);
    if (engine::TextRenderer* t = numberOf(block)) t->text = std::to_string(n);
  }
  // Goes round the pool: with three rows 0, 1, 2, then 0 again.
  blockCtrl = (blockCtrl + 1) % static_cast<int>(blocksGroups.size());
  GenerateEatables();
}

// Makes a pooled ball a gem or a numbered ball. The snake tells them apart by name, so picture,
// name and label change together.
void SnakeCamControl::MakeBall(engine::Transform* ball, bool gem) {
  if (auto* r = ball->gameObject()->GetComponent<engine::SpriteRenderer>()) r->sprite = gem ? diamondSprite : collectableSprite;
  engine::TextRenderer* label = numberOf(ball);
  if (gem) {
    ball->gameObject()->name = kGemName;
    if (label) label->gameObject()->SetActive(false);
    return;
  }
  const int n = engine::Random::Range(kMinBallValue, kMaxBallValue);
  ball->gameObject()->name = std::to_string(n);
  if (label) {
    // The same ball may have been a gem last time, with its label hidden.
    label->gameObject()->SetActive(true);
    label->text = std::to_string(n);
  }
}

void SnakeCamControl::GenerateEatables() {
  const int k = engine::Random::Range(kMinBalls, kMaxBalls);
  const float camY = transform()->position().y;
  for (int i = 0; i < k && i < static_cast<int>(eatables.size()); ++i) {
    engine::Transform* ball = eatables[static_cast<size_t>(i)];
    const float above = eatableYoffsets[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(eatableYoffsets.size())))];
    // With at most 5 balls each gets its own column, filled from the left; only the heights are
    // random.
    ball->SetPosition({blockXPositions[i % kColumns], camY + above, 0});
    // Each ball is a gem or a numbered ball, and looks like what it is.
    MakeBall(ball, engine::Random::Range(0, 100) < kGemChancePercent);
    ball->gameObject()->SetActive(true);
  }
  // An extra draw for ball 0 after the loop, which may turn a numbered ball into a gem. Together
  // the two draws give it 5% + 95% x 20% = 24%. It needs at least one ball in the pool.
  if (engine::Random::Range(0, 100) < kFirstGemChancePercent) MakeBall(eatables[0], true);
}

// ---------------- points and sounds ----------------

void SnakeCamControl::AddOneScore() { SetScore(score + 1); }

void SnakeCamControl::AddOneGem() {
  SetDiamonds(diamonds + 1);
  PlayEffect(diamondWonSound);
}

void SnakeCamControl::PlayLivesCollected() { PlayEffect(ballCollectedSound); }
void SnakeCamControl::PlayObstacleHit() { PlayEffect(obstacleHitSound); }
void SnakeCamControl::ObstaclePassed() { PlayEffect(pointWon); }

void SnakeCamControl::GameUpdate() {
  const engine::Vector3 cam = transform()->position();
  transform()->SetPosition({cam.x, snakeHead->transform()->position().y + kCameraAboveHead, cam.z});
}

void SnakeCamControl::GameOver() {
  // Cleared before EndRun: SnakeControl::Update looks at it again after a hit and then leaves the
  // head where it is.
  gameOn = false;
  EndRun();
}

void SnakeCamControl::LoadScene(int index) {
  if (index == Index(SceneId::MiniGamesHub)) AdManager::ShowInterstitial();
  engine::SceneManager::LoadScene(index);
}

void SnakeCamControl::GoHome() { LoadScene(Index(SceneId::MiniGamesHub)); }

void SnakeCamControl::Reset() {
  Instance = nullptr;
  s_lifesDisplay = nullptr;
}
static engine::ResetOnRestart reset("SnakeCamControl", SnakeCamControl::Reset);

}  // namespace petnook
