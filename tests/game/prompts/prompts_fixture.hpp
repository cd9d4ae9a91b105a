#pragma once
// The real main scene with its prompts, the shared popups and the wheel, on the recording host: reach
// the prompts by name, click as a player, tap world objects and restart the process.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/rewards/PopUpManagerScript.hpp"
#include "game/rewards/PopupReferences.hpp"
#include "game/shell/AdManager.hpp"
#include "tests/scenes/house_fixture.hpp"

namespace petnook::testing {

class PromptsTest : public HouseTest {
 protected:
  // A finger put down and lifted on a world object, as the touch handling sees it.
  void TapWorld(engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const engine::Vector3 s = cam->WorldToScreenPoint(go->transform()->position());
    harness->Tap({s.x, static_cast<float>(engine::Screen::height) - s.y});
  }
  // The process ends and starts again on the same store; the main scene opens once more.
  void RestartHouse() {
    harness->Restart(true);
    StartHouse();
  }

  static int Stored(const char* key) { return engine::SettingsStore::GetInt(key, -1); }
  static PopUpManagerScript* Popups() { return PopUpManagerScript::Instance; }
  static std::string NotificationText() {
    auto* p = Popups() ? Popups()->newNotificationPopup.get() : nullptr;
    auto* r = p ? p->GetComponent<PopupReferences>() : nullptr;
    return r && r->firstText ? r->firstText->text : "";
  }
  static bool Logged(const std::string& part) {
    for (const std::string& line : engine::Debug::Lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  int Calls(const char* method) const { return harness->host()->CountOf(method); }
};

}  // namespace petnook::testing
