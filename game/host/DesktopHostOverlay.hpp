#pragma once
// Draws what the desktop host shows over the game (banner, interstitial, rewarded video, permission
// dialog, toast) with the game's UI kit, and turns the player's clicks on it into host answers. Lives on a
// canvas above every other one, in the scene that survives scene changes.
#include "engine/core/component.hpp"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace petnook {

class DesktopHostOverlay : public engine::Component {
 public:
  // Builds the overlay's objects once per process.
  static void Create();
  void LateUpdate() override;

  engine::GameObject* banner = nullptr;
  engine::GameObject* interstitial = nullptr;
  engine::GameObject* video = nullptr;
  engine::ui::Image* videoProgress = nullptr;
  engine::ui::Text* videoCountdown = nullptr;
  engine::GameObject* permission = nullptr;
  engine::ui::Text* permissionText = nullptr;
  engine::GameObject* toast = nullptr;
  engine::ui::Text* toastText = nullptr;
};

}  // namespace petnook
