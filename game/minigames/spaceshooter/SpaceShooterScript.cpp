/*
 * Runs the space shooter from the rocket itself: it steers by finger, fires shots, sends meteors,
 * scrolls the background and keeps lives and effects. Bullets, meteors and explosions come from
 * fixed pools used in rotation, so nothing is created during a run. Two repeating calls do the
 * spawning; they start with a run or a continue and are cancelled at game over. MeteorScript
 * reports hits back through Instance and shares the static speed limits, sprites and explosions
 * set up in Start.
 */
#include "game/minigames/spaceshooter/SpaceShooterScript.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/input.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/minigames/hub/StepInput.hpp"
#include "game/minigames/spaceshooter/MeteorScript.hpp"
#include "game/uikit/UiBits.hpp"

namespace petnook {
namespace {
constexpr int kExplosionParticles = 28;
}  // namespace

SpaceShooterScript::SpaceShooterScript() {
  rules.ending = Ending::SecondChance;
  rules.replay = ReplayKind::InScene;
  rules.replayInterstitial = true;
  rules.videoEvent = "SpaceShooter";
  rules.pauseStopsPlay = true;
  // The timers call these by name, so the strings have to match those in StartSpawning, Flash and
  // GameOver.
  Expose("SpawnBullet", &SpaceShooterScript::SpawnBullet);
  Expose("SpawnMeteor", &SpaceShooterScript::SpawnMeteor);
  Expose("Unflash", &SpaceShooterScript::Unflash);
}

SpaceShooterScript::~SpaceShooterScript() {
  // Leaves the pointer alone if another controller has already taken it.
  if (Instance == this) Instance = nullptr;
}

void SpaceShooterScript::Awake() {
  Instance = this;
  MiniGameFrame::Awake();
}

void SpaceShooterScript::Start() {
  // The place set in the scene, to which ResetRun returns the rocket.
  defaultPos = transform()->position();
  meteorMinSpeed = kOpeningMinSpeed;
  meteorMaxSpeed = kOpeningMaxSpeed;
  staticMeteorSprites = meteorSprites;
  staticMeteorExplosions = meteorExplosionParticles;
  const engine::Camera* cam = engine::Camera::main();
  const float midY = static_cast<float>(engine::Screen::height) / 2;
  playerLeftClampX = cam->ScreenToWorldPoint({0, midY, 0}).x + kEdgeMargin;
  playerRightClampX = cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width), midY, 0}).x - kEdgeMargin;
  bgOffset = 0;
  // Called once here so that the pictures' home heights are recorded before anything has shifted
  // them.
  ScrollBackground();
  SetLives(kLives);
  gameOn = mouseDown = false;
  ui::SetActive(playerDeath, false);
  MiniGameFrame::Start();
}

void SpaceShooterScript::SetLives(int n) {
  lives = n;
  ui::SetText(livesDisplay, std::to_string(n));
}

// ---------------- a run ----------------

void SpaceShooterScript::ResetRun() {
  // Drops the timers still waiting, or StartSpawning would add a second set and double the rate of
  // fire.
  CancelInvoke();
  ClearSky();
  meteorMinSpeed = kStartMinSpeed;
  meteorMaxSpeed = kStartMaxSpeed;
  SetLives(kLives);
  bulletCounter = meteorCounter = 0;
  gameOn = true;
  mouseDown = hasFingerPos = false;
  ui::SetActive(playerDeath, false);
  transform()->SetPosition(defaultPos);
  // The call that ends a flash may just have been cancelled, so the colour is put back by hand.
  Unflash();
  ShowRocket(true);
  StartSpawning();
}

// A continue keeps the meteor speeds reached, the pool positions and the rocket's place, but gives
// full lives. GameOver cancelled the spawning, so it is started again.
void SpaceShooterScript::RestoreRun() {
  ui::SetActive(exitMenu, false);
  ui::SetActive(playerDeath, false);
  ShowRocket(true);
  SetLives(kLives);
  gameOn = true;
  StartSpawning();
}

void SpaceShooterScript::StartSpawning() {
  // The first shot and the first meteor each come one full interval after the start.
  InvokeRepeating("SpawnBullet", kShotInterval, kShotInterval);
  InvokeRepeating("SpawnMeteor", kMeteorInterval, kMeteorInterval);
}

