#pragma once
// What the scenario runner does as a player would: click a named button, tap a named object, take a
// screenshot. Each returns false with the reason when it can't.
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace petnook::automation {

bool Click(const std::string& name, std::string& whyNot);
// The screen point (pixels, bottom-left origin) of a named UI element or collider.
bool ScreenPointOf(const std::string& name, engine::Vector2& point, std::string& whyNot);
bool ScreenPointOf(engine::GameObject* go, engine::Vector2& point, std::string& whyNot);
bool Screenshot(const std::string& file, std::string& whyNot);

}  // namespace petnook::automation
