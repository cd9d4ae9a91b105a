/*
 * Resets two flags from animator states: a bool of the animator itself and a static of
 * LevelManagerScript.
 */
#include "game/core/pet/PetStateBehaviours.hpp"

#include "engine/anim/animator.hpp"
#include "game/core/LevelManagerScript.hpp"

namespace petnook {

void goIdleStateChange::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  // Clearing on update, not just on entry, also spends a raise that comes while the state is
  // already playing.
  animator.SetBool("goIdle", false);
}

void isHitStateChange::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  LevelManagerScript::isHit = false;
}

namespace pet {
void RegisterStateBehaviours() {
  engine::RegisterStateBehaviour<goIdleStateChange>("goIdleStateChange");
  engine::RegisterStateBehaviour<isHitStateChange>("isHitStateChange");
}
}  // namespace pet

}  // namespace petnook
