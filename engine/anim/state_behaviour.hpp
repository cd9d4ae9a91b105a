#pragma once
// Code attached to states by name in a controller file ("behaviours": ["isHitStateChange"]). Each Animator
// gets its own instance per state, made from the factory registered under that name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  // When the state starts (at the start of a cross-fade into it).
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  // Every animator update while the state plays, also during cross-fades in and out of it.
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  // When the state is left (at the end of a cross-fade out of it).
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

using StateBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

// Registering a name again replaces its factory. Register before the animators that use it first play.
void RegisterStateBehaviour(std::string name, StateBehaviourFactory factory);
template <typename T>
void RegisterStateBehaviour(std::string name) {
  RegisterStateBehaviour(std::move(name), [] { return std::make_unique<T>(); });
}
// A new instance, or null when nothing is registered under the name.
std::unique_ptr<StateMachineBehaviour> CreateStateBehaviour(std::string_view name);
bool IsStateBehaviourRegistered(std::string_view name);

}  // namespace engine
