#pragma once
// The designer's templates of this subsystem, drawn in the game's UI kit: the four popups, the shared
// manager object that carries the popup manager, and the prize wheel's panel.
#include "engine/core/game_object.hpp"

namespace petnook::reward_templates {

engine::GameObject* NotificationPopup(engine::Transform* parent);
engine::GameObject* AdaptLookShopPopup(engine::Transform* parent);
engine::GameObject* LevelNotHighEnoughPopup(engine::Transform* parent);
engine::GameObject* BaloonPopup(engine::Transform* parent);

// The popup of a level reached or looked up (LevelUpPopupScript on its root).
engine::GameObject* LevelUpPopup(engine::Transform* parent);

// The shared manager object ("Manager") with the popup manager, its currency icons and the four popups.
engine::Template ManagerTemplate();
// The wheel panel: backdrop, rim, twelve segments with their prizes, pegs, pin, buttons and prize displays.
engine::Template SpinMenuTemplate();

}  // namespace petnook::reward_templates
