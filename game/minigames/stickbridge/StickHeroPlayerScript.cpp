/*
 * Turns the pet's trigger contacts, told apart by object name, into calls on the running
 * StickHeroScript.
 */
#include "game/minigames/stickbridge/StickHeroPlayerScript.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/minigames/stickbridge/StickHeroScript.hpp"

namespace petnook {

void StickHeroPlayerScript::OnTriggerEnter2D(engine::Collider2D* other) {
  StickHeroScript* game = StickHeroScript::Instance;
  if (!game) return;
  const std::string& name = other->gameObject()->name;
  if (name == "PlatformEnd") {
    // After a failed landing the pet must walk on past this point to its fall.
    if (!StickHeroScript::isSurvival) return;
    StickHeroScript::movePlayer = StickHeroScript::moveCam = false;
    game->SetWalking(false);
    StickHeroScript::RepositionStick();
  } else if (name == "Platform") {
    // The flip is tested before the next line turns the pet upright.
    if (game->IsFlipped()) game->PlayerFalls();
    game->SetFlipped(false);
  } else if (name == "Diamond") {
    game->AddOneDiamond();
    other->gameObject()->SetActive(false);
  }
}

}  // namespace petnook
