#pragma once
// Small operations the tutorial's controller uses on its hints and bars; null references are skipped.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace petnook::tutorial {

// The object's child `i`, or null.
engine::GameObject* Child(const engine::GameObject* go, int i);
engine::GameObject* Child(const engine::Component* c, int i);

// Shows a step's progress: the bar's fill and its label, the percent rounded up ("0%" ... "100%").
void ShowProgress(engine::ui::Image* fill, engine::ui::Text* label, float amount);
// Raises the bar by `perFrame` for each frame of a 60-a-second frame rate (a longer frame raises it more);
// true once it is full.
bool Raise(engine::ui::Image* fill, engine::ui::Text* label, float perFrame);

// Silences what the effects source plays (a voice line of the step being left).
void StopEffects();

// The bedroom's task hint has a line for each tap of the lamp; the one named shows.
inline constexpr const char* kLampOffLine = "LampOffLine";
inline constexpr const char* kLampOnLine = "LampOnLine";
void ShowLine(engine::GameObject* hint, const char* line);

}  // namespace petnook::tutorial
