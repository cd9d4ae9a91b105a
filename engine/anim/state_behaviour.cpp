#include "engine/anim/state_behaviour.hpp"

#include <map>

namespace engine {
namespace {
// Filled by code at start-up, so it survives simulated restarts like the code itself does.
std::map<std::string, StateBehaviourFactory, std::less<>>& registry() {
  static std::map<std::string, StateBehaviourFactory, std::less<>> r;
  return r;
}
}  // namespace

void RegisterStateBehaviour(std::string name, StateBehaviourFactory factory) {
  registry()[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> CreateStateBehaviour(std::string_view name) {
  auto it = registry().find(name);
  if (it == registry().end() || !it->second) return nullptr;
  return it->second();
}

bool IsStateBehaviourRegistered(std::string_view name) { return registry().count(name) > 0; }

}  // namespace engine
