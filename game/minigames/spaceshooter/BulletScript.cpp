/*
 * Flies shots upward while a run is on and puts objects away at the screen's edges by deactivating
 * them, which leaves them for the controller's pools to show again.
 */
#include "game/minigames/spaceshooter/BulletScript.hpp"

#include "engine/physics2d/collider2d.hpp"
#include "game/minigames/spaceshooter/MeteorScript.hpp"
#include "game/minigames/spaceshooter/SpaceShooterScript.hpp"

namespace petnook {

void BulletScript::OnEnable() { speed = {0, kSpeed, 0}; }

void BulletScript::Update() {
  const SpaceShooterScript* game = SpaceShooterScript::Instance;
  if (game && game->gameOn) transform()->localPosition += speed;
}

void BulletScript::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other->gameObject()->name == "Edge") gameObject()->SetActive(false);
}

void SpaceShooterBotEdge::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other->gameObject();
  // Hide also frees the gem slot, which plain deactivation would leave taken.
  if (auto* meteor = go->GetComponent<MeteorScript>()) meteor->Hide();
  else go->SetActive(false);
}

}  // namespace petnook
