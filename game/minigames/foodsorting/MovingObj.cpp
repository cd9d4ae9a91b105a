/*
 * Moves one pooled food item through its life. Show puts it in place and switches it on, Update
 * then carries it towards target each frame, and SendTo changes the destination to basketPos by
 * setting collected. Arrival in the basket hides the object, after which Show can use it again.
 */
#include "game/minigames/foodsorting/MovingObj.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/minigames/foodsorting/FoodSortingMain.hpp"

namespace petnook {
namespace {
void setCollider(engine::GameObject* go, bool on) {
  if (auto* c = go->GetComponent<engine::Collider2D>()) c->SetEnabled(on);
}
}  // namespace

void MovingObj::Show(engine::Vector3 at, engine::Vector3 fallTo, int picture) {
  const FoodSortingMain* game = FoodSortingMain::Instance;
  food = picture;
  if (thisR && game && picture < static_cast<int>(game->fruitSprites.size()))
    thisR->sprite = game->fruitSprites[static_cast<size_t>(picture)];
  if (thisR) thisR->color = engine::Color::white();
  collected = false;
  transform()->SetPosition(at);
  target = fallTo;
  gameObject()->SetActive(true);
  // An earlier sorting leaves the collider off, so a reused item needs it switched on again to be
  // caught.
  setCollider(gameObject(), true);
}

void MovingObj::SendTo(engine::Vector3 to) {
  collected = true;
  basketPos = to;
  setCollider(gameObject(), false);
}

void MovingObj::Hide() { gameObject()->SetActive(false); }

bool MovingObj::shown() const { return gameObject()->activeSelf(); }

void MovingObj::Update() {
  const float step = FoodSortingMain::movingSpeed * engine::Time::deltaTime();
  const engine::Vector3 p = transform()->position();
  if (!collected) {
    transform()->SetPosition(engine::Vector3::MoveTowards(p, target, step));
    return;
  }
  const engine::Vector3 next = engine::Vector3::MoveTowards(p, basketPos, step * FoodSortingMain::kSortedSpeedFactor);
  transform()->SetPosition(next);
  // MoveTowards stops on basketPos rather than passing it, so this height test is met on arrival
  // at the latest.
  if (engine::Mathf::Approximately(next.y, basketPos.y)) Hide();
}

}  // namespace petnook
