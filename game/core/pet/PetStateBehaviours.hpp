#pragma once
// Code the pet's controllers attach to states by name.
#include "engine/anim/state_behaviour.hpp"

namespace petnook {

// While its state plays, the flag "goIdle" is kept false: the voice player raises it after a playback to send
// the pet back to this state, which then spends it.
class goIdleStateChange : public engine::StateMachineBehaviour {
 public:
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// Entering its state ends the lock on hit reactions.
class isHitStateChange : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

namespace pet {
// Registers both behaviours by their class names (again is harmless).
void RegisterStateBehaviours();
}  // namespace pet

}  // namespace petnook
