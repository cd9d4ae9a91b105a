/*
 * Keeps one function-local list of colour bindings, keyed by kind and searched in registration
 * order. Replacing a kind keeps its place in that order, while removing and adding it again moves
 * it to the end.
 */
#include "engine/anim/color_binding.hpp"

#include <algorithm>

namespace engine::anim {
namespace {
std::vector<std::shared_ptr<const ColorBinding>>& bindings() {
  static std::vector<std::shared_ptr<const ColorBinding>> b;
  return b;
}
}  // namespace

void SetColorBinding(ColorGetter get, ColorSetter set) { SetColorBinding("default", std::move(get), std::move(set)); }

void SetColorBinding(std::string_view kind, ColorGetter get, ColorSetter set) {
  // Entries are immutable and shared, so a caller still holding one from FindColorBinding keeps
  // working getters and setters after it is replaced or removed here.
  auto entry = std::make_shared<const ColorBinding>(ColorBinding{std::string(kind), std::move(get), std::move(set)});
  for (auto& b : bindings())
    if (b->kind == kind) { b = std::move(entry); return; }
  bindings().push_back(std::move(entry));
}

void RemoveColorBinding(std::string_view kind) {
  auto& b = bindings();
  b.erase(std::remove_if(b.begin(), b.end(), [&](const auto& e) { return e->kind == kind; }), b.end());
}

std::shared_ptr<const ColorBinding> FindColorBinding(GameObject& part, Color& restColor) {
  for (const auto& b : bindings())
    if (b->get && b->set && b->get(part, restColor)) return b;
  return nullptr;
}

}  // namespace engine::anim
