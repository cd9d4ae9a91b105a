/*
 * Hands an item tagged "Ball" that enters the trigger to FoodSortingMain::ItemReachedBottom; other
 * objects, or a touch while there is no game instance, are ignored.
 */
#include "game/minigames/foodsorting/MovingObjDestroyer.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/minigames/foodsorting/FoodSortingMain.hpp"
#include "game/minigames/foodsorting/MovingObj.hpp"

namespace petnook {

void MovingObjDestroyer::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other->gameObject();
  if (go->tag != "Ball" || !FoodSortingMain::Instance) return;
  if (auto* item = go->GetComponent<MovingObj>()) FoodSortingMain::Instance->ItemReachedBottom(*item);
}

}  // namespace petnook