// The controller lives on the rocket, so the rocket cannot be hidden as a whole: its picture and whatever
// hangs under it (the flame, the exhaust) go and come back together.
void SpaceShooterScript::ShowRocket(bool shown) {
  if (auto* r = GetComponent<engine::SpriteRenderer>()) r->SetEnabled(shown);
  for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(shown);
}

void SpaceShooterScript::ClearSky() {
  // Meteors go through Hide, so a gem on screen frees its slot for the next run.
  for (engine::GameObject* m : meteors)
    if (auto* s = m->GetComponent<MeteorScript>(); s && m->activeSelf()) s->Hide();
  for (engine::Transform* b : bullets) b->gameObject()->SetActive(false);
  for (engine::GameObject* e : meteorExplosionParticles) e->SetActive(false);
}

// ---------------- every frame ----------------

void SpaceShooterScript::GameUpdate() {
  if (!gameOn) return;
  bgOffset += engine::Time::deltaTime() * kBackgroundScroll;
  ScrollBackground();
  FollowFinger();
}

void SpaceShooterScript::ScrollBackground() {
  // The pictures keep their places in the band and the whole band moves down by the offset, round and
  // round, like a texture whose offset scrolls.
  if (backgroundHome_.size() != background.size()) {
    // Taken only when the count differs: reading the heights again later would take shifted ones
    // for home.
    backgroundHome_.clear();
    for (engine::Transform* t : background) backgroundHome_.push_back(t->localPosition.y);
  }
  // With a span of 20 and an offset of 2.25 the shift is 5: a picture at home height 4 goes to -1,
  // and one at -8 goes to -13, below the bottom of -10, and so wraps to 7. One step up is enough
  // for pictures whose home lies within the band.
  const float shift = std::fmod(bgOffset, 1.0f) * backgroundSpan;
  const float bottom = -backgroundSpan / 2;
  for (size_t i = 0; i < background.size(); ++i) {
    float y = backgroundHome_[i] - shift;
    if (y < bottom) y += backgroundSpan;
    background[i]->localPosition.y = y;
  }
}

// Steers by how far the finger moves, not by where it is, so the rocket need not be under it.
// mouseDown also tells SpawnBullet to fire.
void SpaceShooterScript::FollowFinger() {
  if (StepInput::GamePressThisFrame()) {
    hasFingerPos = false;
    mouseDown = true;
  }
  if (mouseDown && StepInput::Held()) {
    const engine::Vector2 at = engine::Input::mousePosition();
    // The first frame of a press only records the finger, so the rocket moves by zero instead of
    // jumping.
    if (!hasFingerPos) {
      fingerPos = at;
      hasFingerPos = true;
    }
    const engine::Camera* cam = engine::Camera::main();
    // The orthographic size is half the view's height: a size of 5 on 1000 pixels gives 0.01 units
    // per pixel, so a drag of 50 pixels moves the rocket 0.5.
    const float unitsPerPixel = cam->orthographicSize * 2 / static_cast<float>(cam->pixelHeight());
    engine::Vector3 p = transform()->position();
    p.x = std::clamp(p.x + (at.x - fingerPos.x) * unitsPerPixel, playerLeftClampX, playerRightClampX);
    p.y = std::clamp(p.y + (at.y - fingerPos.y) * unitsPerPixel, kLowestY, kHighestY);
    transform()->SetPosition(p);
    // Updated even when the rocket is held at a limit, so it answers at once when the finger turns
    // back.
    fingerPos = at;
  }
  // Not only on the release itself: a finger lifted while the game was paused was never seen to go.
  if (!StepInput::Held()) {
    mouseDown = false;
    hasFingerPos = false;
  }
}

// ---------------- spawning ----------------

void SpaceShooterScript::SpawnBullet() {
  // The timer keeps running without a finger down; those calls simply fire nothing.
  if (!mouseDown || bullets.empty()) return;
  engine::Transform* b = bullets[static_cast<size_t>(bulletCounter)];
  // Takes the bullets in turn, so when all are in flight the one fired longest ago is used again.
  bulletCounter = (bulletCounter + 1) % static_cast<int>(bullets.size());
  b->SetPosition(transform()->position());
  b->gameObject()->SetActive(false);  // shown afresh even if it was still flying
  b->gameObject()->SetActive(true);
  PlayEffect(shootingSound);
}

