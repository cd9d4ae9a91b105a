/*
 * Runs a side-scrolling course from two ground pieces and a set of reused obstacles. Start lays
 * out the ground and the first obstacle, ResetRun opens the run, and GameUpdate moves this object
 * along with the runner and passes presses to its Jump. An obstacle entering the trigger scores,
 * has its removal scheduled and the next one placed. checkForColision closes the counting between
 * a pass and that removal.
 */
#include "game/minigames/geometryrunner/GeometryDashMain.hpp"

#include "engine/core/host_bridge.hpp"
#include "engine/core/input.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/minigames/geometryrunner/GeometryDashPlayer.hpp"
#include "game/minigames/hub/StepInput.hpp"

namespace petnook {

GeometryDashMain::GeometryDashMain() {
  rules.ending = Ending::Doubling;
  rules.replay = ReplayKind::Reload;
  rules.homeClearsReplay = rules.endClearsReplay = true;
  // The flag is static, so it outlives this object when the scene reloads for a replay.
  replay = &replayFlag;
}

GeometryDashMain::~GeometryDashMain() {
  if (Instance == this) Instance = nullptr;
}

void GeometryDashMain::Awake() {
  Instance = this;
  // Before the frame builds on the screen: the run is played on its side.
  if (!engine::Host::IsEditor()) engine::Screen::SetOrientation(engine::ScreenOrientation::Landscape);
  MiniGameFrame::Awake();
  runner_ = player->gameObject()->GetComponent<GeometryDashPlayer>();
  if (diamondShine) diamondShine->SetActive(false);
}

void GeometryDashMain::Start() {
  botY = grounds[0]->position().y;
  grounds[0]->SetPosition({0, botY, 0});
  grounds[1]->SetPosition({kGroundLength, botY, 0});
  groundToMove = 0;
  previousGround = 1;
  nextXCheckPos = kFirstCheck;
  // Child 1 marks where obstacles appear, so the order of this object's children matters.
  // GenerateNextObstacle below needs it set.
  posForNextObstacle = transform()->GetChild(1);
  SetScore(0);
  SetDiamonds(0);
  checkForColision = true;
  // Must come before MiniGameFrame::Start: a replay opens the run in that call, and setting false
  // afterwards would freeze it.
  gameOn = false;
  GenerateNextObstacle();
  MiniGameFrame::Start();  // a replay starts the run at once
}

// ---------------- a run ----------------

void GeometryDashMain::ResetRun() { gameOn = true; }

void GeometryDashMain::GameUpdate() {
  if (!gameOn) return;
  transform()->SetPosition({player->position().x + kCameraAhead, kCameraY, transform()->position().z});
  if (StepInput::GamePressThisFrame() && runner_->Jump()) {
    PlayJumpSound();
    CheckForRepositionGround();
  }
}

void GeometryDashMain::CheckForRepositionGround() {
  if (transform()->position().x <= nextXCheckPos) return;
  engine::Transform* piece = grounds[static_cast<size_t>(groundToMove)];
  // With length L the pieces start at 0 and L. The first move takes piece 0 to 2L, the swap makes
  // it the reference, and the next move takes piece 1 to 3L.
  piece->SetPosition({grounds[static_cast<size_t>(previousGround)]->position().x + kGroundLength, botY, piece->position().z});
  nextXCheckPos += kGroundLength;
  std::swap(groundToMove, previousGround);
}

// ---------------- obstacles ----------------

void GeometryDashMain::GenerateNextObstacle() {
  if (obstacles.empty()) return;
  // Never the one still going away behind the runner.
  engine::GameObject* pick = nullptr;
  do {
    pick = obstacles[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(obstacles.size())))];
  } while (obstacles.size() > 1 && pick == obsToDeactivate && pick->activeSelf());
  engine::Transform* gem = pick->transform()->Find("Diamond");
  // Range leaves out its upper end for integers, so the roll runs from 0 to 99 and the constant
  // works as a percentage.
  const bool withGem = engine::Random::Range(0, 100) < kGemChancePercent;
  if (gem) {
    gem->gameObject()->SetActive(withGem);
    if (diamondShine) {
      diamondShine->transform()->SetParent(gem, false);
      diamondShine->transform()->localPosition = {0, 0, 0};
      diamondShine->SetActive(withGem);
    }
  }
  pick->transform()->SetPosition(posForNextObstacle->position());
  // Shown afresh, so its moving parts start their movement again.
  pick->SetActive(false);
  pick->SetActive(true);
  currentObstacle = pick;
}

// Climbs to the root, as the collider that entered may sit several levels below the object to be
// switched off.
engine::GameObject* GeometryDashMain::TopOf(engine::GameObject* go) {
  engine::Transform* t = go->transform();
  while (t->parent()) t = t->parent();
  return t->gameObject();
}

// An obstacle reaching the counting line behind the runner is passed: two points, the next one is placed.
void GeometryDashMain::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!checkForColision) return;
  checkForColision = false;
  engine::Transform* parent = other->transform()->parent();
  if (!parent) return;
  SetScore(score + 1);
  const std::string& name = parent->gameObject()->name;
  if (name.starts_with("Obstacle") || name == "Pilar") {
    // Set before GenerateNextObstacle, whose draw avoids this obstacle while it is still active.
    obsToDeactivate = TopOf(other->gameObject());
    StartSequence(DeactivateCurrentObstacle(obsToDeactivate));
    ++score;  // shown with the next count
    GenerateNextObstacle();
  }
}

engine::Sequence GeometryDashMain::DeactivateCurrentObstacle(engine::GameObject* obstacle) {
  co_await engine::Seconds{kObstacleRemoval};
  // If the run ended during the wait, the obstacle stays on show and counting stays closed.
  if (!gameOn) co_return;
  checkForColision = true;
  obstacle->SetActive(false);
}

// ---------------- gems, sounds ----------------

void GeometryDashMain::UpdateGemDisplay() { SetDiamonds(diamonds + 1); }

void GeometryDashMain::PlayJumpSound() { PlayEffect(jumpSound); }
void GeometryDashMain::PlayLandingSound() { PlayEffect(groundLandingSound); }
void GeometryDashMain::PlayDeathSound() { PlayEffect(deathAudio); }
void GeometryDashMain::PlayDiamondCollectSound() { PlayEffect(diamondCollectSound); }

// ---------------- leaving ----------------

void GeometryDashMain::GameOver() {
  // With this off, GameUpdate no longer follows the runner or takes jumps, and a removal still
  // waiting does nothing.
  gameOn = false;
  EndRun();
}

void GeometryDashMain::Reset() {
  // Statics survive a restart within the same process, so they are put back by hand.
  Instance = nullptr;
  replayFlag = false;
}
static engine::ResetOnRestart reset("GeometryDashMain", GeometryDashMain::Reset);

}  // namespace petnook
