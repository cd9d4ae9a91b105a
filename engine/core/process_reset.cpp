/*
 * Keeps named reset callbacks and runs them in order of first registration. Registering a name
 * again replaces its callback in place.
 */
#include "engine/core/process_reset.hpp"

#include <utility>
#include <vector>

namespace engine {
namespace {
std::vector<std::pair<std::string, std::function<void()>>>& hooks() {
  // Built on first use, so static initialisers elsewhere can register at any time.
  static std::vector<std::pair<std::string, std::function<void()>>> h;
  return h;
}
}  // namespace

void ProcessReset::Register(std::string module, std::function<void()> reset) {
  for (auto& [name, fn] : hooks())
    if (name == module) { fn = std::move(reset); return; }
  hooks().emplace_back(std::move(module), std::move(reset));
}

void ProcessReset::RunAll() {
  for (auto& [name, fn] : hooks()) fn();
}

}  // namespace engine
