#pragma once
// What the scenario runner does as a player would: click a named button, tap a named object, take a
// screenshot. Each returns false with the reason when it can't.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace petnook::automation {

// An object by name, or by a path from a named object ("plateHolder/2/2": the picture on the plate named 2).
engine::GameObject* FindNamed(const std::string& name);
bool Click(const std::string& name, std::string& whyNot);
// The screen point (pixels, bottom-left origin) of a named UI element or collider.
bool ScreenPointOf(const std::string& name, engine::Vector2& point, std::string& whyNot);
bool ScreenPointOf(engine::GameObject* go, engine::Vector2& point, std::string& whyNot);
bool Screenshot(const std::string& file, std::string& whyNot);

}  // namespace petnook::automation
