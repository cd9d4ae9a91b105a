#pragma once
// The animator operations game controllers use; a null animator is skipped.
#include <string>

namespace engine {
class Animator;
}

namespace petnook::anim {

void SetBool(engine::Animator* a, const std::string& name, bool value);
void SetInteger(engine::Animator* a, const std::string& name, int value);
void Play(engine::Animator* a, const std::string& state, int layer, float normalizedTime);
void SetLayerWeight(engine::Animator* a, int layer, float weight);

}  // namespace petnook::anim

namespace petnook::anim {
// Swaps the animator's controller (a resource name under animators/); an empty name is skipped.
void SetController(engine::Animator* a, const std::string& controller);
bool IsName(engine::Animator* a, int layer, const std::string& state);
}  // namespace petnook::anim