void SpaceShooterScript::SpawnMeteor() {
  if (meteors.empty()) return;
  engine::GameObject* m = meteors[static_cast<size_t>(meteorCounter)];
  meteorCounter = (meteorCounter + 1) % static_cast<int>(meteors.size());
  // It has to be off before it is turned on below, or OnEnable would not draw it anew. Going
  // through Hide frees the gem slot before that draw.
  if (m->activeSelf()) m->GetComponent<MeteorScript>()->Hide();  // the pool came round: it starts again
  // Reaches one unit beyond the rocket's own limits on either side.
  m->transform()->SetPosition({engine::Random::Range(playerLeftClampX - 1, playerRightClampX + 1), meteorParent->position().y, 0});
  m->SetActive(true);
}

// ---------------- points, lives and effects ----------------

void SpaceShooterScript::AddOneScore() { SetScore(score + 1); }

void SpaceShooterScript::AddOneDiamond() {
  SetDiamonds(diamonds + 1);
  PlayEffect(diamondWon);
}

void SpaceShooterScript::RemoveOneLife() {
  // The display is updated before the check, so it already shows the last life gone when the run
  // ends.
  SetLives(lives - 1);
  PlayEffect(lifeLost);
  if (lives <= 0) GameOver();
}

void SpaceShooterScript::PlayRockHit() { PlayEffect(rockHit); }
void SpaceShooterScript::PlayRockDestroyed() { PlayEffect(rockDestroyed); }

void SpaceShooterScript::Explode(engine::Vector3 at) {
  if (staticMeteorExplosions.empty()) return;
  engine::GameObject* e = staticMeteorExplosions[static_cast<size_t>(particleCounter)];
  particleCounter = (particleCounter + 1) % static_cast<int>(staticMeteorExplosions.size());
  // Turned off first, so an explosion still showing starts afresh at the new place.
  e->SetActive(false);
  e->transform()->SetPosition(at);
  e->SetActive(true);
  if (auto* ps = e->GetComponent<engine::ParticleSystem>()) {
    ps->Clear();
    ps->Emit(kExplosionParticles);
  }
}

void SpaceShooterScript::Flash() {
  if (auto* r = GetComponent<engine::SpriteRenderer>()) r->color = engine::Color::Hex(0xF8837E);
  // Another hit during the flash starts its time over.
  CancelInvoke("Unflash");
  Invoke("Unflash", kFlashSeconds);
}

void SpaceShooterScript::Unflash() {
  if (auto* r = GetComponent<engine::SpriteRenderer>()) r->color = engine::Color::white();
}

void SpaceShooterScript::GameOver() {
  // Cleared first, so that from here on shots, meteors and steering stand still.
  gameOn = false;
  if (playerDeath) {
    // Placed while the rocket is still where it was lost, with twice the particles of a meteor's
    // explosion.
    playerDeath->transform()->SetPosition(transform()->position());
    playerDeath->SetActive(true);
    if (auto* ps = playerDeath->GetComponent<engine::ParticleSystem>()) {
      ps->Clear();
      ps->Emit(2 * kExplosionParticles);
    }
  }
  ShowRocket(false);
  ClearSky();
  // Only the spawning is cancelled by name: an Unflash still waiting goes ahead and clears the
  // tint, which RestoreRun does not do itself.
  CancelInvoke("SpawnBullet");
  CancelInvoke("SpawnMeteor");
  EndRun();
}

// Static values outlive the scene's objects, so a restart has to put them back by hand.
void SpaceShooterScript::Reset() {
  Instance = nullptr;
  lives = kLives;
  meteorMinSpeed = kOpeningMinSpeed;
  meteorMaxSpeed = kOpeningMaxSpeed;
  playerLeftClampX = playerRightClampX = 0;
  particleCounter = 0;
  staticMeteorSprites.clear();
  staticMeteorExplosions.clear();
}
static engine::ResetOnRestart reset("SpaceShooterScript", SpaceShooterScript::Reset);

}  // namespace petnook
