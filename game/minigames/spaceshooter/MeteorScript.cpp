/*
 * Gives a pooled meteor its behaviour from being shown to being hidden. Activation draws its look,
 * size, hits and speed in OnEnable, Update moves it, and a shot, the rocket or the lower limit
 * puts it away through Hide. Whether it is the gem is read from its sprite, while the shared
 * hasDiamondActive keeps a second gem from appearing.
 */
#include "game/minigames/spaceshooter/MeteorScript.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/minigames/spaceshooter/SpaceShooterScript.hpp"

namespace petnook {

// Invoke and CancelInvoke find the method by this name.
MeteorScript::MeteorScript() { Expose("Unflash", &MeteorScript::Unflash); }

// A scale of 0.49 takes one hit, 0.5 takes two and 0.7 takes three.
int MeteorScript::HitsFor(float scale) {
  if (scale < kTwoHitsFrom) return 1;
  if (scale < kThreeHitsFrom) return 2;
  return 3;
}

bool MeteorScript::IsGem() const {
  const SpaceShooterScript* game = SpaceShooterScript::Instance;
  return game && thisRend && thisRend->sprite && thisRend->sprite == game->diamondSprite;
}

void MeteorScript::OnEnable() {
  const SpaceShooterScript* game = SpaceShooterScript::Instance;
  const auto& looks = SpaceShooterScript::staticMeteorSprites;
  if (thisRend && !looks.empty()) thisRend->sprite = looks[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(looks.size())))];
  // A meteor hidden in mid-flash would otherwise come back tinted.
  Unflash();
  randomScale = engine::Random::Range(kMinScale, kMaxScale);
  lives = HitsFor(randomScale);
  if (engine::Random::Range(0, 100) < kGemChancePercent && !hasDiamondActive && game) {
    hasDiamondActive = true;
    if (thisRend) thisRend->sprite = game->diamondSprite;
    randomScale = kGemScale;  // drawn small, its hits as drawn before
  }
  transform()->localScale = {randomScale, randomScale, 1};
  // Drawn from the limits as they stand now; a later rise leaves meteors already in flight alone.
  speed = {0, engine::Random::Range(SpaceShooterScript::meteorMinSpeed, SpaceShooterScript::meteorMaxSpeed), 0};
  // Spins either way at 25 to 50 degrees a second, so none hangs almost still.
  rotationSpeed = engine::Random::Range(0, 2) == 0 ? engine::Random::Range(kMinSpin, kMaxSpin) : engine::Random::Range(-kMaxSpin, -kMinSpin);
}

void MeteorScript::Update() {
  const SpaceShooterScript* game = SpaceShooterScript::Instance;
  if (!game || !game->gameOn) return;
  transform()->localPosition += speed;
  transform()->Rotate({0, 0, rotationSpeed * engine::Time::deltaTime()});
  if (transform()->localPosition.y < kRemovedBelow) Hide();
}

void MeteorScript::Hide() {
  // Depends on the sprite still being the one OnEnable chose.
  if (IsGem()) hasDiamondActive = false;
  gameObject()->SetActive(false);
}

void MeteorScript::Unflash() {
  if (thisRend) thisRend->color = engine::Color::white();
}

void MeteorScript::OnTriggerEnter2D(engine::Collider2D* other) {
  SpaceShooterScript* game = SpaceShooterScript::Instance;
  if (!game || !game->gameOn || !gameObject()->activeSelf()) return;
  engine::GameObject* go = other->gameObject();
  if (go->tag == "Ball") {
    if (!go->activeSelf()) return;  // spent on another meteor in the same step
    go->SetActive(false);           // the bullet is spent either way
    --lives;
    if (thisRend) thisRend->color = engine::Color::Hex(0xF8837E);
    // A second hit restarts the flash time, so the first hit's timer cannot cut it short.
    CancelInvoke("Unflash");
    Invoke("Unflash", SpaceShooterScript::kFlashSeconds);
    if (lives > 0) {
      game->PlayRockHit();
      return;
    }
    game->Explode(transform()->position());
    const bool gem = IsGem();
    Hide();
    if (gem) game->AddOneDiamond();
    else game->AddOneScore();
    // Each meteor shot down, gem or not, shifts the range for those shown later.
    SpaceShooterScript::meteorMinSpeed += SpaceShooterScript::kMinSpeedGain;
    SpaceShooterScript::meteorMaxSpeed += SpaceShooterScript::kMaxSpeedGain;
    game->PlayRockDestroyed();
  } else if (go->name == "Player") {
    // Put away before the life is taken, since losing the last life ends the run and clears the
    // sky from inside that call.
    Hide();
    game->Flash();
    game->RemoveOneLife();
  }
}

}  // namespace petnook
