/*
 * Passes an object named "Diamond" that enters this trigger to CubeEscapeMainScript::CollectGem,
 * which ignores it between runs or once hidden.
 */
#include "game/minigames/cubeescape/CubeEscapeGemCatcher.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/minigames/cubeescape/CubeEscapeMainScript.hpp"

namespace petnook {

void CubeEscapeGemCatcher::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other->gameObject();
  if (go->name == "Diamond" && CubeEscapeMainScript::Instance) CubeEscapeMainScript::Instance->CollectGem(go);
}

}  // namespace petnook
