/*
 * Forwards animator calls behind a null check, so a controller can make them without testing its
 * pointer first; the calls that change something then do nothing.
 */
#include "game/core/AnimBits.hpp"

#include "engine/anim/animator.hpp"

namespace petnook::anim {

void SetBool(engine::Animator* a, const std::string& name, bool value) {
  if (a) a->SetBool(name, value);
}
void SetInteger(engine::Animator* a, const std::string& name, int value) {
  if (a) a->SetInteger(name, value);
}
void Play(engine::Animator* a, const std::string& state, int layer, float normalizedTime) {
  if (a) a->Play(state, layer, normalizedTime);
}
void SetLayerWeight(engine::Animator* a, int layer, float weight) {
  if (a) a->SetLayerWeight(layer, weight);
}

}  // namespace petnook::anim

namespace petnook::anim {
void SetController(engine::Animator* a, const std::string& controller) {
  if (a && !controller.empty()) a->SetController(controller);
}
// A null animator answers false, which a caller can't tell apart from an animator that is in
// another state.
bool IsName(engine::Animator* a, int layer, const std::string& state) {
  return a && a->GetCurrentStateInfo(layer).IsName(state);
}
}  // namespace petnook::anim
