#pragma once
// The settings menu at the bottom of the level path: the sliding panel with its two tabs, the pet's page,
// the settings page, the language menu and the naming panel, wired to the game's sound bank and level.
#include "engine/core/game_object.hpp"

namespace petnook {
class LevelUpSceneScript;

namespace level_up_settings {

// On the level path's own canvas, after its close button.
void BuildSettingsMenu(engine::GameObject* canvas, LevelUpSceneScript& scene);

}  // namespace level_up_settings
}  // namespace petnook
