#include "engine/render/world_renderer.hpp"

#include <algorithm>

namespace engine {
namespace {
std::vector<WorldRenderer*>& registry() {
  // Never destroyed: scenes held in other statics may free their components after this file's statics.
  static auto* list = new std::vector<WorldRenderer*>;
  return *list;
}
uint64_t nextCreation = 1;
}  // namespace

WorldRenderer::WorldRenderer() : creation_(nextCreation++) { registry().push_back(this); }
WorldRenderer::~WorldRenderer() { std::erase(registry(), this); }
const std::vector<WorldRenderer*>& WorldRenderer::All() { return registry(); }

}  // namespace engine
